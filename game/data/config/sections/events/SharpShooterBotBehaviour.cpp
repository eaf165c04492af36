/*
 * Registers how many bots of one behaviour are expected at the finish, read from the keys "id" and
 * "expected_at_finish"; a missing key leaves its member at 0.
 */
#include "game/data/config/sections/events/SharpShooterBotBehaviour.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void SharpShooterBotBehaviour::Describe(kit::TypeBuilder<SharpShooterBotBehaviour>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.SharpShooterBotBehaviour");
    type.Field("Id", &SharpShooterBotBehaviour::Id).Json("id");
    type.Field("ExpectedBotsAtFinish", &SharpShooterBotBehaviour::ExpectedBotsAtFinish).Json("expected_at_finish");
}

} // namespace Pellan::PellanKeltaIntegration::Load
