#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vmk {

/// The best scores with their players' names, best first.
class LeaderBoard {
public:
    static constexpr int kCapacity = 10;
    static constexpr int kNotPlaced = -1;

    struct Entry {
        /// Ends with a zero byte.
        std::array<char, 256> name{};
        double score = 0;

        /// The longest start of `text` that the field holds, cut between characters.
        static std::string_view fitting(std::string_view text);
        void setName(std::string_view text);
        std::string getName() const { return name.data(); }
    };
    /// A row in a leaderboard file.
    static constexpr std::size_t kRecordBytes = sizeof(Entry::name) + sizeof(Entry::score);
    /// A file holds ten rows; one of more than four times that is damaged.
    static constexpr std::size_t kMaxFileBytes = 4 * kCapacity * kRecordBytes;

    /// The position of the first row that scores no more than `entry`, or else the number of rows.
    int entryWorseThan(const Entry& entry) const;
    /// Puts `entry` above the rows of equal score. Returns its position, or `kNotPlaced`.
    int addEntry(const Entry& entry);
    void renameEntry(int index, const std::string& name);
    /// Keeps the first `count` rows.
    void prune(int count);

    Entry getEntry(int index) const;
    int size() const { return static_cast<int>(entries.size()); }

    /// The rows as the records of a leaderboard file.
    std::string toBytes() const;
    /// Adds every whole record that holds a finite score. Equal scores keep the order that they have in `bytes`.
    void addFromBytes(std::string_view bytes);

private:
    int insertAt(int position, const Entry& entry);

    std::vector<Entry> entries;
    int maxEntries = kCapacity;
};

} // namespace vmk
