#pragma once

#include <string>

namespace vmk {

/// Asks the host to open something outside the game.
class Links {
public:
    static void openTwitterAccount(const std::string& name, const std::string& id);
    static void openFacebookPage(const std::string& id);
    static void openURL(const std::string& url);
    static void openAppstoreWithID(const std::string& id);
};

} // namespace vmk
