#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/config/sections/weapons/WeaponConfigurationData.h"
#include "game/data/player/ItemUnlockUtility.h"

namespace Game::Menus {
class XpToRankIconMap;
}

namespace Game::Meta {

// How far the player is from the next gun, and what this update unlocks.
// With nothing locked every field is empty or 0.
struct GunProgressState {
    // This update unlocks at least the first locked gun.
    bool IsGunUnlocked = false;
    // The next gun to unlock.
    std::optional<Pellan::PellanKeltaIntegration::Load::WeaponConfigurationData> FirstLocked;
    // What this update unlocks, in order (only while IsGunUnlocked).
    std::vector<Pellan::PellanKeltaIntegration::Load::WeaponConfigurationData> UnlockedGuns;
    // The requirement value of the gun before FirstLocked (see
    // TorpedoProgressState).
    int32_t LastUnlockedRank = 0;
    int64_t SliderMinValue = 0;
    int64_t SliderMaxValue = 0;
    int64_t SliderFinalValue = 0;

    bool HasLockedGun() const { return FirstLocked.has_value(); }
};

// The guns' progress, as the torpedoes': the enabled guns of the weapon
// section in the order of their requirements, "unlocked" read from the gun
// progress. A gun without a requirement record asks for nothing here. A next
// gun that waits for a league (or a kind outside the four) cannot be shown:
// the state comes back empty, with one logged error.
class GunProgressUtil {
public:
    static GunProgressState CalculateState(Menus::XpToRankIconMap& records, int64_t xp,
                                           const UnlockSources& sources = UnlockSources::Current());
};

} // namespace Game::Meta
