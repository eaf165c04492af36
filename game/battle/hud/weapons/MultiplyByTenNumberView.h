#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/hud/zoom/NumberView.h"

namespace engine {
class Text;
}

namespace Game::Core::Panels {

// A number shown ten times over as a whole number, the product rounded half
// to even (1.25 shows 12).
class MultiplyByTenNumberView final : public NumberView {
public:
    // Editor field.
    engine::Ref<engine::Text> numberTmp;

    void SetTextFields(float value) override;
    void SetColor(engine::Color colour) override;
};

} // namespace Game::Core::Panels
