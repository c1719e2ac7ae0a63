/*
 * Calls static Java methods from C++ through JNI and converts strings both ways. Each call builds
 * a temporary `StaticCall`, which opens a local frame, finds the class and method and converts the
 * arguments; one of its `as` methods then makes the call. Failures come back as false or an empty
 * string, with the Java exception cleared, since most JNI functions must not be called while one
 * is pending. `connect` has to come first, and calls work only on threads attached to that
 * machine.
 */
#include "engine/platform/JavaBridge.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include <jni.h>
#include <utf8.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr auto kStringType = "Ljava/lang/String;";
/// Enough for a call's class, arguments and result.
constexpr int kLocalReferences = 16;
constexpr char16_t kReplacementCharacter = u'\uFFFD';

// Atomic because the thread that connects the machine need not be the one that makes calls.
std::atomic<JavaVM*> connectedMachine = nullptr;

/// Null unless this is a thread of the connected machine.
JNIEnv* currentEnvironment() {
    JavaVM* machine = connectedMachine;
    void* environment = nullptr;
    if (!machine || machine->GetEnv(&environment, JNI_VERSION_1_8) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(environment);
}

/// Returns whether there was one.
bool clearException(JNIEnv& environment) {
    if (!environment.ExceptionCheck()) return false;
    environment.ExceptionClear();
    return true;
}

// Strings cross as UTF-16, because what JNI calls UTF-8 has another form for the zero byte and for emoji.
jstring toJava(JNIEnv& environment, std::string_view text) {
    // Invalid bytes are replaced first, because `utf8to16` throws on them.
    const auto valid = utf8::replace_invalid(std::string(text));
    std::vector<jchar> units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return environment.NewString(units.data(), static_cast<jsize>(units.size()));
}

/// Java allows half of a surrogate pair in a string; UTF-8 has no form for that.
void replaceLoneSurrogates(std::vector<jchar>& units) {
    const auto isLead = [](jchar unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isTrail = [](jchar unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isLead(units[i]) && i + 1 < units.size() && isTrail(units[i + 1])) {
            // Steps over the second half of a valid pair, which would otherwise be taken for a
            // lone one. D83D DE00 stays as it is, while D83D before an "A" becomes U+FFFD.
            ++i;
        } else if (isLead(units[i]) || isTrail(units[i])) {
            units[i] = kReplacementCharacter;
        }
    }
}

// Builds a JNI descriptor: an int and a string with the result "V" give "(ILjava/lang/String;)V".
// Anything but an int counts as a string.
std::string signatureOf(std::initializer_list<JavaBridge::Argument> arguments, const char* resultType) {
    std::string signature = "(";
    for (const auto& argument : arguments) signature += std::holds_alternative<int>(argument) ? "I" : kStringType;
    return signature + ")" + resultType;
}

/// One call of a static method. The game's loop never returns to Java, so the call has a frame of its own, with which
/// its local references end.
class StaticCall {
public:
    StaticCall(const std::string& className, const std::string& method, const char* resultType,
               std::initializer_list<JavaBridge::Argument> arguments = {})
        : _name(className + "." + method) {
        if (!openFrame()) return;
        _ready = lookUp(className, method, signatureOf(arguments, resultType)) && convert(arguments);
        // A missing class or method, or a failed conversion, leaves an exception pending. It is
        // cleared without a log line, and `_ready` stays false.
        clearException(*_environment);
    }
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;
    ~StaticCall() {
        // `_environment` is set only once the frame has been pushed, so each pop has its push.
        if (_environment) _environment->PopLocalFrame(nullptr);
    }

    bool asVoid() {
        if (!_ready) return false;
        _environment->CallStaticVoidMethodA(_class, _method, _arguments.data());
        return returned();
    }

    bool asBool() {
        if (!_ready) return false;
        const jboolean result = _environment->CallStaticBooleanMethodA(_class, _method, _arguments.data());
        // `returned` goes first: after an exception the result means nothing.
        return returned() && result == JNI_TRUE;
    }

    std::string asString() {
        if (!_ready) return {};
        jobject result = _environment->CallStaticObjectMethodA(_class, _method, _arguments.data());
        // The text is copied while the frame still holds the Java string; the reference ends with
        // this object.
        return returned() ? JavaBridge::toUtf8(*_environment, static_cast<jstring>(result)) : "";
    }

private:
    bool openFrame() {
        auto* environment = currentEnvironment();
        if (!environment) return false;
        if (environment->PushLocalFrame(kLocalReferences) == JNI_OK) _environment = environment;
        return !clearException(*environment) && _environment;
    }

    bool lookUp(std::string className, const std::string& method, const std::string& signature) {
        // `FindClass` takes slashes, so com.example.Game becomes com/example/Game. `_name` keeps
        // the dots for the log.
        std::ranges::replace(className, '.', '/');
        _class = _environment->FindClass(className.c_str());
        // Skipped without a class, as its exception is still pending; `_method` then stays null.
        if (_class) _method = _environment->GetStaticMethodID(_class, method.c_str(), signature.c_str());
        return _method != nullptr;
    }

    bool convert(std::initializer_list<JavaBridge::Argument> arguments) {
        for (const auto& argument : arguments) {
            if (const auto* number = std::get_if<int>(&argument)) {
                _arguments.push_back({.i = *number});
            } else {
                _arguments.push_back({.l = toJava(*_environment, std::get<std::string_view>(argument))});
            }
            // Checked after each argument, because creating the next string with an exception
            // pending is not allowed.
            if (_environment->ExceptionCheck()) return false;
        }
        return true;
    }

    bool returned() {
        if (!clearException(*_environment)) return true;
        logLine("The Java method " + _name + " threw an exception");
        return false;
    }

    std::string _name;
    JNIEnv* _environment = nullptr;
    jclass _class = nullptr;
    jmethodID _method = nullptr;
    std::vector<jvalue> _arguments;
    bool _ready = false;
};

} // namespace

void JavaBridge::connect(JavaVM* machine) { connectedMachine = machine; }

bool JavaBridge::callVoid(const std::string& className, const std::string& method,
                          std::initializer_list<Argument> arguments) {
    // The temporary lives until the end of the statement, so its frame is popped only after the
    // result is ready.
    return StaticCall(className, method, "V", arguments).asVoid();
}

bool JavaBridge::callBool(const std::string& className, const std::string& method) {
    return StaticCall(className, method, "Z").asBool();
}

std::string JavaBridge::callString(const std::string& className, const std::string& method) {
    return StaticCall(className, method, kStringType).asString();
}

// Null gives an empty string, so callers cannot tell the two apart.
std::string JavaBridge::toUtf8(JNIEnv& environment, jstring text) {
    if (!text) return {};
    const jsize length = environment.GetStringLength(text);
    std::vector<jchar> units(length);
    environment.GetStringRegion(text, 0, length, units.data());
    // Must precede the conversion, since `utf16to8` throws on half a pair.
    replaceLoneSurrogates(units);

    std::string converted;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(converted));
    return converted;
}

} // namespace engine
