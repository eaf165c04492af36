#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/config/sections/weapons/AmmoConfigData.h"
#include "game/data/player/ItemUnlockUtility.h"

namespace Game::Menus {
class XpToRankIconMap;
}

namespace Game::Meta {

// How far the player is from the next premium torpedo, and what this update
// unlocks. With nothing locked every field is empty or 0.
struct TorpedoProgressState {
    // This update unlocks at least the first locked torpedo.
    bool IsTorpedoUnlocked = false;
    // The next torpedo to unlock.
    std::optional<Pellan::PellanKeltaIntegration::Load::AmmoConfigData> FirstLocked;
    // What this update unlocks, in order (only while IsTorpedoUnlocked).
    std::vector<Pellan::PellanKeltaIntegration::Load::AmmoConfigData> UnlockedTorpedoes;
    // The requirement value of the torpedo before FirstLocked: its rank, its
    // level, or its chapter position's overall level; 0 without one.
    int32_t LastUnlockedRank = 0;
    int64_t SliderMinValue = 0;
    int64_t SliderMaxValue = 0;
    int64_t SliderFinalValue = 0;

    bool HasLockedTorpedo() const { return FirstLocked.has_value(); }
};

// The premium torpedoes' progress: the enabled premium ammunition types in
// the order of their requirements, the first one the inventory has not
// unlocked, and the slider from the one before it to it (experience for a
// rank, levels for a level or a chapter position). One that waits for a
// league is the next one, with nothing to fill.
class TorpedoProgressUtil {
public:
    static TorpedoProgressState CalculateState(Menus::XpToRankIconMap& records, int64_t xp,
                                               const UnlockSources& sources = UnlockSources::Current());
};

} // namespace Game::Meta
