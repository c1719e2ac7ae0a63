#pragma once

/// How a delegate tells its overlays apart.
enum class OverlayTag {
    None = 0,
    Tip = 5,
    ResetScores = 22,
    RatePrompt = 45,
    /// A message whose buttons only close it.
    Notice = 145,
    RescueConfirmation = 199,
};
