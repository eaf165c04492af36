#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Game::Core {

// A progress bar that moves its fill's right anchor.
class AnchorProgressBar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> fill;

    float Value() const { return _value; }
    // Clamped to [0, 1]; the fill's maximum anchor x follows.
    void SetValue(float value);

protected:
    void Awake() override {
        if (fill) {
            _value = fill->anchorMax().x;
        }
    }

private:
    float _value = 0.0f;
};

} // namespace Game::Core
