/*
 * Starts the services in a fixed order and then acts as the delegate of the achievement
 * controller. An unlock pays rescue packages into the secure store and may queue a banner. A
 * request to save registers the controller's state as a change to its file, unless the store is
 * held, which ties the two files together.
 */
#include "services/GameManager.h"

#include <algorithm>
#include <utility>

#include "Game/ContactList.h"
#include "Game/FinishedGame.h"
#include "Game/GameStatistics.h"
#include "Game/StockNames.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Events.h"
#include "services/EventNames.h"
#include "services/HighscoreManager.h"
#include "services/Localization.h"
#include "services/Random.h"
#include "services/SecureData.h"
#include "services/SettingKeys.h"
#include "services/SoundManager.h"
#include "services/Sounds.h"
#include "ui/BlurBuffer.h"
#include "ui/UINotificationManager.h"
#include "vmk/Config.h"
#include "vmk/GameCenter.h"
#include "vmk/Strings.h"
#include "vmk/Theme.h"

using namespace engine;

namespace {

constexpr auto kStateFile = "ac_save.xml";
constexpr auto kRescueReward = "rescue";
constexpr float kBannerSeconds = 3;
constexpr float kBannerDelay = 1;

std::optional<std::string> readStrings(const std::string& language, const std::string& suffix) {
    return files::read(files::assetPath("assets/strings/" + language + "/" + language + suffix));
}

} // namespace

GameManager& GameManager::getInstance() {
    // Made on the first call and not destroyed at exit, so code that runs late in the shutdown can
    // still use it.
    static auto* instance = new GameManager;
    return *instance;
}

GameManager::~GameManager() {
    // The game centre was given the address of a member, so that has to be withdrawn before the
    // member is destroyed.
    vmk::GameCenter::getInstance().removeAchievementController(&achievementController);
    vmk::GameCenter::getInstance().logout();
}

void GameManager::init() {
    // The strings come first: an unlock reported during initAchievements looks up the text of its
    // banner in them.
    for (const auto* suffix : {"_menu.strings", "_contacts.strings", "_company.strings", "_tutorial.strings",
                               "_game.strings", "_challenges.strings"}) {
        loadLocalizedStrings(suffix);
    }
    initAchievements();
    initSound();

    auto& theme = vmk::Theme::getSharedTheme();
    theme.loadFromIni(files::readAsset("assets/config/theme.ini"));
    theme.setActiveTheme("default");
    vmk::Config::getInstance().parseString(files::readAsset("assets/config/config.ini"));

    if (Preferences::shared().getBool(setting::kSignedIn)) vmk::GameCenter::getInstance().login();
    seedRandomFromClock();
    // The radius grows with the view, so the blur keeps its look: a height of 1100 gives 50.
    BlurBuffer::getInstance().setBlurRadius(visibleSize().height / 22);

    // Both read their assets now rather than in the middle of a scene.
    ContactList::getInstance();
    StockNames::getInstance();
    FinishedGame::takeUpWaiting();

    // The system may end a process in the background without a word.
    // A game commits only whole moves, and on its own.
    onEvent(event::kShouldSave, [] {
        if (!files::isBatched()) files::commit();
    });
}

void GameManager::loadLocalizedStrings(const std::string& suffix) {
    // The fallback works file by file. A language that lacks one of these files gets that one in
    // English and keeps its others, and if the English one is missing too, nothing is added.
    auto text = readStrings(languageCode(), suffix);
    if (!text) text = readStrings("en", suffix);
    if (text) Localization::addStrings(*text);
}

void GameManager::initAchievements() {
    auto& gameCenter = vmk::GameCenter::getInstance();
    // The delegate is set before anything is loaded, so that no unlock during the start goes
    // unnoticed.
    achievementController.setDelegate(this);
    achievementController.setGameCenter(&gameCenter);
    gameCenter.addAchievementController(&achievementController);

    // The saved states belong to the definitions, so they are read only once these have loaded.
    // Without a state file, as on a first launch, the controller keeps the states it starts with.
    // The start-up is completed in either case.
    if (achievementController.loadDefinesFromXML(files::readAsset("assets/config/achievements.xml"))) {
        const auto state = files::read(files::writablePath(kStateFile), vmk::AchievementController::kMaxStateBytes);
        if (state) achievementController.loadStatesFromXML(*state);
    }
    achievementController.completeStartUp();
}

void GameManager::initSound() {
    SoundManager::getInstance().addMenuSound(sound::kButtonUp, "assets/sounds/menu/buttonUp.wav");
    SoundManager::getInstance().addMenuSound(sound::kNewMessage, "assets/sounds/menu/newMessage.wav");
}

void GameManager::saveState() {
    // A challenge is never stored as done before its reward, which waits while the rewards' file cannot be read.
    if (SecureData::getInstance().isHeld()) return;
    // Hands over a function instead of the finished text, so the state can be taken when the file
    // is written and need not be copied now.
    files::change(
        files::writablePath(kStateFile), [this] { return achievementController.getAchievementStates(); }, this);
}

bool GameManager::isStateOnDisk() const { return files::isOnDisk(files::writablePath(kStateFile)); }

bool GameManager::isStateHeld() const {
    return files::isHeld(files::writablePath(kStateFile)) || SecureData::getInstance().isHeld();
}

void GameManager::AchievementUnlocked(vmk::Achievement* achievement, vmk::AchievementController* /*controller*/) {
    auto& store = SecureData::getInstance();
    // Two separate facts: whether the achievement has packages among its rewards, and whether this
    // very call paid them. The banner depends on both.
    bool paysPackages = false;
    bool paidNow = false;
    for (const auto& [name, value] : achievement->getRewardsArray()) {
        if (name != kRescueReward) continue;
        paysPackages = true;
        // The call stands to the left of ||, since the other order would skip it once a reward had
        // been paid. A negative value counts as 0, so a faulty reward cannot take packages away.
        // The id lets the store recognise an achievement that it has already paid.
        paidNow = store.addRescuePackageOnce(std::max(vmk::toInt(value), 0), achievement->getCommonID()) || paidNow;
        sendEvent(event::kRescuePackagesChanged);
    }

    // A challenge whose state cannot be stored is unlocked again by the launch that can store it, and announced once:
    // then, or with the packages that it pays, which its banner promises.
    const bool isNews = paysPackages ? paidNow && !store.isHeld() : !isStateHeld();
    // An achievement unlocked again after its packages were paid has `paidNow` false and ends
    // here. One without packages ends here only while the state is held.
    if (!isNews) return;
    // The platform shows its own banner to a player who is logged in, and a second one would
    // double it. The rewards are paid by now in any case.
    if (achievement->shouldShowVendorBanner() && vmk::GameCenter::getInstance().isLoggedIn()) return;
    UINotificationManager::getInstance().addNotificationToQueue({.title = achievement->getTitle(),
                                                                 .text = Localization::get(achievement->getPostInfo()),
                                                                 .displayTime = kBannerSeconds,
                                                                 .delay = kBannerDelay});
}
