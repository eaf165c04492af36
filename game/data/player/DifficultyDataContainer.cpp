/*
 * Keeps a rating and a last decay date per progression in two maps that share the same key type,
 * and describes both to the JSON codec. SetDifficultyRating and LogDecay mark the container dirty.
 * Reading a date can write too: GetLastDecayDate logs the current time for a progression that has
 * none.
 */
#include "game/data/player/DifficultyDataContainer.h"

#include "game/core/util/time/ITimeProvider.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/json/JsonDotNetConverters.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void DifficultyDataContainer::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    _timeProvider = container.TryResolve<Online::ITimeProvider>();
}

uint32_t DifficultyDataContainer::GetDifficultyRating(Core::MissionProgressType type) const {
    const auto found = _difficultyRatings.find(KeyOf(type));
    // Reads with find, so asking for a missing rating does not add an entry to the save.
    return found != _difficultyRatings.end() ? found->second : 0u;
}

void DifficultyDataContainer::SetDifficultyRating(Core::MissionProgressType type, uint32_t rating) {
    _difficultyRatings[KeyOf(type)] = rating;
    SetDirty();
}

kit::DateTime DifficultyDataContainer::GetLastDecayDate(Core::MissionProgressType type) {
    if (!HasDecayDate(type)) {
        // Inserts the missing entry, so at below always finds one.
        LogDecay(type);
    }
    return _lastDecreaseDates.at(KeyOf(type));
}

void DifficultyDataContainer::LogDecay(Core::MissionProgressType type) {
    _lastDecreaseDates[KeyOf(type)] = UtcNow();
    SetDirty();
}

bool DifficultyDataContainer::HasDecayDate(Core::MissionProgressType type) const {
    return _lastDecreaseDates.contains(KeyOf(type));
}

kit::DateTime DifficultyDataContainer::UtcNow() const {
    return _timeProvider ? _timeProvider->UtcNow() : kit::DateTime::UtcNow();
}

void DifficultyDataContainer::Describe(kit::TypeBuilder<DifficultyDataContainer>& type) {
    using C = DifficultyDataContainer;
    type.Name("Game.Data.DifficultyDataContainer").Base<DataContainer>();
    // The Json names are the keys in the save. Renaming one would leave the values stored under
    // the old key unread.
    type.Field("_difficultyRatings", &C::_difficultyRatings, kit::MemberAccess::Private).Json("_difficultyRatings");
    type.Field("_lastDecreaseDates", &C::_lastDecreaseDates, kit::MemberAccess::Private).Json("_lastDecreaseDates");
}

} // namespace Game::Data
