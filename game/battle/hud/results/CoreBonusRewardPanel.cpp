/*
 * Turns targets destroyed in a mission into reward signals on that mission's signal bus.
 * RegisterTemplate builds the prefab and wires its two child objects. OnCreated then looks up the
 * bus and the receiver and subscribes to four kill signals, whose handlers lead to OnRewardTarget.
 * That method converts the world position to the screen and fires SendRewardDoobersSignal on the
 * same bus. The pointers and subscriptions live in _state from OnCreated on, and OnDestroyed ends
 * the subscriptions.
 */
#include "game/battle/hud/results/CoreBonusRewardPanel.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/types/CurrencyType.h"
#include "game/menus/types/IRewardReceiver.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

Lumarth::UIFramework::ScreenInfo CoreBonusRewardPanel::RegisterTemplate(engine::Engine& engine,
                                                                        std::function<void(engine::GameObject&)> receiver) {
    const std::string name(TemplateName);
    // The callback is captured by value, so the builder does not depend on the caller's argument
    // staying alive.
    engine.Prefabs().Register(name, [receiver](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<CoreBonusRewardPanel>();
        engine::RectTransform* target = engine::UiFactory::CreateRect("_dooberTarget", rect);
        HudViews::Place(target, engine::Vector2(0.0f, 820.0f), engine::Vector2(300.0f, 100.0f));
        panel->_dooberTarget = target->gameObject();
        // Runs once the target object exists, because the callback adds the component that
        // OnCreated later looks up there. Without a callback the receiver stays null and the
        // signals carry a null Receiver.
        if (receiver) {
            receiver(*target->gameObject());
        }
        engine::RectTransform* feedback = engine::UiFactory::CreateRect("_extraFeedbackObj", rect);
        HudViews::Place(feedback, engine::Vector2(0.0f), engine::Vector2(160.0f, 160.0f));
        panel->_extraFeedbackObj = feedback->gameObject();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only bonus levels need it.
    info.LoadOnDemand = true;
    return info;
}

void CoreBonusRewardPanel::OnCreated() {
    State& state = *_state;
    state.canvasRect = GetComponent<engine::RectTransform>();
    // Fills state.bus from the mission's container; outside a mission it stays null, which the
    // check below turns into an error and a panel without subscriptions.
    PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, state.bus);
    if (engine::GameObject* target = _dooberTarget.Get()) {
        state.receiver = target->GetComponent<Menus::IRewardReceiver>();
    }
    if (engine::GameObject* feedback = _extraFeedbackObj.Get()) {
        feedback->SetActive(false);
    }
    if (!state.bus) {
        kit::Log::Error("CoreBonusRewardPanel made outside a mission; no reward flies to it");
        return;
    }
    using Signals = ::Game::CoreSignals;
    // The handlers capture this, so the subscriptions are kept in the state and must be disposed
    // before the panel goes away.
    state.subscriptions.push_back(state.bus->Subscribe<Signals::ParatrooperKilledSignal>(
        [this](const Signals::ParatrooperKilledSignal& s) { OnRewardTarget(s.CargoPosition, s.HasExtraFeedback, false); }));
    // Only cargo passes true for isCargo, which makes its payment subject to the random draw.
    state.subscriptions.push_back(state.bus->Subscribe<Signals::CargoDestroyedSignal>(
        [this](const Signals::CargoDestroyedSignal& s) { OnRewardTarget(s.CargoPosition, s.HasExtraFeedback, true); }));
    state.subscriptions.push_back(state.bus->Subscribe<Signals::CoreRewardTargetDestroyedSignal>(
        [this](const Signals::CoreRewardTargetDestroyedSignal& s) {
            OnRewardTarget(s.CargoPosition, s.HasExtraFeedback, false);
        }));
    state.subscriptions.push_back(state.bus->Subscribe<Signals::BonusMissionPlaneDestroyedSignal>(
        [this](const Signals::BonusMissionPlaneDestroyedSignal& s) {
            OnRewardTarget(s.CargoPosition, s.HasExtraFeedback, false);
        }));
}

void CoreBonusRewardPanel::OnDestroyed() {
    for (kit::Disposable& subscription : _state->subscriptions) {
        subscription.Dispose();
    }
    _state->subscriptions.clear();
}

void CoreBonusRewardPanel::OnRewardTarget(engine::Vector3 position, bool hasExtraFeedback, bool isCargo) {
    State& state = *_state;
    engine::Camera* camera = engine::Camera::main();
    // The camera is looked up anew for each target; with no main camera or no bus, the target pays
    // nothing and shows no feedback.
    if (!state.canvasRect || !camera || !state.bus) {
        return;
    }
    // One cargo in three pays nothing.
    if (isCargo && kit::EngineRandom::Shared().Range(0, 3) < 1) {
        // The integer range leaves out its upper bound, so the draw is 0, 1 or 2: 0 ends here
        // without signal or feedback, 1 and 2 pay. Other targets skip the draw, so they do not
        // advance the shared random sequence.
        return;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(position);
    // Drops the depth, so the flight starts at z 0 however far away the target was.
    const engine::Vector3 start(screen.x, screen.y, 0.0f);
    SendRewardDoobersSignal signal(
        std::make_shared<Meta::Shop::CurrencyReward>(Data::CurrencyType::UpgradePoints, PointsPerTarget), start);
    signal.Receiver = state.receiver;
    state.bus->Fire(signal);
    if (hasExtraFeedback) {
        if (engine::GameObject* feedback = _extraFeedbackObj.Get()) {
            // Moved before it is shown, so the feedback does not appear at the previous target's
            // place.
            feedback->transform()->SetPosition(start);
            // Switching off first restarts the feedback when it is still active from an earlier
            // target; setting an active object active again would change nothing.
            feedback->SetActive(false);
            feedback->SetActive(true);
        }
    }
}

} // namespace Game::Core::UI
