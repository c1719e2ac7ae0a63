#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Game/GameField.h"
#include "Game/GameHeader.h"
#include "Game/GameState.h"
#include "Game/Tip.h"
#include "engine/core/Files.h"
#include "ui/OverlayManagerView.h"
#include "ui/OverlayTag.h"
#include "ui/OverlayView.h"
#include "ui/UIButton.h"
#include "vmk/Share.h"

class GameOverView;
class PauseOverlay;
class RescuePackageButton;
class ShareImage;

/// The screen on which a game is played, from its first move to the score card. It keeps the score, the money and the
/// contacts' cooldowns, and saves the game after every move. As it stands it is the classic mode.
class SceneGame : public engine::Layer,
                  public OverlayViewDelegate,
                  public OverlayManagerViewDelegate,
                  public GameField::Delegate,
                  public GameHeader::Delegate,
                  public UIButtonDelegate,
                  public vmk::ShareDelegate {
public:
    enum class State { Playing, GameOver, CountDown, Paused, Bankrupt };

    static SceneGame* create() { return build<SceneGame>(); }
    static engine::Scene* createScene() { return engine::Scene::create(create()); }
    SceneGame();
    ~SceneGame() override;

    virtual std::string getGameModeString() const;
    virtual const GameStategy& getStrategy() const;
    int getScore() const { return score; }

    /// Gives up the game in progress.
    virtual void startNewGame();
    /// Lays out a board with every kind of token.
    void makeDemoScene();

    // --- From the player

    void onTouchesEnded(engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;
    void GameHeaderDidTapItem(int slot) override;
    void didTapButton(UIButton* button) override;
    void didShare(vmk::ShareNetwork network) override;

    // --- From the board

    void addPoints(float amount) override;
    void updateNextToken() override;
    void madeUserMoveOperation(Operation operation) override;
    void endMove() override;
    void moveSettled() override;
    int GFgetScore() override { return score; }

    // --- From the overlays

    void willDisplayOverlay(OverlayView* overlay) override;
    /// The back key also arrives here while an overlay is shown.
    void overlayViewShouldDismiss(OverlayView* overlay) override;
    void overlayViewEvent(OverlayView* overlay, const std::string& event, int index, void* data) override;

protected:
    static constexpr int kNoSlot = GameHeader::kNoSlot;

    /// A game of the class `Mode`, ready to be shown.
    template <class Mode>
    static Mode* build() {
        Mode* game = engine::make<Mode>();
        static_cast<SceneGame*>(game)->init();
        return game;
    }
    /// Builds the screen and resumes the mode's saved game. It follows the constructor because it asks for the mode.
    virtual void init();

    virtual void setContentSizePublic(engine::Size size);
    virtual void showInfoLabel(const std::string& text, engine::Color color);
    void hideInfoLabel();

    /// Begins a state. While the game is paused it begins behind the pause overlay, and the pause ends in it.
    void setGameState(State next);
    bool isPaused() const { return gameState == State::Paused; }
    /// Also shows the pause overlay.
    void pauseGame();
    /// Does nothing unless the game is paused. Closing the overlay is up to the caller.
    void resumeGame();
    /// Fades to another scene. Nothing that this one has planned happens any more.
    void leaveFor(engine::Scene* scene, engine::Color fadeColor);

    /// Shows a tip in a second, unless the player has seen it before.
    void offerTip(Tip tip);
    /// Shows a notice in a second, unless the setting `key` says that the player has seen it.
    void noticeOnce(const char* key, std::function<void()> show);
    /// Lets go of the contact that waits for its target, if there is one, and takes its prompt away.
    void cancelContact();
    /// Also shows it in the header.
    void setCoolDown(int slot, int moves);
    /// Keeps competitors away for this many moves; 0 lets them come again.
    void setShield(int moves);

    /// A fresh game. With `restart` the header and the board make an entrance.
    virtual void reset(bool restart);
    /// Leaves the record's contacts as they are.
    virtual void loadStateToGameState(GameState& record);
    virtual void loadFromSaveGame(const GameState& record);

    engine::Sprite* pauseButton = nullptr;
    engine::Ref<PauseOverlay> pauseOverlay;
    GameField* gameField = nullptr;
    GameHeader* gameHeader = nullptr;

    int money = 0;
    int score = 0;
    /// The slot whose contact waits for its target.
    int selectedSlot = kNoSlot;
    /// The moves until each slot's contact is available again.
    std::array<int, GameHeader::kSlots> coolDowns{};

private:
    enum class ContactMessage { TooExpensive, CoolingDown, OtherContacts };

    /// The info label's tag while it shows a contact's prompt.
    static constexpr int kPromptTag = 5;
    /// The info label's tag while it warns of bankruptcy.
    static constexpr int kWarningTag = 6;
    /// Up to this score a game has hardly begun.
    static constexpr int kOpeningScore = 20;
    static constexpr float kMusicVolume = 0.6f;
    /// How long a tip or a notice lets the player look at what it is about.
    static constexpr float kNoticeDelay = 1;

    bool isClassic() const;
    bool isTutorial() const;
    /// From the start of a game or its rescue until it is bankrupt or the player ends it. A pause changes nothing.
    bool isInPlay() const { return !bankrupt && !ending; }
    /// From the bankruptcy until the rescue or the sale. Leaving then comes back to it.
    bool isAtBankruptcy() const { return bankrupt && !ending; }
    void listenToEvents();
    void enterState(State entered);
    /// Enters play from any state, as a new game and a rescue do.
    void beginPlay();
    void leaveToMenu();
    void showMessage(const std::string& title, const std::string& text, const std::vector<std::string>& options,
                     float textScale, OverlayTag tag);
    /// Queues a banner.
    static void announce(const std::string& title, const std::string& text, const std::string& image = {});

    // SceneGameLayout.cpp
    void addScenery();
    void addButtons();
    void addOverlays();
    void addBoard();
    void orientationChanged();
    void showPlayingScreen();
    void hideButtons();
    void dropHeaderIn();

    // SceneGameTurn.cpp
    /// A total with a gain or a loss, within what the files hold.
    static int plus(int total, float amount);
    /// What a gain adds to the money earned in all games, with the score that it brings.
    static int earnings(int scoreAfter, float amount);
    void burstCoinsFromScore();
    void updateBankruptcyWarning();
    void countMoveDown();
    void checkClassicAchievements();
    void trackMarketValue();
    void updateEndGameButton();
    void showTipp(Tip tip);
    static bool isAchieved(const std::string& id);

    // SceneGameContacts.cpp
    void callContact(int slot);
    void hidePrompt();
    void deselectSlot();
    void runInstantOperation(Operation operation);
    bool applyInstantOperation(Operation operation);
    void undoMove();
    /// The undo goes back no further than the game as it is now.
    void startUndoHere();
    bool hasContact(Operation operation) const;
    void showContactMessage(ContactMessage kind, int value);
    /// What the unlocks count from: the game as it stands, or as its sale will leave it.
    struct Standing {
        int score;
        int money;
        /// Earned and not yet in the statistics.
        int earnings = 0;
    };
    Standing standing() const { return {score, money}; }
    bool isUnlockConditionMet(const Contact& contact, const Standing& standing) const;
    void checkContactsUnlocks(const Standing& standing);
    static void unlockContactWithID(int id);

    // SceneGameSaving.cpp
    void restoreSavedGame();
    /// Commits the game with all that has changed in the other stores since the last save.
    void saveGame();
    /// At once, unless a move is under way, whose end saves it: a move and what is done within it are saved whole.
    void saveWhenAtRest();
    /// When the game goes away, to the background, to another screen or as the window closes, after which nothing may
    /// run: ends the move that the player has made, whatever its animations still have to show, so that its end saves
    /// it.
    void saveBeforeTheEnd();
    void restoreContacts(const GameHeader::ContactIDs& ids);

    // SceneGameEnding.cpp
    void stopPlay();
    void showPreGameOverScreen();
    void endGame();
    void runScoreCountDown();
    /// Writes the game's ending with what its sale pays.
    void decideSale();
    void showGameOverView();
    /// What only the screen shows of the rewards.
    void rewardGame();
    void rescueButtonUsePack();
    void useRescuePackage();
    void grantRescuePackage();
    void rescuePackChanged();
    void shareTwitter();
    void shareFacebook();
    void shareImageSaved();
    void updatePlayerName();

    // During play.
    engine::Vec2 headerPosition{0, 0};
    engine::Vec2 boardPosition{0, 0};
    engine::Vec2 endGameButtonPosition{0, 0};
    engine::Vec2 infoLabelPosition{0, 0};
    // At the end of a game.
    engine::Vec2 headerEndPosition{0, 0};
    engine::Vec2 boardEndPosition{0, 0};
    engine::Vec2 sellButtonPosition{0, 0};
    engine::Vec2 rescueButtonPosition{0, 0};
    engine::Vec2 boardCountDownPosition{0, 0};

    engine::CachedLayer* backdrop = nullptr;
    engine::Sprite* background = nullptr;
    LabelHeader* infoLabel = nullptr;
    /// Reads "End Game" while the board has no move left.
    UIButton* sellButton = nullptr;
    RescuePackageButton* rescueButton = nullptr;
    GameOverView* gameOverView = nullptr;
    OverlayManagerView* overlayManagerView = nullptr;
    ShareImage* shareImage = nullptr;
    vmk::ShareNetwork shareNetwork = vmk::ShareNetwork::Twitter;

    State previousGameState = State::Playing;
    State gameState = State::Playing;
    /// The money is frozen, and gains go to the score alone.
    bool bankrupt = false;
    /// The player has chosen "End Game", or the sale has begun.
    bool ending = false;
    bool leaving = false;
    /// The move has ended in play, and the game is saved once the board has done its part of the end, and the further
    /// ends that its cash brings.
    bool isSaveDue = false;
    /// The latest move has ended and no contact has been called since: the further ends of the move belong to it.
    bool followsMove = false;
    /// The game's file among the games that wait to be recorded, from its sale on.
    int endingNumber = 0;

    const GameStategy* strategy = nullptr;
    TokenDefine nextToken;
    /// The best stock of this game. Only classic games track it.
    int marketValue = 0;
    /// The moves until competitors arrive again.
    int restrictedMoves = 0;
    int rescuePackagesUsed = 0;
    bool contactUsed = false;
    bool nonProfitAchievementDone = false;
    bool noContactsAchievementDone = false;
    bool competitorsAchievementDone = false;
    std::vector<Contact*> contactsToUnlock;

    /// A game writes the stores only whole moves at a time, as it saves them.
    engine::files::Batch wholeMoves;
    /// The game as last saved, after the latest move or the contact called since.
    GameState state;
    /// The game as the latest move left it, without the contacts called since: the undo returns to it while the next
    /// move is under way, and once that has ended it is the next `lastMoveState`.
    GameState moveEndState;
    /// The game as the move before the latest one left it, to which the undo contact returns.
    GameState lastMoveState;
    /// The game just before its sale.
    GameState finalState;
};
