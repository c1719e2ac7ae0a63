#pragma once

#include <string>

#include "Game/GameField.h"
#include "engine/draw/RenderTarget.h"
#include "ui/SNode.h"

class LabelHeader;

/// Composes the picture that goes with a shared score: the final board beside the result. It is part of no scene.
class ShareImage : public SNode, public GameField::Onlooker {
public:
    static ShareImage& getInstance();
    ShareImage();

    void copyGameField(GameField& other);
    /// Saves the picture after this frame, and sends `event::kSavedShareImage` if that has worked.
    void render(unsigned score, unsigned marketValue);
    std::string getFilePath() const;
    /// `render` has saved the picture already.
    void save() {}
    /// A completion callback that only leaves a trace on the standard output.
    static void saved(engine::RenderTarget* target, const std::string& file);

private:
    void setBoardFor(const GameStategy& strategy);

    std::string fileName = "shareImage.png";
    LabelHeader* scoreLabel = nullptr;
    LabelHeader* marketValueLabel = nullptr;
    engine::Sprite* background = nullptr;
    engine::Ref<engine::RenderTarget> renderTexture;
    GameField* board = nullptr;
};
