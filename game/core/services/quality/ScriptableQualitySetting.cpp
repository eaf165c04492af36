/*
 * Ties one quality level to its render pipeline; Apply passes the level's enum value to the engine
 * as its level index, so the enum's order must match the engine's list of levels.
 */
#include "game/core/services/quality/ScriptableQualitySetting.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"

namespace Game::Core {

ScriptableQualitySetting::ScriptableQualitySetting(Core::QualitySettingType type,
                                                   engine::RenderPipelineAsset* renderPipeline)
    : _type(type), _renderPipeline(renderPipeline) {}

engine::RenderPipelineAsset* ScriptableQualitySetting::RenderPipelineAsset() const {
    return _renderPipeline.Get();
}

void ScriptableQualitySetting::Apply() {
    engine::QualitySettings::SetQualityLevel(static_cast<int>(_type), true);
}

} // namespace Game::Core
