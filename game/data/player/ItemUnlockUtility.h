#pragma once

namespace Pellan::PellanKeltaIntegration::Load {
class UnlockConfiguration;
}
namespace Game::Data {
class ProgressData;
}

namespace Game::Meta {

// The one place that decides whether a requirement of the progression is met.
// It reads the configuration and the player's progress, so it sits with the
// player data, below both of its callers: the progression and the battle
// (the gun systems make a newly unlocked gun current once).
class ItemUnlockUtility {
public:
    // Whether the requirement asks for anything: a rank, level or chapter
    // other than 0, or any league. False without a requirement. Any other
    // kind throws std::invalid_argument "Unlock type {0} is not implemented!".
    static bool ShouldBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration* requirement);
    // True when the requirement asks for nothing; otherwise whether the
    // player's stored progress meets it (asked through the installed
    // progression, so it reads locked while none is installed).
    static bool CanBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration* requirement);

    // Against the given progress: a requirement that asks for nothing (rank,
    // level or chapter 0) is met; a rank needs the current rank, a level the
    // player's level, a chapter a position at or after it. League
    // requirements stay unmet until the leagues exist. Any other kind throws
    // std::invalid_argument "Unlock type {0} is not implemented!".
    static bool CanBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement,
                              const Data::ProgressData& progress);
};

} // namespace Game::Meta
