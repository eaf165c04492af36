#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/RenderFwd.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

// The radial blur's look, edited on the feature asset.
struct MobilePostProcessSettings {
    MobilePostProcessSettings();

    engine::Vector3 _Center{0.5f, 0.5f, 0.0f};
    float _Strength = 0.5f;
    float _Radius = 0.5f;
    float _Alpha = 0.5f;
    engine::Color _HighLightColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color _ShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    float _Saturation = 1.0f;
    float _Contrast = 1.0f;
    float _Brightness = 1.0f;
    engine::Ref<engine::Texture> _NoiseTex;
    float _NoiseScale = 5.0f;
    float _NoiseIntensity = 0.0f;
    float _NoiseSpeed = 5.0f;

    void UpdateMaterial(engine::Material& material) const;

private:
    // The record's own five ids, resolved when it is made; the rest are
    // shared by every record.
    int _centerId;
    int _strengthId;
    int _radiusId;
    int _alphaId;
    int _highLightColorId;
};

} // namespace Game::Core
