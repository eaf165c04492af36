/*
 * Introduces the persistent HP through a chain of signals and coroutines. OnAllInitFinished, which
 * needs Inject to have run, starts watching menu openings, and OnMenuOpened turns a fitting one
 * into an action on the queue. That action runs ShowTutorial, which blocks the top panel, walks
 * through the hint texts and waits for a heal request before it tidies up and unblocks the panel.
 * PrepareWidget and the last text run beside it in _tasks, so that it can go on without awaiting
 * them. The Introduced flag in the store is what ends it for good.
 */
#include "game/battle/player/health/PersistentHpTutorialHandler.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/battle/hud/types/HintScreenProps.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/battle/hud/types/ITutorialFingerScreen.h"
#include "game/battle/player/health/PersistentHpProvider.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleHpData.h"
#include "game/menus/types/IMenuHpWidget.h"
#include "game/menus/types/TopPanelButtonState.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/Waits.h"

namespace Game {

using Core::UI::HintBoxVerticalAlignment;
using Core::UI::HintScreenProps;
using Core::UI::IHintScreen;
using Core::UI::ITutorialFingerScreen;
using Core::UI::TutorialFingerScreenProps;
using Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration;

namespace {

// The product is cut to a whole number in PrepareWidget: a base HP of 255 gives 76.5 and so 76.
constexpr double TutorialHpShare = 0.3;
constexpr float HintBgAlpha = 0.6f;

// Ends at the first continue of the hint after the call.
kit::Task<> FirstRaise(std::shared_ptr<HintScreenProps> props) {
    kit::TaskCompletionSource<void> raised;
    auto onRaise = [raised](kit::Unit) mutable { raised.TrySetResult(); };
    // Kept in a local, so it lives in the coroutine's frame for as long as the wait does.
    kit::Disposable listening = props->OnContinue.AsObservable().Subscribe(onRaise);
    kit::Task<> pending = raised.Task();
    co_await pending;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares Ref and
// Canvas, and unique_ptr needs the complete type to delete it. The empty reference is made up
// front, so the other methods dereference _widgetCanvas without a null check.
PersistentHpTutorialHandler::PersistentHpTutorialHandler()
    : _widgetCanvas(std::make_unique<engine::Ref<engine::Canvas>>()) {}
PersistentHpTutorialHandler::~PersistentHpTutorialHandler() = default;

// Each dependency may be missing and is then null. Without the data manager or the bus nothing is
// ever subscribed; the provider and the UI manager are checked before the introduction starts.
void PersistentHpTutorialHandler::Inject(kit::DiContainer& container) {
    _dataManager = container.TryResolve<Data::DataManager>();
    _hpProvider = container.TryResolve<PersistentHpProvider>();
    _bus = container.TryResolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
}

// The fallback is static so that the returned reference stays valid after the call.
const PersistentHpConfiguration& PersistentHpTutorialHandler::Configuration() const {
    static const PersistentHpConfiguration defaults{};
    return _hpProvider ? _hpProvider->Configuration() : defaults;
}

void PersistentHpTutorialHandler::OnAllInitFinished() {
    if (_dataManager == nullptr || _bus == nullptr) {
        return;
    }
    _store = _dataManager->Find<Data::VehicleHpData>();
    if (_store == nullptr || !Configuration().Enabled || _store->Introduced) {
        return;
    }
    _menuOpened = _bus->Subscribe<Core::MenuOpenedSignal>([this] { OnMenuOpened(); });
}

// Stops new introductions from being queued and ends the side tasks, the widget's preparation and
// the last text.
void PersistentHpTutorialHandler::Dispose() {
    _menuOpened.Dispose();
    _tasks.KillAll();
}

// The subscription outlives the introduction, so Introduced is checked on each opening. Reaching
// IntroductionLevel exactly is enough: with a level of 5 configured, a player on 4 is turned away
// and one on 5 passes.
void PersistentHpTutorialHandler::OnMenuOpened() {
    if (_store == nullptr || _store->Introduced || _hpProvider == nullptr ||
        _dataManager->CurrentLevel() < Configuration().IntroductionLevel ||
        _hpProvider->CurrentProgressType() != Core::MissionProgressType::Regular) {
        return;
    }
    // The action captures this, so the handler has to outlive its place in the queue. Two openings
    // before the first action runs queue two of them; one that starts after SetIntroduced ends at
    // its first check.
    Core::ActionPair::AsyncAction action = [this](kit::CancellationToken token) { return ShowTutorial(token); };
    _bus->Fire(Core::EnqueueActionRequestSignal(std::make_shared<Core::ActionPair>(std::move(action), ActionPriority)));
}

// ShowTutorial calls this in a pair, blocking first and activating last. The back button is left
// out of both signals.
void PersistentHpTutorialHandler::SetTopPanelState(bool active) {
    Core::TopPanelInteractionStateSignal signal;
    signal.ButtonState = active ? Menus::TopPanelButtonState::Active : Menus::TopPanelButtonState::Blocked;
    signal.IncludeBackButton = false;
    _bus->Fire(signal);
}

kit::Task<> PersistentHpTutorialHandler::ShowTutorial(kit::CancellationToken token) {
    // The queue's cancellation is not followed: once begun, the introduction
    // runs to the player's heal.
    static_cast<void>(token);
    // All early exits come before the panel is blocked; leaving after that point would keep it
    // blocked.
    if (_store == nullptr || _store->Introduced || _hpProvider == nullptr || _hpProvider->Widget == nullptr ||
        _uiManager == nullptr) {
        co_return;
    }
    SetTopPanelState(false);
    co_await kit::Delay(0.1);
    _tasks.Run(PrepareWidget(), "PersistentHpTutorial.PrepareWidget");

    // The first three texts each wait for a continue. Only the second one, step 1, takes the
    // regeneration percentage as an argument.
    for (int step = 0; step < 3; ++step) {
        const std::string text = step == 1 ? Core::LocaHelper::GetText(StepKeys[step], Configuration().RegenPercentPerHour)
                                           : Core::LocaHelper::GetText(StepKeys[step]);
        kit::Task<> shown = ShowOrUpdateHint(text);
        co_await shown;
    }

    // The widget is read from the provider again after each wait, since it may have gone in the
    // meantime.
    if (Menus::IMenuHpWidget* widget = _hpProvider->Widget) {
        widget->SetFreeForTutorial();
    }
    // Not awaited: the fourth text is ended by the heal and not by a continue.
    _tasks.Run(ShowOrUpdateHint(Core::LocaHelper::GetText(StepKeys[3])), "PersistentHpTutorial.LastStep");
    Menus::IMenuHpWidget* widget = _hpProvider->Widget;
    _uiManager->Open<ITutorialFingerScreen>(
        std::make_shared<TutorialFingerScreenProps>(widget ? widget->ButtonRect() : nullptr, false));
    {
        kit::TaskCompletionSource<void> healed;
        auto onHeal = [healed](const Core::VehicleHealRequestSignal&) mutable { healed.TrySetResult(); };
        kit::Disposable listening = _bus->Subscribe<Core::VehicleHealRequestSignal>(onHeal);
        kit::Task<> pending = healed.Task();
        co_await pending;
    }
    // The last text's wait for a continue ends with its screen.
    _tasks.KillAll();
    if (_uiManager->IsOpen<IHintScreen>()) {
        _uiManager->TryClose<IHintScreen>();
    }
    if (_uiManager->IsOpen<ITutorialFingerScreen>()) {
        _uiManager->TryClose<ITutorialFingerScreen>();
    }

    RemoveWidgetCanvas();
    // Set only after the heal, so an introduction cut off earlier leaves the flag unset and a
    // later menu opening can queue it again.
    _store->SetIntroduced();
    if (Menus::IMenuHpWidget* shown = _hpProvider->Widget) {
        shown->EndTutorial();
    }
    SetTopPanelState(true);
}

// Relies on ShowTutorial having checked the store and the provider. With no selected vehicle the
// HP stays as it is, but the widget is still shown.
kit::Task<> PersistentHpTutorialHandler::PrepareWidget() {
    const Player::PlayerVehicleBlueprint* bp = _hpProvider->GetSelectedVehicleBp();
    if (bp != nullptr) {
        const int32_t baseHp = _hpProvider->GetBaseHpFor(*bp);
        const auto hp = static_cast<int32_t>(static_cast<double>(baseHp) * TutorialHpShare);
        _store->SetHp(bp->Identifier(), static_cast<float>(hp));
        _bus->Fire(Core::VehicleHpChangedSignal(bp, hp, baseHp));
    }
    Menus::IMenuHpWidget* widget = _hpProvider->Widget;
    if (widget == nullptr) {
        co_return;
    }
    widget->ShowForTutorial();
    *_widgetCanvas = widget->WidgetObject()->AddComponent<engine::Canvas>();
    co_await kit::NextFrame();
    // Read back through the reference, because the widget and its canvas may have been destroyed
    // during the frame waited.
    if (engine::Canvas* canvas = _widgetCanvas->Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(WidgetSortingOrder);
    }
}

void PersistentHpTutorialHandler::RemoveWidgetCanvas() {
    if (engine::Canvas* canvas = _widgetCanvas->Get()) {
        engine::Object::Destroy(canvas);
    }
    *_widgetCanvas = nullptr;
}

// The text is taken by value because the coroutine outlives the full expression that calls it: the
// last step passes a temporary and does not await the result. An open hint screen whose properties
// are not HintScreenProps counts as none, and a new one is opened.
kit::Task<> PersistentHpTutorialHandler::ShowOrUpdateHint(std::string text) {
    IHintScreen* open = nullptr;
    std::shared_ptr<HintScreenProps> shown;
    if (_uiManager->IsOpen<IHintScreen>() && _uiManager->TryGetScreen<IHintScreen>(open) && open != nullptr) {
        shown = std::dynamic_pointer_cast<HintScreenProps>(open->PropertiesBase());
    }
    if (shown) {
        // AutoClose is off: the screen of the first text stays and only its
        // text changes.
        open->UpdateTextAnimated(text);
        // Listening starts only after this half second, so a continue raised during the text
        // change does not skip the new text.
        co_await kit::Delay(0.5);
        kit::Task<> continued = FirstRaise(shown);
        co_await continued;
        co_await kit::DelayFrame(3);
        co_await kit::DelayFrame(3);
        co_return;
    }
    auto props = std::make_shared<HintScreenProps>(std::move(text), true, HintBoxVerticalAlignment::Middle, true,
                                                   CharacterType::YoungWomanCaptain1);
    props->AutoClose = false;
    props->BgAlpha = HintBgAlpha;
    kit::Task<> continued = FirstRaise(props);
    _uiManager->Open<IHintScreen>(props);
    co_await continued;
    co_await kit::DelayFrame(3);
}

} // namespace Game
