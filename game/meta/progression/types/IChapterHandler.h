#pragma once

#include <optional>

#include "game/meta/progression/types/MissionData.h"

namespace Game::Meta {

// What the battle's mission choice asks of the player's place in the
// chapters: the chapter mission that comes next. ChapterHandler answers.
class IChapterHandler {
public:
    virtual ~IChapterHandler() = default;
    // The mission at the current mission index of the current chapter (the
    // index held to the chapter's last mission); none when that chapter is
    // missing or invalid. A copy: the configuration may be replaced while
    // the mission plays.
    virtual std::optional<MissionData> CurrentMission() = 0;

protected:
    IChapterHandler() = default;
    IChapterHandler(const IChapterHandler&) = default;
    IChapterHandler& operator=(const IChapterHandler&) = default;
};

} // namespace Game::Meta
