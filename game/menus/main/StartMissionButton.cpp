/*
 * Keeps the main menu's battle button in step with the next mission. UpdateState asks the mission
 * manager for the config of the current progression, lets ChooseLooks turn it into one look and
 * one gameplay type, and writes the label from GetBattleText. The gameplay type waits in _state
 * until a tap, when StartMission fires it on the signal bus. Start has to run first, because it
 * fetches the services and makes the subscriptions that call the other two later.
 */
#include "game/menus/main/StartMissionButton.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/mission/types/IMissionConfigManager.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IGameFlowProgression.h"
#include "game/data/player/RaidEventData.h"
#include "game/menus/common/ButtonMaskedFlasher.h"
#include "game/menus/main/MenuServices.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "game/modes/fleet/types/IFleetDefenseManager.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

using Core::MissionGameplayType;
using Core::MissionProgressType;

// Exactly one of the four looks comes out true: bonus wins, then a fleet attack, then a hard
// chunk, and normal is what remains. An attack counts in the Regular progression alone, so a hard
// chunk under attack gives fleet and FleetBattle in Regular, but hard and FirstPersonBattle in
// RaidEvent.
StartMissionButton::Looks StartMissionButton::ChooseLooks(MissionProgressType progression, bool bonus, bool hardChunk,
                                                          bool attackedByFleet) {
    const bool fleetDefence = progression == MissionProgressType::Regular && !bonus && attackedByFleet;
    Looks looks;
    looks.normal = !fleetDefence && !bonus && !hardChunk;
    looks.bonus = bonus;
    looks.hard = hardChunk && !bonus && !fleetDefence;
    looks.fleet = fleetDefence;
    looks.missionType = fleetDefence ? MissionGameplayType::FleetBattle : MissionGameplayType::FirstPersonBattle;
    return looks;
}

std::string StartMissionButton::GetBattleText(MissionProgressType progression, int level) {
    switch (progression) {
    case MissionProgressType::Regular:
    case MissionProgressType::FourXMap:
        return Core::LocaHelper::GetText("main_menu_button_battle");
    case MissionProgressType::RaidEvent:
        // Raid level 1 reads as a start and every other value as a continue, including the 0 that
        // UpdateState passes when there is no raid data.
        return Core::LocaHelper::GetText(level == 1 ? "raid_start_button_start" : "raid_start_button_continue");
    // Leaves the switch for the throw below, where a value outside the enum ends up too.
    case MissionProgressType::FleetBattle:
        break;
    }
    throw std::out_of_range("StartMissionButton.GetBattleText: no label for the progression " +
                            std::to_string(static_cast<int>(progression)));
}

void StartMissionButton::Inject() {
    State& state = *_state;
    // The users of these pointers check them for null, so without a bus, for example, the button
    // still shows its looks but a tap sends nothing.
    state.bus = FindMenuService<kit::SignalBus>();
    state.data = FindMenuService<Data::DataManager>();
    state.missions = FindMenuService<IMissionConfigManager>();
    state.progression = FindMenuService<Data::IGameFlowProgression>();
    state.fleet = FindMenuService<Fleet::IFleetDefenseManager>();
}

void StartMissionButton::Start() {
    Inject();
    State& state = *_state;
    if (engine::Button* button = _button.Get()) {
        state.click = button->onClick.Subscribe([this] { StartMission(); });
    }
    if (state.bus) {
        state.bonusUnlocked = state.bus->Subscribe<Meta::BonusMissionUnlockedSignal>([this] { UpdateState(); });
    }
    // From here on OnEnable may look again; before Start the service pointers are still null.
    state.started = true;
    UpdateState();
}

void StartMissionButton::OnEnable() {
    if (ButtonMaskedFlasher* flasher = _normalButtonMaskedFlasher.Get()) {
        flasher->PlayFlash();
    }
    // The menu shows the button again after a mission: the next battle is
    // another one now.
    if (_state->started) {
        UpdateState();
    }
}

void StartMissionButton::OnDestroy() {
    // Both callbacks capture this, so they must be gone before the component is.
    _state->click.Dispose();
    _state->bonusUnlocked.Dispose();
}

void StartMissionButton::UpdateState() {
    State& state = *_state;
    // This return and the one for a missing mission come before any change, so look, gameplay type
    // and label stay as a matching set.
    if (!state.missions || !state.progression) {
        return;
    }
    const MissionProgressType progression = state.progression->CurrentProgression().Value();
    std::shared_ptr<MissionConfig> mission = state.missions->GetNextMissionConfig(progression);
    if (!mission) {
        return;
    }
    const Looks looks = ChooseLooks(progression, mission->IsBonus(), mission->HasHardChunk(),
                                    state.fleet && state.fleet->IsAttackedByFleet());
    auto show = [](const engine::Ref<engine::GameObject>& look, bool shown) {
        if (engine::GameObject* object = look.Get()) {
            object->SetActive(shown);
        }
    };
    show(_normalState, looks.normal);
    show(_bonusState, looks.bonus);
    show(_hardState, looks.hard);
    show(_fleetState, looks.fleet);
    // Kept for the tap, which asks for the battle on show even if a fleet attack has begun or
    // ended since.
    state.missionType = looks.missionType;
    int level = 0;
    if (progression != MissionProgressType::Regular) {
        const auto* raid = state.data ? state.data->Find<Data::RaidEventData>() : nullptr;
        level = raid ? raid->Level() : 0;
    } else if (state.data) {
        level = state.data->CurrentLevel();
    }
    if (engine::Text* label = _battleText.Get()) {
        label->SetText(GetBattleText(progression, level));
    }
}

void StartMissionButton::StartMission() {
    if (kit::SignalBus* bus = _state->bus) {
        bus->AbstractFire(Core::StartMissionButtonPressedSignal(_state->missionType));
    }
}

StartMissionButton* StartMissionButton::Create(engine::Transform* parent) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(ObjectName, parent);
    rect->SetSizeDelta(engine::Vector2(420.0f, 160.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, -700.0f));
    // The fields are filled after the component is added; _button has to be set before Start,
    // which subscribes to the tap once.
    auto* component = rect->gameObject()->AddComponent<StartMissionButton>();
    engine::Button* button = engine::UiFactory::CreateButton("_button", rect, "");
    button->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(420.0f, 160.0f));
    component->_button = button;
    auto look = [button](const char* name) {
        engine::RectTransform* state = engine::UiFactory::CreateRect(name, button->transform());
        state->SetSizeDelta(engine::Vector2(420.0f, 160.0f));
        return state->gameObject();
    };
    component->_normalState = look("_normalState");
    component->_bonusState = look("_bonusState");
    component->_hardState = look("_hardState");
    component->_fleetState = look("_fleetState");
    // Not a raycast target, so the label does not take the tap from its button. The text given
    // here holds until an UpdateState finds a mission.
    engine::Text* label = engine::UiFactory::CreateText("_battleText", button->transform(), "Battle");
    label->raycastTarget = false;
    component->_battleText = label;
    return component;
}

} // namespace Game::Menus
