#pragma once

#include "menu/TitledPage.h"

class ChallengesTableView;

/// The page that lists the achievements.
class PageChallenges : public TitledPage {
public:
    PageChallenges();

private:
    ChallengesTableView* tableView = nullptr;
};
