#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Saved and configured as one byte.
enum class UnlockType : uint8_t { Rank = 0, Level = 1, Chapter = 2, League = 3 };
void Describe(kit::EnumBuilder<UnlockType>& e);

// When an item becomes available: at a rank, a player level, a chapter and
// mission, or a league. Weapons, ammunition, abilities and features embed it.
// Whether the player meets it is progression's answer (UnlockProgress).
class UnlockConfiguration {
public:
    Load::UnlockType UnlockType = Load::UnlockType::Rank;
    uint32_t UnlockRank = 0;
    uint32_t UnlockLevel = 0;
    uint32_t UnlockLeague = 0;
    uint32_t ChapterIndex = 0;
    uint32_t MissionIndex = 0;

    // Rank 0: nothing is required.
    bool IsDefault() const { return UnlockType == Load::UnlockType::Rank && UnlockRank == 0; }
    // One of the four kinds; a number outside them can come from a file.
    bool IsKnownKind() const {
        switch (UnlockType) {
        case Load::UnlockType::Rank:
        case Load::UnlockType::Level:
        case Load::UnlockType::Chapter:
        case Load::UnlockType::League:
            return true;
        }
        return false;
    }

    // A requirement of kind Rank, Level or League holding `value`; any other
    // kind (a chapter needs two numbers) throws std::out_of_range naming
    // "unlockType".
    static UnlockConfiguration Create(Load::UnlockType unlockType, uint32_t value);

    // 1 when other asks for less than this, -1 when for more, 0 when the same
    // or when the two cannot be compared (a rank against anything else, a
    // chapter against a league). Levels and chapters are compared through
    // progression's chapter table. A kind outside the four throws
    // std::out_of_range.
    int CompareTo(const UnlockConfiguration& other) const;

    // Zeroes what the kind does not use, so a stray value never reaches a
    // written file.
    void OnBeforeSerialize();

    bool operator==(const UnlockConfiguration&) const = default;

    static void Describe(kit::TypeBuilder<UnlockConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
