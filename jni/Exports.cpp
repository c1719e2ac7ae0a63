// What a Java host calls in the library.

#include <string>
#include <vector>

#include <jni.h>

#include "engine/platform/JavaBridge.h"
#include "engine/scene/Director.h"
#include "jni/Entry.h"
#include "vmk/GameCenter.h"

using namespace engine;

extern "C" {

// The Java machine calls this when it loads the library, and the returned value tells it which JNI
// version the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    JavaBridge::connect(machine);
    return JNI_VERSION_1_8;
}

JNIEXPORT jint JNICALL Java_com_velmora_Pennyfold_run(JNIEnv* environment, jclass /*caller*/, jobjectArray arguments) {
    // The program name comes first, as in a C argument list, because the Java arguments don't
    // include it.
    std::vector<std::string> words{"pennyfold"};
    for (jsize i = 0; i < environment->GetArrayLength(arguments); ++i) {
        jobject argument = environment->GetObjectArrayElement(arguments, i);
        words.push_back(JavaBridge::toUtf8(*environment, static_cast<jstring>(argument)));
        // Freed in each round, so that local references don't pile up with the number of
        // arguments.
        environment->DeleteLocalRef(argument);
    }

    // The extra entry is the null that ends a C argument list: two Java arguments make three words
    // and four pointers. These point into words, which must not change from here on.
    std::vector<const char*> argv(words.size() + 1, nullptr);
    for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].c_str();
    return pennyfold_main(static_cast<int>(words.size()), argv.data());
}

/// Arrives on any thread, while the achievements belong to the rendering thread.
JNIEXPORT void JNICALL Java_com_velmora_GameCenter_achievementUnlocked(JNIEnv* environment, jclass /*caller*/,
                                                                       jstring vendorID) {
    // The text is converted before posting, because the environment and the string reference are
    // valid only on this thread and during this call.
    Director::shared().post([id = JavaBridge::toUtf8(*environment, vendorID)] {
        vmk::GameCenter::getInstance().didConfirmAchievement(id);
    });
}

} // extern "C"
