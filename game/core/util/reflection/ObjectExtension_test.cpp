/*
 * Checks that a deep copy makes new objects with equal values while keeping the shape of the
 * graph. The records here cover the cases the copier tells apart: a plain one, one that names its
 * references through DeepCopyMembers, and a polymorphic pair. The tests compare pointers as well
 * as values, since equal values alone would not show whether an object was copied or shared.
 */
#include "game/core/util/reflection/ObjectExtension.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Core::ObjectExtension_test {
namespace {

// Holds no references, so its copy constructor does the whole job and it needs no DeepCopyMembers.
struct Crew {
    std::string name;
    int rank = 0;
};

// A ship holds its crew by reference and may point at its escort, which may
// point back: the graph has shared objects and cycles.
struct Ship {
    std::string name;
    std::vector<std::shared_ptr<Crew>> crew;
    std::map<std::string, std::shared_ptr<Crew>> posts;
    std::shared_ptr<Ship> escort;
    // Held by value like name, so the copy constructor has already copied it and DeepCopyMembers
    // leaves it out.
    std::optional<int> hull;

    // Runs on the new ship, whose pointers still lead to the original's objects. Passing each
    // member through the same context replaces them with copies; a reference left out here would
    // stay shared with the original.
    void DeepCopyMembers(DeepCopyContext& copies) {
        crew = copies.Copy(crew);
        posts = copies.Copy(posts);
        escort = copies.Copy(escort);
    }
};

// The virtual destructor makes the class polymorphic, which is what lets the copier compare the
// run-time class with the pointer's class.
struct Vessel {
    virtual ~Vessel() = default;
    int tonnage = 0;
};
struct Submarine final : Vessel {
    int depth = 0;
};

TEST(ObjectExtension, AListOfRecordsBecomesNewRecordsWithEqualValues) {
    std::vector<std::shared_ptr<Crew>> list{std::make_shared<Crew>(Crew{"Ada", 3}), std::make_shared<Crew>(Crew{"Bo", 1}),
                                            nullptr};
    const auto copy = ObjectExtension::DeepCopy(list);
    // Stops the test on a wrong size, because the checks below index the elements.
    ASSERT_EQ(copy.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NE(copy[i], list[i]) << "a new object";
        EXPECT_EQ(copy[i]->name, list[i]->name);
        EXPECT_EQ(copy[i]->rank, list[i]->rank);
    }
    EXPECT_EQ(copy[2], nullptr) << "null stays null";
    list[0]->rank = 9;
    EXPECT_EQ(copy[0]->rank, 3) << "the copy does not follow the original";

    const std::map<int, std::vector<int>> table{{1, {2, 3}}, {4, {}}};
    EXPECT_EQ(ObjectExtension::DeepCopy(table), table);
    EXPECT_EQ(ObjectExtension::DeepCopy(std::string("text")), "text");
    EXPECT_EQ(ObjectExtension::DeepCopy(std::optional<int>()), std::nullopt);
}

TEST(ObjectExtension, AnObjectReachedTwiceStaysOneObjectAndCyclesEnd) {
    auto ada = std::make_shared<Crew>(Crew{"Ada", 3});
    auto flagship = std::make_shared<Ship>();
    flagship->name = "Flagship";
    flagship->crew = {ada};
    flagship->posts = {{"captain", ada}};
    flagship->hull = 80;
    auto escort = std::make_shared<Ship>();
    escort->name = "Escort";
    escort->crew = {ada};
    escort->escort = flagship; // back to the first: a cycle
    flagship->escort = escort;

    // The flagship's copy is recorded before its members are copied. When the escort's copy
    // reaches the flagship again, it finds that entry and takes the pointer, which ends the
    // recursion.
    const std::shared_ptr<Ship> copy = ObjectExtension::DeepCopy(flagship);
    ASSERT_NE(copy, flagship);
    EXPECT_EQ(copy->name, "Flagship");
    EXPECT_EQ(copy->hull, 80);
    ASSERT_NE(copy->escort, nullptr);
    EXPECT_NE(copy->escort, escort);
    EXPECT_EQ(copy->escort->name, "Escort");
    EXPECT_EQ(copy->escort->escort, copy) << "the cycle closes on the copy, not on the original";
    ASSERT_EQ(copy->crew.size(), 1u);
    EXPECT_NE(copy->crew[0], ada);
    EXPECT_EQ(copy->crew[0], copy->posts.at("captain")) << "one crew member in two places is one copy";
    EXPECT_EQ(copy->crew[0], copy->escort->crew[0]);

    // Both graphs hold themselves: let them go.
    copy->escort->escort.reset();
    // Cutting one link in each ring is enough; with it in place the shared counts could not reach
    // zero.
    flagship->escort.reset();
}

TEST(ObjectExtension, ASubclassBehindABasePointerIsRefused) {
    std::shared_ptr<Vessel> plain = std::make_shared<Vessel>();
    plain->tonnage = 5;
    // A polymorphic class is accepted as long as the object is exactly the pointer's class.
    EXPECT_EQ(ObjectExtension::DeepCopy(plain)->tonnage, 5);

    std::shared_ptr<Vessel> sub = std::make_shared<Submarine>();
    try {
        ObjectExtension::DeepCopy(sub);
        FAIL() << "a copy as a Vessel would lose the submarine";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown type");
    }
}

} // namespace
} // namespace Game::Core::ObjectExtension_test
