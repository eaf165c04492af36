/*
 * Checks the formation slots against positions worked out by hand. A parameterised test covers
 * each type with the leader at the origin and unrotated, where slots equal their plain offsets.
 * Separate tests then cover a moved and turned leader, an invalid type, and a negative count.
 */
#include "game/battle/units/aircraft/FormationUtility.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/Rotations.h"

namespace Game::Units::FormationUtility_test {
namespace {

using engine::Vector3;

struct FormationCase {
    PlaneFormationType type;
    std::vector<Vector3> slots;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a case in its output.
void PrintTo(const FormationCase& c, std::ostream* out) {
    *out << "type " << static_cast<int>(c.type) << ", " << c.slots.size() << " planes";
}

class FormationSlots : public ::testing::TestWithParam<FormationCase> {};

TEST_P(FormationSlots, AreTheLeaderThenOffsetsInItsAxes) {
    const FormationCase& c = GetParam();
    const std::vector<Vector3> slots =
        FormationUtility::ReturnFormationOnPosition(c.type, static_cast<int>(c.slots.size()), Vector3(0.0f),
                                                    engine::Rotations::identity, FormationUtility::DefaultUnitSize);
    // A fatal check, since the loop below indexes the expected slots by the size of the result.
    ASSERT_EQ(slots.size(), c.slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_NEAR(glm::distance(slots[i], c.slots[i]), 0.0f, 1e-4f)
            << "slot " << i << ": (" << slots[i].x << ", " << slots[i].y << ", " << slots[i].z << ")";
    }
}

// With the default size of 37.5, 2.5 and 20, slot 3 of the V has rank 2 on the right: (75, 0,
// -40). The attack line steps back by 20 + 7.5 = 27.5 for each plane.
INSTANTIATE_TEST_SUITE_P(
    Types, FormationSlots,
    ::testing::Values(
        FormationCase{PlaneFormationType::NeutralVShape,
                      {{0, 0, 0}, {37.5f, 0, -20}, {-37.5f, 0, -20}, {75, 0, -40}, {-75, 0, -40}}},
        FormationCase{PlaneFormationType::VerticalAttackLine,
                      {{0, 0, 0}, {0, 2.5f, -27.5f}, {0, 5, -55}, {0, 7.5f, -82.5f}}},
        FormationCase{PlaneFormationType::Line, {{0, 0, 0}, {37.5f, 0, 0}, {-37.5f, 0, 0}}}));

TEST(FormationUtility, TurnsAndMovesTheSlotsWithTheLeader) {
    // A leader flying east (yaw 90) at (100, 200, 300): behind it is west,
    // its right is south.
    const std::vector<Vector3> slots = FormationUtility::ReturnFormationOnPosition(
        PlaneFormationType::NeutralVShape, 3, Vector3(100, 200, 300), engine::Rotations::Euler(0, 90, 0),
        FormationUtility::DefaultUnitSize);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_NEAR(glm::distance(slots[0], Vector3(100, 200, 300)), 0.0f, 1e-3f);
    // Slot 1 is 37.5 to the right and 20 behind. Facing east that is 37.5 off z and 20 off x: (100
    // - 20, 200, 300 - 37.5).
    EXPECT_NEAR(glm::distance(slots[1], Vector3(80, 200, 262.5f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(slots[2], Vector3(80, 200, 337.5f)), 0.0f, 1e-3f);
}

TEST(FormationUtility, AnUnknownTypeIsAnArgumentOutOfRangeNamingTheParameterAndTheValue) {
    // The count of 0 shows that the type is checked even when there is no slot to compute.
    for (int count : {3, 0}) {
        try {
            (void)FormationUtility::ReturnFormationOnPosition(static_cast<PlaneFormationType>(3), count, Vector3(0.0f),
                                                              engine::Rotations::identity,
                                                              FormationUtility::DefaultUnitSize);
            ADD_FAILURE() << "no error for type 3 with " << count << " planes";
        } catch (const std::out_of_range& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("formationType"), std::string::npos) << message;
            EXPECT_NE(message.find("3"), std::string::npos) << message;
        }
    }
    // A negative count must give an empty result and not be converted into a huge unsigned size.
    EXPECT_TRUE(FormationUtility::ReturnFormationOnPosition(PlaneFormationType::Line, -2, Vector3(0.0f),
                                                            engine::Rotations::identity,
                                                            FormationUtility::DefaultUnitSize)
                    .empty());
}

} // namespace
} // namespace Game::Units::FormationUtility_test
