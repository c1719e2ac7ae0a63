#pragma once

#include "engine/scene/Director.h"

/// The way from one screen to another: half a second's fade through `color`.
inline void fadeToScene(engine::Scene* scene, engine::Color color) {
    engine::Director::shared().replaceScene(scene, 0.5f, color);
}
