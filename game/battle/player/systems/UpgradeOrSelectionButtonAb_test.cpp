/*
 * Runs one table of cases through the button's waking check and compares whether its object is
 * still active with what the case expects. Each case builds its own weapon, vehicle and progress
 * data, hands them to a button on an inactive object, and then activates it, so the check runs
 * with the data in place. The engine and the two blueprints serve all the cases, while the object
 * is made and destroyed within each.
 */
#include "game/battle/player/systems/UpgradeOrSelectionButtonAb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/sections/weapons/WeaponConfigurationDeserialized.h"
#include "game/data/player/GunProgressData.h"

namespace Game::Player::UpgradeOrSelectionButtonAb_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::VehicleConfigurationData;
using Pellan::PellanKeltaIntegration::Load::VehicleConfigurationDeserialized;
using Pellan::PellanKeltaIntegration::Load::WeaponConfigurationData;
using Pellan::PellanKeltaIntegration::Load::WeaponConfigurationDeserialized;

// The defaults describe a gun that meets every condition, but `shown` defaults to false. A failing
// row therefore names only the one thing it breaks, and the passing row has to set `shown` itself.
struct ButtonCase {
    const char* name;
    bool configured = true;
    bool enabled = true;
    bool unlocked = true;
    bool vehicleConfigured = true;
    bool listedOnVehicle = true;
    bool withSources = true;
    bool shown = false;
};

TEST(UpgradeOrSelectionButtonAb, ShowsOnlyForAnEnabledUnlockedGunItsVehicleLists) {
    const ButtonCase cases[] = {
        {.name = "all three hold", .shown = true},
        {.name = "the gun is switched off", .enabled = false},
        {.name = "the gun is not configured", .configured = false},
        {.name = "the gun is locked", .unlocked = false},
        {.name = "the vehicle does not list the gun", .listedOnVehicle = false},
        {.name = "the vehicle is not configured", .vehicleConfigured = false},
        {.name = "no configuration or player data to ask", .withSources = false},
    };
    engine::Engine engine;
    const Weapons::GunBlueprint gun("BraunM2");
    const PlayerVehicleBlueprint vehicle("VIISubmarine");
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponConfigurationDeserialized weapons;
        // Leaving the entry out is a different case from an entry with Enabled = false: here the
        // list is empty and there is nothing to find.
        if (c.configured) {
            WeaponConfigurationData entry;
            entry.WeaponType = "BraunM2";
            entry.Enabled = c.enabled;
            weapons.WeaponConfigurations.push_back(entry);
        }
        VehicleConfigurationDeserialized vehicles;
        if (c.vehicleConfigured) {
            VehicleConfigurationData entry;
            entry.VehicleType = "VIISubmarine";
            entry.Enabled = true;
            // The list still holds another gun when the tested one is left out, so that case turns
            // on the missing name and not on an empty list.
            entry.EnabledGuns = c.listedOnVehicle ? std::vector<std::string>{"TorpedoLauncher", "BraunM2"}
                                                  : std::vector<std::string>{"TorpedoLauncher"};
            vehicles.VehicleConfigurations.push_back(entry);
        }
        Data::GunProgressData progress;
        if (c.unlocked) {
            progress.SetUnlocked("BraunM2");
        }
        // Set up before it wakes, as a template's data is.
        engine::GameObject* object = engine::GameObject::Create("UpgradeButton");
        object->SetActive(false);
        auto* button = object->AddComponent<UpgradeOrSelectionButtonAb>();
        button->targetGun = &gun;
        button->owner = &vehicle;
        // Skipped, the three pointers stay null and the button has to look for its sources itself;
        // this test starts nothing for it to find.
        if (c.withSources) {
            button->sources = {&weapons, &vehicles, &progress};
        }
        object->SetActive(true);
        EXPECT_EQ(object->activeSelf(), c.shown);
        engine::Object::Destroy(object);
        // The frame runs while the data the button points to is still in scope, and before the
        // next case creates its object.
        engine.Tick(0.02f);
    }
}

} // namespace
} // namespace Game::Player::UpgradeOrSelectionButtonAb_test
