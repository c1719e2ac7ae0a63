/*
 * Blurs a scene in three drawings, each into a target 0.4 times the view's size. The node goes
 * plain into the first target, whose sprite blurs it sideways into the second, whose sprite blurs
 * it upright into the buffer itself. The passes share one shader program but each holds its own
 * values, so a radius or tint has to be set on both.
 */
#include "ui/BlurBuffer.h"

using namespace engine;

namespace {

/// The size of the targets as a share of the view's. A blurred picture needs no more.
constexpr float kReduction = 0.4f;
constexpr float kDefaultRadius = 60;

// Drops the fraction: a view 1136 pixels wide gives a target of 454.
int reduced(float pixels) { return static_cast<int>(pixels * kReduction); }

} // namespace

BlurBuffer& BlurBuffer::getInstance() {
    static auto* instance = new Ref<BlurBuffer>(make<BlurBuffer>());
    return **instance;
}

BlurBuffer::Pass::Pass(Shader* shader, Vec2 direction)
    : target(make<RenderTarget>(reduced(visibleSize().width), reduced(visibleSize().height), Mapping::WholeView)),
      state(make<ShaderState>(shader)) {
    state->set("dir", direction);
    // This is the full view's size, not the reduced target's, which keeps the radius in pixels of
    // the view.
    state->set("resolution", visibleSize().at(1, 1));
    target->sprite()->stretchTo(visibleSize());
    target->sprite()->setShader(state);
}

BlurBuffer::BlurBuffer()
    : RenderTarget(reduced(visibleSize().width), reduced(visibleSize().height), Mapping::WholeView),
      program(Shader::load("assets/shader/blur.fsh")),
      verticalPass(program, {0, 1}),
      horizontalPass(program, {1, 0}) {
    shaderUnavailable = !program;
    RenderTarget::setContentSize(visibleSize());
    setCascadeOpacity(true);
    setBlurRadius(kDefaultRadius);
}

void BlurBuffer::setBlurRadius(float radius) {
    for (const Pass* pass : {&horizontalPass, &verticalPass}) pass->state->set("radius", radius);
}

void BlurBuffer::setColor(Color color, float alpha) {
    for (const Pass* pass : {&horizontalPass, &verticalPass}) pass->state->set("color", ColorF::from(color, alpha));
}

void BlurBuffer::renderInNode(Node* node) {
    horizontalPass.target->render(*node);
    verticalPass.target->render(*horizontalPass.target->sprite());
    render(*verticalPass.target->sprite());
}
