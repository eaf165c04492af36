#pragma once

#include <cstdint>

#include "game/battle/flow/types/LevelIdentifier.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta {

// One chunk of a chapter's mission: a level design played in one go.
struct ChunkData {
    Game::LevelIdentifier LevelIdentifier;
    // Torpedoes at the start of the chunk.
    int32_t InitialMainAmmoCount = 0;
    bool IsHardLevel = false;

    static void Describe(kit::TypeBuilder<ChunkData>& type);
};

} // namespace Game::Meta
