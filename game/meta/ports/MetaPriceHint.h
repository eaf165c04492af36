#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

namespace Game::Meta {

// The price that floats over the building being built, its pointer facing
// the building from whichever half of the screen it stands in.
class MetaPriceHint : public engine::MonoBehaviour {
public:
    static constexpr float BounceDelaySeconds = 0.45f;
    static constexpr float BounceSeconds = 0.15f;
    static constexpr float FadeInSeconds = 0.25f;

    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::GameObject> _bgPointsRight;
    engine::Ref<engine::GameObject> _bgPointsLeft;
    engine::Ref<engine::CanvasGroup> _priceGroup;

    void SetValue(int32_t value);
    void Show(bool bounce);
    void Hide();
    void FadeIn();
    void FadeOff();
    void SetPosition(engine::Canvas& canvas, engine::Vector3 screenPos);
    bool IsShown() const;
};

} // namespace Game::Meta
