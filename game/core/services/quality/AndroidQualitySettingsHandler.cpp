#include "game/core/services/quality/AndroidQualitySettingsHandler.h"

#include <algorithm>

#include "engine/device/PlayerPrefs.h"
#include "game/core/util/scene/DeviceUtil.h"

namespace Game::Core {

QualitySettingType AndroidQualitySettingsHandler::ReturnDefaultQualityType() {
    const int stored = engine::PlayerPrefs::GetInt(QualityTypeKey, -1);
    if (stored != -1) {
        return static_cast<QualitySettingType>(std::clamp(stored, static_cast<int>(QualitySettingType::VeryLow),
                                                          static_cast<int>(QualitySettingType::Default)));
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
    default:
        return QualitySettingType::VeryLow;
    }
}

} // namespace Game::Core
