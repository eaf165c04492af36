/*
 * Gives the quality levels their reflected names and turns a level into text through them.
 */
#include "game/core/services/quality/QualitySettingType.h"

#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

void Describe(kit::EnumBuilder<QualitySettingType>& e) {
    // CreateShippedLevels names the engine's levels and their pipelines with these texts, so a
    // rename here shows there too.
    e.Name("Game.Core.QualitySettingType")
        .Values({{QualitySettingType::VeryLow, "VeryLow"},
                 {QualitySettingType::Low, "Low"},
                 {QualitySettingType::Medium, "Medium"},
                 {QualitySettingType::High, "High"},
                 {QualitySettingType::VeryHigh, "VeryHigh"},
                 {QualitySettingType::Ultra, "Ultra"},
                 {QualitySettingType::Default, "Default"}});
}

std::string QualitySettingTypeName(QualitySettingType type) {
    // The lookup goes by numeric value: 4 gives "VeryHigh".
    return kit::EnumOf<QualitySettingType>().ToText(static_cast<uint64_t>(type));
}

} // namespace Game::Core
