#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

struct LevelConfigCaches;

// The regular progression's level designs in play order, their torpedo
// budgets and the hard ones. Read through LevelConfigExtension.
class LevelsConfiguration {
public:
    static const char* const DefaultLevelOrder;
    static const char* const DefaultTorpedoCount;
    static const char* const DefaultHardLevels;

    // Comma list of design ids; entry n (1-based) is played at player level n.
    std::string LevelOrder = DefaultLevelOrder;
    // Comma list: torpedoes for the level at the same position of LevelOrder.
    std::string TorpedoCount = DefaultTorpedoCount;
    // Torpedoes the loss screen's rewarded video grants when the player ran
    // out (twice as many for a weapon that is not a torpedo).
    int32_t NoAmmoAdsRewards = 10;
    // Port units use their large hit-point value.
    bool UseLevelsConfigsWithBigHp = true;
    // Comma list of design ids of hard levels.
    std::string HardLevels = DefaultHardLevels;

    static void Describe(kit::TypeBuilder<LevelsConfiguration>& type);

private:
    friend class LevelConfigExtension;

    // LevelConfigExtension's lookups, built from this configuration on first
    // use and kept with it: a reload of the game makes a new configuration
    // (with this run's A/B values), and so new lookups. A copy or an
    // assignment may change the lists, so it starts without any.
    struct CacheSlot {
        std::shared_ptr<LevelConfigCaches> caches;
        CacheSlot() = default;
        CacheSlot(const CacheSlot&) {}
        CacheSlot& operator=(const CacheSlot&) {
            caches.reset();
            return *this;
        }
    };
    mutable CacheSlot _caches;
};

} // namespace Pellan::PellanKeltaIntegration::Load
