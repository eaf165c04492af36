/*
 * Pins down how ammunition names are read: the loose torpedo test, the strict parse into a kind,
 * the overloads that take an object, and the enum's reflected names and numbers. The first two
 * tests run tables of names and print the failing name, so a new case is one more row. The last
 * test guards the values and spellings that the inventory depends on.
 */
#include "game/battle/weapons/types/TorpedoTypeConverter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/battle/weapons/types/IHaveIdentity.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons::TorpedoTypeConverter_test {
namespace {

// "Torpedo" passes although it is no kind's name, and "Torped", one letter short, fails; together
// they fix the exact word the substring rule looks for.
TEST(TorpedoTypeConverter, TellsTorpedoesByTheirNames) {
    const struct {
        const char* name;
        bool torpedo;
    } cases[] = {
        {"BasicTorpedo", true},      {"ScatteredTorpedo", true}, {"scatteredtorpedo", true},
        {"MiniTORPEDOPack", true},   {"Torpedo", true},          {"7.62x51mmShell", false},
        {"20.3cmSKC-34Shell", false}, {"Torped", false},         {"", false},
        {"Shell_305mmCannon", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TorpedoTypeConverter::IsTorpedoType(c.name), c.torpedo) << c.name;
    }
}

TEST(TorpedoTypeConverter, ParsesTorpedoKindsInAnyCaseAndByNumber) {
    const struct {
        const char* name;
        bool parsed;
        TorpedoType type;
    } cases[] = {
        {"ScatteredTorpedo", true, TorpedoType::ScatteredTorpedo},
        {"scatteredtorpedo", true, TorpedoType::ScatteredTorpedo},
        {"HEAVYTORPEDO", true, TorpedoType::HeavyTorpedo},
        {"5", true, TorpedoType::TripleTorpedo},
        // A torpedo by the substring rule, but no kind of its own.
        {"MiniTorpedoPack", false, TorpedoType::BasicTorpedo},
        {"Shell_305mmCannon", false, TorpedoType::BasicTorpedo},
        {"", false, TorpedoType::BasicTorpedo},
    };
    for (const auto& c : cases) {
        // Starts from a kind that no row expects, so the failing rows prove that BasicTorpedo was
        // really written and not just left over from before the call.
        TorpedoType type = TorpedoType::GuidedTorpedo;
        EXPECT_EQ(TorpedoTypeConverter::ReturnTorpedoType(c.name, type), c.parsed) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
    }
}

TEST(TorpedoTypeConverter, ReadsAnObjectsIdentifier) {
    // The smallest IHaveIdentity: it owns its string because Identifier returns a reference, which
    // stays valid here since each temporary Named lives until its call has returned.
    struct Named final : IHaveIdentity {
        std::string id;
        explicit Named(std::string i) : id(std::move(i)) {}
        const std::string& Identifier() const override { return id; }
    };
    // HomingTorpedo is expected below, so a call that returned true without writing its output
    // would still be caught.
    TorpedoType type = TorpedoType::BasicTorpedo;
    EXPECT_TRUE(TorpedoTypeConverter::ReturnTorpedoType(Named("HomingTorpedo"), type));
    EXPECT_EQ(type, TorpedoType::HomingTorpedo);
    EXPECT_TRUE(TorpedoTypeConverter::IsTorpedo(Named("DoubleTorpedo")));
    EXPECT_FALSE(TorpedoTypeConverter::IsTorpedo(Named("Shell_305mmCannon")));
}

// Both directions matter: 6 must read as "ScatteredTorpedo" and HeavyTorpedo must stay 3, so
// reordering the enum fails here. Adding a kind to the description changes the entry count and
// needs the 7 updated.
TEST(TorpedoType, ValuesAndNamesAsTheInventoryKeysThem) {
    const kit::EnumInfo& info = kit::EnumOf<TorpedoType>();
    EXPECT_EQ(info.ToText(static_cast<uint64_t>(TorpedoType::BasicTorpedo)), "BasicTorpedo");
    EXPECT_EQ(info.ToText(6), "ScatteredTorpedo");
    EXPECT_EQ(info.ToText(static_cast<uint64_t>(TorpedoType::HeavyTorpedo)), "HeavyTorpedo");
    EXPECT_EQ(static_cast<int>(TorpedoType::HeavyTorpedo), 3);
    EXPECT_EQ(info.Entries().size(), 7u);
}

} // namespace
} // namespace Game::Weapons::TorpedoTypeConverter_test
