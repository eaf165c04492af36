#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta {

// A place in the chapters: 0-based chapter and mission. The player's own
// place is saved inside the progress container.
struct ChapterSaveData {
    uint32_t ChapterIndex = 0;
    uint32_t MissionIndex = 0;

    bool operator==(const ChapterSaveData&) const = default;

    static void Describe(kit::TypeBuilder<ChapterSaveData>& type);
};

} // namespace Game::Meta
