/*
 * Plays a short timed opening and then fades to the menu. The constructor places the sign and the
 * logo and starts two sequences side by side, one that preloads and one that throws the money and
 * ends the scene.
 */
#include "menu/SceneIntro.h"

#include "engine/draw/SpriteSheets.h"
#include "menu/Ambience.h"
#include "menu/SceneMenu.h"
#include "ui/CoinParticle.h"
#include "ui/DollarParticle.h"
#include "ui/SceneChange.h"
#include "ui/UiNotification.h"

using namespace engine;

namespace {

constexpr auto kLogo = "assets/menuUI/velmoraLogo.png";
constexpr auto kSign = "assets/menuUI/velmoraSign.png";
constexpr auto kSignScale = "assets/menuUI/velmoraSignScale.png";

/// What later screens need. It waits until the first frame is up, and is done before anything moves.
Action preload() {
    return sequence(delay(0.05f), call(SpriteSheets::preloadPictures), call(UiNotification::preloadFont));
}

} // namespace

SceneIntro::SceneIntro() {
    background = add(createBackdrop("assets/menuUI/backgroundGameB.png"));
    sign = addEmblem(kSign, contentSize().at(0.475f, 0.44f));
    sign->setRotation(-8);
    logo = addEmblem(kLogo, contentSize().at(0.5f, 0.56f));
    lightSign();

    run(preload());
    // The money flies after 0.2 seconds and the scene ends after 3, since the delays add up.
    run(sequence(delay(0.2f), call([this] { particle(); }), delay(2.8f), call([this] { finish(); })));
    playMenuMusic();
}

Sprite* SceneIntro::addEmblem(const std::string& picture, Vec2 position) {
    auto* emblem = add(Sprite::create(picture));
    emblem->scaleToHeight(0.1f * contentSize().height);
    emblem->setPosition(position);
    return emblem;
}

// The shader state is kept as a member because the scheduled function hands it the running time on
// every frame; the first value is set here, before any frame.
void SceneIntro::lightSign() {
    programState = make<ShaderState>(Shader::load("assets/shader/intro.fsh"));
    programState->set("scaleMap", Texture::load(kSignScale));
    programState->set("time", time);
    sign->setShader(programState);

    schedule(kEveryFrame, [this](float seconds) {
        time += seconds;
        programState->set("time", time);
    });
}

void SceneIntro::particle() {
    const auto burst = [this](MoneyParticles* money) {
        money->setPosition(logo->position());
        money->setColor(kWhite);
        addChild(money);
    };
    burst(make<DollarParticle>(20));
    burst(make<CoinParticle>(5));
}

void SceneIntro::finish() {
    // The pictures loaded for this screen are let go before the menu is built.
    for (const auto* picture : {kLogo, kSign, kSignScale}) Texture::unload(picture);
    fadeToScene(SceneMenu::createScene(), kBlack);
}
