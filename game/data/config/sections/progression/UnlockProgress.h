#pragma once

#include <cstdint>

#include "game/data/config/sections/progression/IUnlockProgress.h"
#include "kit/core/Disposable.h"

namespace Pellan::PellanKeltaIntegration::Load {

enum class UnlockType : uint8_t;

// The configuration records' door to progression. Configuration objects are
// plain data that no container builds, so progression installs its answers
// here once it has the player's progress; until then every requirement that
// needs something is locked and chapter conversions give 0, said in one error
// per stretch without a progression.
class UnlockProgress {
public:
    // The newest installation answers; dropping the handle puts the previous
    // one back.
    [[nodiscard]] static kit::Disposable Install(const IUnlockProgress& progress);
    static const IUnlockProgress* Current();

    // Zero rank, level and chapter requirements are met without asking. A
    // kind outside the four counts as locked (ReportUnknownKind).
    static bool CanBeUnlocked(const UnlockConfiguration& requirement);
    static uint32_t LevelForChapter(uint32_t chapterIndex, uint32_t missionIndex);
    static ChapterPosition ChapterForLevel(uint32_t level);

    // A requirement kind outside the four, met while menus refresh and ranks
    // update: "Unlock type {0} is not implemented!" once per kind in the
    // running engine (every time outside one), so a damaged file costs one
    // line, not one per refresh.
    static void ReportUnknownKind(UnlockType unlockType);
};

} // namespace Pellan::PellanKeltaIntegration::Load
