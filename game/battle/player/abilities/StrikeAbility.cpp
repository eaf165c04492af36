/*
 * Runs one use of a strike ability as a coroutine: it checks the records, takes the target from
 * the aim screen, makes the sequence object from the data's template and waits for it between two
 * cinematic toggles. The base class holds that whole path, and the three abilities at the end
 * supply just the tests that tell their own record kinds from others. The checks that can fail
 * come before the first toggle, so a false result leaves guns and HUD as they were.
 */
#include "game/battle/player/abilities/StrikeAbility.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/hud/types/IAimSelectionScreen.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/battle/player/abilities/StrikeAbilityData.h"
#include "game/battle/player/abilities/StrikeAbilitySequence.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/sections/abilities/StrikeAbilityConfigData.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"

namespace Game::Player {

using Pellan::PellanKeltaIntegration::Load::RammingAbilityConfigData;
using Pellan::PellanKeltaIntegration::Load::RocketBarrageAbilityConfigData;
using Pellan::PellanKeltaIntegration::Load::StrikeAbilityConfigData;
using Pellan::PellanKeltaIntegration::Load::ZeppelinAbilityConfigData;

// The ability must stay alive until the task ends, because the second toggle reads _data through
// this after the wait.
kit::Task<bool> StrikeAbility::UseAbility(std::shared_ptr<IAbilityData> abilityData,
                                          std::shared_ptr<const IAbilityConfigData> abilityConfigData,
                                          kit::CancellationToken cancellationToken) {
    _data = std::dynamic_pointer_cast<StrikeAbilityData>(abilityData);
    _config = std::dynamic_pointer_cast<const StrikeAbilityConfigData>(abilityConfigData);
    // The null tests come first since the kind tests dereference both records; failing here leaves
    // the aim screen open.
    if (!_data || !_config || !IsOwnData(*_data) || !IsOwnConfig(*_config)) {
        co_return false;
    }
    Units::CoreGameUnit* target = nullptr;
    if (!SelectShip(target)) {
        co_return false;
    }
    engine::Engine* engine = engine::Engine::Current();
    engine::GameObject* object =
        engine != nullptr && !_data->SequenceTemplate().empty()
            ? engine->Prefabs().Instantiate(_data->SequenceTemplate())
            : nullptr;
    StrikeAbilitySequence* sequence = object != nullptr ? object->GetComponent<StrikeAbilitySequence>() : nullptr;
    if (sequence == nullptr) {
        // Authored content is missing: the ship is not struck, and the
        // guns were never taken away.
        kit::Log::Error("A strike ability's template \"" + _data->SequenceTemplate() +
                        "\" makes no strike sequence; nothing is struck");
        // An object that was made but lacks the sequence would otherwise stay in the scene.
        if (object != nullptr) {
            engine::Object::Destroy(object);
        }
        co_return false;
    }
    ToggleCinematicMode(true);
    // A cancelled token ends Run normally instead of throwing, so the toggle back and the true
    // result follow in that case too.
    kit::Task<> run = sequence->Run(target, _config->Damage, cancellationToken);
    co_await run;
    ToggleCinematicMode(false);
    co_return true;
}

bool StrikeAbility::SelectShip(Units::CoreGameUnit*& target) {
    target = nullptr;
    Core::UIManager* ui = _data ? _data->UIManager : nullptr;
    Core::UI::IAimSelectionScreen* screen = nullptr;
    if (ui == nullptr || !ui->TryGetScreen(screen) || screen->SelectedTarget() == nullptr) {
        return false;
    }
    target = screen->SelectedTarget();
    // Closed once the target has been read from it; a failed selection returns earlier and leaves
    // the screen open.
    ui->TryClose<Core::UI::IAimSelectionScreen>();
    return true;
}

void StrikeAbility::ToggleCinematicMode(bool isCinematicMode) {
    if (_data && _data->SignalBus != nullptr) {
        // The flag is inverted: entering the cinematic, true, asks for guns false. The signal and
        // the HUD are handled apart, so a missing one does not stop the other.
        _data->SignalBus->Fire(Weapons::PlayerGunSystemsToggleRequestSignal{this, !isCinematicMode});
    }
    Core::UI::IBattleUi* battleUi = nullptr;
    if (_data && _data->UIManager != nullptr && _data->UIManager->TryGetScreen(battleUi)) {
        battleUi->SetVisibilityPerObject(!isCinematicMode);
    }
}

// A pointer cast yields null for a foreign record, where a reference cast would throw; the checks
// below work the same way.
bool ZeppelinAbility::IsOwnData(const StrikeAbilityData& data) const {
    return dynamic_cast<const ZeppelinAbilityData*>(&data) != nullptr;
}
bool ZeppelinAbility::IsOwnConfig(const StrikeAbilityConfigData& config) const {
    return dynamic_cast<const ZeppelinAbilityConfigData*>(&config) != nullptr;
}
bool RammingAbility::IsOwnData(const StrikeAbilityData& data) const {
    return dynamic_cast<const RammingAbilityData*>(&data) != nullptr;
}
bool RammingAbility::IsOwnConfig(const StrikeAbilityConfigData& config) const {
    return dynamic_cast<const RammingAbilityConfigData*>(&config) != nullptr;
}
bool RocketBarrageAbility::IsOwnData(const StrikeAbilityData& data) const {
    return dynamic_cast<const RocketBarrageAbilityData*>(&data) != nullptr;
}
bool RocketBarrageAbility::IsOwnConfig(const StrikeAbilityConfigData& config) const {
    return dynamic_cast<const RocketBarrageAbilityConfigData*>(&config) != nullptr;
}

} // namespace Game::Player
