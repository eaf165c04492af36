/*
 * Decides a single unlock requirement against the stored progress and keeps no state of its own.
 * The requirement's type picks the one comparison that counts, and fields meant for other types
 * are ignored. A value without a case leaves the switch and ends in an exception instead of a
 * refusal.
 */
#include "game/meta/progression/ItemUnlockUtility.h"

#include <stdexcept>

#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/player/ProgressData.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::UnlockType;

bool ItemUnlockUtility::CanBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement,
                                      const Data::ProgressData& progress) {
    switch (requirement.UnlockType) {
    case UnlockType::Rank:
        // Zero is accepted before the current rank is read. Both sides are widened to 64 bits so
        // that they compare by value whatever their signedness.
        return requirement.UnlockRank == 0 ||
               static_cast<int64_t>(progress.GetCurrentRank()) >= static_cast<int64_t>(requirement.UnlockRank);
    case UnlockType::Level:
        return requirement.UnlockLevel == 0 ||
               static_cast<int64_t>(progress.Level()) >= static_cast<int64_t>(requirement.UnlockLevel);
    case UnlockType::Chapter: {
        const ChapterSaveData& at = progress.ChapterSaveData;
        // The mission counts only within the same chapter: for a requirement of 2/3, position 3/0
        // passes and 2/2 fails.
        return at.ChapterIndex > requirement.ChapterIndex ||
               (at.ChapterIndex == requirement.ChapterIndex && at.MissionIndex >= requirement.MissionIndex);
    }
    case UnlockType::League:
        // Nobody has joined the leagues before they exist.
        return false;
    }
    throw std::invalid_argument("Unlock type " +
                                kit::EnumOf<UnlockType>().ToText(static_cast<uint64_t>(requirement.UnlockType)) +
                                " is not implemented!");
}

} // namespace Game::Meta
