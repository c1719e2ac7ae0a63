/*
 * Lays out the settings in one column and carries out what is tapped there. The constructor stacks
 * the rows from the top down, then onTap() serves the bars and the icon, while the two buttons
 * report through their delegate methods. Clearing scores and deleting saved games both go through
 * a message whose answer returns to overlayViewEvent(), which tells the two apart by the overlay's
 * tag. A confirmed answer changes the stored data and then builds the menu anew.
 */
#include "menu/PageSettings.h"

#include "Game/FinishedGame.h"
#include "Game/SceneTutorial.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Events.h"
#include "menu/SceneMenu.h"
#include "services/EventNames.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/SaveGameManager.h"
#include "services/SettingKeys.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/MessageOverlay.h"
#include "ui/OverlayManager.h"
#include "ui/SceneChange.h"
#include "ui/SoundBar.h"
#include "ui/ThemeHelper.h"
#include "vmk/GameCenter.h"

using namespace engine;

namespace {

constexpr int kLoudestLevel = 3;
/// The option that goes ahead, in both of the page's questions.
constexpr int kConfirm = 0;

/// Shows the next level, which after the loudest is silence, and returns it.
int advance(SoundBar& bar) {
    // Taps lead through 0, 1, 2, 3 and back to 0.
    bar.setLevel(bar.getLevel() < kLoudestLevel ? bar.getLevel() + 1 : 0);
    return bar.getLevel();
}

// A player who is logged in gets the scores; for others the tap only asks for a login.
void openGamesService() {
    SoundManager::getInstance().playMenuSound(sound::kClick);
    auto& service = vmk::GameCenter::getInstance();
    if (service.isLoggedIn()) {
        service.showScores();
    } else {
        service.login();
        Preferences::shared().setBool(setting::kSignedIn, true);
    }
}

void replayTutorial() {
    auto& settings = Preferences::shared();
    // Step 1 and not 0, because PageLevel::openLevel() takes 0 for the very first game and would
    // start the tutorial once more.
    settings.setInt(setting::kTutorialStep, 1);
    for (const auto* tip : {setting::kTipSave, setting::kTipLawsuits, setting::kTipNonProfit, setting::kTipFusions}) {
        settings.setBool(tip, false);
    }
    settings.flush();
    fadeToScene(SceneTutorial::createScene(), ThemeHelper::ThemeColor("bg"));
}

/// The pages read what is stored only when they are built.
void rebuildMenu() { fadeToScene(SceneMenu::createScene(), ThemeHelper::ThemeColor("bg")); }

} // namespace

// Each row takes its height on the page from getMinY(), so the order of the calls below is the
// order from top to bottom. The column is centred last, when all rows are in it.
PageSettings::PageSettings() : TitledPage(Localization::get("Settings")) {
    const Size view = visibleSize();
    column->setContentSize({0.35f * view.height, 0.5f * view.height});
    column->setPosition({(view.width - column->contentSize().width) / 2, 0});

    arrow = addCornerArrow(false);
    addLevelRow();
    // The class is named because a virtual call in a constructor would not reach a subclass's
    // override anyway.
    PageSettings::addSeperator();
    clearScoresButton =
        addButton(Localization::get("CLEAR SCORES"), ThemeHelper::ThemeColor("redInk"), getMinY() - margin());
    // Lets this button report a long hold, which didHoldButton() answers.
    clearScoresButton->setHoldTimerEnabled(true);
    tutorialButton =
        addButton(Localization::get("TUTORIAL"), ThemeHelper::ThemeColor("main"), getMinY() + 0.2f * margin());
    centreColumn();
}

void PageSettings::addSeperator() { addLine(0, column->contentSize().width, ThemeHelper::ThemeColor("main"), 30); }

// All measures are shares of the column's width, so the row keeps its proportions. With a width of
// 400 the sound bar is centred at 60, the icon at 200 and the music bar at 340; the bars hang 80
// below the top of the row and the icon 70.
void PageSettings::addLevelRow() {
    const float width = column->contentSize().width;
    const float top = getMinY();
    const auto& sounds = SoundManager::getInstance();
    musicBar = addBar(Localization::get("MUSIC"), sounds.getMusicLevel(), {0.85f * width, top - 0.2f * width});
    soundBar = addBar(Localization::get("SOUND"), sounds.getSoundLevel(), {0.15f * width, top - 0.2f * width});

    gamesServiceIcon = column->add(Sprite::create("assets/menuUI/gpgIcon.png"));
    gamesServiceIcon->scaleToHeight(0.1875f * width);
    gamesServiceIcon->place({0.5f, 1}, {width / 2, top - 0.175f * width});
    gamesServiceIcon->setColor(ThemeHelper::ThemeColor("main"));
}

