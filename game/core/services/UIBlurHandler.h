#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiFwd.h"
#include "game/core/services/BaseMeshEffect.h"

namespace Game::Core {

// Blurs a UI image through the blur shader: the amount rides in the first
// texture channel's third component, the atlas size in pixels in the third
// channel.
class UIBlurHandler : public BaseMeshEffect {
public:
    // The stored amount; 0 while disabled.
    float EffectAmount() const { return isActiveAndEnabled() ? _effectAmount : 0.0f; }
    engine::Vector2 AtlasSize() const { return _atlasSize; }

    void SetEffectAmount(float amount);
    void ModifyMesh(VertexHelper& vh) override;

protected:
    void Awake() override;

private:
    float _effectAmount = 0.0f;
    engine::Ref<engine::Image> _image;
    engine::Vector2 _atlasSize{0.0f};
};

} // namespace Game::Core
