#pragma once

#include <string>

#include "engine/draw/TextField.h"
#include "ui/UIButton.h"

class CoinParticleTail;
class ScoreCard;
class TileButton;

/// The end of a game: the score card in a rain of money, the player's name, sharing, and the way to a new game. It
/// decides nothing, and tells the game scene through events what the player wants.
class GameOverView : public engine::Node, public UIButtonDelegate, public engine::TextField::Delegate {
public:
    GameOverView();

    void setContentSize(engine::Size size) override;
    void setScoreAndHighestMarketValue(int score, int marketValue);
    /// The view looks the same however the game was lost.
    void setLoseCircumstances(int /*circumstances*/) {}

    /// The view takes taps once the card has arrived.
    void show();
    /// Harmless at any time.
    void hide();

    const std::string& getNameTextFieldContent() const { return nameField->text(); }
    /// Ends the typing, if there is any, which sends `event::kNameChange`.
    void confirmName() { nameField->closeKeyboard(); }

    void onTouchesEnded(engine::Touch& touch) override;
    void didTapButton(UIButton* button) override;
    bool textFieldWillInsert(engine::TextField& field, std::string_view text) override;
    bool textFieldWillDelete(engine::TextField& field) override;
    void textFieldDidCloseKeyboard(engine::TextField& field) override;

    /// Promises a rescue package for sharing. The game scene shows it when there is one to earn.
    LabelHeader* shareHint = nullptr;

private:
    void addCard();
    void addLabels();
    void addNameField();
    TileButton* addShareButton(const std::string& icon, int tag, engine::Vec2 anchor);
    void scoreCardAnimationFinished();
    void burstCoins();
    /// Shrinks a long name to its room, and puts the cursor after it.
    void layOutName();
    void layOutNameAfterEdit();

    TileButton* twitterButton = nullptr;
    TileButton* facebookButton = nullptr;
    engine::Node* cardContainer = nullptr;
    LabelHeader* newGameLabel = nullptr;
    ScoreCard* scoreCard = nullptr;
    CoinParticleTail* coinTail = nullptr;
    engine::TextField* nameField = nullptr;
    engine::Sprite* cursorSprite = nullptr;
    bool shown = false;
    bool readyForInput = false;
};
