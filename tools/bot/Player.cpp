#include "tools/bot/Player.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "Game/ContactList.h"
#include "Game/GameStatistics.h"
#include "Game/SceneGameMonopol.h"
#include "Game/SceneGameTaxhaven.h"
#include "engine/scene/Director.h"
#include "services/Localization.h"
#include "tools/bot/Judgement.h"
#include "ui/LabelHeader.h"

using namespace engine;

namespace bot {
namespace {

/// Many times the length of a good game.
constexpr int kEndlessMoves = 10'000;
/// A call must promise this much beyond its price, or the player saves the contact for a better moment.
constexpr float kCallMargin = 4;
/// Even an eager player waits for this score: any earlier, a call could cost the only stock or the last money.
constexpr int kEagerScore = 100;
constexpr double kSwipeSeconds = 0.03;
constexpr double kButtonSeconds = 1.5;
constexpr double kSaleSeconds = 13;
constexpr double kFadeSeconds = 0.6;
/// Longer than a burst waits after a token has gone.
constexpr double kAfterglowSeconds = 0.3;

SceneGame* createGame(const std::string& name) {
    if (name == mode::kClassic) return SceneGame::create();
    if (name == mode::kMonopol) return SceneGameMonopol::create();
    if (name == mode::kTaxhaven) return SceneGameTaxhaven::create();
    throw std::invalid_argument("the modes are classic, monopol and taxhaven");
}

template <class T>
T* findIn(Node& root) {
    for (const auto& node : stackingOrder(root)) {
        if (auto* match = dynamic_cast<T*>(node.get())) return match;
    }
    throw std::runtime_error("no game is on screen");
}

std::optional<Vec2> placeOfItem(const std::vector<drive::Item>& items, const std::string& name) {
    const auto item = std::ranges::find(items, name, &drive::Item::name);
    return item == items.end() ? std::nullopt : std::optional(item->box.centre());
}

/// A contact that is cooling down shows a clock instead of its icon.
std::optional<Vec2> placeOfIcon(const Contact& contact) {
    return placeOfItem(drive::Driver::look().sprites, contact.getIconFile());
}

int statisticValue(const char* key) { return GameStatistics::getInstance().getValue(key); }

void raise(int& record, int value) { record = std::max(record, value); }

/// The state of the generator that all chance comes from.
using Chances = std::array<unsigned short, 3>;

Chances currentChances() {
    Chances any{};
    Chances current{};
    const unsigned short* previous = seed48(any.data());
    std::copy_n(previous, current.size(), current.begin());
    seed48(current.data());
    return current;
}

} // namespace

Player::Player(drive::Driver& driver, const std::string& mode, Style style)
    : _driver(driver), _mode(mode), _style(style) {
    openGame();
}

void Player::openGame() {
    _game = createGame(_mode);
    Director::shared().replaceScene(Scene::create(_game));
    _driver.wait(0.2);
    _field = findIn<GameField>(*_game);
    _header = findIn<GameHeader>(*_game);
}

void Player::leaveAndReturn() {
    // The menu and the new board draw from the generator, and the game goes on with the chances it had.
    Chances chances = currentChances();
    _driver.back();
    _driver.wait(kFadeSeconds);
    if (drive::Driver::look().scene != "SceneMenu") throw std::runtime_error("the back key did not lead to the menu");
    openGame();
    seed48(chances.data());
}

Result Player::play() {
    const int earned = statisticValue(statistic::kMoneyTotal);
    const int competitors = statisticValue(statistic::kCompetitorsRemoved);
    const int nonProfits = statisticValue(statistic::kNonProfitsRemoved);
    while (!isBankrupt() && (callContact() || move())) {
        takeNotes();
        const int turns = _result.moves + _result.calls;
        if (turns > kEndlessMoves) throw std::runtime_error("the game does not end");
        if (_style.leaveEvery > 0 && turns % _style.leaveEvery == 0) leaveAndReturn();
    }
    finish();

    _result.score = _game->getScore();
    _result.moneyEarned = statisticValue(statistic::kMoneyTotal) - earned;
    _result.competitorsRemoved = statisticValue(statistic::kCompetitorsRemoved) - competitors;
    _result.nonProfitsRemoved = statisticValue(statistic::kNonProfitsRemoved) - nonProfits;
    return _result;
}

bool Player::callContact() {
    const Sketch game(*_field, money());
    const bool isEager = _style.eager && _game->getScore() >= kEagerScore;
    for (int slot = 0; slot < GameHeader::kSlots; ++slot) {
        const Contact& contact = *_header->getContactForIndex(slot);
        const int price = static_cast<int>(contact.getCost());
        if (contact.getID() == Contact::kNoID || price > game.money) continue;
        const auto icon = placeOfIcon(contact);
        if (!icon) continue;

        const auto choice = bestCall(game, static_cast<Operation>(contact.getID()), price);
        if (choice && (isEager || choice->worth > prospectOf(game) + kCallMargin)) {
            call(contact, *icon, choice->gesture);
            return true;
        }
    }
    return false;
}

void Player::call(const Contact& contact, Vec2 icon, Gesture target) {
    _driver.tap(icon);
    if (!contact.hasInstantEffect()) swipe(target);
    settle();
    if (!isBankrupt() && placeOfIcon(contact))
        throw std::runtime_error("the game refused a call of " + contact.getNameID());
    ++_result.calls;
}

bool Player::move() {
    const auto choice = bestMove(Sketch(*_field, money()));
    if (!choice) return false;

    swipe(choice->gesture);
    if (_field->isAtRest()) throw std::runtime_error("the game refused a move");
    settle();
    ++_result.moves;
    return true;
}

void Player::swipe(Gesture gesture) { _driver.swipe(placeOf(gesture.from), placeOf(gesture.to), kSwipeSeconds); }

void Player::settle() {
    while (!_field->isAtRest()) _driver.frame();
    // Effects draw from the same chances as the rules. Had they not all come before the next turn, leaving, which
    // ends them, would give the game that goes on other chances than the unbroken one.
    _driver.wait(kAfterglowSeconds);
}

void Player::takeNotes() {
    raise(_result.peakMoney, money());
    raise(_result.marketValue, _field->getHighestMarketValue());
    raise(_result.nonProfitsAtOnce, _field->count(TokenType::NonProfit));
    for (int value = 1; value <= _result.marketValue; ++value) {
        raise(_result.stocksAtOnce[value], _field->count(TokenType::Stock, value));
    }
}

void Player::finish() {
    _result.wentBankrupt = isBankrupt();
    _driver.wait(kButtonSeconds);
    const auto text = _result.wentBankrupt ? Localization::get("SELL_BUTTON_TEXT") : Localization::get("End Game");
    const auto button = placeOfItem(drive::Driver::look().texts, text);
    if (!button) throw std::runtime_error("the game is over, but does not offer \"" + text + "\"");

    const int games = statisticValue(statistic::kGamesPlayed);
    _driver.tap(*button);
    _driver.wait(kSaleSeconds);
    if (statisticValue(statistic::kGamesPlayed) == games) throw std::runtime_error("the sale did not end the game");
}

// Debts alone do not tell: they count only at the end of a move.
bool Player::isBankrupt() const { return _header->isSubHeaderHidden(); }

int Player::money() const { return std::stoi(_header->getMoneyLabel()->getString()); }

Vec2 Player::placeOf(Cell cell) const { return _field->toWorld(_field->getPointPostionForGridPos(cell)); }

} // namespace bot
