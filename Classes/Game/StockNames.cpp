/*
 * Reads the names once and hands out random selections from them, by shuffling a pool of indices
 * instead of the names.
 */
#include "Game/StockNames.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "services/Random.h"
#include "vmk/IniReader.h"

using namespace engine;

StockNames& StockNames::getInstance() {
    static auto* instance = new StockNames(files::readAsset("assets/config/stocks.ini"));
    return *instance;
}

StockNames::StockNames(const std::string& iniText) {
    vmk::IniReader reader;
    reader.loadFromString(iniText);
    for (const auto& section : reader.getSections()) {
        for (const auto& [name, value] : section.values) {
            // Taken before the name is added, so the size is that name's index.
            drawPool.push_back(static_cast<int>(names.size()));
            names.push_back(name);
        }
    }
}

std::vector<std::string> StockNames::getNames(int count) {
    std::vector<std::string> drawn;
    // A drawn entry goes to the end of the pool, out of reach of the later draws.
    for (auto left = std::ssize(drawPool); left > 0 && std::ssize(drawn) < count; --left) {
        // With a pool of 0 1 2 3, drawing 1 leaves 0 2 3 1, and the next draw looks at the first
        // three only. The pool loses nothing, so the next call can start from any order.
        const auto entry = drawPool.begin() + randomBelow(left);
        drawn.push_back(names[*entry]);
        std::rotate(entry, entry + 1, drawPool.end());
    }
    return drawn;
}
