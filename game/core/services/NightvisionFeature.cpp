/*
 * Turns the night-vision settings into shader properties and hooks the effect into the renderer.
 * Create makes the material and the pass that draws with it; AddRenderPasses then gives the pass
 * its targets, refreshes the material and queues the pass. The feature writes a zero noise offset,
 * which the pass replaces with its own when it executes.
 */
#include "game/core/services/NightvisionFeature.h"

#include "engine/device/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/ScriptableRenderer.h"
#include "game/core/services/NightvisionPass.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace Game::Core {
namespace {

struct Ids {
    int power = engine::Shader::PropertyToID("_Power");
    int color = engine::Shader::PropertyToID("_Color");
    int colorMultiplier = engine::Shader::PropertyToID("_ColorMultiplier");
    int noiseTex = engine::Shader::PropertyToID("_NoiseTex");
    int noiseTileX = engine::Shader::PropertyToID("_NoiseTileX");
    int noiseTileY = engine::Shader::PropertyToID("_NoiseTileY");
    int noiseOffsetX = engine::Shader::PropertyToID("_NoiseOffsetX");
    int noiseOffsetY = engine::Shader::PropertyToID("_NoiseOffsetY");
    int noisePower = engine::Shader::PropertyToID("_NoisePower");
};

// The ids are looked up on the first call, not during static initialisation, and are shared by all
// later calls.
const Ids& Properties() {
    static const Ids ids;
    return ids;
}

constexpr const char* NoiseOffKeyword = "Noise_Off";

} // namespace

void Describe(kit::EnumBuilder<NoiseMode>& e) {
    e.Name("Game.Core.NoiseMode");
    e.Values({{NoiseMode::Off, "Off"}, {NoiseMode::On, "On"}});
}

// A member added to the record is not described until it gets a line here.
void NoiseSettings::Describe(kit::TypeBuilder<NoiseSettings>& type) {
    type.Name("Game.Core.NoiseSettings");
    type.Field("Mode", &NoiseSettings::Mode).Json("Mode");
    type.Field("UpdateTime", &NoiseSettings::UpdateTime).Json("UpdateTime");
    type.Field("Power", &NoiseSettings::Power).Json("Power");
}

void NightvisionSettings::UpdateMaterial(engine::Material& material, engine::Vector2 noiseOffset) const {
    const Ids& ids = Properties();
    material.SetFloat(ids.power, Power);
    material.SetColor(ids.color, EffectColor);
    material.SetFloat(ids.colorMultiplier, ColorMultiplier);
    // Leaving early keeps the noise properties as they were last written, so the keyword alone
    // tells the shader that noise is off.
    if (Noise.Mode == NoiseMode::Off) {
        material.EnableKeyword(NoiseOffKeyword);
        return;
    }
    engine::Texture* texture = Noise.Texture.Texture.Get();
    material.SetTexture(ids.noiseTex, texture);
    if (texture) {
        const float width = static_cast<float>(engine::Screen::width());
        // The sizes become floats before dividing; as integers, 2400 / 1080 would give 2 and
        // distort the tiling.
        const float height = static_cast<float>(engine::Screen::height());
        const float scale = Noise.Texture.Scale;
        // The longer side gets the larger tiling. At 2400 by 1080 with scale 2, x is 2.222 / 2 =
        // 1.111 and y is 0.5. A square screen takes the other branch, where both come to 1 /
        // scale. Scale is a divisor and must not be zero.
        if (width > height) {
            material.SetFloat(ids.noiseTileX, width / height / scale);
            material.SetFloat(ids.noiseTileY, 1.0f / scale);
        } else {
            material.SetFloat(ids.noiseTileX, 1.0f / scale);
            material.SetFloat(ids.noiseTileY, height / width / scale);
        }
    }
    material.SetFloat(ids.noiseOffsetX, noiseOffset.x);
    material.SetFloat(ids.noiseOffsetY, noiseOffset.y);
    material.SetFloat(ids.noisePower, Noise.Power);
    // The material is reused between frames, so a keyword left on by an earlier noise-off write
    // has to be cleared here.
    material.DisableKeyword(NoiseOffKeyword);
}

NightvisionFeature::NightvisionFeature() = default;

NightvisionFeature::~NightvisionFeature() = default;

void NightvisionFeature::Create() {
    engine::Shader* shader = engine::Shader::Find(ShaderName);
    if (!shader) {
        kit::Log::Error(std::string("The night-vision shader \"") + ShaderName +
                        "\" is not in the build; the night vision draws nothing");
        return;
    }
    _material = engine::Material::Create(shader);
    // The pass takes the raw material pointer and a copy of UpdateTime, so a later change to that
    // setting reaches it only through another Create.
    _nightVisionPass = std::make_unique<NightvisionPass>(_material.Get(), Settings.Noise.UpdateTime, name());
}

engine::Material* NightvisionFeature::material() const {
    return _material.Get();
}

void NightvisionFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData&) {
    if (!_material || !_nightVisionPass) {
        return;
    }
    _nightVisionPass->Setup(renderer.cameraColorTarget(), engine::RenderTargetIdentifier::CameraTarget());
    UpdateMaterial();
    renderer.EnqueuePass(_nightVisionPass.get());
}

void NightvisionFeature::UpdateMaterial() {
    if (_material) {
        Settings.UpdateMaterial(*_material, engine::Vector2(0.0f, 0.0f));
    }
}

} // namespace Game::Core
