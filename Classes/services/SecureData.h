#pragma once

#include <cstddef>
#include <map>
#include <string>

/// Named booleans and integers in a file of the writable folder, scrambled so that a text editor is no use on it.
class SecureData {
public:
    /// The largest store holds a key for every contact, in about 2 kB; a longer file is damaged.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    /// The main store, which keeps the rescue packages.
    static SecureData& getInstance();
    /// A missing or damaged file gives an empty store.
    explicit SecureData(const std::string& name);

    // An absent key reads as false or 0.
    bool getBoolForKey(const std::string& key) const;
    int getIntForKey(const std::string& key) const;
    void setBoolForKey(bool value, const std::string& key);
    void setIntForKey(int value, const std::string& key);

    int getAmountOfRescuePackages() const;
    void addRescuePackage(unsigned count);
    void removeRescuePackage();

    /// Whether every change is written at once, as it is to begin with.
    void setAutoSaveEnabled(bool enabled) { autoSave = enabled; }
    /// Also true after a write has failed.
    bool hasUnsavedData() const { return unsaved; }
    void save() { saveToFile(fileName); }
    /// Whether the file is there but could not be read, so that the store stands in for it until the next launch,
    /// and is not written.
    bool isHeld() const;

    void saveToFile(const std::string& name);
    // Loading adds to the store: a key that it has already keeps its value.
    void loadFromFile(const std::string& name);
    /// `text` is a file's content once it is unscrambled.
    void parseFileString(const std::string& text);

private:
    void dataChanged();

    std::map<std::string, bool> boolValues;
    std::map<std::string, int> intValues;
    std::string fileName;
    bool autoSave = true;
    bool unsaved = false;
};
