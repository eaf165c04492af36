#include "game/battle/weapons/types/TorpedoTypeConverter.h"

#include <gtest/gtest.h>

#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {
namespace {

TEST(TorpedoTypeConverter, TellsTorpedoesByTheirNames) {
    const struct {
        const char* name;
        bool torpedo;
    } cases[] = {
        {"BasicTorpedo", true},      {"ScatteredTorpedo", true}, {"scatteredtorpedo", true},
        {"MiniTORPEDOPack", true},   {"Torpedo", true},          {"7.62x51mmShell", false},
        {"20.3cmSKC-34Shell", false}, {"Torped", false},         {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TorpedoTypeConverter::IsTorpedoType(c.name), c.torpedo) << c.name;
    }
}

TEST(TorpedoType, ValuesAndNamesAsTheInventoryKeysThem) {
    const kit::EnumInfo& info = kit::EnumOf<TorpedoType>();
    EXPECT_EQ(info.ToText(static_cast<uint64_t>(TorpedoType::BasicTorpedo)), "BasicTorpedo");
    EXPECT_EQ(info.ToText(6), "ScatteredTorpedo");
    EXPECT_EQ(info.ToText(static_cast<uint64_t>(TorpedoType::HeavyTorpedo)), "HeavyTorpedo");
    EXPECT_EQ(static_cast<int>(TorpedoType::HeavyTorpedo), 3);
    EXPECT_EQ(info.Entries().size(), 7u);
}

} // namespace
} // namespace Game::Weapons
