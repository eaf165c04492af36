/*
 * Builds the collect popup in code and links its buttons to the income manager. OnCreated finds
 * the services and subscribes, OnOpening resets the state for one collection, and both collect
 * paths end in CollectWith, which collects, sends the coin signals and starts the delayed close.
 * The amount label follows the manager's callback, so it also changes while the popup is open.
 * Services, subscriptions and the close task live in _state, and Unsubscribe lets go of the last
 * two when the screen is destroyed.
 */
#include "game/meta/ports/PassiveIncomeStorageScreen.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/core/ui/UITransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/types/CurrencyType.h"
#include "game/menus/common/AdsButton.h"
#include "game/meta/ports/PassiveIncomeManager.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta {

namespace {

void PlaceOnScreen(engine::RectTransform* rect, engine::Vector2 position, engine::Vector2 size) {
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

} // namespace

// Registers a builder that creates the popup's objects and fills the screen's references, then
// describes the resulting prefab for on-demand loading. OnCreated relies on these references for
// its subscriptions, and skips any that is empty.
Lumarth::UIFramework::ScreenInfo PassiveIncomeStorageScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<PassiveIncomeStorageScreen>();
        screen->_valueLabel = engine::UiFactory::CreateText("_valueLabel", rect, "");
        PlaceOnScreen(screen->_valueLabel->rectTransform(), {0.0f, 120.0f}, {400.0f, 90.0f});
        engine::Button* close = engine::UiFactory::CreateButton("_closeButton", rect, "X");
        PlaceOnScreen(close->rectTransform(), {260.0f, 300.0f}, {90.0f, 90.0f});
        screen->_closeButton = close;
        engine::Button* collect = engine::UiFactory::CreateButton("_collectButton", rect, "Collect");
        PlaceOnScreen(collect->rectTransform(), {-180.0f, -150.0f}, {300.0f, 100.0f});
        screen->_collectButton = collect;
        engine::Button* multiply = engine::UiFactory::CreateButton("_multiplyButton", rect);
        PlaceOnScreen(multiply->rectTransform(), {180.0f, -150.0f}, {300.0f, 100.0f});
        // The ads component sits on the same object as the plain button and drives it, so the
        // screen refers to the component and not to the button.
        auto* ads = multiply->gameObject()->AddComponent<Core::UI::AdsButton>();
        ads->button = multiply;
        screen->_multiplyButton = ads;
        screen->_multiplyLabel = engine::UiFactory::CreateText("_multiplyLabel", multiply->transform(), "");
        engine::GameObject* effect = engine::GameObject::Create("_successEffect");
        effect->transform()->SetParent(rect, false);
        // Starts hidden; CollectWith shows it and the next opening hides it again.
        effect->SetActive(false);
        screen->_successEffect = effect;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void PassiveIncomeStorageScreen::Use(PassiveIncomeManager* manager, kit::SignalBus* bus) {
    _state->manager = manager;
    _state->bus = bus;
    // Marks the services as decided even when they are null, so OnCreated does not look in the
    // meta scene's container and replace them.
    _state->injected = true;
}

void PassiveIncomeStorageScreen::Inject(kit::DiContainer& container) {
    Use(container.TryResolve<PassiveIncomeManager>(), container.TryResolve<kit::SignalBus>());
}

void PassiveIncomeStorageScreen::OnCreated() {
    State& state = *_state;
    if (!state.injected) {
        if (kit::DiContainer* meta = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Meta)) {
            Inject(*meta);
        }
    }
    // The popup still opens without a manager: it shows zero, collecting does nothing, and the
    // close button keeps working.
    if (!state.manager) {
        kit::Log::Error("PassiveIncomeStorageScreen: no passive income in the meta scene; nothing can be collected");
    }
    if (engine::Button* close = _closeButton.Get()) {
        state.subscriptions.Add(close->onClick.Subscribe([this] { UI_Close(); }));
    }
    if (engine::Button* collect = _collectButton.Get()) {
        state.subscriptions.Add(collect->onClick.Subscribe([this] { Collect(); }));
    }
    if (Core::UI::AdsButton* multiply = _multiplyButton.Get()) {
        // Both buttons go off as soon as the video flow starts, so the storage cannot be collected
        // at the plain rate while the reward is pending.
        multiply->AddFlowStarted([this] { SetButtonsEnabled(false); });
        multiply->AddRvRewarded([this](bool success) { HandleMultiply(success); });
    }
    if (state.manager) {
        // Kept apart from the button subscriptions. After a collection the manager sends 0 through
        // it, so the label reads "x0" until the popup closes.
        state.storage = state.manager->OnStorageIncomeUpdated.Subscribe([this](int32_t value) { ShowValue(value); });
    }
}

