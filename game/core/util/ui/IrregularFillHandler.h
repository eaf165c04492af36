#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace Game::Core {

// Fills an image whose visible part spans only some of its sprite (the
// ability buttons' cooldown ring): a ratio of 0..1 becomes a fill amount
// between the interval's ends.
class IrregularFillHandler : public engine::MonoBehaviour {
public:
    // The image on the same object when not set.
    engine::Ref<engine::Image> fillImage;
    // The image's fill amount at ratio 0 (x) and at ratio 1 (y).
    engine::Vector2 fillInterval{0.0f, 1.0f};

    float FillRatio() const { return _fillRatio; }
    // Clamped to [0, 1].
    void SetFillRatio(float ratio);
    float LengthInPercentage() const { return fillInterval.y - fillInterval.x; }

protected:
    void Awake() override;

private:
    float _fillRatio = 0.0f;
};

} // namespace Game::Core
