#pragma once

#include <string>
#include <vector>

/// What unlocks a contact, with the parameters that each kind takes.
enum class UnlockKind {
    Score = 0,         // unused, score in one game
    MarketValue = 1,   // market value in one game
    MoneyTotal = 2,    // money earned in all games
    TokensOnBoard = 3, // value, token type, unused, count
    TokensRemoved = 4, // token type, count in all games
    Money = 5,         // money held at once
    UpgradeUses = 6,   // none
};

/// A character whose operation the player can buy during a game. Its texts are keys for `Localization`.
class Contact {
public:
    struct UnlockCondition {
        /// How often the upgrade contact must have been used for `UnlockKind::UpgradeUses`.
        static constexpr int kUpgradeUses = 50;

        UnlockKind type = UnlockKind::Score;
        std::vector<int> params;

        /// Whether the kind is known and has all its parameters. Any other condition is never met.
        bool isComplete() const;
    };

    /// The id of the placeholder, which stands in an empty slot.
    static constexpr int kNoID = -1;

    /// Also the number of its operation.
    int getID() const { return id; }
    /// The moves that it rests after a use.
    int getCoolDown() const { return coolDown; }
    /// The position in the roster.
    int getIndex() const { return index; }
    float getCost() const { return cost; }
    /// Whether it acts without a cell being picked.
    bool hasInstantEffect() const { return instantEffect; }
    bool isUnlocked() const { return unlocked; }

    const std::string& getName() const { return name; }
    const std::string& getDescText() const { return descText; }
    const std::string& getUnlockText() const { return unlockText; }
    const std::string& getPromptInfo() const { return promptInfo; }
    /// The name of its section in the roster's file.
    const std::string& getNameID() const { return nameID; }
    const std::string& getIconFile() const { return iconFile; }
    /// How the board takes the operation's input.
    const std::string& getControl() const { return control; }

    bool unlocked = false;
    UnlockCondition unlockCondition;

private:
    friend class ContactList;

    int id = 0;
    int coolDown = 0;
    int index = 0;
    std::string name;
    std::string descText;
    std::string unlockText;
    std::string promptInfo;
    std::string nameID;
    std::string iconFile;
    std::string control;
    bool instantEffect = false;
    float cost = 0;
};
