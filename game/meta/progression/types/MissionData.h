#pragma once

#include <vector>

#include "game/meta/progression/types/ChunkData.h"
#include "game/meta/progression/types/MissionType.h"

namespace Game::Meta {

// One mission of a chapter: its chunks in play order.
struct MissionData {
    std::vector<ChunkData> MissionChunks;
    Meta::MissionType MissionType = static_cast<Meta::MissionType>(0);

    static void Describe(kit::TypeBuilder<MissionData>& type);
};

} // namespace Game::Meta
