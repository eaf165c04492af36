#pragma once

#include <cstdint>

#include "game/core/flow/types/MissionProgressType.h"
#include "kit/core/MainLoop.h"

namespace Pellan::PellanKeltaIntegration::Load {
class EnemyHpScaleData;
class HpScalingConfiguration;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Weapons {
class IHaveHealthPoints;
}

namespace Game::Units {

// The enemies' health scale of the remote difficulty configuration, for the
// current kind of progression and its level, and a unit's health scaled by
// it. The chapter tools' torpedo check is its caller.
class UnitHpScaleUtility {
public:
    // What the utility found once the configuration and the player data were
    // there, per engine. The services it found are looked up again on every
    // read, so a reload of the game, which makes new ones, is followed.
    class Cache final : public kit::LoopService {
    public:
        explicit Cache(kit::MainLoop&) {}

        // A test's table and player data in place of the running game's.
        void Use(Pellan::PellanKeltaIntegration::Load::HpScalingConfiguration* configuration,
                 Data::DataManager* dataManager) {
            _given = true;
            _givenConfiguration = configuration;
            _dataManager = dataManager;
            _isRemoteConfigRetrieved = false;
        }

    private:
        friend class UnitHpScaleUtility;
        bool _given = false;
        Pellan::PellanKeltaIntegration::Load::HpScalingConfiguration* _givenConfiguration = nullptr;
        Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
        Data::DataManager* _dataManager = nullptr;
        bool _isRemoteConfigRetrieved = false;
    };
    // The running engine's.
    static Cache& CurrentCache() { return kit::MainLoop::Require().Service<Cache>(); }

    // 1 unless the configuration is there and the type's scaling is on; then
    // its ratio for the level (level 0 and below count as 1).
    static float ReturnHpScale(Core::MissionProgressType type, int32_t level);
    // The same for the current progression and its level.
    static float ReturnHpScale();
    // In a running game the target's base health as it is; only outside one
    // (level tooling) scaled, the nearest whole number, halves to even.
    static int32_t ReturnScaledHp(const Weapons::IHaveHealthPoints& target);
    // Whether the configuration and the player data are there.
    static bool CheckRemoteConfig();
    // The level the scale of `data`'s progression is read at: the player's
    // level, the raid's or the 4X map's completed missions + 1, each at least
    // 1. Throws std::out_of_range for a progression without enemy scaling
    // (fleet battles).
    static int32_t GetLevel(const Pellan::PellanKeltaIntegration::Load::EnemyHpScaleData& data);

private:
    static Pellan::PellanKeltaIntegration::Load::HpScalingConfiguration* Configuration();
    static int32_t PlayerLevel();
};

} // namespace Game::Units
