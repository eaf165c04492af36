/*
 * Runs the loader through a real engine, once on the shipped assets and otherwise on small folders
 * that the tests write themselves. Each test points the engine at its folder before loading and
 * starts the log capture after that, so the counts cover the loading and what follows it. The
 * shipped list has to load without an error or a warning. The written folders contain faults, and
 * the tests check which blueprints survive and which errors name the rest.
 */
#include "game/battle/weapons/blueprints/BlueprintContainer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace Game::Weapons::BlueprintContainer_test {
namespace {

// Copies the current settings and changes only the assets path, so the rest of the configuration
// stays. The folder is the one that contains "Blueprints", and it has to be set before LoadShipped
// runs.
void UseAssets(engine::Engine& engine, const std::string& folder) {
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = folder;
    application.Configure(settings);
}

// Identifiers in list order with duplicates kept, so one comparison shows the order, what was left
// out and what is there twice. Each pointer is dereferenced, so the list must hold no null.
std::vector<std::string> IdsOf(const BlueprintContainer& container) {
    std::vector<std::string> ids;
    for (const auto& blueprint : container.Blueprints()) {
        ids.push_back(blueprint->Identifier());
    }
    return ids;
}

TEST(BlueprintContainer, TheShippedListReadsEveryBlueprintInItsOrderWithoutAnError) {
    engine::Engine engine;
    UseAssets(engine, PK_ASSETS_DIR);
    kit::LogCapture log;
    const std::shared_ptr<BlueprintContainer> shipped = BlueprintContainer::LoadShipped();
    // Runs inside the capture, so a duplicate identifier in the shipped list would also break the
    // expectation of no errors.
    shipped->Initialize();
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(kit::LogLevel::Warning), 0u);
    // A lower bound: blueprints can be added to the shipped list without changing this test.
    ASSERT_GE(shipped->BlueprintCount(), 4u);
    EXPECT_EQ(shipped->Blueprints().front()->Identifier(), "TorpedoLauncher") << "the list's order";

    GunHandler guns(*shipped);
    GunBlueprint* launcher = nullptr;
    // Looks up by the enum value and then compares the identifier, which ties the gun's type to
    // its name.
    ASSERT_TRUE(guns.TryGetBlueprint(GunType::TorpedoLauncher, launcher));
    EXPECT_EQ(launcher->Identifier(), "TorpedoLauncher");
    ASSERT_FALSE(launcher->ObjectData().AvailableAmmunitionTypes.empty());
    // The first pointer matches the first identifier in the gun's file, because resolving keeps
    // that order.
    EXPECT_EQ(launcher->ObjectData().AvailableAmmunitionTypes.front()->Identifier(), "BasicTorpedo");
    EXPECT_FLOAT_EQ(launcher->StatData().GetBaseValue(GunStatType::RoundsPerMinute), 30);

    AmmoHandler ammo(*shipped);
    AmmoBlueprint* triple = nullptr;
    // An ammunition without a type is left out of a handler's index by enum, so finding this one
    // shows that its type was set.
    ASSERT_TRUE(ammo.TryGetBlueprint(AmmoType::TripleTorpedo, triple));
    ASSERT_TRUE(triple->ObjectData().ProjectileData.has_value());
    EXPECT_EQ(triple->ObjectData().ProjectileData->size(), 3u);

    VehicleHandler vehicles(*shipped);
    Player::PlayerVehicleBlueprint* vehicle = nullptr;
    ASSERT_TRUE(vehicles.TryGetBlueprint(Player::PlayerVehicleType::VIISubmarine, vehicle));
    EXPECT_FLOAT_EQ(vehicle->StatData().GetBaseValue(Player::VehicleStatType::HealthPoints), 1000);
    ASSERT_NE(vehicle->PrimaryAmmunition(), nullptr);
    EXPECT_EQ(vehicle->PrimaryAmmunition()->Identifier(), "BasicTorpedo") << "found among the listed ammunition";
    // Compares addresses, not content: asking the vehicle type again has to give the very object
    // in this list, not a second copy. The temporary pointer may go at once because the container
    // still holds the vehicle.
    EXPECT_EQ(vehicle, Player::PlayerVehicleBlueprint::LoadShipped("VIISubmarine").get()) << "the vehicle list's";
}

