#pragma once

#include "game/core/services/quality/QualitySettingsHandlerBase.h"

namespace Game::Core {

// The phone's handler: the default level is the stored one, else the one of
// the device's memory tier (tier 1 VeryHigh down to tier 5 VeryLow).
class AndroidQualitySettingsHandler final : public QualitySettingsHandlerBase {
protected:
    QualitySettingType ReturnDefaultQualityType() override;
};

} // namespace Game::Core
