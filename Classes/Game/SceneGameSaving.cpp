#include <algorithm>
#include <array>

#include "Game/ContactList.h"
#include "Game/FinishedGame.h"
#include "Game/GameStatistics.h"
#include "Game/SceneGame.h"
#include "services/GameManager.h"
#include "services/HighscoreManager.h"
#include "services/Modes.h"
#include "services/SaveGameManager.h"
#include "services/SettingKeys.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"

using namespace engine;

namespace {

constexpr Cell kFirstCell{2, 2};
/// A player whose best score is this high needs no advice on fusions.
constexpr unsigned kExpertScore = 1000;

constexpr std::array<GameField::Placement, 13> kDemoBoard{{
    {{3, 2}, {2, TokenType::Stock}},
    {{3, 1}, {2, TokenType::Competitor}},
    {{3, 0}, {5, TokenType::Stock}},
    {{2, 0}, {4, TokenType::Stock}},
    {{1, 0}, {3, TokenType::Stock}},
    {{1, 1}, {2, TokenType::Stock}},
    {{0, 1}, {1, TokenType::PlusLawsuit}},
    {{4, 0}, {4, TokenType::NonProfit}},
    {{1, 4}, {8, TokenType::NonProfit}},
    {{4, 1}, {1, TokenType::MinusLawsuit}},
    {{4, 2}, {1, TokenType::Competitor}},
    {{3, 3}, {0, TokenType::Competitor}},
    {{4, 3}, {7, TokenType::Cash}},
}};

GameHeader::ContactIDs activeContactIDs() {
    GameHeader::ContactIDs ids{};
    for (int slot = 0; slot < GameHeader::kSlots; ++slot) {
        ids[slot] = ContactList::getInstance().getActiveContactForIndex(slot)->getID();
    }
    return ids;
}

/// A file from before this was kept cannot tell, and gives the player the benefit of no doubt.
bool hasCalledContacts(const GameState& record) {
    if (record.contactsUsed != GameState::kContactsUnknown) return record.contactsUsed == GameState::kContactsUsed;
    return std::ranges::any_of(record.contactIds, [](int id) { return id != Contact::kNoID; });
}

bool needsAdviceOnFusions() {
    return GameStatistics::getInstance().getValue(statistic::kGamesPlayed) > 0 &&
           HighscoreManager::getInstance().getHighscorePairForMode(mode::kClassic).score < kExpertScore;
}

} // namespace

void SceneGame::startNewGame() {
    // The saved game of a game that has ended is no longer there, or keeps the one before it.
    if (!FinishedGame::keepsSavedGame(getGameModeString())) {
        SaveGameManager::getInstance().removeCurrentState(getGameModeString());
    }
    files::commit();
    reset(true);

    auto& sounds = SoundManager::getInstance();
    sounds.playMusicIfNotPlayingAlready(sound::kMainTheme, true);
    sounds.playSound(sound::kBell);
}

void SceneGame::reset(bool restart) {
    beginPlay();
    score = 0;
    money = 0;
    marketValue = 0;
    rescuePackagesUsed = 0;
    contactUsed = false;
    state.contactIds = activeContactIDs();
    gameHeader->setContacts(state.contactIds);
    for (int slot = 0; slot < GameHeader::kSlots; ++slot) setCoolDown(slot, 0);
    addPoints(static_cast<float>(strategy->startMoney));

    gameField->clear();
    setShield(0);
    gameField->addNewTokenAtGridPos(kFirstCell, Token::create(1, TokenType::Stock));
    gameField->generateNewNextToken();
    gameField->updateBackgroundColors();
    gameField->setPosition(boardPosition);
    cancelContact();

    loadStateToGameState(state);
    startUndoHere();

    if (restart) {
        dropHeaderIn();
        gameField->run(fadeIn(0.5f));
    } else {
        gameHeader->setPosition(headerPosition);
        gameField->setOpacity(kOpaque);
    }
    if (isClassic() && needsAdviceOnFusions()) offerTip(Tip::Fusions);
}

void SceneGame::saveGame() {
    if (isTutorial()) return;
    loadStateToGameState(state);
    if (!FinishedGame::keepsSavedGame(getGameModeString())) {
        SaveGameManager::getInstance().saveGameStateForMode(state, getGameModeString());
    }
    // With all that the move has changed in the other stores, in one commit.
    files::commit();
}

void SceneGame::saveWhenAtRest() {
    // Otherwise the end of the move that is under way saves it, with all that it does.
    if (gameField->isAtRest()) {
        saveGame();
    } else {
        isSaveDue = true;
    }
}

void SceneGame::saveBeforeTheEnd() {
    // The sale plays out on its own: it was decided as it began.
    if (!ending) gameField->endMoveAtOnce();
    files::commit();
}

void SceneGame::loadStateToGameState(GameState& record) {
    record.money = money;
    record.score = score;
    record.rescuePackagesUsed = rescuePackagesUsed;
    record.cooldowns = coolDowns;
    record.contactsUsed = contactUsed ? GameState::kContactsUsed : GameState::kNoContactsUsed;
    record.shieldedMoves = restrictedMoves;
    record.bankrupt = isAtBankruptcy();
    gameField->loadIntoGameState(record);
}

void SceneGame::restoreSavedGame() {
    GameState saved;
    // A game kept there for its ending has been sold in this run.
    if (FinishedGame::keepsSavedGame(getGameModeString()) ||
        !SaveGameManager::getInstance().getGameStateForMode(getGameModeString(), saved)) {
        return;
    }

    // A game that has hardly begun goes on with the contacts chosen since, and is saved with them from now on.
    if (saved.score <= kOpeningScore) saved.contactIds = activeContactIDs();
    state = saved;
    startUndoHere();
    loadFromSaveGame(state);
    gameField->updateBackgroundColors();
    if (isClassic()) trackMarketValue();
    updateBankruptcyWarning();
    updateEndGameButton();
}

void SceneGame::loadFromSaveGame(const GameState& record) {
    gameField->loadFromGameState(record);
    updateNextToken();
    score = record.score;
    money = record.money;
    rescuePackagesUsed = record.rescuePackagesUsed;
    contactUsed = hasCalledContacts(record);
    setShield(record.shieldedMoves);
    if (score > kOpeningScore) restoreContacts(record.contactIds);

    for (int slot = 0; slot < GameHeader::kSlots; ++slot) {
        // The record does not hold the move before it, so there is nothing to undo yet.
        const bool undoWaits = record.contactIds[slot] == static_cast<int>(Operation::Undo);
        setCoolDown(slot, std::max(record.cooldowns[slot], undoWaits ? 1 : 0));
    }
    gameHeader->setScore(score);
    gameHeader->setMoney(money);
}

void SceneGame::restoreContacts(const GameHeader::ContactIDs& ids) {
    gameHeader->setContacts(ids);
    if (ids == activeContactIDs()) return;
    noticeOnce(setting::kTipContactChange, [this] { showContactMessage(ContactMessage::OtherContacts, 0); });
}

void SceneGame::makeDemoScene() {
    addPoints(323);
    money = 30;
    gameField->addTokens(kDemoBoard);
}
