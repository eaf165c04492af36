/*
 * Runs the element's waking against a table of weapon and vehicle configurations and compares its
 * object's active state with the expected one. Each case starts its own configuration bed, builds
 * an inactive object, sets the handler's fields and only then activates it, since the decision is
 * made on waking. A last check repeats this with a bed that was built but not started.
 */
#include "game/battle/hud/results/FlakUpgradeUiElementAbHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/data/config/testing/ConfigTestbed.h"

namespace Game::Core::UI::FlakUpgradeUiElementAbHandler_test {
namespace {

using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

TEST(FlakUpgradeUiElementAbHandler, TheElementGoesOnlyWhenTheReplacementGunIsOnWithinReachAndTheVehicleCarriesIt) {
    struct Case {
        const char* name;
        std::string weapons;
        std::string vehicles;
        bool withBlueprints;
        // The expected activeSelf after waking: false means the replacement took over.
        bool shown;
    };
    // The vehicle entry shared by the cases that vary something other than the vehicle; it lists
    // FlakGun among its guns.
    const std::string gato = R"([{"id": "GatoSubmarine", "is_enabled": true, "enabled_guns": ["TorpedoLauncher", "FlakGun"]}])";
    // The first two cases hide the element; the other six each break one condition and keep it
    // shown. Levels 0 and 50 are the two sides of the unlock check: the bed's player meets the
    // first and not the second.
    const Case cases[] = {
        {"the replacement is active", R"([{"id": "FlakGun", "is_enabled": true}])", gato, true, false},
        {"a requirement that asks nothing", R"([{"id": "FlakGun", "is_enabled": true,
            "unlock_config": {"unlock_type": "Level", "unlock_level": 0}}])", gato, true, false},
        {"out of the player's reach", R"([{"id": "FlakGun", "is_enabled": true,
            "unlock_config": {"unlock_type": "Level", "unlock_level": 50}}])", gato, true, true},
        {"the gun switched off", R"([{"id": "FlakGun", "is_enabled": false}])", gato, true, true},
        {"the gun not configured", R"([{"id": "BraunM2", "is_enabled": true}])", gato, true, true},
        {"the vehicle without it", R"([{"id": "FlakGun", "is_enabled": true}])",
         R"([{"id": "GatoSubmarine", "is_enabled": true, "enabled_guns": ["TorpedoLauncher"]}])", true, true},
        {"the vehicle not configured", R"([{"id": "FlakGun", "is_enabled": true}])",
         R"([{"id": "VIISubmarine", "is_enabled": true, "enabled_guns": ["FlakGun"]}])", true, true},
        {"no blueprints set", R"([{"id": "FlakGun", "is_enabled": true}])", gato, false, true},
    };
    for (const Case& c : cases) {
        ConfigTestbed bed;
        bed.SetText("WeaponConfiguration", "WeaponConfigurationDataJson", c.weapons);
        bed.SetText("VehicleConfiguration", "VehicleConfigurationDataJson", c.vehicles);
        ASSERT_TRUE(bed.Start()) << c.name;
        engine::GameObject* element = engine::GameObject::Create("FlakUpgradeElement");
        // Deactivated before the component is added, so that Awake waits until the blueprints are
        // in place. On an active object it would run with both fields null, and every case would
        // end up shown.
        element->SetActive(false);
        auto* handler = element->AddComponent<FlakUpgradeUiElementAbHandler>();
        if (c.withBlueprints) {
            handler->replacer = std::make_shared<Weapons::GunBlueprint>("FlakGun");
            handler->owner = std::make_shared<Player::PlayerVehicleBlueprint>("GatoSubmarine");
        }
        // Awake runs inside this call and may switch the object straight off again, so activeSelf
        // can be read right after it.
        element->SetActive(true);
        EXPECT_EQ(element->activeSelf(), c.shown) << c.name;
    }

    // Without a configuration to ask, the element stays.
    ConfigTestbed bed;
    // Build without Start leaves InitFinished false. Both blueprints are set below, so the
    // unfinished configuration is what keeps the element shown.
    bed.Build();
    engine::GameObject* element = engine::GameObject::Create("FlakUpgradeElement");
    element->SetActive(false);
    auto* handler = element->AddComponent<FlakUpgradeUiElementAbHandler>();
    handler->replacer = std::make_shared<Weapons::GunBlueprint>("FlakGun");
    handler->owner = std::make_shared<Player::PlayerVehicleBlueprint>("GatoSubmarine");
    element->SetActive(true);
    EXPECT_TRUE(element->activeSelf()) << "before the configuration has started";
}

} // namespace
} // namespace Game::Core::UI::FlakUpgradeUiElementAbHandler_test
