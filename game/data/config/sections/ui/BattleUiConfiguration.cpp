/*
 * Turns the panel names held as text into enum values at each call and describes the section's two
 * JSON fields. The text itself stays as received, so an unknown name costs a fallback on reading
 * and not a failed section.
 */
#include "game/data/config/sections/ui/BattleUiConfiguration.h"

#include "game/core/util/reflection/EnumUtils.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

Load::GunPanelType BattleUiConfiguration::ActiveGunPanelType() const {
    // The Load:: prefix is needed: inside the class the plain name means the string field, not the
    // enum.
    return Game::Core::EnumUtils::TryParse<Load::GunPanelType>(GunPanelType, true).value_or(Load::GunPanelType::Legacy);
}

Load::ZoomPanelType BattleUiConfiguration::ActiveZoomPanelType() const {
    return Game::Core::EnumUtils::TryParse<Load::ZoomPanelType>(ZoomPanelType, true)
        .value_or(Load::ZoomPanelType::Mechanic);
}

void BattleUiConfiguration::Describe(kit::TypeBuilder<BattleUiConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BattleUiConfiguration");
    type.Field("GunPanelType", &BattleUiConfiguration::GunPanelType).Json("GunPanelType");
    type.Field("ZoomPanelType", &BattleUiConfiguration::ZoomPanelType).Json("ZoomPanelType");
}

} // namespace Pellan::PellanKeltaIntegration::Load
