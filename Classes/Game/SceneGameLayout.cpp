#include <algorithm>

#include "Game/GameOverView.h"
#include "Game/OrientationHelper.h"
#include "Game/PauseOverlay.h"
#include "Game/RescuePackageButton.h"
#include "Game/SceneGame.h"
#include "services/Localization.h"
#include "ui/BlurBuffer.h"
#include "ui/LabelHeader.h"
#include "ui/ThemeHelper.h"

using namespace engine;

namespace {

/// The screen is this many layout units high.
constexpr float kUnitsInHeight = 800;
constexpr float kPauseButtonUnits = 50;
constexpr float kGapUnits = 20;

/// What depends on the shape of the screen.
struct Arrangement {
    float boardSide = 0;
    Vec2 boardOrigin{0, 0};
    Vec2 pauseAnchor{0.5f, 1};
    Vec2 pausePosition{0, 0};
    /// The header hangs from this line, by a point this far up its own height.
    float headerLine = 0;
    float headerHang = 1;
};

Arrangement arrange(Size screen) {
    const float aspect = screen.aspect();
    const float unit = screen.height / kUnitsInHeight;
    const float pauseHeight = kPauseButtonUnits * unit;

    Arrangement plan;
    plan.pausePosition = {screen.width / 2, screen.height - 25 * unit};
    plan.headerLine = screen.height - 70 * unit - pauseHeight;
    if (aspect <= 0.65f || aspect == 1) {
        plan.boardSide = 0.9f * screen.width;
        plan.boardOrigin = Vec2{0.05f * screen.width};
        return plan;
    }

    const bool wide = aspect > 1.65f;
    const bool landscapeTablet = aspect > 1 && !wide;
    plan.boardSide = (landscapeTablet ? 0.6f : 0.5f) * screen.height;
    plan.boardOrigin = {(screen.width - plan.boardSide) / 2, 0.05f * screen.height};
    if (wide) {
        plan.pausePosition.y = screen.height - 50 * unit;
        plan.headerLine = (plan.boardOrigin.y + plan.boardSide + plan.pausePosition.y - pauseHeight) / 2;
        plan.headerHang = 0.5f;
    } else if (landscapeTablet) {
        plan.pauseAnchor = {0, 1};
        plan.pausePosition = {50 * unit, screen.height - 50 * unit};
        plan.headerLine = plan.pausePosition.y;
    }
    return plan;
}

} // namespace

void SceneGame::addScenery() {
    // The dark ground, flattened over black as the game shows it, so that it is drawn without blending. Under the board
    // it lies still while the tokens move, so it and the board's tiles are drawn as one picture.
    backdrop = add(make<CachedLayer>());
    background = backdrop->add(Sprite::create("assets/menuUI/backgroundGame.png"));
    gameOverView = add(make<GameOverView>(), 4);
    gameOverView->setContentSize(visibleSize());

    infoLabel = add(LabelHeader::create("", visibleSize().height / 40), 20);
    infoLabel->setAlignment(Align::Centre);
    infoLabel->setOpacity(0);
    infoLabel->setVisible(false);
}

void SceneGame::addButtons() {
    pauseButton = add(Sprite::create("assets/menuUI/pauseButton.png"), 3);
    pauseButton->setOpacity(200);

    const Color color = ThemeHelper::ThemeColor("mainColor");
    sellButton = add(UIButton::create("assets/menuUI/buttonLong.png", ""));
    sellButton->setText(Localization::get("SELL_BUTTON_TEXT"));
    sellButton->setDelegate(this);
    sellButton->setBackgroundColor(color, true);
    sellButton->setTextColor(color);
    sellButton->setTextScale(0.7f);

    rescueButton = add(make<RescuePackageButton>());
    rescuePackChanged();
}

void SceneGame::addOverlays() {
    auto& blur = BlurBuffer::getInstance();
    blur.setColor({20, 20, 20}, 0.5f);
    // Without its shader the buffer stays as bright as the scene, so the tint has to darken it.
    overlayManagerView = OverlayManagerView::install(this, this, blur.shaderUnavailable ? Color{86, 40, 40} : kWhite);

    pauseOverlay = make<PauseOverlay>();
    pauseOverlay->setDelegate(this);
    pauseOverlay->setAutorelease(false);
    pauseOverlay->setAnimations(OverlayViewAnimation::PopIn, 0.3f, OverlayViewAnimation::FadeOut, 0.5f);
}

