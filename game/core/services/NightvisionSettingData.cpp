#include "game/core/services/NightvisionSettingData.h"

#include "engine/render/Shader.h"
#include "game/core/util/scene/RenderPipelineUtil.h"

namespace Game::Core {

int NightvisionSettingData::ExposureId() {
    static const int id = engine::Shader::PropertyToID("_Exposure");
    return id;
}

void NightvisionSettingData::CacheCurrentFeatureSettings() {
    const NightvisionFeature* feature = RenderPipelineUtil::GetRendererFeature<NightvisionFeature>();
    if (!feature) {
        return;
    }
    NoiseSettings = feature->Settings.Noise;
    Power = feature->Settings.Power;
    ColorMultiplier = feature->Settings.ColorMultiplier;
    EffectColor = feature->Settings.EffectColor;
}

} // namespace Game::Core
