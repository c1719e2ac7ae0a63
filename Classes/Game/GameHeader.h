#pragma once

#include <array>
#include <string>

#include "Game/TokenDefine.h"
#include "engine/scene/Node.h"

class Contact;
class LabelHeader;
class OperationCell;
class Token;
namespace engine {
class Sprite;
}

/// The strip above the board: score, next token and money in its top bar, and the contact slots in the sub-header.
/// It shows what it is told and reports taps. Its anchor is its top left corner.
class GameHeader : public engine::Node {
public:
    class Delegate {
    public:
        virtual void GameHeaderDidTapItem(int slot) = 0;

    protected:
        ~Delegate() = default;
    };

    static constexpr int kSlots = 3;
    static constexpr int kNoSlot = -1;
    using ContactIDs = std::array<int, kSlots>;

    static GameHeader* create(Delegate* delegate);
    /// Starts with the contacts that are active in the roster.
    GameHeader();

    /// Only the width counts; the height follows from the pictures.
    void setContentSize(engine::Size size) override;
    /// Without the sub-header while that is hidden.
    engine::Size getRealContentSize() const;

    // --- The top bar

    void setScore(int score);
    /// Not a coordinate: 0 puts the score into its corner, anything else into the middle.
    void setScoreYAbsolutePosition(int centred);
    /// The middle of the score, in the view.
    engine::Vec2 getScoreLabelPosition() const;

    /// Also dims the contacts that cost more than `amount`.
    void setMoney(int amount);
    void setBankBalanceVisible(bool visible);
    /// It rests at scale 1.
    LabelHeader* getMoneyLabel() const { return moneyLabel; }

    void updateToken(TokenDefine define);
    void setUpcomingTokenVisible(bool visible);
    /// A red text in the place of the next token.
    void setInfoLabelVisible(bool visible, const std::string& text);
    void setInfoLabelText(const std::string& text);

    // --- The slots

    /// `Contact::kNoID` leaves a slot empty.
    void setContacts(int id0, int id1, int id2) { setContacts({id0, id1, id2}); }
    void setContacts(const ContactIDs& ids);
    Contact* getContactForIndex(int index) const;
    /// A slot that has cooled down stays dim until the next `setMoney`.
    void setCoolDownTimeForIndex(int moves, int index);

    void setSelectionTo(int slot);
    int getSelection() const { return selection; }

    /// Folds the slots away; they report no taps then.
    void hideSubHeader();
    void showSubHeader();
    bool isSubHeaderHidden() const { return subHeaderHidden; }

    /// A tap on a slot that holds a contact tells the delegate.
    void onTouchesEnded(engine::Touch& touch) override;

private:
    void addTopBar();
    void addSubHeader();
    LabelHeader* addLabel(const std::string& text, const std::string& themeKey, engine::Vec2 anchor);
    void layOutTopBar();
    void layOutSubHeader();
    void foldSubHeader(bool hidden);
    void showMoneyChange(int amount);
    void showContact(int index);

    engine::Sprite* topBar = nullptr;
    engine::Sprite* subHeader = nullptr;
    engine::Sprite* selectionSprite = nullptr;
    std::array<engine::Sprite*, kSlots - 1> separators{};
    std::array<Contact*, kSlots> contacts{};
    std::array<bool, kSlots> coolingDown{};
    LabelHeader* scoreLabel = nullptr;
    LabelHeader* moneyLabel = nullptr;
    LabelHeader* infoLabel = nullptr;
    std::array<OperationCell*, kSlots> cells{};
    Token* upcomingToken = nullptr;
    int selection = kNoSlot;
    /// The amount shown last.
    int money = 0;
    Delegate* delegate = nullptr;
    bool subHeaderHidden = false;
};
