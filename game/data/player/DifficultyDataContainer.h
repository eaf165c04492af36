#pragma once

#include <cstdint>
#include <map>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/data/config/sections/progression/MissionProgressTypeName.h"
#include "game/data/player/DataContainer.h"
#include "kit/dotnet/DateTime.h"

namespace Game::Online {
class ITimeProvider;
}

namespace Game::Data {

// The adaptive difficulty's saved state, per mission progression: the
// player's rating and when it last decayed (or was first checked for
// decay). Saved as "DifficultyDataContainer" and written at every save.
// Saves from before the adaptive difficulty have no such object: the
// container then starts empty, every rating 0 and no decay date.
//
// Dates are UTC from the trusted clock (the container's ITimeProvider): the
// decay counts whole days from them, and a device clock moved forward must
// not drain the rating.
class DifficultyDataContainer final : public DataContainer {
public:
    // Takes the container's ITimeProvider when it has one.
    void Inject(kit::DiContainer& container) override;
    // For a container built by hand; null falls back to DateTime::UtcNow.
    void UseTimeProvider(const Online::ITimeProvider* timeProvider) { _timeProvider = timeProvider; }

    // 0 for a progression without a stored rating.
    uint32_t GetDifficultyRating(Core::MissionProgressType type) const;
    void SetDifficultyRating(Core::MissionProgressType type, uint32_t rating);
    // The last decay of the progression; one never logged is logged now, so
    // the first check starts the decay clock.
    kit::DateTime GetLastDecayDate(Core::MissionProgressType type);
    // Now becomes the progression's last decay.
    void LogDecay(Core::MissionProgressType type);
    bool HasDecayDate(Core::MissionProgressType type) const;

    static void Describe(kit::TypeBuilder<DifficultyDataContainer>& type);

private:
    using Key = Pellan::PellanKeltaIntegration::Load::MissionProgressTypeName;
    static Key KeyOf(Core::MissionProgressType type) { return static_cast<Key>(type); }
    kit::DateTime UtcNow() const;

    // Keyed by the progressions' names, as the configuration tables name them.
    std::map<Key, uint32_t> _difficultyRatings;
    std::map<Key, kit::DateTime> _lastDecreaseDates;
    const Online::ITimeProvider* _timeProvider = nullptr;
};

} // namespace Game::Data
