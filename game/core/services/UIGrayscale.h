#pragma once

#include "game/core/services/BaseMeshEffect.h"

namespace Game::Core {

// Greys a UI graphic out (saturation 0 for a locked item, 1 for full colour)
// and scales its brightness, through the second texture channel of the
// button-effects shader.
class UIGrayscale : public BaseMeshEffect {
public:
    // The stored saturation; 0 while disabled.
    float EffectAmount() const { return isActiveAndEnabled() ? _effectAmount : 0.0f; }
    // The stored brightness (default 1); 1 while disabled.
    float BrightnessAmount() const { return isActiveAndEnabled() ? _brightnessAmount : 1.0f; }

    void SetSaturationAmount(float amount);
    void SetBrightnessAmount(float amount);
    void ModifyMesh(VertexHelper& vh) override;

protected:
    void Awake() override;

private:
    float _effectAmount = 0.0f;
    float _brightnessAmount = 1.0f;
};

} // namespace Game::Core
