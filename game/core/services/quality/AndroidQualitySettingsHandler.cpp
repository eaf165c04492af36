/*
 * Turns the device tier into a quality level, with a stored choice taking precedence.
 * ChooseStartLevel in the base looks for a stored level first, so on that path the tier decides.
 */
#include "game/core/services/quality/AndroidQualitySettingsHandler.h"

#include <optional>

#include "game/core/util/scene/DeviceUtil.h"

namespace Game::Core {

QualitySettingType AndroidQualitySettingsHandler::ReturnDefaultQualityType() {
    if (const std::optional<QualitySettingType> stored = StoredQualityType()) {
        return *stored;
    }
    switch (DeviceUtil::DeviceTier()) {
    case 1:
        return QualitySettingType::VeryHigh;
    case 2:
        return QualitySettingType::High;
    case 3:
        return QualitySettingType::Medium;
    case 4:
        return QualitySettingType::Low;
    // Tier 5 and any value outside 1 to 4 end here.
    default:
        return QualitySettingType::VeryLow;
    }
}

} // namespace Game::Core
