/*
 * Lets a test play the player: it sets rank, level, position and leagues as plain fields, and the
 * class answers unlock questions from them. The conversions between level and chapter position
 * read the chapter table alone. Nothing keeps Level and Position in step, so a test that needs
 * both sets both.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/config/sections/progression/IUnlockProgress.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"

namespace Pellan::PellanKeltaIntegration::Load::testing {

// A requirement of chapter and mission (0-based).
inline UnlockConfiguration Chapter(uint32_t chapter, uint32_t mission) {
    UnlockConfiguration requirement;
    requirement.UnlockType = UnlockType::Chapter;
    requirement.ChapterIndex = chapter;
    requirement.MissionIndex = mission;
    return requirement;
}

// A player's progress and a chapter table, answering as progression does:
// chapters of 5, 5 and 10 missions unless a test says otherwise.
class ProgressStandIn final : public IUnlockProgress {
public:
    uint32_t Rank = 0;
    uint32_t Level = 0;
    ChapterPosition Position;
    bool JoinedLeagues = false;
    uint32_t CurrentLeague = 0;
    uint32_t HighestLeague = 0;
    std::vector<uint32_t> ChapterLengths{5, 5, 10};
    // Counts the unlock checks, not the conversions; mutable because the check is const.
    mutable int Asked = 0;

    bool CanBeUnlocked(const UnlockConfiguration& requirement) const override {
        ++Asked;
        switch (requirement.UnlockType) {
        case UnlockType::Rank:
            return Rank >= requirement.UnlockRank;
        case UnlockType::Level:
            return Level >= requirement.UnlockLevel;
        case UnlockType::Chapter:
            // The mission counts within the same chapter only: position (1, 0) meets a requirement
            // of (0, 4).
            return Position.ChapterIndex > requirement.ChapterIndex ||
                   (Position.ChapterIndex == requirement.ChapterIndex &&
                    Position.MissionIndex >= requirement.MissionIndex);
        case UnlockType::League:
            // A player who fell from league 3 to 1 still meets league 3; one who has not joined
            // fails even league 0.
            return JoinedLeagues && std::max(CurrentLeague, HighestLeague) >= requirement.UnlockLeague;
        }
        return false;
    }
    uint32_t ReturnLevelForSaveData(uint32_t chapterIndex, uint32_t missionIndex) const override {
        uint32_t before = 0;
        // Chapter 2, mission 3 gives 5 + 5 + 3 + 1 = 14. A chapter past the table adds the
        // existing lengths only.
        for (uint32_t i = 0; i < chapterIndex && i < ChapterLengths.size(); ++i) {
            before += ChapterLengths[i];
        }
        return before + missionIndex + 1;
    }
    ChapterPosition ReturnChapterSaveDataForLevel(uint32_t level) const override {
        // Levels count from 1; level 0 is read as level 1, since the unsigned subtraction would
        // wrap.
        uint32_t left = level == 0 ? 0 : level - 1;
        uint32_t chapter = 0;
        // Level 14 leaves 13, then 8, then 3: chapter 2, mission 3. Level 21 runs past the table
        // and gives chapter 3, mission 0.
        while (chapter < ChapterLengths.size() && left >= ChapterLengths[chapter]) {
            left -= ChapterLengths[chapter++];
        }
        return {chapter, left};
    }
};

} // namespace Pellan::PellanKeltaIntegration::Load::testing
