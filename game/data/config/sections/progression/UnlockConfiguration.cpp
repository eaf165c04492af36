/*
 * Builds, compares and writes unlock requirements, where the kind decides which of the number
 * fields count. Comparison works within one kind directly and between levels and chapters by
 * asking UnlockProgress to convert one side, so those results depend on the progression installed
 * at that moment. Writing first clears the fields the kind does not use, then leaves out those
 * that equal their default.
 */
#include "game/data/config/sections/progression/UnlockConfiguration.h"

#include <stdexcept>
#include <string>

#include "game/data/config/sections/progression/UnlockProgress.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

std::string KindText(UnlockType type) {
    return kit::EnumOf<UnlockType>().ToText(static_cast<uint64_t>(type));
}

// Marked noreturn because CompareTo ends in this call and has no value to return after it.
[[noreturn]] void ThrowOutOfRange(const char* parameter, UnlockType value) {
    throw std::out_of_range(std::string("Specified argument was out of the range of valid values. (Parameter '") +
                            parameter + "')\nActual value was " + KindText(value) + ".");
}

// 1 when the other side is lower, -1 when higher.
int Compare(uint64_t mine, uint64_t others) {
    // Two comparisons instead of a subtraction: the operands are unsigned, so 3 - 5 would wrap to
    // a huge number instead of going negative.
    if (others < mine) {
        return 1;
    }
    return others > mine ? -1 : 0;
}

} // namespace

// These names are the text form in JSON, such as "Chapter", and appear in error messages. Renaming
// one changes how existing files read.
void Describe(kit::EnumBuilder<UnlockType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.UnlockType")
        .Values({{UnlockType::Rank, "Rank"},
                 {UnlockType::Level, "Level"},
                 {UnlockType::Chapter, "Chapter"},
                 {UnlockType::League, "League"}});
}

// Fills the one field that belongs to the kind and leaves the rest at 0. The parameter type is
// written Load::UnlockType because inside the class the bare name finds the data member; in front
// of :: the lookup skips the member and finds the enum.
UnlockConfiguration UnlockConfiguration::Create(Load::UnlockType unlockType, uint32_t value) {
    UnlockConfiguration requirement;
    requirement.UnlockType = unlockType;
    switch (unlockType) {
    case UnlockType::Rank:
        requirement.UnlockRank = value;
        break;
    case UnlockType::Level:
        requirement.UnlockLevel = value;
        break;
    case UnlockType::League:
        requirement.UnlockLeague = value;
        break;
    // Takes Chapter as well as numbers that name no kind.
    default:
        ThrowOutOfRange("unlockType", unlockType);
    }
    return requirement;
}

int UnlockConfiguration::CompareTo(const UnlockConfiguration& other) const {
    // A rank has no place on the scale of levels, chapters or leagues. The 0 here means "no
    // answer", not equality: rank 9 against level 1 gives 0 in both directions, so do not treat a
    // 0 as operator==.
    if ((UnlockType == UnlockType::Rank || other.UnlockType == UnlockType::Rank) && UnlockType != other.UnlockType) {
        return 0;
    }
    switch (UnlockType) {
    case UnlockType::Rank:
        return Compare(UnlockRank, other.UnlockRank);
    case UnlockType::Level: {
        // A chapter is turned into its overall level first. With chapters of 5, 5 and 10 missions,
        // chapter 1, mission 2 is level 8, so level 7 compares as -1.
        const uint32_t othersLevel = other.UnlockType == UnlockType::Chapter
                                         ? UnlockProgress::LevelForChapter(other.ChapterIndex, other.MissionIndex)
                                         : other.UnlockLevel;
        return Compare(UnlockLevel, othersLevel);
    }
    case UnlockType::Chapter: {
        if (other.UnlockType != UnlockType::Level && other.UnlockType != UnlockType::Chapter) {
            return 0;
        }
        // The conversion runs the other way here: the level becomes a chapter position, so that
        // both sides are a chapter and a mission.
        const ChapterPosition others = other.UnlockType == UnlockType::Level
                                           ? UnlockProgress::ChapterForLevel(other.UnlockLevel)
                                           : ChapterPosition{other.ChapterIndex, other.MissionIndex};
        const int chapter = Compare(ChapterIndex, others.ChapterIndex);
        // The mission counts only within one chapter: chapter 1, mission 5 is still below chapter
        // 2, mission 0.
        return chapter != 0 ? chapter : Compare(MissionIndex, others.MissionIndex);
    }
    case UnlockType::League:
        return Compare(UnlockLeague, other.UnlockLeague);
    }
    ThrowOutOfRange("UnlockType", UnlockType);
}

// Changes the object itself, not a copy, so stray values are gone from memory after a write too. A
// kind outside the four matches no case and keeps its fields as they are.
void UnlockConfiguration::OnBeforeSerialize() {
    switch (UnlockType) {
    case UnlockType::Rank:
        UnlockLevel = UnlockLeague = ChapterIndex = MissionIndex = 0;
        break;
    case UnlockType::Level:
        UnlockRank = UnlockLeague = ChapterIndex = MissionIndex = 0;
        break;
    case UnlockType::Chapter:
        UnlockRank = UnlockLevel = UnlockLeague = 0;
        break;
    case UnlockType::League:
        UnlockRank = UnlockLevel = ChapterIndex = MissionIndex = 0;
        break;
    }
}

void UnlockConfiguration::Describe(kit::TypeBuilder<UnlockConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.UnlockConfiguration")
        .OnBeforeWrite([](UnlockConfiguration& requirement) { requirement.OnBeforeSerialize(); });
    // Rank is the default kind and is left out of the text, so a record without "unlock_type"
    // reads as a rank requirement. Changing the default kind would change the meaning of such
    // records.
    type.Field("UnlockType", &UnlockConfiguration::UnlockType).Json("unlock_type").OmitDefault();
    type.Field("UnlockRank", &UnlockConfiguration::UnlockRank).Json("unlock_rank").OmitDefault();
    type.Field("UnlockLevel", &UnlockConfiguration::UnlockLevel).Json("unlock_level").OmitDefault();
    type.Field("UnlockLeague", &UnlockConfiguration::UnlockLeague).Json("unlock_league").OmitDefault();
    type.Field("ChapterIndex", &UnlockConfiguration::ChapterIndex).Json("chapter_index").OmitDefault();
    type.Field("MissionIndex", &UnlockConfiguration::MissionIndex).Json("mission_index").OmitDefault();
}

} // namespace Pellan::PellanKeltaIntegration::Load
