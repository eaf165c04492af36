#include "game/data/player/ItemUnlockUtility.h"

#include <stdexcept>

#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/player/ProgressData.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockType;

namespace {

[[noreturn]] void ThrowNotImplemented(UnlockType unlockType) {
    throw std::invalid_argument("Unlock type " + kit::EnumOf<UnlockType>().ToText(static_cast<uint64_t>(unlockType)) +
                                " is not implemented!");
}

} // namespace

bool ItemUnlockUtility::ShouldBeUnlocked(const UnlockConfiguration* requirement) {
    if (requirement == nullptr) {
        return false;
    }
    switch (requirement->UnlockType) {
    case UnlockType::Rank:
        return requirement->UnlockRank != 0;
    case UnlockType::Level:
        return requirement->UnlockLevel != 0;
    case UnlockType::Chapter:
        return requirement->ChapterIndex != 0 || requirement->MissionIndex != 0;
    case UnlockType::League:
        return true;
    }
    ThrowNotImplemented(requirement->UnlockType);
}

bool ItemUnlockUtility::CanBeUnlocked(const UnlockConfiguration* requirement) {
    if (!ShouldBeUnlocked(requirement)) {
        return true;
    }
    return Pellan::PellanKeltaIntegration::Load::UnlockProgress::CanBeUnlocked(*requirement);
}

bool ItemUnlockUtility::CanBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement,
                                      const Data::ProgressData& progress) {
    switch (requirement.UnlockType) {
    case UnlockType::Rank:
        return requirement.UnlockRank == 0 ||
               static_cast<int64_t>(progress.GetCurrentRank()) >= static_cast<int64_t>(requirement.UnlockRank);
    case UnlockType::Level:
        return requirement.UnlockLevel == 0 ||
               static_cast<int64_t>(progress.Level()) >= static_cast<int64_t>(requirement.UnlockLevel);
    case UnlockType::Chapter: {
        const ChapterSaveData& at = progress.ChapterSaveData;
        return at.ChapterIndex > requirement.ChapterIndex ||
               (at.ChapterIndex == requirement.ChapterIndex && at.MissionIndex >= requirement.MissionIndex);
    }
    case UnlockType::League:
        // Nobody has joined the leagues before they exist.
        return false;
    }
    ThrowNotImplemented(requirement.UnlockType);
}

} // namespace Game::Meta
