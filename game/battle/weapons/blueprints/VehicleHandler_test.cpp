/*
 * Checks the lookup by vehicle type against a list that holds an untyped vehicle and two of the
 * same type. The blueprints are filled from JSON text, gathered in an initialized list and then
 * indexed by the handler.
 */
#include "game/battle/weapons/blueprints/VehicleHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "kit/json/Json.h"

namespace Game::Weapons::VehicleHandler_test {
namespace {

// With an empty type the JSON is {}, so the blueprint keeps its default type.
std::shared_ptr<Player::PlayerVehicleBlueprint> Vehicle(const std::string& id, const std::string& type) {
    auto blueprint = std::make_shared<Player::PlayerVehicleBlueprint>(id);
    const std::string text = type.empty() ? "{}" : R"({"PlayerVehicleType": ")" + type + R"("})";
    EXPECT_TRUE(kit::Json::Populate(text, *blueprint)) << text;
    return blueprint;
}

TEST(VehicleHandler, ALookupByTypeYieldsTheFirstBlueprintOfThatTypeAndNeverAnUndefinedOne) {
    const auto first = Vehicle("VIISubmarine", "VIISubmarine");
    const auto second = Vehicle("VIISubmarineCopy", "VIISubmarine");
    const auto untyped = Vehicle("Prototype", "");
    // The order matters: first stands before second, so it is the one kept for their shared type.
    BlueprintContainer list({untyped, first, second});
    list.Initialize();
    VehicleHandler handler(list);

    Player::PlayerVehicleBlueprint* found = nullptr;
    ASSERT_TRUE(handler.TryGetBlueprint(Player::PlayerVehicleType::VIISubmarine, found));
    EXPECT_EQ(found, first.get()) << "the first of a type stays";
    // found still points at first here, so the null check below shows that a failed lookup clears
    // it.
    EXPECT_FALSE(handler.TryGetBlueprint(Player::PlayerVehicleType::Undefined, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(handler.TryGetBlueprint(Player::PlayerVehicleType::Zeppelin, found));
    EXPECT_TRUE(handler.TryGetBlueprint("Prototype", found)) << "an untyped vehicle is still found by its id";
    EXPECT_EQ(handler.BlueprintCount(), 3);
}

} // namespace
} // namespace Game::Weapons::VehicleHandler_test
