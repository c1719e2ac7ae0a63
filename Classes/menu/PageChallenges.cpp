/*
 * Lists the achievements in a table under the page title, sized once from the visible screen: 550
 * wide on a view 1000 wide, with 225 free on either side.
 */
#include "menu/PageChallenges.h"

#include "menu/ChallengesTableView.h"
#include "services/GameManager.h"
#include "services/Localization.h"

using namespace engine;

PageChallenges::PageChallenges() : TitledPage(Localization::get("Challenges")) {
    centreColumn();

    const Size view = visibleSize();
    const float width = (view.width > 800 ? 0.55f : 0.7f) * view.width;
    tableView = add(make<ChallengesTableView>());
    tableView->setContentSize({width, 0.5f * view.height});
    tableView->setPosition({(view.width - width) / 2, 0.2f * view.height});

    const auto achievements = GameManager::getInstance().getAC().getAchievementsArray();
    // Goes backwards, so the array's last achievement is added first.
    for (auto last = achievements.rbegin(); last != achievements.rend(); ++last) tableView->addChallenge(*last);
}
