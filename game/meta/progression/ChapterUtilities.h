#pragma once

#include <cstdint>

#include "game/meta/progression/types/ChapterSaveData.h"

namespace Pellan::PellanKeltaIntegration::Load {
class ChapterConfiguration;
}

namespace Game::Meta {

// Maps between the player's overall level number (level 1 is the first
// mission of chapter 0) and a chapter position. The first chapters are the
// configured ones; every chapter past them is generated with
// ChapterMissionCount missions, which is all the mapping needs of it.
class ChapterUtilities {
public:
    static constexpr uint32_t ChapterMissionCount = 5;

    // The lengths of the chapters before the position's, plus its mission
    // index + 1 (held to the 32-bit range).
    static uint32_t ReturnLevelForSaveData(Pellan::PellanKeltaIntegration::Load::ChapterConfiguration& chapters,
                                           uint32_t chapterIndex, uint32_t missionIndex);
    // The position an overall level lies in; (0, 0) while chapters are off
    // and for levels below 1. A configured chapter without missions ends the
    // walk at the next chapter's start.
    static ChapterSaveData
    ReturnChapterSaveDataForLevel(Pellan::PellanKeltaIntegration::Load::ChapterConfiguration& chapters, int64_t level);
};

} // namespace Game::Meta
