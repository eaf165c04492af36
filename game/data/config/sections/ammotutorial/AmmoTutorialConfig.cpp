/*
 * Maps one ammunition's lesson to JSON: its id, the granted amount and the hint keys.
 */
#include "game/data/config/sections/ammotutorial/AmmoTutorialConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void AmmoTutorialConfig::Describe(kit::TypeBuilder<AmmoTutorialConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AmmoTutorialConfig");
    type.Field("AmmoId", &AmmoTutorialConfig::AmmoId).Json("ammo_id");
    type.Field("FreeAmount", &AmmoTutorialConfig::FreeAmount).Json("free_amount");
    // The array order is the order of the hints, so reordering it changes the lesson.
    type.Field("TextKeys", &AmmoTutorialConfig::TextKeys).Json("text_keys");
}

} // namespace Pellan::PellanKeltaIntegration::Load
