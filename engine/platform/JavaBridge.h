#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

struct JavaVM_;
struct JNIEnv_;
class _jstring; // NOLINT(bugprone-reserved-identifier): JNI's own name

namespace engine {

/// Calls static methods of the host's Java classes, which are named with dots; the signature follows from the call.
/// Without a Java host, without the method, or when it throws, the result is false or the empty text.
class JavaBridge {
public:
    /// A `String`, given in UTF-8, or an `int`.
    using Argument = std::variant<std::string_view, int>;

    /// From here on, calls from the threads of this virtual machine reach it.
    static void connect(JavaVM_* machine);

    /// Returns whether the method ran to its end.
    static bool callVoid(const std::string& className, const std::string& method,
                         std::initializer_list<Argument> arguments = {});
    static bool callBool(const std::string& className, const std::string& method);
    static std::string callString(const std::string& className, const std::string& method);

    /// Null gives the empty text.
    static std::string toUtf8(JNIEnv_& environment, _jstring* text);
};

} // namespace engine
