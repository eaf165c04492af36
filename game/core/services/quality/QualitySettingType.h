#pragma once

#include <cstdint>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// The graphics quality levels, in the order of the engine's quality levels
// (a level's value is its index there). Default is a level of its own, the
// one used while the device-based choice is switched off remotely; the
// settings screen shows it as Ultra.
enum class QualitySettingType : uint8_t {
    VeryLow = 0,
    Low = 1,
    Medium = 2,
    High = 3,
    VeryHigh = 4,
    Ultra = 5,
    Default = 6,
};
void Describe(kit::EnumBuilder<QualitySettingType>& e);

// Its name ("VeryHigh"), or its number for a value without one.
std::string QualitySettingTypeName(QualitySettingType type);

} // namespace Game::Core
