#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/MathTypes.h"
#include "engine/ui/UiFwd.h"
#include "game/menus/types/DooberViewType.h"

namespace Game::Menus {

// In which spaces the two ends of a flight are given.
enum class DooberSpace : int32_t {
    UiToUi = 0,
    WorldToUi = 1,
    UiToWorld = 2,
};

// One request of flying icons, handed to the collection and on to every
// view it starts. With UiToUi both ends are screen pixels, origin bottom left.
struct DooberAnimationParams {
    Menus::DooberViewType DooberType = Menus::DooberViewType::LegacyRewardDoober;
    Menus::DooberSpace DooberSpace = Menus::DooberSpace::UiToUi;
    engine::Sprite* Sprite = nullptr;
    // Canvas units; a zero size means 100 by 100.
    engine::Vector2 SpriteSize{0.0f};
    engine::Vector3 StartPos{0.0f};
    engine::Vector3 EndPos{0.0f};
    int32_t Count = 0;
    // Called once, when the first icon lands; may be empty.
    std::function<void()> FirstDooberReceived;
};

} // namespace Game::Menus
