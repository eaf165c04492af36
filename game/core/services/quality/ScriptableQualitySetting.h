#pragma once

#include "engine/scene/Ref.h"
#include "game/core/services/quality/IQualitySetting.h"

namespace Game::Core {

// The shipped asset of one quality level.
class ScriptableQualitySetting final : public IQualitySetting {
public:
    ScriptableQualitySetting(Core::QualitySettingType type, engine::RenderPipelineAsset* renderPipeline);

    Core::QualitySettingType QualitySettingType() const override { return _type; }
    engine::RenderPipelineAsset* RenderPipelineAsset() const override;
    // Expensive changes are applied at once.
    void Apply() override;

private:
    Core::QualitySettingType _type;
    engine::Ref<engine::RenderPipelineAsset> _renderPipeline;
};

} // namespace Game::Core