SoundBar* PageSettings::addBar(const std::string& caption, int level, Vec2 position) {
    const float width = column->contentSize().width;
    auto* bar = column->add(make<SoundBar>(caption));
    bar->setContentSize({0.125f * width, 0.175f * width});
    bar->place({0.5f, 1}, position);
    bar->setLevel(level);
    return bar;
}

UIButton* PageSettings::addButton(const std::string& caption, Color color, float y) {
    const float width = column->contentSize().width;
    auto* button = column->add(UIButton::create("assets/menuUI/buttonLong.png", ""));
    button->setText(caption);
    button->setTextScale(0.8f);
    button->setTextColor(color);
    button->setBackgroundColor(color, true);
    button->setOpacity(200);
    button->setWidth(width);
    button->place({0.5f, 1}, {width / 2, y});
    button->setDelegate(this);
    return button;
}

void PageSettings::onTap(Touch& touch) {
    // The bars and the icon are children of the column, so the touch has to be turned into its
    // coordinates before it is compared with them.
    const Vec2 place = column->toLocal(touch.location);
    auto& sounds = SoundManager::getInstance();
    // advance() moves the bar and returns the new level, so the bar and the volume stay in step.
    if (isNear(*soundBar, place)) sounds.setSoundLevel(advance(*soundBar));
    if (gamesServiceIcon->boundingBox().contains(place)) openGamesService();
    if (isNear(*musicBar, place)) sounds.setMusicLevel(advance(*musicBar));
}

void PageSettings::didTapButton(UIButton* button) {
    if (button == clearScoresButton) askToClearScores();
    if (button == tutorialButton) replayTutorial();
}

void PageSettings::askToClearScores() {
    Message message(Localization::get("Reset"), Localization::get("Do you want to reset all scores?"));
    // The order matters: overlayViewEvent() gets the index of the option, and kConfirm is the
    // first.
    message.setOptions({Localization::get("Yes"), Localization::get("Cancel")});
    MessageOverlay::present(message, this, OverlayTag::ResetScores);
}

// The tag Notice is what keeps this question apart from the one about the scores. Its first option
// goes ahead with deleting, its second does nothing.
void PageSettings::didHoldButton(UIButton* button, float /*heldTenths*/) {
    if (button != clearScoresButton) return;

    Message message("Hello Agent Smith", "The rabbit produced 5 quartz stones yesterday:");
    message.setOptions({"Clear the vulcano", "Feed the clouds"});
    message.setTextScale(0.5f);
    MessageOverlay::present(message, this, OverlayTag::Notice);
}

// Closing a message without an answer changes no data. The event has the menu dim its chart, as it
// is on this page.
void PageSettings::overlayViewShouldDismiss(OverlayView* /*overlay*/) {
    sendEvent(event::kSetBlur);
    OverlayManager::getInstance().popFront();
}

void PageSettings::overlayViewEvent(OverlayView* overlay, const std::string& /*event*/, int value, void* /*data*/) {
    const bool isAboutScores = overlay->getTag() == OverlayTag::ResetScores;
    // Cancel arrives as 1, so the chart is dimmed, the message closed and nothing cleared. Yes
    // arrives as 0 and goes on to the loop, with no need to dim a menu that is about to be
    // replaced.
    if (isAboutScores && value != kConfirm) sendEvent(event::kSetBlur);
    OverlayManager::getInstance().popFront();
    if (value != kConfirm) return;

    {
        // The batch lives only to the end of this block, so it is over before rebuildMenu() builds
        // pages that read the stored data.
        const files::Batch oneWrite;
        for (const auto* name : mode::kAll) {
            if (isAboutScores) {
                HighscoreManager::getInstance().clearHigscoresForMode(name);
            } else if (!FinishedGame::keepsSavedGame(name)) {
                // A game that keeps its saved game for its ending has been sold already.
                SaveGameManager::getInstance().removeCurrentState(name);
            }
        }
    }
    rebuildMenu();
}
