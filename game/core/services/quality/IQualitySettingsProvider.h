#pragma once

#include <vector>

#include "game/core/services/quality/QualitySettingType.h"

namespace Game::Core {

class IQualitySetting;

// The shipped quality levels.
class IQualitySettingsProvider {
public:
    virtual ~IQualitySettingsProvider() = default;

    virtual std::vector<IQualitySetting*> QualitySettings() const = 0;
    // False, and no setting, when no level of that type is shipped.
    virtual bool TryGetSetting(QualitySettingType type, IQualitySetting*& setting) const = 0;
};

} // namespace Game::Core
