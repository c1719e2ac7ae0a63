/*
 * Keeps a short table of scores in descending order, and turns it into fixed-size records and
 * back. Both ways of adding count the rows that stay above the new one, which is its position as
 * long as the rows are sorted. They differ in where a tie goes.
 */
#include "vmk/LeaderBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bytes.h"

namespace vmk {

using engine::bytes::appendNumber;
using engine::bytes::takeNumber;
namespace {

constexpr std::size_t kNameBytes = sizeof(LeaderBoard::Entry::name);

} // namespace

std::string_view LeaderBoard::Entry::fitting(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.size() < kNameBytes) return text;
    // Where a byte continues a character, the cut goes before that character.
    std::size_t end = kNameBytes - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // With a three-byte character at bytes 254 to 256, the end moves from 255 back to 254 and the
    // whole character is left out.
    return text.substr(0, end);
}

void LeaderBoard::Entry::setName(std::string_view text) {
    // Clearing the whole field ends the name with a zero and removes the tail of a longer old
    // name.
    name.fill('\0');
    fitting(text).copy(name.data(), name.size());
}

int LeaderBoard::entryWorseThan(const Entry& entry) const {
    // Against 90, 70, 70, 50 a new 70 gets position 1.
    return static_cast<int>(std::ranges::count_if(entries, [&](const Entry& row) { return row.score > entry.score; }));
}

int LeaderBoard::addEntry(const Entry& entry) { return insertAt(entryWorseThan(entry), entry); }

void LeaderBoard::renameEntry(int index, const std::string& name) { entries.at(index).setName(name); }

// The clamp keeps resize from adding blank rows.
void LeaderBoard::prune(int count) { entries.resize(std::clamp(count, 0, size())); }

LeaderBoard::Entry LeaderBoard::getEntry(int index) const { return entries.at(index); }

std::string LeaderBoard::toBytes() const {
    std::string bytes;
    for (const auto& entry : entries) {
        bytes.append(entry.name.data(), kNameBytes);
        appendNumber(bytes, entry.score);
    }
    return bytes;
}

void LeaderBoard::addFromBytes(std::string_view bytes) {
    while (bytes.size() >= kRecordBytes) {
        Entry entry;
        entry.setName(bytes.substr(0, kNameBytes));
        bytes.remove_prefix(kNameBytes);
        entry.score = takeNumber<double>(bytes);
        // The record is consumed by now, so the loop moves on to the next. A NaN compares false
        // with every score and would break the order.
        if (!std::isfinite(entry.score)) continue;

        // Equal rows count as above here, so a 70 gets position 3 in 90, 70, 70, 50.
        const auto above = std::ranges::count_if(entries, [&](const Entry& row) { return row.score >= entry.score; });
        insertAt(static_cast<int>(above), entry);
    }
}

int LeaderBoard::insertAt(int position, const Entry& entry) {
    // In a full table of ten, position 10 is refused, while 9 pushes the old last row out through
    // prune.
    if (position >= maxEntries) return kNotPlaced;
    entries.insert(entries.begin() + position, entry);
    prune(maxEntries);
    return position;
}

} // namespace vmk
