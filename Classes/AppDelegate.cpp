/*
 * Brings the game up at launch, from the window through sprite sheets and services to the intro
 * scene. Going to the background stops the animation, sends the save event and pauses the music;
 * coming back restarts animation and music.
 */
#include "AppDelegate.h"

#include "Game/ColorScale.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "menu/SceneIntro.h"
#include "services/EventNames.h"
#include "services/GameManager.h"
#include "ui/LabelHeader.h"
#include "ui/UINotificationManager.h"

using namespace engine;

SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::didLaunch() {
    auto& director = Director::shared();
    // A window that the director already has is kept. If opening one fails, the launch ends at the
    // next check, before anything is loaded.
    if (!director.window()) director.setWindow(Window::open("Pennyfold", surfaceFormat()));
    if (!director.window()) return false;

    LabelHeader::fontSource = LabelHeader::kGameFont;
    for (const auto* sheet : {"assets/sprites/gamefield.plist", "assets/menuUI/menu.plist",
                              "assets/sprites/contacts.plist", "assets/rewards/rewards.plist"}) {
        SpriteSheets::load(sheet);
    }
    director.setFrameInterval(kEveryFrame);
    {
        // What the launch stores, as a first one does, is one commit.
        const files::Batch oneCommit;
        // The closing brace below ends the batch, so nothing that the first scene stores can join
        // this commit.
        GameManager::getInstance().init();
    }
    ColorScale::init();

    director.replaceScene(SceneIntro::createScene());
    director.setNotificationNode(&UINotificationManager::getInstance());
    return true;
}

void AppDelegate::didEnterBackground() {
    Director::shared().stopAnimation();
    sendEvent(event::kShouldSave);
    Audio::shared().pauseMusic();
}

void AppDelegate::willEnterForeground() {
    Director::shared().startAnimation();
    Audio::shared().resumeMusic();
}
