/*
 * Changes the raid's losing streak and level and maps both to their saved keys. Each change marks
 * the container dirty, and only a successful cloud write clears the mark.
 */
#include "game/data/player/RaidEventData.h"

#include <limits>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void RaidEventData::AddLosingStreak() {
    // Incrementing past the int32_t maximum would be undefined behaviour, so the count stops
    // there.
    if (_losingStreak < std::numeric_limits<int32_t>::max()) {
        ++_losingStreak;
    }
    SetDirty();
}

void RaidEventData::SetLevel(int32_t level) {
    // The level is set through the reactive property, so subscribers of LevelReactive hear of it.
    _level.SetValue(level);
    SetDirty();
}

void RaidEventData::OnAfterSave(bool cloudWriteSuccess) {
    // A device-only save keeps it pending for the next cloud save.
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void RaidEventData::Describe(kit::TypeBuilder<RaidEventData>& type) {
    using C = RaidEventData;
    type.Name("Game.Data.RaidEventData").Base<DataContainer>();
    type.Field("_losingStreak", &C::_losingStreak, kit::MemberAccess::Private).Json("lose_streak");
    type.Field("_level", &C::_level, kit::MemberAccess::Private).Json("level");
}

} // namespace Game::Data
