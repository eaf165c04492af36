/*
 * Describes an ammunition grant to the reflection layer and repairs its numbers around reading and
 * writing. Both hooks run the same Settle, whose flag tells the two moments apart.
 */
#include "game/battle/player/types/ExtraAmmunitionData.h"

#include <utility>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

void Describe(kit::EnumBuilder<ExtraAmmunitionCalculationType>& e) {
    e.Name("Game.Player.ExtraAmmunitionCalculationType");
    e.Values({{ExtraAmmunitionCalculationType::Flat, "Flat"}, {ExtraAmmunitionCalculationType::PerEnemyHp, "PerEnemyHp"}});
}

// PerHp is not a parameter and starts at 0; for a PerEnemyHp grant, Settle raises it to 1 unless
// it was set before.
ExtraAmmunitionData::ExtraAmmunitionData(std::string ammoId, ExtraAmmunitionCalculationType calculationType,
                                         uint32_t amount, std::optional<std::string> addSubPlacement,
                                         std::optional<std::string> removeSubPlacement)
    : AmmoId(std::move(ammoId)), CalculationType(calculationType), Amount(amount),
      AddSubPlacement(std::move(addSubPlacement)), RemoveSubPlacement(std::move(removeSubPlacement)) {}

void ExtraAmmunitionData::Settle(bool beforeWrite) {
    if (CalculationType == ExtraAmmunitionCalculationType::Flat) {
        // A flat grant read with a per_hp of 50 keeps it in memory; only writing clears it to 0.
        if (beforeWrite) {
            PerHp = 0;
        }
    } else if (PerHp == 0) {
        PerHp = 1;
    }
    // The amount is unsigned, so 0 is the only value below the minimum. It applies to both
    // calculation types.
    if (Amount == 0) {
        Amount = 1;
    }
}

void ExtraAmmunitionData::Describe(kit::TypeBuilder<ExtraAmmunitionData>& type) {
    using C = ExtraAmmunitionData;
    type.Name("Game.Player.ExtraAmmunitionData")
        .OnAfterRead([](C& data) { data.Settle(false); })
        .OnBeforeWrite([](C& data) { data.Settle(true); });
    type.Field("AmmoId", &C::AmmoId).Json("ammo_id");
    type.Field("CalculationType", &C::CalculationType).Json("calculation_type");
    // Works with the clearing in Settle: a flat grant is written with PerHp 0, the default, so the
    // key is left out.
    type.Field("PerHp", &C::PerHp).Json("per_hp").OmitDefault();
    type.Field("Amount", &C::Amount).Json("amount");
    type.Field("AddSubPlacement", &C::AddSubPlacement).Json("add_sub_placement").OmitNull();
    type.Field("RemoveSubPlacement", &C::RemoveSubPlacement).Json("remove_sub_placement").OmitNull();
}

} // namespace Game::Player
