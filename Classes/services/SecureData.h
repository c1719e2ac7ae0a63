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
    ~SecureData();
    SecureData(const SecureData&) = delete;
    SecureData& operator=(const SecureData&) = delete;

    // An absent key reads as false or 0. Setting the value that a key already has writes nothing.
    bool getBoolForKey(const std::string& key) const;
    int getIntForKey(const std::string& key) const;
    void setBoolForKey(bool value, const std::string& key);
    void setIntForKey(int value, const std::string& key);

    int getAmountOfRescuePackages() const;
    void addRescuePackage(unsigned count);
    /// Adds the packages unless they have been added for this reason before. The packages and the reason are one
    /// write, so a reward whose record is lost elsewhere is not paid twice. Returns whether they are added now.
    bool addRescuePackageOnce(unsigned count, const std::string& reason);
    void removeRescuePackage();

    /// Writes the store with the next commit: every change does, at once unless a `files::Batch` is open.
    void save() { saveToFile(fileName); }
    /// Whether the file is there but could not be read, so that the store stands in for it until the next launch,
    /// and is not written.
    bool isHeld() const;
    /// Whether the file holds every value: not while a change waits for a commit, nor while the file is held.
    bool isOnDisk() const;

    void saveToFile(const std::string& name);
    // Loading adds to the store: a key that it has already keeps its value.
    void loadFromFile(const std::string& name);
    /// `text` is a file's content once it is unscrambled.
    void parseFileString(const std::string& text);

private:
    std::map<std::string, bool> boolValues;
    std::map<std::string, int> intValues;
    std::string fileName;
};
