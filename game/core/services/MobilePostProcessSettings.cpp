/*
 * Copies the post-process settings into the shader properties of a material. Property names are
 * turned into ids beforehand, some for each settings object and the rest in one shared set, so
 * that an update writes by id without looking up strings. The material keeps what it was given,
 * and a setting changed later shows only after another UpdateMaterial.
 */
#include "game/core/services/MobilePostProcessSettings.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Game::Core {
namespace {

struct SharedIds {
    int shadowColor = engine::Shader::PropertyToID("_ShadowColor");
    int saturation = engine::Shader::PropertyToID("_SaturationValue");
    int contrast = engine::Shader::PropertyToID("_Contrast");
    int brightness = engine::Shader::PropertyToID("_Brightness");
    int noiseTex = engine::Shader::PropertyToID("_NoiseTex");
    int noiseScale = engine::Shader::PropertyToID("_NoiseScale");
    int noiseIntensity = engine::Shader::PropertyToID("_NoiseIntensity");
    int noiseSpeed = engine::Shader::PropertyToID("_NoiseSpeed");
};

const SharedIds& Shared() {
    // Built on the first call and not at program start, so no shader lookup runs during static
    // initialisation; the language guarantees a single construction even across threads.
    static const SharedIds ids;
    return ids;
}

} // namespace

MobilePostProcessSettings::MobilePostProcessSettings()
    : _centerId(engine::Shader::PropertyToID("_Center")), _strengthId(engine::Shader::PropertyToID("_Strength")),
      _radiusId(engine::Shader::PropertyToID("_Radius")), _alphaId(engine::Shader::PropertyToID("_Alpha")),
      _highLightColorId(engine::Shader::PropertyToID("_HighLightColor")) {}

void MobilePostProcessSettings::UpdateMaterial(engine::Material& material) const {
    const SharedIds& ids = Shared();
    // The centre has three components, and the fourth is filled with 0 because a vector property
    // takes four.
    material.SetVector(_centerId, engine::Vector4(_Center.x, _Center.y, _Center.z, 0.0f));
    material.SetFloat(_strengthId, _Strength);
    material.SetFloat(_radiusId, _Radius);
    material.SetFloat(_alphaId, _Alpha);
    material.SetColor(_highLightColorId, _HighLightColor);
    material.SetColor(ids.shadowColor, _ShadowColor);
    material.SetFloat(ids.saturation, _Saturation);
    material.SetFloat(ids.contrast, _Contrast);
    material.SetFloat(ids.brightness, _Brightness);
    material.SetTexture(ids.noiseTex, _NoiseTex.Get());
    material.SetFloat(ids.noiseScale, _NoiseScale);
    material.SetFloat(ids.noiseIntensity, _NoiseIntensity);
    material.SetFloat(ids.noiseSpeed, _NoiseSpeed);
}

} // namespace Game::Core
