#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace Game::Core::UI {

// Enlarges the periscope on narrow screens, which would otherwise show its
// edge: below the aspect threshold (width / height) it is 1.2 times as big.
// The battle HUD takes the same scale as the periscope overlay's base.
class PeriscopeScaler : public engine::MonoBehaviour {
public:
    float _aspectTreshold = 1.5f;

    engine::Vector3 GetAspectAppliedScale() const;

protected:
    void Start() override;
};

} // namespace Game::Core::UI
