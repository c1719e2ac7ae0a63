#pragma once

/// The custom events through which screens talk without knowing each other.
namespace event {

inline constexpr auto kShouldSave = "should_save";
inline constexpr auto kOrientationChanged = "orientationChanged";

// To the game scene.
inline constexpr auto kRescuePackagesChanged = "scene_game_rescue_packages_changed";
inline constexpr auto kUseRescuePackage = "useRescuePackButton";
inline constexpr auto kRestart = "sceneGame_restart";
inline constexpr auto kNameChange = "sceneGame_nameChange";
inline constexpr auto kShareFacebook = "shareFacebook";
inline constexpr auto kShareTwitter = "shareTwitter";
inline constexpr auto kSavedShareImage = "savedShareImage";

// Within the menu.
inline constexpr auto kSetBlur = "setBlur";
inline constexpr auto kHideBlur = "hideBlur";
inline constexpr auto kLockPage = "lockPage";
inline constexpr auto kUnlockPage = "unlockPage";
inline constexpr auto kLockContactPage = "lockContactPage";
inline constexpr auto kUnlockContactPage = "unlockContactPage";
inline constexpr auto kSwitchLeaderBoardMode = "switchLeaderBoardMode";

} // namespace event
