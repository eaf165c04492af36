#pragma once

#include "engine/render/RenderFwd.h"
#include "game/core/services/quality/QualitySettingType.h"

namespace Game::Core {

// One quality level as shipped: its type and the render pipeline it renders with.
class IQualitySetting {
public:
    virtual ~IQualitySetting() = default;

    virtual Core::QualitySettingType QualitySettingType() const = 0;
    virtual engine::RenderPipelineAsset* RenderPipelineAsset() const = 0;
    // Switches the engine to the quality level of the type's index.
    virtual void Apply() = 0;
};

} // namespace Game::Core
