#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/hud/zoom/NumberView.h"

namespace engine {
class Text;
}

namespace Game::Core::Panels {

// A number in one label: one decimal when `showDigits`, else as the number
// is; "∞" from InfinityLimit up (the counts of unlimited ammunition).
class SingleTextNumberView final : public NumberView {
public:
    static constexpr float InfinityLimit = 100000.0f;

    // Editor fields.
    engine::Ref<engine::Text> numberTmp;
    bool showDigits = false;

    void SetTextFields(float value) override;
    void SetColor(engine::Color colour) override;
};

} // namespace Game::Core::Panels
