/*
 * These tests build contact lists from section text and check what they parse, which contacts fill
 * the slots and which are still locked. Unlocks and the selection live in the scrambled store
 * sscl.na, so a second list made from the same text shows what an earlier one wrote there. The
 * last test draws from a pool of stock names instead and touches no store.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "Game/ContactList.h"
#include "Game/StockNames.h"
#include "tests/services/StoredFiles.h"
#include "tests/support/Stage.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

using Roster = Stage;

std::string rosterOf(int count) {
    std::string text;
    // Ids follow the order of the sections, so a contact's index equals its id in these lists.
    for (int id = 0; id < count; ++id) text += "[contact]\nid = " + std::to_string(id) + "\n";
    return text;
}

// An empty slot still yields a contact to dereference, the placeholder, whose id is -1.
std::vector<int> selection(ContactList& roster) {
    std::vector<int> ids;
    for (int slot = 0; slot < ContactList::kSlots; ++slot)
        ids.push_back(roster.getActiveContactForIndex(slot)->getID());
    return ids;
}

TEST_F(Roster, ReadsAContactFromItsSection) {
    // The second section gives index 1, its header becomes the name ID, the cost 20.9 loses its
    // fraction, and any nonzero `instant` counts as true.
    ContactList roster(
        "[first]\nid=7\n[sell]\nid=7\ncost=20.9\ncooldown=8\ninstant=2\nname=N\ndesc=D\nunlockText=U\npromptInfo=P\n"
        "file=F\ncontrol=tap\nunlock=5,150");
    const Contact& sell = *roster.getContactForID(7);
    EXPECT_EQ(sell.getIndex(), 1);
    EXPECT_EQ(sell.getCost(), 20);
    EXPECT_EQ(sell.getCoolDown(), 8);
    EXPECT_TRUE(sell.hasInstantEffect());
    EXPECT_THAT((std::array{sell.getNameID(), sell.getName(), sell.getDescText(), sell.getUnlockText(),
                            sell.getPromptInfo(), sell.getIconFile(), sell.getControl()}),
                ElementsAre("sell", "N", "D", "U", "P", "F", "tap"));
    EXPECT_EQ(sell.unlockCondition.type, UnlockKind::Money);
}

TEST_F(Roster, StartsWithTheFirstContactInTheFirstSlot) {
    ContactList roster(rosterOf(24));
    EXPECT_THAT(selection(roster), ElementsAre(0, -1, -1));
    // The store keeps each id plus one, so contact 0 is saved as 1 and 0 is left to mean an empty
    // slot.
    EXPECT_EQ(scrambled(readFile("sscl.na")),
              "<values><bool></bool><integer>\n<value v='1' k='savedId_0'/>\n<value v='0' k='savedId_1'/>"
              "\n<value v='0' k='savedId_2'/></integer></values>");
}

TEST_F(Roster, RemembersUnlocksAtOnceAndTheSelectionWhenItIsSaved) {
    ContactList earlier(rosterOf(24));
    // The slots -1 and 5 are out of range and land in the nearest ones, 0 and 2, so contact 12
    // replaces contact 0.
    earlier.setActiveContactForIndex(12, -1);
    earlier.setActiveContactForIndex(4, 5);
    earlier.saveSelection();
    // This comes after the save, so the next list finds slot 1 empty, while the unlock below needs
    // no save.
    earlier.setActiveContactForIndex(13, 1);
    earlier.unlockContactID(4);

    ContactList roster(rosterOf(24));
    EXPECT_THAT(selection(roster), ElementsAre(12, -1, 4));
    std::vector<int> locked;
    for (const auto* contact : roster.getContactsToUnlock()) locked.push_back(contact->getID());
    EXPECT_THAT(locked, ElementsAre(1, 2, 3, 5, 6, 7, 8, 9, 10, 11));

    roster.unlockAll();
    EXPECT_THAT(ContactList(rosterOf(24)).getContactsToUnlock(), IsEmpty());
}

TEST_F(Roster, WhatIsMissingIsThePlaceholder) {
    ContactList empty("");
    EXPECT_THAT(selection(empty), ElementsAre(-1, -1, -1));
    EXPECT_FALSE(empty.getContactForID(0)->isUnlocked());

    SecureData store("sscl.na");
    // Less one, 20 means id 19, which a roster of two lacks, and 2 means id 1. INT_MIN has no int
    // below it, so it must be caught before the subtraction.
    store.setIntForKey(20, "savedId_0");
    store.setIntForKey(INT_MIN, "savedId_1");
    store.setIntForKey(2, "savedId_2");
    ContactList two(rosterOf(2));
    EXPECT_THAT(selection(two), ElementsAre(-1, -1, 1));
    // One below the first index and one past the last.
    for (const int index : {-1, 2}) {
        EXPECT_EQ(two.getContactForIndex(index)->getIconFile(), "contactIcon_placeholder.png");
    }
}

TEST_F(Roster, AnUnlockConditionNeedsAKnownKindAndAllItsParameters) {
    // A parameter that is no number still counts, as 0, and at most nine are kept. Kind 6 is
    // complete without parameters, while kind 3 lacks its fourth in "3,2,0,0".
    const std::tuple<const char*, int, std::vector<int>, bool> cases[] = {
        {"", 0, {}, false},
        {"0,0", 0, {0}, false},
        {"0, 0, 150", 0, {0, 150}, true},
        {"1", 1, {}, false},
        {"2,x", 2, {0}, true},
        {"3,2,0,0", 3, {2, 0, 0}, false},
        {"3,-1,0,0,6", 3, {-1, 0, 0, 6}, true},
        {"4,5", 4, {5}, false},
        {"5,1,2,3,4,5,6,7,8,9,10,11", 5, {1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {"6", 6, {}, true},
        {"7,1,1,1,1", 7, {1, 1, 1, 1}, false},
    };
    for (const auto& [text, kind, params, complete] : cases) {
        const auto condition = ContactList::getUnlockConditionsFromString(text);
        EXPECT_EQ(static_cast<int>(condition.type), kind) << text;
        EXPECT_EQ(condition.params, params) << text;
        EXPECT_EQ(condition.isComplete(), complete) << text;
    }
}

TEST(StockNames, NeverRepeatWithinADraw) {
    StockNames pool("[one]\nA=\nB=\n[two]\nC=1\nD=2");
    std::set<std::string> leaders;
    // If each of the four names is equally likely to lead, 50 draws miss one about twice in a
    // million runs.
    for (int draw = 0; draw < 50; ++draw) {
        const auto pair = pool.getNames(2);
        ASSERT_EQ(pair.size(), 2);
        EXPECT_NE(pair[0], pair[1]);
        leaders.insert(pair[0]);
        // Asking for more than the pool holds gives each name once, and the draw before has used
        // none up.
        EXPECT_THAT(pool.getNames(20), UnorderedElementsAre("A", "B", "C", "D"));
    }
    EXPECT_EQ(leaders.size(), 4);
    EXPECT_THAT(StockNames("").getNames(5), IsEmpty());
}

} // namespace
