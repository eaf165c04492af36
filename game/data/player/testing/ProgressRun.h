#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/UpgradeData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleProgressData.h"
#include "kit/json/Json.h"

namespace Game::Data::testing {

// The player's saved objects by container name, as a device keeps them
// between runs.
using SavedObjects = std::map<std::string, std::string>;

// One start of the game for the progression containers: the configuration
// (the testbed's ConfigManager, started), the five containers in their
// binding order under a DataManager, the stored objects read into them and
// the load pass run in that order.
class ProgressRun {
public:
    explicit ProgressRun(Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed& bed) {
        EXPECT_TRUE(bed.Start());
        manager.Use({&progress, &vehicles, &guns, &upgrades, &vehicleProgress}, {});
    }

    // Reads what the device holds, then runs the load pass.
    void Load(const SavedObjects& stored = {}) {
        Read(stored, "ProgressData", progress);
        Read(stored, "VehicleData", vehicles);
        Read(stored, "GunProgressData", guns);
        Read(stored, "UpgradeData", upgrades);
        Read(stored, "VehicleProgressData", vehicleProgress);
        for (DataContainer* container : manager.Containers()) {
            container->OnLoaded();
        }
    }

    // What a save would write of each container.
    SavedObjects Save() {
        return {{"ProgressData", kit::Json::Serialize(progress)},
                {"VehicleData", kit::Json::Serialize(vehicles)},
                {"GunProgressData", kit::Json::Serialize(guns)},
                {"UpgradeData", kit::Json::Serialize(upgrades)},
                {"VehicleProgressData", kit::Json::Serialize(vehicleProgress)}};
    }

    ProgressData progress;
    VehicleData vehicles;
    GunProgressData guns;
    UpgradeData upgrades;
    VehicleProgressData vehicleProgress;
    DataManager manager;

private:
    template <class T> static void Read(const SavedObjects& stored, const std::string& name, T& container) {
        const auto found = stored.find(name);
        if (found != stored.end()) {
            EXPECT_TRUE(kit::Json::Populate(found->second, container, {name})) << found->second;
        }
    }
};

} // namespace Game::Data::testing
