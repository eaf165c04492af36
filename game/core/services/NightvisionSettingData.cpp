/*
 * Loads named night-vision looks from one JSON text resource, and copies the current pipeline
 * feature's look into an existing object. LoadShipped parses the whole resource into a map, using
 * the two Describe functions as the field tables, and returns one entry by value. If the resource,
 * the parse or the name fails, it returns Fallback instead, so the caller gets a usable look in
 * each case.
 */
#include "game/core/services/NightvisionSettingData.h"

#include <map>
#include <memory>
#include <string>

#include "engine/device/Resources.h"
#include "engine/render/Shader.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {
namespace {

struct ShippedAssets {
    std::map<std::string, NightvisionSettingData> Assets;

    static void Describe(kit::TypeBuilder<ShippedAssets>& type) {
        type.Name("Game.Core.NightvisionSettingData+Shipped");
        type.Field("Assets", &ShippedAssets::Assets).Json("Assets");
    }
};

// The look comes from a default-built NightvisionSettings, so changing those defaults changes this
// fallback too. Both multipliers are 1, which leaves whatever they scale as it was.
NightvisionSettingData Fallback() {
    const NightvisionSettings plain;
    return NightvisionSettingData(plain.Noise, plain.Power, plain.ColorMultiplier, plain.EffectColor, 1.0f, 1.0f);
}

} // namespace

void NightvisionSettingData::Describe(kit::TypeBuilder<NightvisionSettingData>& type) {
    using D = NightvisionSettingData;
    type.Name("Game.Core.NightvisionSettingData");
    type.Field("NoiseSettings", &D::NoiseSettings).Json("NoiseSettings");
    type.Field("Power", &D::Power).Json("Power");
    type.Field("ColorMultiplier", &D::ColorMultiplier).Json("ColorMultiplier");
    type.Field("EffectColor", &D::EffectColor).Json("EffectColor");
    type.Field("SkyboxExposureMultiplier", &D::SkyboxExposureMultiplier).Json("SkyboxExposureMultiplier");
    type.Field("ShipEmissionMultiplier", &D::ShipEmissionMultiplier).Json("ShipEmissionMultiplier");
}

NightvisionSettingData NightvisionSettingData::LoadShipped(std::string_view name) {
    // The store logs a missing resource itself.
    if (std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(ResourceName)) {
        ShippedAssets read;
        if (kit::Json::Populate(asset->text, read, {asset->path})) {
            const auto found = read.Assets.find(std::string(name));
            if (found != read.Assets.end()) {
                return found->second;
            }
            // Reached only when the parse succeeded and the name is absent; a failed parse skips
            // this message and ends at the same fallback.
            kit::Log::Error("The night-vision settings \"" + std::string(name) + "\" are not in " + asset->path +
                            "; the plain night-vision look is used");
        }
    }
    return Fallback();
}

int NightvisionSettingData::ExposureId() {
    // The name is looked up on the first call only; later calls return the kept id.
    static const int id = engine::Shader::PropertyToID("_Exposure");
    return id;
}

void NightvisionSettingData::CacheCurrentFeatureSettings() {
    const NightvisionFeature* feature = RenderPipelineUtil::GetRendererFeature<NightvisionFeature>();
    if (!feature) {
        return;
    }
    // The skybox and ship multipliers are left out of this copy and keep the values they had.
    NoiseSettings = feature->Settings.Noise;
    Power = feature->Settings.Power;
    ColorMultiplier = feature->Settings.ColorMultiplier;
    EffectColor = feature->Settings.EffectColor;
}

} // namespace Game::Core
