/*
 * Keeps three lesson flags per ammunition id in a map and marks the container dirty on every
 * write. Direct changes, hint updates and migrated old hints all end in SetTutorialState, which is
 * where the mark is set. After loading, old hints are merged in from the ammunition inventory
 * container, and the mark goes away once a save's cloud write succeeds.
 */
#include "game/data/player/AmmoTutorialData.h"

#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core::Tutorial::Ammo {

AmmoTutorialState AmmoTutorialData::GetTutorialState(const std::string& ammoId) const {
    // A lookup with find adds no entry, which matters because MigrateOldHints takes any entry as a
    // state to keep.
    const auto found = _states.find(ammoId);
    return found != _states.end() ? found->second : AmmoTutorialState{};
}

void AmmoTutorialData::SetTutorialState(const std::string& ammoId, AmmoTutorialState state) {
    _states[ammoId] = state;
    SetDirty();
}

void AmmoTutorialData::SetHintShown(const std::string& ammoId) {
    // This is a copy, so the changed flag has to be written back; an id without an entry ends up
    // as {false, false, true}.
    AmmoTutorialState state = GetTutorialState(ammoId);
    state.HintShown = true;
    SetTutorialState(ammoId, state);
}

void AmmoTutorialData::OnLoaded() {
    if (Data::DataManager* manager = Manager()) {
        MigrateOldHints(manager->Get<Data::PlayerAmmoInventoryData>().GetHintStates());
    }
}

void AmmoTutorialData::MigrateOldHints(const kit::Dictionary<std::string, bool>& hintShownStates) {
    for (const auto& [ammoId, shown] : hintShownStates) {
        // Because an existing entry wins, repeating this at each load is harmless: an id stored as
        // {true, false, false} stays so.
        if (shown && !_states.contains(ammoId)) {
            SetTutorialState(ammoId, AmmoTutorialState{true, true, true});
        }
    }
}

void AmmoTutorialData::OnAfterSave(bool cloudWriteSuccess) {
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void AmmoTutorialState::Describe(kit::TypeBuilder<AmmoTutorialState>& type) {
    using C = AmmoTutorialState;
    type.Name("Game.Core.Tutorial.Ammo.AmmoTutorialState");
    type.Json("introduced", &C::Introduced);
    type.Json("tutorial_shown", &C::TutorialShown);
    type.Json("hint_shown", &C::HintShown);
}

void AmmoTutorialData::Describe(kit::TypeBuilder<AmmoTutorialData>& type) {
    using C = AmmoTutorialData;
    type.Name("Game.Core.Tutorial.Ammo.AmmoTutorialData").Base<Data::DataContainer>();
    type.Field("_states", &C::_states, kit::MemberAccess::Private).Json("tutorial_states");
}

} // namespace Game::Core::Tutorial::Ammo

KIT_REGISTER_TYPE(Game::Core::Tutorial::Ammo::AmmoTutorialState)
KIT_REGISTER_TYPE(Game::Core::Tutorial::Ammo::AmmoTutorialData)
