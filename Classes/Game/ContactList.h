#pragma once

#include <array>
#include <string>
#include <vector>

#include "Game/Contact.h"
#include "services/SecureData.h"
#include "vmk/IniReader.h"

/// The roster: every contact, which of them are unlocked, and which sit in the header's slots. It never hands out
/// null: where there is no such contact, the answer is the placeholder.
class ContactList {
public:
    static constexpr int kSlots = 3;
    /// The contacts come in packs of this many. Only those of the first need unlocking.
    static constexpr int kPackSize = 12;

    static ContactList& getInstance();
    /// The roster of an ini text, with the unlocks and the selection that are stored.
    explicit ContactList(const std::string& iniText);
    ContactList(const ContactList&) = delete;
    ContactList& operator=(const ContactList&) = delete;

    int getNumberOfContacts() const { return static_cast<int>(contacts.size()); }
    Contact* getContactForID(int id);
    Contact* getContactForIndex(int index);

    // A slot beyond either end is the nearest one.
    Contact* getActiveContactForIndex(int slot);
    /// Returns the contact that is now in the slot. Only `saveSelection` makes it last.
    Contact* setActiveContactForIndex(int id, int slot);
    void saveSelection();

    /// The locked contacts, in roster order.
    std::vector<Contact*> getContactsToUnlock();
    void unlockContactID(int id);
    void unlockAll();

    /// Reads integers between commas: the kind, then up to nine parameters.
    static Contact::UnlockCondition getUnlockConditionsFromString(const std::string& text);

private:
    static Contact makePlaceholder();
    void addContact(const vmk::IniReader::Section& section);
    void restoreSelection();

    std::array<Contact*, kSlots> activeContacts{};
    Contact placeholder;
    std::vector<Contact> contacts;
    SecureData store;
};
