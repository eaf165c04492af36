#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/Button.h"

namespace Game::Meta::Shop {

// The live-ops templates' button: pressed, it shrinks a little, and takes its
// size back when let go.
class MyButton : public engine::Button {
public:
    static constexpr float PressedScale = 0.95f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::Vector3 _releasedScale{1.0f};
    bool _shrunk = false;
};

} // namespace Game::Meta::Shop
