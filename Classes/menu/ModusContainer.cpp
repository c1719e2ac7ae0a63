/*
 * Shows a game mode as a card with three looks: score and play button, leaderboard, or lock hint.
 * The constructor creates every child, so that layout and setMode can rely on them; setMode then
 * fills in the scores and may lock the card. From there showLeaderBoards and willBecomeVisible
 * switch the look, parking the score card below or flying it in. A tap on the play button goes to
 * the container delegate, while one on the list icon only sends an event and leaves the switch to
 * whoever calls showLeaderBoards.
 */
#include "menu/ModusContainer.h"

#include <algorithm>
#include <optional>

#include "Game/ScoreCard.h"
#include "engine/core/Preferences.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Events.h"
#include "services/EventNames.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/Modes.h"
#include "services/Saturate.h"
#include "services/SettingKeys.h"
#include "ui/LabelHeader.h"
#include "ui/SAnima.h"
#include "ui/ScoreTableView.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

/// What the card of a locked mode says. Nothing for a mode that is open.
std::optional<std::string> lockHint(const std::string& name) {
    const auto& settings = Preferences::shared();
    if (name == mode::kMonopol && !settings.getBool(setting::kMonopolUnlocked)) {
        return Localization::get("Score 750 points in classic to unlock this mode");
    }
    if (name == mode::kTaxhaven && !settings.getBool(setting::kTaxhavenUnlocked)) {
        return Localization::get("(Extreme Mode)\nScore 1300 points in classic to unlock this mode");
    }
    // Locked whatever the settings hold.
    if (name == mode::kGlobalPlayer) return Localization::get("Coming soon");
    return std::nullopt;
}

} // namespace

ModusContainer::ModusContainer(int columns, int rows)
    : gridSize{static_cast<float>(columns), static_cast<float>(rows)} {
    const Color ink = ThemeHelper::ThemeColor("main");
    title = add(LabelHeader::create("", 0.05f * visibleSize().height));

    playButton = add(Sprite::create("assets/menuUI/playButton.png"));
    playButton->setColor(ink);

    scoreTable = add(make<ScoreTableView>());
    scoreTable->setLabelScale(0.8f);
    // Hidden to match showingLeaderboards, which starts out false.
    scoreTable->setVisible(false);

    listIcon = add(Sprite::create("listIcon.png"));
    listIcon->setColor(ink);

    addLock();
    scoreCard = add(make<ScoreCard>());
}

void ModusContainer::addLock() {
    lockLabel = add(LabelHeader::create("", 0.025f * visibleSize().height));
    lockLabel->setAlignment(Align::Centre);
    lockSprite = add(Sprite::create("lock.png"));

    // The type of the list is spelled out because the two pointers differ in type, and a plain
    // braced list could not settle on a common one.
    for (Node* part : std::initializer_list<Node*>{lockLabel, lockSprite}) {
        part->setColor(ThemeHelper::ThemeColor("subHeader"));
        part->setOpacity(200);
        part->setVisible(false);
    }
}

void ModusContainer::setContentSize(Size size) {
    Node::setContentSize(size);
    title->place({0.5f, 0}, {size.width / 2, size.height + margin()});
    // Works from the title's position, so the title has to be placed first.
    placeListIcon();

    scoreTable->setPosition(size.at(0.05f, -0.05f));
    scoreTable->setContentSize({0.9f * size.width, size.height});

    playButton->setPosition({size.width / 2, 0.25f * margin()});
    playButton->scaleToHeight(0.15f * size.height);

    lockLabel->setWrapWidth(std::min(400.0f, size.width));
    lockLabel->place({0.5f, 1}, size.centre());
    lockSprite->place({0.5f, 0}, size.at(0.5f, 0.55f));
    lockSprite->scaleToHeight(0.125f * size.height);

    scoreCard->setPosition(size.centre());
    scoreCard->setContentSize({0.55f * size.height, 0.55f * size.height});
}