void SceneGame::addBoard() {
    strategy = &getStrategy();
    gameField = add(GameField::create(strategy->width, strategy->height, this, *strategy));
    gameField->clear();
    backdrop->include(gameField->floor());
    gameHeader = add(GameHeader::create(this));
}

void SceneGame::setContentSizePublic(Size size) {
    const Arrangement plan = arrange(size);
    const float unit = size.height / kUnitsInHeight;
    const float gap = kGapUnits * unit;

    const Size picture = background->contentSize();
    background->setPosition(size.centre());
    background->setScale(std::max(size.width / picture.width, size.height / picture.height));
    pauseButton->scaleToHeight(kPauseButtonUnits * unit);
    pauseButton->place(plan.pauseAnchor, plan.pausePosition);

    gameField->setContentSize({plan.boardSide, plan.boardSide});
    gameHeader->setContentSize({plan.boardSide, plan.boardSide / 2});
    sellButton->setWidth(plan.boardSide);
    rescueButton->setContentSize({plan.boardSide, 0.3f * plan.boardSide});
    infoLabel->setWrapWidth(gameHeader->contentSize().width);

    const float left = plan.boardOrigin.x;
    const float middle = size.width / 2;
    const float boardHeight = gameField->contentSize().height;
    const float headerHeight = gameHeader->contentSize().height;
    headerPosition = {left, plan.headerLine + (1 - plan.headerHang) * headerHeight};
    boardPosition = plan.boardOrigin;
    const float boardTop = boardPosition.y + boardHeight;
    infoLabelPosition = {middle, boardTop + gap};
    // On a wide screen the button gives up its distance from the board rather than lie under the contacts.
    const float spare = headerPosition.y - headerHeight - boardTop - sellButton->getBoundingBox().height;
    endGameButtonPosition = {middle, boardTop + std::clamp(spare / 2, 0.0f, gap)};
    headerEndPosition = {left, size.height - gap};
    boardEndPosition = {left, headerEndPosition.y - 0.95f * headerHeight - boardHeight};
    sellButtonPosition = {middle, gap};
    rescueButtonPosition = {middle, gap + sellButton->getBoundingBox().height + gap};
    boardCountDownPosition = {left, (size.height - boardHeight) / 2};

    gameField->setPosition(boardPosition);
    gameHeader->setPosition(headerPosition);
    sellButton->place({0.5f, 0}, endGameButtonPosition);
    rescueButton->place({0.5f, 0}, rescueButtonPosition);
    infoLabel->place({0.5f, 0}, infoLabelPosition);
    if (isInPlay()) gameOverView->hide();
}

void SceneGame::orientationChanged() {
    const Size size{OrientationHelper::winSizeWidth, OrientationHelper::winSizeHeight};
    setContentSizePublic(size);
    setContentSize(size);
}

/// Undoes all that the end of a game does to the screen, however far it has come, but moves neither header nor board.
void SceneGame::showPlayingScreen() {
    pauseButton->setVisible(true);
    hideButtons();
    gameOverView->hide();

    gameHeader->stopActions();
    gameHeader->showSubHeader();
    gameHeader->setUpcomingTokenVisible(true);
    gameHeader->setInfoLabelVisible(false, "0");
    gameHeader->setBankBalanceVisible(true);
    gameHeader->setScoreYAbsolutePosition(0);

    gameField->stopActions();
    gameField->setVisible(true);
    gameField->setUserInteractionEnabled(true);
}

void SceneGame::hideButtons() {
    for (auto* button : std::initializer_list<Node*>{sellButton, rescueButton}) {
        button->stopActions();
        button->setVisible(false);
    }
}

void SceneGame::dropHeaderIn() {
    const Vec2 above = headerPosition + Vec2{0, 0.2f * gameHeader->contentSize().height};
    gameHeader->run(sequence(delay(0.5f), moveTo(0.5f, above), moveTo(0.5f, headerPosition)));
}

void SceneGame::showInfoLabel(const std::string& text, Color color) {
    infoLabel->stopActions();
    infoLabel->setVisible(true);
    infoLabel->run(fadeIn(0.5f));
    infoLabel->setColor(color);
    infoLabel->setString(text);
}

void SceneGame::hideInfoLabel() {
    // Whatever it showed is on its way out.
    infoLabel->setTag(0);
    infoLabel->stopActions();
    infoLabel->run(sequence(fadeOut(0.5f), vanish()));
}
