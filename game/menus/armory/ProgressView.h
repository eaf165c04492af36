#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game::Menus {

// A bar with a "current/maximum" label; values past the maximum show as it.
class ProgressView : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> progressTMP;
    engine::Ref<engine::Slider> slider;

    void Initialize(uint32_t currentValue, uint32_t minValue, uint32_t maxValue);
    void UpdateCurrentValue(uint32_t value);
    uint32_t MaxValue() const { return _maxLevel; }

private:
    uint32_t _maxLevel = 0;
};

} // namespace Game::Menus
