/*
 * Forwards calls by method name to the Java bridge, for the class that getClass was last given.
 */
#include "vmk/JNICaller.h"

#include "engine/platform/JavaBridge.h"

using namespace engine;

namespace vmk {

JNICaller& JNICaller::getClass(const std::string& name) {
    static auto* instance = new JNICaller;
    // This redirects every reference handed out before: one kept from getClass("A") calls B after
    // getClass("B"). Use the result at once and do not store it.
    instance->className = name;
    return *instance;
}

void JNICaller::callMethod(const std::string& method) const { JavaBridge::callVoid(className, method); }

bool JNICaller::getBoolFromMethod(const std::string& method) const { return JavaBridge::callBool(className, method); }

std::string JNICaller::getStringFromMethod(const std::string& method) const {
    return JavaBridge::callString(className, method);
}

void JNICaller::callMethodWith_String(const std::string& method, const std::string& text) const {
    JavaBridge::callVoid(className, method, {text});
}

void JNICaller::callMethodWith_String_Int(const std::string& method, const std::string& text, int number) const {
    JavaBridge::callVoid(className, method, {text, number});
}

} // namespace vmk
