#pragma once

#include <string>
#include <vector>

/// The company names for the menu's ticker.
class StockNames {
public:
    static StockNames& getInstance();
    /// Every key of the ini text is a name.
    explicit StockNames(const std::string& iniText);

    /// Draws `count` different names, or all of them when there are fewer.
    std::vector<std::string> getNames(int count);

private:
    std::vector<std::string> names;
    /// Indices into `names`.
    std::vector<int> drawPool;
};
