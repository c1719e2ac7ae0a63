/*
 * Lays out a board and two labels on a background, draws them into an off-screen target and writes
 * that out as a PNG. The caller first hands over the finished field through copyGameField and then
 * calls render with the numbers. The node, its board and the render target are kept for the next
 * picture.
 */
#include "Game/ShareImage.h"

#include <iostream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Events.h"
#include "services/EventNames.h"
#include "ui/LabelHeader.h"

using namespace engine;

ShareImage& ShareImage::getInstance() {
    // The reference lives on the heap and is never deleted, so the node is not torn down during
    // static destruction.
    static auto* instance = new Ref<ShareImage>(make<ShareImage>());
    return **instance;
}

ShareImage::ShareImage() {
    background = add(Sprite::create("assets/menuUI/shareBg.png"));
    background->setAnchor({0, 0});

    scoreLabel = add(LabelHeader::create("3423¶", 60), 1);
    scoreLabel->setColor({50, 36, 31});
    scoreLabel->place({0.5f, 1}, {600, 165});
    marketValueLabel = add(LabelHeader::create("45°", 30), 1);
    marketValueLabel->setColor(kWhite);
    marketValueLabel->setOpacity(51);
    marketValueLabel->place({0.5f, 1}, {600, 225});

    // Gives board its first value, which copyGameField relies on when it compares sizes.
    setBoardFor(GameStategy::getClassicStrategy());
}

void ShareImage::setBoardFor(const GameStategy& strategy) {
    // Null only on the first call, from the constructor.
    if (board) board->removeFromParent();
    board = add(GameField::create(strategy.width, strategy.height, this, strategy));
    board->clear();
    board->setContentSize({350, 350});
    board->setPosition({25, 25});
}

void ShareImage::copyGameField(GameField& other) {
    // A board of the same shape is reused, and its contents are simply overwritten by the copy.
    if (other.columns() != board->columns() || other.rows() != board->rows()) setBoardFor(other.getStrategy());
    board->copy(other);
}

void ShareImage::render(unsigned score, unsigned marketValue) {
    scoreLabel->setString(std::to_string(score) + "¶");
    marketValueLabel->setString(std::to_string(marketValue) + "°");
    // Made only now, since most players never share.
    if (!renderTexture) renderTexture = make<RenderTarget>(800, 400, RenderTarget::Mapping::PixelForPixel);
    // The target still holds the picture of the previous call.
    renderTexture->clear({});
    renderTexture->render(*this);
    renderTexture->savePng(getFilePath(), [](bool saved) {
        if (!saved) {
            logLine("ERROR SAVING DATA");
            return;
        }
        sendEvent(event::kSavedShareImage);
        std::cout << "SAVED IMAGE\n";
    });
}

void ShareImage::saved(RenderTarget* /*target*/, const std::string& /*file*/) { std::cout << "Saveddddd\n"; }

std::string ShareImage::getFilePath() const { return files::writablePath(fileName); }
