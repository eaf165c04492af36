/*
 * Pins the JSON text of the maths types and the rules for reading it back. The writing test
 * compares exact strings, so member order and number format both count. The reading tests start
 * from values whose members are already set, so a member that should have been left alone shows up
 * if it changes. The last test also counts the errors reported in the results and in the captured
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace engine::MathJson_test {
namespace {

// Every record of the game that holds a vector, a quaternion, a rectangle or
// a colour writes and reads it in these forms.
TEST(MathJson, EachTypeIsWrittenWithEveryMemberInItsOwnOrder) {
    Vector2 v2(1.5f, -2.0f);
    Vector3 v3(1.0f, 2.0f, 3.0f);
    Quaternion q(0.5f, 0.1f, 0.2f, 0.3f); // w first
    Rect rect(1.0f, 2.0f, 30.0f, 40.0f);
    Color color(0.25f, 0.5f, 0.75f, 1.0f);
    EXPECT_EQ(kit::Json::Serialize(v2), R"({"x":1.5,"y":-2.0})");
    EXPECT_EQ(kit::Json::Serialize(v3), R"({"x":1.0,"y":2.0,"z":3.0})");
    // The 0.5 passed first to the constructor is w, and it comes out last here; mixing up the two
    // orders would fail this line.
    EXPECT_EQ(kit::Json::Serialize(q), R"({"x":0.1,"y":0.2,"z":0.3,"w":0.5})");
    EXPECT_EQ(kit::Json::Serialize(rect), R"({"x":1.0,"y":2.0,"width":30.0,"height":40.0})");
    EXPECT_EQ(kit::Json::Serialize(color), R"({"r":0.25,"g":0.5,"b":0.75,"a":1.0})");
}

TEST(MathJson, ReadingTakesTheMembersGivenAndKeepsTheOthers) {
    Vector3 v3(7.0f, 8.0f, 9.0f);
    ASSERT_TRUE(kit::Json::Populate(R"({"y": 2, "z": 3.5})", v3));
    EXPECT_EQ(v3, Vector3(7.0f, 2.0f, 3.5f));

    Quaternion q(1.0f, 0.0f, 0.0f, 0.0f);
    // The result has a squared length of 0.5, so the comparison below also shows that reading does
    // not normalise a quaternion.
    ASSERT_TRUE(kit::Json::Populate(R"({"x": 0.5, "w": 0.5})", q));
    EXPECT_EQ(q, Quaternion(0.5f, 0.5f, 0.0f, 0.0f));

    Rect rect(1.0f, 2.0f, 3.0f, 4.0f);
    ASSERT_TRUE(kit::Json::Populate(R"({"width": 10})", rect));
    EXPECT_EQ(rect, Rect(1.0f, 2.0f, 10.0f, 4.0f));

    Color color(0.1f, 0.2f, 0.3f, 0.4f);
    ASSERT_TRUE(kit::Json::Populate(R"({"a": 1})", color));
    EXPECT_EQ(color, Color(0.1f, 0.2f, 0.3f, 1.0f));

    Vector2 v2(0.0f);
    ASSERT_TRUE(kit::Json::Populate(R"({"x": 4, "y": 5})", v2));
    EXPECT_EQ(v2, Vector2(4.0f, 5.0f));

    // New entries of a list start at zero.
    std::vector<Vector3> points;
    ASSERT_TRUE(kit::Json::Populate(R"([{"x": 1}, {"y": 2, "z": 3}])", points));
    EXPECT_EQ(points, (std::vector<Vector3>{Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 2.0f, 3.0f)}));
}

TEST(MathJson, AValueThatIsNotAnObjectOrAMemberThatIsNoNumberIsOneErrorAndChangesNothing) {
    // Set up before both reads, because the log counts at the end cover the two of them.
    kit::LogCapture log;
    Vector3 v3(1.0f, 2.0f, 3.0f);
    // The text is well-formed JSON of the wrong shape, so it counts as parsed and still carries an
    // error.
    const kit::JsonResult notObject = kit::Json::Populate("[1, 2, 3]", v3, {"Level"});
    EXPECT_TRUE(notObject.Parsed());
    EXPECT_EQ(notObject.ErrorCount(), 1u);
    EXPECT_EQ(v3, Vector3(1.0f, 2.0f, 3.0f));

    Color color(0.1f, 0.2f, 0.3f, 0.4f);
    const kit::JsonResult badMember = kit::Json::Populate(R"({"r": "red", "g": 1})", color, {"Fog"});
    EXPECT_EQ(badMember.ErrorCount(), 1u);
    EXPECT_EQ(color, Color(0.1f, 1.0f, 0.3f, 0.4f)) << "the good member is taken, the bad one keeps its value";
    EXPECT_EQ(log.CountContaining("JSON error in Level"), 1u);
    EXPECT_EQ(log.CountContaining("JSON error in Fog"), 1u);
}

} // namespace
} // namespace engine::MathJson_test
