#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Game::Weapons {

class AmmoBlueprint;
class IGunController;

enum class GunSwitchType : uint8_t {
    Directional = 0,
    Specific = 1,
};

// Asks the gun systems for the next or previous gun, or for one by its
// blueprint identifier.
struct GunSwitchRequestSignal {
    GunSwitchType SwitchType = GunSwitchType::Directional;
    std::string GunId;
    bool IsNext = false;

    explicit GunSwitchRequestSignal(bool isNext) : SwitchType(GunSwitchType::Directional), IsNext(isNext) {}
    explicit GunSwitchRequestSignal(std::string gunId)
        : SwitchType(GunSwitchType::Specific), GunId(std::move(gunId)) {}
    explicit GunSwitchRequestSignal(const char* gunId) : GunSwitchRequestSignal(std::string(gunId)) {}
};

// The player's current gun changed; Previous is null at level start.
struct GunSwitchedSignal {
    IGunController* Current = nullptr;
    IGunController* Previous = nullptr;
};

// Asks the ammunition manager for the next or previous ammunition.
struct AmmunitionSwitchRequestSignal {
    bool IsNext = false;
};

// The current gun's ammunition changed.
struct AmmunitionSwitchedSignal {
    Weapons::AmmoBlueprint* AmmoBlueprint = nullptr;
};

} // namespace Game::Weapons