void ModusContainer::placeListIcon() {
    // A jump still running would go on moving the icon away from its new place.
    listIcon->stopActions();
    // Between the title and the leaderboard's first row.
    listIcon->place({0.5f, 1}, title->position() - Vec2{0, 0.5f * title->contentSize().height});
    listIcon->scaleToHeight(0.06f * contentSize().height);
}

void ModusContainer::setMode(unsigned index) {
    mode = index;
    // An index outside kAll makes at() throw.
    const std::string name = mode::kAll.at(index);
    const auto& highscores = HighscoreManager::getInstance();

    const HighscoreInfo best = highscores.getHighscorePairForMode(name);
    scoreCard->setInfo("", saturatingCast(best.score), saturatingCast(best.marketValue));
    scoreTable->setWithNameScoreArray(highscores.getTopEntriesForMode(name, vmk::LeaderBoard::kCapacity));

    if (const auto hint = lockHint(name)) lock(*hint);
}

// The score table needs no hiding here: it starts hidden, and showLeaderBoards leaves a locked
// card before showing it.
void ModusContainer::lock(const std::string& hint) {
    locked = true;
    lockLabel->setString(hint);
    lockLabel->setVisible(true);
    lockSprite->setVisible(true);
    playButton->setVisible(false);
    listIcon->setVisible(false);
    // A drag shows the card before the pager announces it, and the score card would cover the lock.
    parkScoreCard();
}

void ModusContainer::setTitle(const std::string& text) {
    title->setString(text);
    // Works on the text just set, so it must come second. The limit is the screen's width, not the
    // card's.
    title->shrinkToWidth(0.9f * visibleSize().width);
}

void ModusContainer::showLeaderBoards(bool show) {
    showingLeaderboards = show;
    // A locked card records the flag but changes nothing on screen and sends no blur event.
    if (locked) return;

    scoreTable->setVisible(show);
    playButton->setVisible(!show);
    listIcon->setPicture(show ? "close.png" : "listIcon.png");
    sendEvent(show ? event::kSetBlur : event::kHideBlur);
    if (show) {
        parkScoreCard();
    } else {
        flyInScoreCard();
    }
}

// Parking comes first so that the fly-in always starts from below. A locked card asks for the
// blur, and one showing its score removes it. A card showing its leaderboard keeps the score card
// parked and leaves the blur as it is.
void ModusContainer::willBecomeVisible() {
    parkScoreCard();
    if (locked) {
        sendEvent(event::kSetBlur);
    } else if (!showingLeaderboards) {
        sendEvent(event::kHideBlur);
        flyInScoreCard();
    }
}

void ModusContainer::parkScoreCard() {
    // Otherwise a fly-in under way would carry the card back into view.
    scoreCard->stopActions();
    scoreCard->setPosition({contentSize().width / 2, -2 * scoreCard->contentSize().height});
    scoreCard->setOpacity(0);
}

void ModusContainer::flyInScoreCard() {
    const Size size = contentSize();
    // Rises to the centre while fading in, then drifts on to 55% of the height, 0.9 seconds in all
    // with one easing over the whole. It counts on parkScoreCard having put the card below at
    // opacity 0.
    scoreCard->run(
        easeOut(3, sequence(together(moveTo(0.5f, size.centre()), fadeIn(0.5f)), moveTo(0.4f, size.at(0.5f, 0.55f)))));
}

void ModusContainer::onTap(Touch& touch) {
    if (locked) return;

    const Vec2 place = toLocal(touch.location);
    // The play button is hidden while the leaderboard shows, so its area must not react then.
    if (!showingLeaderboards && playButton->boundingBox().contains(place)) {
        // The icon takes taps within twice its height: one 30 high reacts up to 60 from its
        // position.
        if (containerDelegate) containerDelegate->openLevel(0, this);
    } else if (distance(place, listIcon->position()) < 2 * listIcon->boundingBox().height) {
        // A jump ends where it began, so it must not begin in the middle of another.
        placeListIcon();
        SAnima::jump(listIcon, -1);
        sendEvent(event::kSwitchLeaderBoardMode);
    }
}
