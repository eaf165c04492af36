#pragma once

#include "game/core/services/quality/QualitySettingType.h"

namespace Game::Core {

// After every application of a quality level (the first one at start, and a
// forced re-application of the same level, included).
struct QualitySettingsChangedSignal {
    Core::QualitySettingType QualitySettingType = Core::QualitySettingType::VeryLow;

    QualitySettingsChangedSignal() = default;
    explicit QualitySettingsChangedSignal(Core::QualitySettingType type) : QualitySettingType(type) {}
};

} // namespace Game::Core
