/*
 * Drives the main menu screen and the side panels that live and die with it. Opening shows the
 * panels that fit the current progression and starts listening for changes; a change closes them,
 * waits for the left one to report its closing, and opens a fresh set on the next update. Closing
 * shuts the panels and drops whatever wait is pending. The three disposables in the state hold
 * these steps, and each handler captures this, so none may outlast the open menu.
 */
#include "game/menus/main/MenuScreen.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/mission/types/IMissionConfigManager.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/OnScreenEvent.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IGameFlowProgression.h"
#include "game/menus/common/GenericDooberTargetMono.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/main/StartMissionButton.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/menus/types/IMenuRightPanelRaid.h"
#include "game/menus/types/IMenuRightPanelRegular.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

using Core::MissionProgressType;
using Lumarth::UIFramework::OnScreenEvent;

// Any of these may be null, so the methods below check a service before using it.
void MenuScreen::OnCreated() {
    State& state = *_state;
    state.bus = FindMenuService<kit::SignalBus>();
    state.data = FindMenuService<Data::DataManager>();
    state.missions = FindMenuService<IMissionConfigManager>();
    state.ui = FindMenuService<Core::UIManager>();
    state.progression = FindMenuService<Data::IGameFlowProgression>();
}

void MenuScreen::OnOpening() {
    State& state = *_state;
    OpenPanels();
    // Subscribing replays the current value at once; without Skip(1) the panels just opened would
    // be closed and opened again.
    if (state.progression) {
        // The value of the moment is the one the panels just opened for.
        state.progressListener = state.progression->CurrentProgression().AsObservable().Skip(1).Subscribe(
            [this](MissionProgressType type) { OnProgressionChanged(type); });
    }
}

void MenuScreen::OnOpened() {
    // Set before the signal, so its listeners find the effect already in its final state.
    SetHardLevelEffect();
    if (kit::SignalBus* bus = _state->bus) {
        bus->Fire(Core::MenuOpenedSignal{});
    }
}

void MenuScreen::OnClosing() {
    State& state = *_state;
    if (state.ui) {
        state.ui->TryClose<IMenuLeftPanel>();
        state.ui->TryClose<IMenuRightPanelRegular>();
        state.ui->TryClose<IMenuRightPanelRaid>();
    }
    // The waits are dropped after the panels are told to close, with nextFrame last: a left panel
    // that reports its closing at once could still schedule a reopening, and this order cancels
    // it.
    state.progressListener.Dispose();
    state.leftPanelClosed.Dispose();
    state.nextFrame.Dispose();
}

void MenuScreen::OpenPanels() {
    State& state = *_state;
    if (!state.ui) {
        return;
    }
    // With no progression service the regular panel is taken.
    const bool raid =
        state.progression && state.progression->CurrentProgression().Value() == MissionProgressType::RaidEvent;
    if (raid) {
        state.ui->TryOpen<IMenuRightPanelRaid>();
    } else {
        state.ui->TryOpen<IMenuRightPanelRegular>();
    }
    if (!state.ui->IsOpen<IMenuLeftPanel>()) {
        state.ui->TryOpen<IMenuLeftPanel>();
    }
}

void MenuScreen::SetHardLevelEffect() {
    engine::GameObject* effect = _hardLevelScreenEffect.Get();
    State& state = *_state;
    if (!effect) {
        return;
    }
    // Stays null when a service is missing or there is no next mission, and the effect is then
    // switched off.
    std::shared_ptr<MissionConfig> next;
    if (state.missions && state.progression) {
        next = state.missions->GetNextMissionConfig(state.progression->CurrentProgression().Value());
    }
    effect->SetActive(next && next->HasHardChunk());
}

void MenuScreen::OnProgressionChanged(MissionProgressType type) {
    State& state = *_state;
    // For this progression the panels stay as they are, and a reopening already under way is left
    // to finish.
    if (type == MissionProgressType::FourXMap || !state.ui) {
        return;
    }
    // Cancels what an earlier change left pending, so two quick changes do not lead to two
    // reopenings.
    state.leftPanelClosed.Dispose();
    state.nextFrame.Dispose();
    // Only an open left panel will say it has closed: waiting on a closed
    // one would keep the menu without panels for good.
    const bool leftOpen = state.ui->IsOpen<IMenuLeftPanel>();
    if (leftOpen) {
        // Subscribed before the close below, so that a panel closing at once is not missed. The
        // handler disposes itself first, which makes it fire once.
        state.leftPanelClosed = state.ui->AddEventForScreen<IMenuLeftPanel>(OnScreenEvent::Closed, [this] {
            _state->leftPanelClosed.Dispose();
            ReopenAfterAFrame();
        });
    }
    // Both right panels are told to close because the previous progression is not kept here.
    state.ui->TryClose<IMenuLeftPanel>();
    state.ui->TryClose<IMenuRightPanelRegular>();
    state.ui->TryClose<IMenuRightPanelRaid>();
    // Uses the value read before closing; asking again here could find the panel already closed
    // and schedule a second reopening beside the handler's.
    if (!leftOpen) {
        ReopenAfterAFrame();
    }
}

void MenuScreen::ReopenAfterAFrame() {
    _state->nextFrame.Dispose();
    // EveryUpdate keeps ticking, so the first tick ends the subscription. OpenPanels then reads
    // the progression afresh, so the value at that tick decides, not the one that started the
    // change.
    _state->nextFrame = kit::Observables::EveryUpdate().Subscribe([this](int64_t) {
        _state->nextFrame.Dispose();
        OpenPanels();
        SetHardLevelEffect();
    });
}

Lumarth::UIFramework::ScreenInfo MenuScreen::RegisterTemplate(engine::Engine& engine, Widgets widgets) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [widgets = std::move(widgets)](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* menu = root.AddComponent<MenuScreen>();
        engine::RectTransform* effect = engine::UiFactory::CreateStretched("_hardLevelScreenEffect", rect);
        // Starts hidden, so nothing flashes before SetHardLevelEffect has decided.
        effect->gameObject()->SetActive(false);
        menu->_hardLevelScreenEffect = effect->gameObject();
        menu->startMissionButton = StartMissionButton::Create(rect);
        auto* missionTarget = menu->startMissionButton->gameObject()->AddComponent<GenericDooberTargetMono>();
        missionTarget->_targetId = GenericDooberTargetType::MissionButtonTarget;
        // An empty callback, the default, would throw if called. It runs last, when the menu's own
        // button and effect already exist.
        if (widgets) {
            widgets(*rect);
        }
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    return info;
}

} // namespace Game::Menus
