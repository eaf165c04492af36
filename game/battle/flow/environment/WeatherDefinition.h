#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/battle/flow/types/LevelWeatherType.h"

namespace Game {

// One weather's effect object in the mission scene, kept at an offset from
// the active camera (world axes: rain falls straight whatever the view).
struct WeatherDefinition {
    LevelWeatherType Type = LevelWeatherType::Regular;
    // May be empty.
    engine::Ref<engine::GameObject> EffectObject;
    engine::Vector3 PositionOffset{0.0f};

    void SetActive(bool active) const {
        if (EffectObject) {
            EffectObject->SetActive(active);
        }
    }
};

} // namespace Game
