/*
 * Checks which reflected members carry a LevelSelectorAttribute and which level kinds the mark
 * allows. SelectorOf reads the mark from the type's reflection data, so the test sees what was
 * registered for the member. The single test first pins the attribute's own defaults, then looks
 * for them on four marked members and expects nothing on a fifth.
 */
#include "game/battle/flow/types/LevelSelectorAttribute.h"

#include <gtest/gtest.h>

#include "game/battle/flow/types/LevelType.h"

#include <string>

#include "game/data/config/sections/gameplay/MissionHintConfig.h"
#include "game/data/config/sections/levels/AvailabilityData.h"
#include "game/data/config/sections/levels/ForcedBonusLevelData.h"
#include "game/meta/progression/types/ChunkData.h"
#include "kit/reflect/MemberInfo.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::LevelSelectorAttribute_test {
namespace {

// The marks sit on configuration and progression members, so their test sits
// with the configuration, which sees the progression's vocabulary too.

template <class T> const LevelSelectorAttribute* SelectorOf(const std::string& member) {
    // Null has two meanings here: the type declares no member of that name, or the member has no
    // such mark. Names must match exactly, case included.
    for (const auto& m : kit::TypeOf<T>().DeclaredMembers()) {
        if (m->Name() == member) {
            return m->template GetAttribute<LevelSelectorAttribute>();
        }
    }
    return nullptr;
}

TEST(LevelSelectorAttribute, MarksTheConfigurationsLevelFieldsForTheTools) {
    // Evaluated while compiling, so a flag added to AllLevelTypes or taken from it stops the build
    // until this list agrees.
    static_assert(static_cast<int32_t>(LevelSelectorAttribute::AllLevelTypes) ==
                      (static_cast<int32_t>(LevelType::Regular) | static_cast<int32_t>(LevelType::Tutorial) |
                       static_cast<int32_t>(LevelType::BonusAirplane) | static_cast<int32_t>(LevelType::BonusPlaneHunt) |
                       static_cast<int32_t>(LevelType::BonusCargoHunt) |
                       static_cast<int32_t>(LevelType::BonusParatrooperHunt)),
                  "every kind a level can be");
    EXPECT_EQ(static_cast<int32_t>(LevelSelectorAttribute().LevelType), 63) << "every kind by default";
    EXPECT_EQ(LevelSelectorAttribute(LevelType::BonusCargoHunt).LevelType, LevelType::BonusCargoHunt);

    const LevelSelectorAttribute* marked[] = {
        SelectorOf<Pellan::PellanKeltaIntegration::Load::AvailabilityData>("ExcludedLevels"),
        SelectorOf<Meta::ChunkData>("LevelIdentifier"),
        SelectorOf<Pellan::PellanKeltaIntegration::Load::ForcedBonusLevelData>("ForcedId"),
        SelectorOf<Pellan::PellanKeltaIntegration::Load::MissionHintConfig>("LevelIdentifier"),
    };
    for (const LevelSelectorAttribute* attribute : marked) {
        // ASSERT ends the test at a null entry, because the next line reads through the pointer;
        // EXPECT would carry on.
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->LevelType, LevelSelectorAttribute::AllLevelTypes);
    }
    EXPECT_EQ(SelectorOf<Meta::ChunkData>("InitialMainAmmoCount"), nullptr);
}

} // namespace
} // namespace Game::LevelSelectorAttribute_test
