/*
 * Checks the container in two ways: a table of hand-built lists covers lookup, fallback and
 * logging, and two tests load the list through GetInstance, once from the shipped assets and once
 * from a temporary folder with a blueprint removed. Each test makes its own engine and captures
 * the log before the container is created, so that messages from loading are counted.
 */
#include "game/battle/player/types/VehicleBlueprintContainer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/testing/VehicleListFiles.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/testing/TempDir.h"

namespace Game::Player::VehicleBlueprintContainer_test {
namespace {

// The default mark is set by reading JSON into the blueprint; an empty object leaves it as
// constructed.
std::shared_ptr<PlayerVehicleBlueprint> Vehicle(const std::string& id, bool isDefault = false) {
    auto blueprint = std::make_shared<PlayerVehicleBlueprint>(id);
    kit::Json::Populate(isDefault ? R"({"IsDefault": true})" : "{}", *blueprint);
    return blueprint;
}

// Copies the current settings and changes only the assets path, so the rest stay as they were.
// Call it before GetInstance, which reads the asset on first use.
void UseAssets(engine::Engine& engine, const std::string& folder) {
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = folder;
    application.Configure(settings);
}

// One list, one id asked of it, and the expected answers. A case with warns set expects the
// fallback: found is true, yet the answer is another vehicle.
struct LookupCase {
    const char* name;
    std::vector<std::pair<const char*, bool>> listed;
    const char* asked;
    bool found;
    const char* answered; // "" for none
    const char* defaultId;
    bool warns;
    size_t errorsAtLoad;
};

class VehicleLookups : public ::testing::TestWithParam<LookupCase> {};

TEST_P(VehicleLookups, AnswerTheVehicleOrTheDefault) {
    const LookupCase& c = GetParam();
    engine::Engine engine;
    kit::LogCapture log;
    std::vector<std::shared_ptr<PlayerVehicleBlueprint>> listed;
    for (const auto& [id, isDefault] : c.listed) {
        listed.push_back(Vehicle(id, isDefault));
    }
    const VehicleBlueprintContainer container(listed);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), c.errorsAtLoad);

    // Starts with an unrelated vehicle so that the empty-list case proves the lookup resets the
    // pointer rather than leaving it alone.
    std::shared_ptr<PlayerVehicleBlueprint> blueprint = Vehicle("stale");
    EXPECT_EQ(container.TryGetSubmarineBp(c.asked, blueprint), c.found);
    EXPECT_EQ(blueprint ? blueprint->Identifier() : std::string(), c.answered);
    EXPECT_EQ(container.DefaultId(), c.defaultId);
    EXPECT_EQ(log.Count(kit::LogLevel::Warning), c.warns ? 1u : 0u);
    if (c.warns) {
        EXPECT_TRUE(log.Contains(std::string("no vehicle \"") + c.asked + "\"")) << "the warning names the id";
    }
    // Contains must not count the fallback. For "Nautilus" the lookup succeeds with a warning, so
    // true && !true expects false here.
    EXPECT_EQ(container.Contains(c.asked), c.found && !c.warns);
}

// In the second case "Nautilus" matches neither entry, and the search for a default passes over
// GatoSubmarine to the marked VIISubmarine, giving one warning and no load error. With no mark at
// all, the first entry serves and the constructor logs one error.
INSTANTIATE_TEST_SUITE_P(
    Table, VehicleLookups,
    ::testing::Values(
        LookupCase{"AListedId", {{"VIISubmarine", true}, {"GatoSubmarine", false}}, "GatoSubmarine", true,
                   "GatoSubmarine", "VIISubmarine", false, 0},
        LookupCase{"AnUnknownIdAnswersTheDefault", {{"GatoSubmarine", false}, {"VIISubmarine", true}}, "Nautilus",
                   true, "VIISubmarine", "VIISubmarine", true, 0},
        LookupCase{"TheEmptyIdAnswersTheDefault", {{"VIISubmarine", true}}, "", true, "VIISubmarine", "VIISubmarine",
                   true, 0},
        LookupCase{"OfTwoDefaultsTheFirstServes", {{"GatoSubmarine", true}, {"VIISubmarine", true}}, "Nautilus", true,
                   "GatoSubmarine", "GatoSubmarine", true, 0},
        LookupCase{"WithoutADefaultTheFirstServesAfterOneError", {{"GatoSubmarine", false}, {"Zeppelin", false}},
                   "Nautilus", true, "GatoSubmarine", "GatoSubmarine", true, 1},
        LookupCase{"AnEmptyListAnswersNothing", {}, "VIISubmarine", false, "", "", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VehicleBlueprintContainer, TheShippedListHoldsTheSameBlueprintsAsTheirFiles) {
    engine::Engine engine;
    UseAssets(engine, PK_ASSETS_DIR);
    kit::LogCapture log;
    const auto container = VehicleBlueprintContainer::GetInstance();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(container->AllIds(), std::vector<std::string>{"VIISubmarine"});
    EXPECT_EQ(container->DefaultId(), "VIISubmarine");
    std::shared_ptr<PlayerVehicleBlueprint> vehicle;
    ASSERT_TRUE(container->TryGetSubmarineBp("VIISubmarine", vehicle));
    // Compares pointers, not contents: loading the same id again must give the very object the
    // container holds.
    EXPECT_EQ(vehicle, PlayerVehicleBlueprint::LoadShipped("VIISubmarine")) << "one object per vehicle";
    EXPECT_EQ(vehicle->PlayerVehicleType(), PlayerVehicleType::VIISubmarine);
    EXPECT_EQ(vehicle->PrimaryAmmunitionId(), "BasicTorpedo");
    EXPECT_EQ(static_cast<int>(vehicle->ObjectData().EnvironmentType), 3);
    EXPECT_EQ(vehicle->StatData().HealthPoints(), 1000u);
    EXPECT_TRUE(vehicle->IsIdentifiedBy(Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Submarine, "VIISubmarine")));
    // The id alone is not enough to identify a vehicle; the reward type has to match as well.
    EXPECT_FALSE(vehicle->IsIdentifiedBy(Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Ammo, "VIISubmarine")));
    EXPECT_FALSE(vehicle->ShowDoober());
    EXPECT_TRUE(vehicle->ShowRewardCard());
}

TEST(VehicleBlueprintContainer, AListedVehicleWithoutABlueprintIsLeftOutWithOneError) {
    kit::testing::TempDir dir;
    for (const auto& [file, text] : Testing::VehicleListFiles({{"GatoSubmarine"}, {"VIISubmarine", true}})) {
        std::filesystem::create_directories((dir.Path() / file).parent_path());
        std::ofstream(dir.Path() / file) << text;
    }
    // The list still names GatoSubmarine; only its blueprint file goes, and before the engine is
    // pointed at the folder.
    std::filesystem::remove(dir.Path() / "Blueprints/Vehicles/GatoSubmarine.json");
    engine::Engine engine;
    UseAssets(engine, dir.Path().string());
    kit::LogCapture log;
    const auto container = VehicleBlueprintContainer::GetInstance();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->AllIds(), std::vector<std::string>{"VIISubmarine"});
    // Counts the container's own message only, because the resources log the missing file
    // separately.
    EXPECT_EQ(log.CountContaining("the vehicle GatoSubmarine has no readable blueprint"), 1u);
}

} // namespace
} // namespace Game::Player::VehicleBlueprintContainer_test
