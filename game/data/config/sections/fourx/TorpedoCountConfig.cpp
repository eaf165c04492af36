/*
 * Maps the torpedo list and its items to their JSON names; GetTorpedoCount in the header then
 * searches the list by design.
 */
#include "game/data/config/sections/fourx/TorpedoCountConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void TorpedoCountItem::Describe(kit::TypeBuilder<TorpedoCountItem>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.TorpedoCountItem");
    type.Field("LevelDesignId", &TorpedoCountItem::LevelDesignId).Json("design_id");
    // An item without this key keeps 0, and GetTorpedoCount returns that 0; the default of 12
    // applies only when no item matches.
    type.Field("TorpedoCount", &TorpedoCountItem::TorpedoCount).Json("torpedo_count");
}

void TorpedoCountConfig::Describe(kit::TypeBuilder<TorpedoCountConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.TorpedoCountConfig");
    type.Field("Counts", &TorpedoCountConfig::Counts).Json("counts");
}

} // namespace Pellan::PellanKeltaIntegration::Load