TEST(BlueprintContainer, ABrokenFileIsOneErrorAndTheRestLoadAndADuplicateIdentifierKeepsTheFirst) {
    kit::testing::TempDir dir;
    // Creates the missing folders first, since opening a file for writing does not. The stream is
    // a temporary that closes at the end of its statement, so the text is on disk before anything
    // loads it.
    auto write = [&dir](const std::string& relative, const std::string& text) {
        const std::filesystem::path path = dir.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    // Six entries of which three survive: both copies of the cannon and the shell. The files end
    // in ".json" on disk, while the list and the loader name them without it.
    write(
        "Blueprints/BlueprintContainer.json",
        R"({"blueprints": ["Guns/Cannon", "Guns/Broken", "Ammo/Missing", "Lasers/Beam", "Guns/Cannon", "Ammo/Shell"]})");
    // The cannon is listed before the shell it names, so this resolves only because linking waits
    // until all files are read.
    write("Blueprints/Guns/Cannon.json",
          R"({"GunType": "HeavyCannon", "ObjectData": {"AvailableAmmunitionTypes": ["Shell", "Unknown"]}})");
    // The text stops inside the object, so it does not parse and no blueprint is made, not even
    // one with default values.
    write("Blueprints/Guns/Broken.json", R"({"GunType": "FlakGun", )");
    // The file gives no "projectile_data", which is a matter for the launch check. The counts
    // below therefore look for texts and not for a total.
    write("Blueprints/Ammo/Shell.json", R"({"AmmoType": "Shell_305mmCannon", "StatData": {"cooldown": 1.5}})");

    engine::Engine engine;
    UseAssets(engine, dir.Path().string());
    kit::LogCapture log;
    const std::shared_ptr<BlueprintContainer> container = BlueprintContainer::LoadShipped();
    EXPECT_EQ(IdsOf(*container), (std::vector<std::string>{"Cannon", "Cannon", "Shell"}));
    EXPECT_EQ(log.CountContaining("Broken"), 1u) << "one error names the broken file";
    EXPECT_EQ(log.CountContaining("Missing"), 1u);
    EXPECT_EQ(log.CountContaining("Lasers/Beam"), 1u);
    EXPECT_EQ(log.CountContaining("Unknown"), 2u) << "each copy of the gun names its unknown ammunition once";

    // Drops the loading errors so that the next count covers Initialize alone.
    log.Clear();
    container->Initialize();
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Cannon")) << "the duplicate identifier is named";
    IObjectBlueprint* found = nullptr;
    ASSERT_TRUE(container->TryGetBlueprint("Cannon", found));
    // Both cannons were read from the same file, so only the address tells the first from the
    // second.
    EXPECT_EQ(found, container->Blueprints().front().get()) << "the first stays";
    auto* cannon = dynamic_cast<GunBlueprint*>(found);
    ASSERT_NE(cannon, nullptr);
    // The unknown name leaves no null behind: one of the two identifiers in the file becomes a
    // pointer, the other is skipped.
    ASSERT_EQ(cannon->ObjectData().AvailableAmmunitionTypes.size(), 1u);
    EXPECT_EQ(cannon->ObjectData().AvailableAmmunitionTypes.front()->Identifier(), "Shell");
    EXPECT_FALSE(container->TryGetBlueprint("Broken", found));
}

TEST(BlueprintContainer, AmmunitionWhoseShotLaunchesNothingIsOneErrorNamingTheFileTheEntryAndTheValue) {
    kit::testing::TempDir dir;
    auto write = [&dir](const std::string& relative, const std::string& text) {
        const std::filesystem::path path = dir.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    write("Blueprints/BlueprintContainer.json",
          R"({"blueprints": ["Projectiles/Head", "Ammo/Empty", "Ammo/Ghost", "Ammo/Sound"]})");
    // A projectile with no values of its own is enough, since the launch check asks only for its
    // identifier and kind.
    write("Blueprints/Projectiles/Head.json", R"({"ObjectData": {}})");
    write("Blueprints/Ammo/Empty.json", R"({"AmmoType": "BasicTorpedo", "ObjectData": {"projectile_data": []}})");
    // The first entry is valid and the second is not, so the error has to name entry 1, counted
    // from 0.
    write("Blueprints/Ammo/Ghost.json", R"({"AmmoType": "DoubleTorpedo", "ObjectData": {"projectile_data":
          [{"projectile_id": "Head"}, {"projectile_id": "Nowhere"}]}})");
    write("Blueprints/Ammo/Sound.json",
          R"({"AmmoType": "TripleTorpedo", "ObjectData": {"projectile_data": [{"projectile_id": "Head"}]}})");

    engine::Engine engine;
    UseAssets(engine, dir.Path().string());
    kit::LogCapture log;
    const std::shared_ptr<BlueprintContainer> container = BlueprintContainer::LoadShipped();
    EXPECT_EQ(IdsOf(*container), (std::vector<std::string>{"Head", "Empty", "Ghost", "Sound"})) << "all kept as read";
    // One error for Empty and one for Ghost's second entry; Sound adds none. An exact total works
    // here because nothing else in this folder is at fault.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
    // Matches the wording of CheckLaunches closely, so a change to its messages has to be made
    // here too. The path in the message is the resource name, without ".json".
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Blueprint file Blueprints/Ammo/Empty has no entry in "
                                                   "\"projectile_data\": a shot of Empty launches nothing"));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error,
                             "Blueprint file Blueprints/Ammo/Ghost: \"projectile_data\" entry 1 names the projectile "
                             "\"Nowhere\", which no projectile blueprint is; a shot of Ghost launches without it"));
}

} // namespace
} // namespace Game::Weapons::BlueprintContainer_test