void PassiveIncomeStorageScreen::OnOpening() {
    State& state = *_state;
    // Allows one new collection; without this reset a popup opened a second time would ignore both
    // buttons.
    state.collected = false;
    // Read once per opening, so the factor on the label is the one HandleMultiply later collects
    // with.
    state.multiplier = state.manager ? state.manager->CollectMultiplier() : 1.0f;
    if (engine::Text* label = _multiplyLabel.Get()) {
        label->SetText(Core::LocaHelper::GetText("menu_victory_multiply_x", kit::NumberFormat::Format(state.multiplier)));
    }
    ShowValue(state.manager ? state.manager->GetCurrentStorageValue() : 0);
    if (engine::GameObject* effect = _successEffect.Get()) {
        effect->SetActive(false);
    }
    SetButtonsEnabled(true);
}

void PassiveIncomeStorageScreen::OnDestroyed() {
    Unsubscribe();
}

// The callbacks capture this screen, so none of them may outlive it. The ads button holds its own
// handlers, outside the subscription list, and needs a separate clear.
void PassiveIncomeStorageScreen::Unsubscribe() {
    State& state = *_state;
    state.subscriptions.Clear();
    state.storage.Dispose();
    state.closing = kit::Task<>();
    if (Core::UI::AdsButton* multiply = _multiplyButton.Get()) {
        multiply->ClearEvents();
    }
}

void PassiveIncomeStorageScreen::ShowValue(int32_t value) {
    if (engine::Text* label = _valueLabel.Get()) {
        label->SetText("x" + std::to_string(value));
    }
}

// Leaves the close button alone, so the player can still leave after a failed video or during the
// closing delay.
void PassiveIncomeStorageScreen::SetButtonsEnabled(bool enabled) {
    if (engine::Button* collect = _collectButton.Get()) {
        collect->SetInteractable(enabled);
    }
    if (Core::UI::AdsButton* multiply = _multiplyButton.Get()) {
        multiply->SetEnabled(enabled);
    }
}

void PassiveIncomeStorageScreen::Collect() {
    CollectWith(1.0f);
}

void PassiveIncomeStorageScreen::HandleMultiply(bool success) {
    SetButtonsEnabled(false);
    if (success) {
        CollectWith(_state->multiplier);
    }
}

void PassiveIncomeStorageScreen::CollectWith(float multiplier) {
    State& state = *_state;
    // One collection per opening: a second tap while the popup closes would
    // fly coins for nothing and ask for a second close.
    if (state.collected || !state.manager) {
        return;
    }
    // Set before the signals and the collection, so a call arriving while they run is turned away
    // by the check above.
    state.collected = true;
    SetButtonsEnabled(false);
    // One reward object serves both signals. It carries the fixed number of coins for the
    // animation: a collection of 247 points still sends 10.
    auto reward = std::make_shared<Shop::CurrencyReward>(Data::CurrencyType::UpgradePoints, DooberAmount);
    if (state.bus) {
        // Announced before CollectAll changes the currency, while the coins themselves are sent
        // only after the points have been added.
        state.bus->TryFire(Core::WillSendDoobersSignal(reward));
    }
    state.manager->CollectAll(multiplier);
    if (engine::GameObject* effect = _successEffect.Get()) {
        effect->SetActive(true);
    }
    if (state.bus) {
        state.bus->TryFire(Core::SendRewardDoobersSignal(reward));
    }
    // The screen holds the task in its state, because the coroutine uses this screen again after
    // the delay.
    state.closing = CloseLater();
}

kit::Task<> PassiveIncomeStorageScreen::CloseLater() {
    co_await kit::Delay(CloseDelaySeconds);
    UI_Close();
}

} // namespace Game::Meta
