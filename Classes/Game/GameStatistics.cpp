/*
 * Keeps the player's running totals in one store behind a single shared object.
 */
#include "Game/GameStatistics.h"

#include "services/AchievementNames.h"
#include "services/GameManager.h"
#include "services/Saturate.h"

GameStatistics& GameStatistics::getInstance() {
    static auto* instance = new GameStatistics;
    return *instance;
}

GameStatistics::GameStatistics() : store("ssstatistics.na") {}

void GameStatistics::increaseValue(const std::string& key, int delta) {
    const int total = saturatingAdd(getValue(key), delta);
    setValue(key, total);
    // Counting from nothing would take an achievement's progress back.
    if (key == statistic::kTokensRemoved && knowsValues()) {
        // The counter takes the new total, not the change: with 40 stored and a delta of 3, it is
        // set to 43.
        GameManager::getInstance().getAC().setValueForCounter(counter::kRemovedCompetitors, static_cast<float>(total));
    }
}
