#pragma once

#include <string>

namespace vmk {

/// Calls the static methods of one Java class: `JNICaller::getClass("com.example.Host").callMethod("start")`.
/// A method that is missing or throws gives false or the empty text.
class JNICaller {
public:
    /// The shared caller, which addresses this class until it is asked for another.
    static JNICaller& getClass(const std::string& name);

    void callMethod(const std::string& method) const;
    bool getBoolFromMethod(const std::string& method) const;
    std::string getStringFromMethod(const std::string& method) const;
    void callMethodWith_String(const std::string& method, const std::string& text) const;
    void callMethodWith_String_Int(const std::string& method, const std::string& text, int number) const;

private:
    JNICaller() = default;

    std::string className;
};

} // namespace vmk
