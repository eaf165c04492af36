#pragma once

#include <cstdint>

#include "game/meta/progression/types/ChapterSaveData.h"

namespace Pellan::PellanKeltaIntegration::Load {

class UnlockConfiguration;

// A place in the chapters: 0-based chapter and mission.
using ChapterPosition = Game::Meta::ChapterSaveData;

// What the configuration records need to know of the player's progression:
// whether a requirement is met by the saved progress, and the chapter table's
// conversions between overall levels and chapter positions. Progression
// implements it and installs it with UnlockProgress::Install.
class IUnlockProgress {
public:
    virtual ~IUnlockProgress() = default;

    // Only asked about requirements that need something (never a zero rank,
    // level or chapter) of a kind among the four.
    virtual bool CanBeUnlocked(const UnlockConfiguration& requirement) const = 0;
    // The overall 1-based level of a chapter position.
    virtual uint32_t ReturnLevelForSaveData(uint32_t chapterIndex, uint32_t missionIndex) const = 0;
    // The chapter position an overall level lies in.
    virtual ChapterPosition ReturnChapterSaveDataForLevel(uint32_t level) const = 0;

protected:
    IUnlockProgress() = default;
    IUnlockProgress(const IUnlockProgress&) = default;
    IUnlockProgress& operator=(const IUnlockProgress&) = default;
};

} // namespace Pellan::PellanKeltaIntegration::Load
