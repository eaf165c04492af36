/*
 * Exercises the queries over a level's units and paths, the boss and port tests on unit types, and
 * the placing of a transform. The tests with several inputs run over tables of cases, where a new
 * row is usually all that a new situation needs. LevelOf turns unit types and optional paths into
 * a runtime level, drawing each unit's properties from the test prefab table. One test builds its
 * level by hand instead, because it needs a unit that never received properties.
 */
#include "game/battle/flow/types/LevelConfigExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/UnitTypeExtensions.h"
#include "game/battle/units/types/testing/TestUnitPrefabContainer.h"

namespace Game::LevelConfigExtensions_test {
namespace {

// A level of these units, each given its model's properties as the level
// container gives them.
LevelRuntimeConfig LevelOf(const std::vector<UnitType>& types,
                           const std::vector<std::vector<engine::Vector3>>& paths = {}) {
    Units::testing::TestUnitPrefabContainer table;
    LevelConfig file;
    for (size_t i = 0; i < types.size(); ++i) {
        LevelUnitConfig unit;
        unit.Type = types[i];
        // The path list may be shorter than the unit list; units past its end keep their default
        // MovePoints.
        if (i < paths.size()) {
            unit.MovePoints = paths[i];
        }
        // Has to come before the push_back, which stores a copy. A unit left without this call
        // makes property queries such as HasFriendlyShips throw std::logic_error.
        unit.Initialize(table.GetUnitProperties(unit.Type));
        file.Units.push_back(unit);
    }
    return LevelRuntimeConfig(LevelIdentifier(17, LevelType::Regular), file);
}

TEST(LevelConfigExtensions, TheUnitsOfALevelByKind) {
    struct Case {
        const char* name;
        std::vector<UnitType> units;
        std::string typeString;
        // Rows fill these by position, in the order planes, mountains, friendly, damaging. All
        // four are bool, so swapping two of them would still compile and quietly change what the
        // rows expect.
        bool planes, mountains, friendly, damaging;
    };
    // Hospital with Tanker expects no damaging unit, so the true in the Tanker and Destroyer row
    // is owed to the Destroyer alone.
    const Case cases[] = {
        {"no units", {}, "[]", false, false, false, false},
        {"in first-appearance order",
         {UnitType::Tanker, UnitType::Destroyer, UnitType::Tanker},
         "[Tanker:2,Destroyer:1]",
         false,
         false,
         false,
         true},
        {"a hospital ship", {UnitType::Hospital, UnitType::Tanker}, "[Hospital:1,Tanker:1]", false, false, true, false},
        {"planes over a mountain",
         {UnitType::Plane1, UnitType::Mountain, UnitType::Plane1},
         "[Plane1:2,Mountain:1]",
         true,
         true,
         false,
         false},
        // A type without a model counts as the fallback model's.
        {"a type without a model",
         {UnitType::Triton, UnitType::Tanker},
         "[None:1,Tanker:1]",
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelRuntimeConfig level = LevelOf(c.units);
        EXPECT_EQ(LevelConfigExtensions::GetUnitsTypeString(level), c.typeString);
        EXPECT_EQ(LevelConfigExtensions::LevelHasPlanes(level), c.planes);
        EXPECT_EQ(LevelConfigExtensions::LevelHasMountains(level), c.mountains);
        EXPECT_EQ(LevelConfigExtensions::HasFriendlyShips(level), c.friendly);
        EXPECT_EQ(LevelConfigExtensions::HasDamagingUnits(level), c.damaging);
    }
}

TEST(LevelConfigExtensions, AUnitNotReadByTheContainerHasNoProperties) {
    LevelConfig file;
    // A default unit that never went through Initialize, unlike those LevelOf makes.
    file.Units.emplace_back();
    const LevelRuntimeConfig level(LevelIdentifier(1, LevelType::Regular), file);
    try {
        LevelConfigExtensions::HasFriendlyShips(level);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        // The text is compared as well as the type, since std::out_of_range and
        // std::invalid_argument also derive from std::logic_error and would land in this handler
        // too.
        EXPECT_STREQ(e.what(), "LevelUnitConfig is not initialized.");
    }
}

TEST(LevelConfigExtensions, TheRectangleAroundEveryPath) {
    const engine::Rect quadTree(-500.0f, -500.0f, 1000.0f, 1000.0f);
    struct Case {
        const char* name;
        std::vector<std::vector<engine::Vector3>> paths;
        float offset;
        engine::Rect expected;
    };
    // In the two-unit row x runs from -100 to 300 and z from 50 to 500; the offset of 150 widens
    // every side, giving -250 to 450 and -100 to 650. The offset is not applied to the default,
    // which comes back unchanged. In the last row the heights 90 and -40 leave no trace in the
    // result.
    const Case cases[] = {
        {"no paths: the default exactly", {{}, {}}, 150.0f, quadTree},
        {"two units",
         {{{-100.0f, 0.0f, 50.0f}}, {{300.0f, 0.0f, 500.0f}}},
         150.0f,
         engine::Rect::MinMaxRect(-250.0f, -100.0f, 450.0f, 650.0f)},
        {"heights are ignored",
         {{{10.0f, 90.0f, 20.0f}, {30.0f, -40.0f, 60.0f}}},
         0.0f,
         engine::Rect::MinMaxRect(10.0f, 20.0f, 30.0f, 60.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One unit is made per path list, even an empty one, so the first row is a level of two
        // units without points, not a level without units.
        const LevelRuntimeConfig level = LevelOf(std::vector<UnitType>(c.paths.size(), UnitType::Tanker), c.paths);
        EXPECT_EQ(LevelConfigExtensions::GetMovePointsRect(level, quadTree, c.offset), c.expected);
    }
}

TEST(UnitTypeExtensions, BossesAndPortsByTheirNames) {
    // The port rows carry the letters in different places and cases: inside Transport, after an
    // underscore in Mountain3_port and capitalised in LandingPort1.
    const struct {
        UnitType type;
        bool boss, port;
    } cases[] = {
        {UnitType::DestroyerArtilleryBoss, true, false},
        {UnitType::SubmarineHomingBoss, true, false},
        {UnitType::Battleship, false, false},
        {UnitType::Transport, false, true},
        {UnitType::Mountain3_port, false, true},
        {UnitType::LandingPort1, false, true},
        {static_cast<UnitType>(11), false, false}, // no member, no name
    };
    for (const auto& c : cases) {
        // These rows have no name to trace, so the type's number is printed on failure; it also
        // identifies the value 11, which has no enumerator.
        EXPECT_EQ(UnitTypeExtensions::IsBoss(c.type), c.boss) << static_cast<int>(c.type);
        EXPECT_EQ(UnitTypeExtensions::IsPort(c.type), c.port) << static_cast<int>(c.type);
    }
}

TEST(LevelTransformData, PlacesAUnitUnlessItsParentIsScaled) {
    engine::Engine engine;
    engine::GameObject* unit = engine::GameObject::Create("unit");
    const LevelSystem::TransformData placement({10.0f, 0.0f, 400.0f}, {0.0f, 90.0f, 0.0f});
    // Given only a position and angles, the placement takes a scale of one.
    EXPECT_EQ(placement.Scale, engine::Vector3(1.0f));
    placement.ApplyTo(*unit->transform());
    const LevelSystem::TransformData read(*unit->transform());
    EXPECT_EQ(read.Position, placement.Position);
    // The angle gets a tolerance because storing it as a rotation and reading it back can round
    // it; position and scale are compared exactly.
    EXPECT_NEAR(read.Euler.y, 90.0f, 1e-3f);
    EXPECT_EQ(read.Scale, engine::Vector3(1.0f));

    engine::GameObject* parent = engine::GameObject::Create("scaled");
    parent->transform()->SetLocalScale(engine::Vector3(2.0f));
    unit->transform()->SetParent(parent->transform(), false);
    // The same placement succeeded on this unit before, so the scaled parent is the only
    // difference that can cause the throw.
    EXPECT_THROW(placement.ApplyTo(*unit->transform()), std::logic_error);
}

} // namespace
} // namespace Game::LevelConfigExtensions_test
