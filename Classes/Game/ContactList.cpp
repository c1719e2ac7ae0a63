/*
 * Builds the roster from ini text and keeps the unlocks and the slots' selection in a store of
 * integers. The constructor adds every contact before it restores the selection, because the slots
 * hold pointers into the vector, which would dangle if it grew afterwards. Lookups that find
 * nothing give the placeholder, so a slot's pointer can be used without a null check. An unlock
 * goes to the store as it is made, a slot change only with saveSelection.
 */
#include "Game/ContactList.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "services/Saturate.h"
#include "vmk/Strings.h"

using namespace engine;

namespace {

/// The contact that every player starts with.
constexpr int kFirstContactID = 0;
constexpr std::size_t kMaxParams = 9;

std::string unlockedKey(int id) { return "unlocked_c_" + std::to_string(id); }

/// Holds the id plus one, so that an absent key reads as the placeholder.
std::string slotKey(int slot) { return "savedId_" + std::to_string(slot); }

int nearestSlot(int slot) { return std::clamp(slot, 0, ContactList::kSlots - 1); }

} // namespace

ContactList& ContactList::getInstance() {
    // Never deleted, so the contact pointers handed out stay valid until the process ends.
    static auto* instance = new ContactList(files::readAsset("assets/config/contacts.ini"));
    return *instance;
}

ContactList::ContactList(const std::string& iniText) : placeholder(makePlaceholder()), store("sscl.na") {
    vmk::IniReader reader;
    reader.loadFromString(iniText);
    for (const auto& section : reader.getSections()) addContact(section);
    restoreSelection();
}

Contact ContactList::makePlaceholder() {
    Contact contact;
    contact.id = Contact::kNoID;
    contact.index = -1;
    contact.nameID = "placeHolder";
    contact.name = "name";
    contact.descText = "wow";
    contact.unlockText = "what";
    contact.iconFile = "contactIcon_placeholder.png";
    contact.instantEffect = true;
    return contact;
}

void ContactList::addContact(const vmk::IniReader::Section& section) {
    Contact contact;
    contact.id = section.getValueAsInt("id");
    contact.index = getNumberOfContacts();
    contact.cost = static_cast<float>(section.getValueAsInt("cost"));
    contact.coolDown = section.getValueAsInt("cooldown");
    contact.instantEffect = section.getValueAsInt("instant") != 0;
    contact.nameID = section.name;
    contact.name = section.getValue("name");
    contact.descText = section.getValue("desc");
    contact.unlockText = section.getValue("unlockText");
    contact.promptInfo = section.getValue("promptInfo");
    contact.iconFile = section.getValue("file");
    contact.control = section.getValue("control");
    contact.unlockCondition = getUnlockConditionsFromString(section.getValue("unlock"));
    // Index 11 is the last that can start locked; from index 12 on the store is not asked. The
    // index must be set before this line.
    contact.unlocked =
        contact.id == kFirstContactID || contact.index >= kPackSize || store.getIntForKey(unlockedKey(contact.id)) != 0;
    contacts.push_back(contact);
}

void ContactList::restoreSelection() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // A stored 5 selects id 4, and a stored 0 becomes -1, the placeholder.
        setActiveContactForIndex(saturatingAdd(store.getIntForKey(slotKey(slot)), -1), slot);
    }
    // Zero means that nothing was saved for the first slot, or that the placeholder was, so the
    // first contact takes it.
    if (store.getIntForKey(slotKey(0)) == 0) {
        setActiveContactForIndex(kFirstContactID, 0);
        saveSelection();
    }
}

Contact* ContactList::getContactForID(int id) {
    // Searches from the back, so of two sections with the same id the later one is found.
    const auto found = std::ranges::find(contacts.rbegin(), contacts.rend(), id, &Contact::id);
    return found == contacts.rend() ? &placeholder : &*found;
}

Contact* ContactList::getContactForIndex(int index) {
    return index >= 0 && index < getNumberOfContacts() ? &contacts[index] : &placeholder;
}

Contact* ContactList::getActiveContactForIndex(int slot) { return activeContacts[nearestSlot(slot)]; }

Contact* ContactList::setActiveContactForIndex(int id, int slot) {
    return activeContacts[nearestSlot(slot)] = getContactForID(id);
}

void ContactList::saveSelection() {
    const files::Batch oneWrite;
    for (int slot = 0; slot < kSlots; ++slot) {
        store.setIntForKey(saturatingAdd(activeContacts[slot]->id, 1), slotKey(slot));
    }
}

std::vector<Contact*> ContactList::getContactsToUnlock() {
    std::vector<Contact*> locked;
    for (auto& contact : contacts) {
        if (!contact.unlocked) locked.push_back(&contact);
    }
    return locked;
}

void ContactList::unlockContactID(int id) {
    store.setIntForKey(1, unlockedKey(id));
    getContactForID(id)->unlocked = true;
}

void ContactList::unlockAll() {
    for (const auto& contact : contacts) unlockContactID(contact.id);
}

Contact::UnlockCondition ContactList::getUnlockConditionsFromString(const std::string& text) {
    Contact::UnlockCondition condition;
    // The cast accepts any number, and isComplete later turns down an unknown kind. The text
    // "4,2,300" gives TokensRemoved with the parameters 2 and 300.
    condition.type = static_cast<UnlockKind>(vmk::toInt(text));
    auto comma = text.find(',');
    while (comma != std::string::npos && condition.params.size() < kMaxParams) {
        condition.params.push_back(vmk::toInt(text.substr(comma + 1)));
        comma = text.find(',', comma + 1);
    }
    return condition;
}
