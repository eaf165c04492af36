/*
 * Fills a strike's data record from two sides: Describe names the types and their JSON fields for
 * the reflection system, and Inject looks the services up in a container. The field read from JSON
 * is the one SequenceTemplate returns for the same record.
 */
#include "game/battle/player/abilities/StrikeAbilityData.h"

#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/core/ui/UIManager.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

void StrikeAbilityData::Inject(kit::DiContainer& container) {
    // StrikeAbility tests the bus and the UI manager for null: a missing bus just skips the gun
    // toggle, while a missing UI manager makes target selection fail.
    SignalBus = container.TryResolve<kit::SignalBus>();
    UnitsContainer = container.TryResolve<Units::IUnitsContainer>();
    PlayerGunSystemsManager = container.TryResolve<Weapons::PlayerGunSystemsManager>();
    UIManager = container.TryResolve<Core::UIManager>();
}

void StrikeAbilityData::Describe(kit::TypeBuilder<StrikeAbilityData>& type) {
    // Marked abstract because SequenceTemplate is pure virtual, so only the derived kinds can be
    // created.
    type.Name("Game.Player.StrikeAbilityData").Base<IAbilityData>().Abstract();
}

void ZeppelinAbilityData::Describe(kit::TypeBuilder<ZeppelinAbilityData>& type) {
    type.Name("Game.Player.ZeppelinAbilityData").Base<StrikeAbilityData>();
    // The string given to Json is the key in the data, so it must stay as it is even if the member
    // is renamed.
    type.Field("ZeppelinAbilitySequence", &ZeppelinAbilityData::ZeppelinAbilitySequence)
        .Json("ZeppelinAbilitySequence");
}

void RammingAbilityData::Describe(kit::TypeBuilder<RammingAbilityData>& type) {
    type.Name("Game.Player.RammingAbilityData").Base<StrikeAbilityData>();
    type.Field("RammingAbilitySequence", &RammingAbilityData::RammingAbilitySequence).Json("RammingAbilitySequence");
}

void RocketBarrageAbilityData::Describe(kit::TypeBuilder<RocketBarrageAbilityData>& type) {
    type.Name("Game.Player.RocketBarrageAbilityData").Base<StrikeAbilityData>();
    type.Field("RocketBarrageAbilitySequence", &RocketBarrageAbilityData::RocketBarrageAbilitySequence)
        .Json("RocketBarrageAbilitySequence");
}

} // namespace Game::Player
