#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFwd.h"
#include "engine/render/ScriptableRendererFeature.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

class NightvisionPass;

enum class NoiseMode : int32_t { Off = 0, On = 1 };
void Describe(kit::EnumBuilder<NoiseMode>& e);

struct TextureSettings {
    static constexpr float DefaultScale = 1.0f;

    engine::Ref<engine::Texture> Texture;
    float Scale = DefaultScale;

    bool operator==(const TextureSettings&) const = default;
};

// The flickering noise over the night-vision picture.
struct NoiseSettings {
    static constexpr float DefaultUpdateTime = 0.0f;
    static constexpr float DefaultPower = 0.5f;

    NoiseMode Mode = NoiseMode::Off;
    TextureSettings Texture;
    // Seconds between two noise offsets; 0 changes it every frame.
    float UpdateTime = DefaultUpdateTime;
    float Power = DefaultPower;

    bool operator==(const NoiseSettings&) const = default;
    // The shipped form names no texture: the noise texture is the scene's.
    static void Describe(kit::TypeBuilder<NoiseSettings>& type);
};

struct NightvisionSettings {
    static constexpr float DefaultPower = 20.0f;

    float Power = DefaultPower;
    NoiseSettings Noise;
    engine::Color EffectColor{0.0f, 1.0f, 0.0f, 1.0f};
    // Edited in [-1, 1].
    float ColorMultiplier = -1.0f;

    // Writes the look into the night-vision material; the noise tiling keeps
    // the screen's proportions, so the grain is square on any screen.
    void UpdateMaterial(engine::Material& material, engine::Vector2 noiseOffset) const;
};

// The night-vision (and thermal) render feature of the mission's pipeline.
// Its settings record is shared: a value the battle writes (the thermal
// booster's) stays until written again, across missions too.
class NightvisionFeature : public engine::ScriptableRendererFeature {
public:
    // The shipped night-vision shader the feature's material is made from.
    static constexpr const char* ShaderName = "Hidden/Nightvision";

    NightvisionFeature();
    ~NightvisionFeature() override;

    NightvisionSettings Settings;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& renderingData) override;
    void UpdateMaterial();

    engine::Material* material() const;
    NightvisionPass* nightVisionPass() const { return _nightVisionPass.get(); }

private:
    engine::Ref<engine::Material> _material;
    std::unique_ptr<NightvisionPass> _nightVisionPass;
};

} // namespace Game::Core
