#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "Game/ContactList.h"
#include "ui/UIButton.h"

/// The contacts in the three slots and, after a tap on one of them, the grid from which to pick another. It is centred
/// on its own x = 0.
class ContactsThumbs : public engine::Node, public UIButtonDelegate {
public:
    enum class CellState {
        Locked = 0,
        /// The contact sits in another slot.
        Taken = 1,
        Normal = 2,
        Placeholder = 3,
    };

    ContactsThumbs();

    void setContentSize(engine::Size size) override;

    void switchToOverviewWithContacts(const Contact* first, const Contact* second, const Contact* third, bool animated);
    /// Opens the grid on the contact's pack and cell. The placeholder stands for the very first.
    void switchToSelectionWithContact(const Contact* contact, bool animated);
    /// Leaves no cell highlighted.
    void setSelectedPack(int pack);
    /// Highlights a cell and describes its contact.
    void selectIndex(int cell);
    void deselectIndex(int cell);
    void setStateOfCircle(int cell, CellState state);
    /// Centres the two as a pair.
    void setNameAndPrice(const std::string& name, const std::string& price);

    /// The page passes its taps on, since only it knows whether it is in view.
    void onTouchesEnded(engine::Touch& touch) override;
    /// Stores the choice, and gathers the grid into the overview.
    void didTapButton(UIButton* button) override;
    /// The same without animation.
    void close();

    static std::string genPriceString(int value);
    /// As "(120/ 750)". Empty for a condition that must be met in one stroke.
    static std::string getUnlockProgress(const Contact* contact);
    const std::string& getIconSourceForPackAndIndex(int pack, int cell) const;

private:
    static constexpr int kCells = ContactList::kPackSize;
    static constexpr int kPacks = 2;
    static constexpr int kSlots = ContactList::kSlots;

    template <class T>
    using PerContact = std::array<T, static_cast<std::size_t>(kPacks) * kCells>;

    enum class ViewState { Overview = 0, Selection = 1 };

    void initInfo();
    void addLabels();
    void addDoneButton();
    void addTabBar();
    void addRings();
    /// Returns the y of the grid's top edge.
    float layOutGrid(float freeHeight);
    void layOutLabels(float y);

    /// Of the roster, in the pack that is shown.
    int positionOf(int cell) const { return kCells * selectedPack + cell; }
    CellState restingStateOf(int cell) const;
    void showActiveContacts(bool animated);
    void setSelectionVisible(bool visible);
    void moveRing(int cell, engine::Vec2 position, float seconds);
    void settleIcon(int cell);
    void updateTabBar();

    /// The index of the nearest of `centres` whose ring `place` is close enough to.
    std::optional<int> ringAt(std::span<const engine::Vec2> centres, engine::Vec2 place) const;
    void editSlot(int slot);
    void pick(int cell);
    void commit() const;

    /// Row by row from the top left, as are the icons and the positions.
    std::array<engine::Sprite*, kCells> rings{};
    std::array<engine::Sprite*, kCells> icons{};
    ViewState viewState = ViewState::Overview;
    /// The choice so far. The roster hears of it only when the selection closes.
    std::array<int, kSlots> slotIds{};
    /// What the edited slot held when the selection opened.
    int replacedId = Contact::kNoID;
    int editedSlot = -1;
    int selectedIndex = -1;
    std::array<engine::Vec2, kCells> cellPositions{};
    std::array<engine::Vec2, kSlots> overviewPositions{};

    LabelHeader* priceLabel = nullptr;
    LabelHeader* nameLabel = nullptr;
    LabelHeader* descriptionLabel = nullptr;
    UIButton* doneButton = nullptr;
    Node* tabBar = nullptr;
    engine::Sprite* tabBarSprite = nullptr;
    LabelHeader* firstTabLabel = nullptr;
    LabelHeader* secondTabLabel = nullptr;

    /// Placeholders fill up a short roster.
    PerContact<const Contact*> contacts{};
    PerContact<std::string> priceTexts;
    PerContact<std::string> nameTexts;
    PerContact<std::string> descriptionTexts;
    PerContact<std::string> unlockTexts;
    PerContact<std::string> iconFiles;
    int selectedPack = 0;
    float iconScale = 1;
    float tabBarScale = 1;
};
