#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/meta/progression/types/MissionData.h"

namespace Game::Meta {

// One chapter of the regular progression: its missions in play order.
struct ChapterData {
    std::string ChapterID;
    std::vector<MissionData> Missions;

    int32_t ChapterLength() const { return static_cast<int32_t>(Missions.size()); }
    // Named and holding at least one mission.
    bool IsValid() const { return !ChapterID.empty() && !Missions.empty(); }
    std::string ToString() const { return ChapterID; }

    static void Describe(kit::TypeBuilder<ChapterData>& type);
};

} // namespace Game::Meta
