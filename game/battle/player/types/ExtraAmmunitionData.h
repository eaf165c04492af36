#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// How many rounds an extra-ammunition grant lends: a flat number, or so many
// for every PerHp of the enemy ships' health.
enum class ExtraAmmunitionCalculationType : uint8_t {
    Flat = 0,
    PerEnemyHp = 1,
};
void Describe(kit::EnumBuilder<ExtraAmmunitionCalculationType>& e);

// One grant of an extra-ammunition attribute: rounds of one ammunition lent
// to the player's inventory for a level.
struct ExtraAmmunitionData {
    std::string AmmoId;
    ExtraAmmunitionCalculationType CalculationType = ExtraAmmunitionCalculationType::Flat;
    // The enemy health that earns one Amount, for PerEnemyHp; at least 1.
    uint32_t PerHp = 0;
    // At least 1.
    uint32_t Amount = 1;
    // The analytics sub-placements of the lending and of the take-back.
    std::optional<std::string> AddSubPlacement;
    std::optional<std::string> RemoveSubPlacement;

    ExtraAmmunitionData() = default;
    ExtraAmmunitionData(std::string ammoId, ExtraAmmunitionCalculationType calculationType, uint32_t amount,
                        std::optional<std::string> addSubPlacement, std::optional<std::string> removeSubPlacement);

    // What a read or written entry must hold: an amount of at least 1, and
    // for PerEnemyHp a PerHp of at least 1 (a flat grant has none).
    void Settle(bool beforeWrite);

    static void Describe(kit::TypeBuilder<ExtraAmmunitionData>& type);
};

} // namespace Game::Player
