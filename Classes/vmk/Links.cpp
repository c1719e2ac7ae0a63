/*
 * Passes each request as text to a Java class through the bridge and drops the bridge's answer, so
 * a caller never learns whether anything opened.
 */
#include "vmk/Links.h"

#include "engine/platform/JavaBridge.h"

using namespace engine;

namespace vmk {
namespace {

constexpr auto kJavaClass = "com.velmora.links.Links";

} // namespace

void Links::openTwitterAccount(const std::string& name, const std::string& id) {
    JavaBridge::callVoid(kJavaClass, "openTwitterAccount", {name, id});
}

void Links::openFacebookPage(const std::string& id) { JavaBridge::callVoid(kJavaClass, "openFacebookPage", {id}); }

// The Java method has another name than this one: openLink.
void Links::openURL(const std::string& url) { JavaBridge::callVoid(kJavaClass, "openLink", {url}); }

void Links::openAppstoreWithID(const std::string& id) { JavaBridge::callVoid(kJavaClass, "openAppstoreWithID", {id}); }

} // namespace vmk
