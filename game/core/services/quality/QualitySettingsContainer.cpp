#include "game/core/services/quality/QualitySettingsContainer.h"

#include <algorithm>
#include <utility>

#include "engine/render/GraphicsState.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "game/core/services/quality/IQualitySettingsHandler.h"
#include "game/core/services/quality/QualitySettingsChangedSignal.h"
#include "game/core/services/quality/ScriptableQualitySetting.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core {

void QualitySettingsContainer::InstallBindings(kit::DiContainer& container) {
    kit::DeclareSignal<QualitySettingsChangedSignal>(container);
    container.BindInterfacesTo<QualitySettingsContainer, IQualitySettingsProvider>().FromInstance(this).NonLazy();
    IQualitySettingsHandler& handler = IQualitySettingsHandler::Instance();
    if (auto* injectable = dynamic_cast<kit::IInjectable*>(&handler)) {
        container.QueueForInject(*injectable);
    }
    container.BindInterfacesAndSelfTo<IQualitySettingsHandler>().FromInstance(&handler).NonLazy();
}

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
    setting = found == _settings.end() ? nullptr : found->get();
    return setting != nullptr;
}

void QualitySettingsContainer::SetSetting(std::shared_ptr<ScriptableQualitySetting> setting) {
    if (!setting) {
        return;
    }
    const auto same = std::find_if(_settings.begin(), _settings.end(), [&](const auto& candidate) {
        return candidate->QualitySettingType() == setting->QualitySettingType();
    });
    if (same != _settings.end()) {
        *same = std::move(setting);
    } else {
        _settings.push_back(std::move(setting));
    }
}

std::vector<std::shared_ptr<ScriptableQualitySetting>> QualitySettingsContainer::CreateShippedLevels() {
    std::vector<std::shared_ptr<ScriptableQualitySetting>> settings;
    std::vector<engine::QualityLevel> levels;
    for (int value = static_cast<int>(QualitySettingType::VeryLow);
         value <= static_cast<int>(QualitySettingType::Default); ++value) {
        const auto type = static_cast<QualitySettingType>(value);
        engine::RenderPipelineAsset* pipeline = engine::RenderPipelineAsset::Create();
        pipeline->SetName("RenderPipeline_" + QualitySettingTypeName(type));
        levels.push_back({QualitySettingTypeName(type), engine::Ref<engine::RenderPipelineAsset>(pipeline)});
        settings.push_back(std::make_shared<ScriptableQualitySetting>(type, pipeline));
    }
    engine::QualitySettings::SetLevels(std::move(levels));
    return settings;
}

} // namespace Game::Core
