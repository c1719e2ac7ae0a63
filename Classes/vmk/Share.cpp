/*
 * Hands a share to the Java host and, if the bridge reports success, tells the delegate before
 * returning. The delegate is not kept afterwards.
 */
#include "vmk/Share.h"

#include "engine/platform/JavaBridge.h"

using namespace engine;

namespace vmk {
namespace {

constexpr auto kJavaClass = "com.velmora.links.Share";

} // namespace

void Share::shareFacebook(const std::string& text, const std::string& link, const std::string& imagePath,
                          ShareDelegate* delegate) {
    const bool shared = JavaBridge::callVoid(kJavaClass, "shareFacebook", {text, link, imagePath});
    // Without a delegate, or when the call fails, nothing is reported to the caller.
    if (shared && delegate) delegate->didShare(ShareNetwork::Facebook);
}

void Share::shareTwitter(const std::string& text, const std::string& link, const std::string& imagePath,
                         ShareDelegate* delegate) {
    const bool shared = JavaBridge::callVoid(kJavaClass, "shareTwitter", {text, link, imagePath});
    if (shared && delegate) delegate->didShare(ShareNetwork::Twitter);
}

} // namespace vmk
