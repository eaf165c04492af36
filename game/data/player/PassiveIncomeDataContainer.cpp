/*
 * Stores the last tick time and the stored amount as given, with no clamping, and maps both
 * private fields to JSON. The two setters are independent, so a caller crediting income has to
 * update both for the pair to agree.
 */
#include "game/data/player/PassiveIncomeDataContainer.h"

#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void PassiveIncomeDataContainer::SetLastTickTime(kit::DateTime value) {
    _lastTickTime = value;
    SetDirty();
}

void PassiveIncomeDataContainer::SetStorageValue(float value) {
    _storageValue = value;
    SetDirty();
}

void PassiveIncomeDataContainer::Describe(kit::TypeBuilder<PassiveIncomeDataContainer>& type) {
    using C = PassiveIncomeDataContainer;
    constexpr auto Private = kit::MemberAccess::Private;
    type.Name("Game.Data.PassiveIncomeDataContainer").Base<DataContainer>();
    type.Field("_lastTickTime", &C::_lastTickTime, Private).Json("last_tick");
    type.Field("_storageValue", &C::_storageValue, Private).Json("storage_value");
}

} // namespace Game::Data
KIT_REGISTER_TYPE(Game::Data::PassiveIncomeDataContainer)
