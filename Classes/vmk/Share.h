#pragma once

#include <string>

namespace vmk {

enum class ShareNetwork { Facebook = 0, Twitter = 2 };

class ShareDelegate {
public:
    /// The host has taken the share. Whether the player goes through with it is never known.
    virtual void didShare(ShareNetwork network) = 0;

protected:
    ~ShareDelegate() = default;
};

/// Hands a text, a link and the full path of a picture to the host for a social network. `delegate` may be null.
class Share {
public:
    static void shareFacebook(const std::string& text, const std::string& link, const std::string& imagePath,
                              ShareDelegate* delegate);
    static void shareTwitter(const std::string& text, const std::string& link, const std::string& imagePath,
                             ShareDelegate* delegate);
};

} // namespace vmk
