/*
 * Stores the quality level assets, looks them up by type and binds them, with the engine's shared
 * handler, into a container. Its static methods create the shipped levels: a shared renderer
 * first, then a pipeline and a setting per level, and last the engine's own level list. A level's
 * position in that list has to match its enum value, because applying a level switches by index.
 */
#include "game/core/services/quality/QualitySettingsContainer.h"

#include <algorithm>
#include <utility>

#include "engine/render/GraphicsState.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/Shader.h"
#include "engine/render/WaterRendererFeature.h"
#include "game/core/services/MobilePostProcessingFeature.h"
#include "game/core/services/NightvisionFeature.h"
#include "game/core/services/quality/IQualitySettingsHandler.h"
#include "game/core/services/quality/QualitySettingsChangedSignal.h"
#include "game/core/services/quality/ScriptableQualitySetting.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core {

void QualitySettingsContainer::InstallBindings(kit::DiContainer& container) {
    // Declared along with the handler's binding, since the handler fires this signal through the
    // container's signal bus.
    kit::DeclareSignal<QualitySettingsChangedSignal>(container);
    container.BindInterfacesTo<QualitySettingsContainer, IQualitySettingsProvider>().FromInstance(this).NonLazy();
    IQualitySettingsHandler& handler = IQualitySettingsHandler::Instance();
    // The interface does not say whether a handler takes injection, so the concrete object is
    // asked. Without the injection the base handler has no provider and cannot apply a level.
    if (auto* injectable = dynamic_cast<kit::IInjectable*>(&handler)) {
        container.QueueForInject(*injectable);
    }
    // Bound as an existing instance: the handler belongs to the engine and outlives this
    // container.
    container.BindInterfacesAndSelfTo<IQualitySettingsHandler>().FromInstance(&handler).NonLazy();
}

// The pointers are borrowed; replacing a level through SetSetting can leave an earlier result
// dangling.
std::vector<IQualitySetting*> QualitySettingsContainer::QualitySettings() const {
    std::vector<IQualitySetting*> settings;
    for (const auto& setting : _settings) {
        settings.push_back(setting.get());
    }
    return settings;
}

bool QualitySettingsContainer::TryGetSetting(QualitySettingType type, IQualitySetting*& setting) const {
    const auto found = std::find_if(_settings.begin(), _settings.end(),
                                    [&](const auto& candidate) { return candidate->QualitySettingType() == type; });
    // A miss also clears the caller's pointer, so no old setting is left in it.
    setting = found == _settings.end() ? nullptr : found->get();
    return setting != nullptr;
}

void QualitySettingsContainer::SetSetting(std::shared_ptr<ScriptableQualitySetting> setting) {
    // A null asset is ignored; the searches here read every stored entry without a check.
    if (!setting) {
        return;
    }
    // Replacing in place keeps at most one asset per type and leaves the order of the others
    // alone.
    const auto same = std::find_if(_settings.begin(), _settings.end(), [&](const auto& candidate) {
        return candidate->QualitySettingType() == setting->QualitySettingType();
    });
    if (same != _settings.end()) {
        *same = std::move(setting);
    } else {
        _settings.push_back(std::move(setting));
    }
}

// Creates the two shaders under the names their features declare, then the renderer with its three
// features.
engine::ScriptableRendererData* QualitySettingsContainer::CreateShippedRenderer() {
    engine::Shader::Create(MobilePostProcessingFeature::ShaderName,
                           {"_Center", "_Strength", "_Radius", "_Alpha", "_HighLightColor", "_ShadowColor",
                            "_SaturationValue", "_Contrast", "_Brightness", "_NoiseTex", "_NoiseScale",
                            "_NoiseIntensity", "_NoiseSpeed"});
    engine::Shader::Create(NightvisionFeature::ShaderName,
                           {"_Power", "_Color", "_ColorMultiplier", "_NoiseTex", "_NoiseTileX", "_NoiseTileY",
                            "_NoiseOffsetX", "_NoiseOffsetY", "_NoisePower"});
    // One renderer serves every quality level, so a feature's settings and
    // switch are the same whichever level is in use. The effects start off:
    // the battle switches them on where a level or the player asks.
    engine::ScriptableRendererData* renderer = engine::ScriptableRendererData::Create("ForwardRenderer");
    renderer->AddFeature<MobilePostProcessingFeature>("MobilePostProcessing")->SetActive(false);
    renderer->AddFeature<NightvisionFeature>("Nightvision")->SetActive(false);
    renderer->AddFeature<engine::WaterRendererFeature>("Water")->SetActive(false);
    return renderer;
}

std::vector<std::shared_ptr<ScriptableQualitySetting>> QualitySettingsContainer::CreateShippedLevels() {
    std::vector<std::shared_ptr<ScriptableQualitySetting>> settings;
    std::vector<engine::QualityLevel> levels;
    engine::ScriptableRendererData* renderer = CreateShippedRenderer();
    // The range includes both ends and relies on enum values without gaps: 0 to 6 give seven
    // levels, each at the index equal to its value. A new level after Default needs a new upper
    // bound here.
    for (int value = static_cast<int>(QualitySettingType::VeryLow);
         value <= static_cast<int>(QualitySettingType::Default); ++value) {
        const auto type = static_cast<QualitySettingType>(value);
        engine::RenderPipelineAsset* pipeline = engine::RenderPipelineAsset::Create();
        pipeline->SetName("RenderPipeline_" + QualitySettingTypeName(type));
        // The same renderer pointer goes into each pipeline; only the pipeline is separate per
        // level.
        pipeline->AddRendererData(renderer);
        levels.push_back({QualitySettingTypeName(type), engine::Ref<engine::RenderPipelineAsset>(pipeline)});
        // The setting and the engine's level at the same index refer to the same pipeline.
        settings.push_back(std::make_shared<ScriptableQualitySetting>(type, pipeline));
    }
    // Handed over in one go once complete, in the order of the enum.
    engine::QualitySettings::SetLevels(std::move(levels));
    return settings;
}

} // namespace Game::Core
