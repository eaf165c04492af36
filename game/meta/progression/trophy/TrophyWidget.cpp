/*
 * Builds the menu's trophy badge and keeps its number and visibility in step with the trophy
 * container. Dependencies arrive through Inject or Use and must be in place before Start, which
 * decides once whether the badge takes part at all. From then on two signals lead to UpdateReward,
 * which reads the container afresh, and a click leads to OpenRoad.
 */
#include "game/meta/progression/trophy/TrophyWidget.h"

#include <exception>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/TrophyProgressDataContainer.h"
#include "game/menus/common/GenericDooberTargetMono.h"
#include "game/meta/progression/trophy/TrophyProgressRewardsManager.h"
#include "game/meta/progression/types/ITrophyRoadScreen.h"
#include "game/meta/progression/types/TrophySignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

TrophyWidget* TrophyWidget::Create(engine::Transform* parent) {
    engine::Button* button = engine::UiFactory::CreateButton("TrophyWidget", parent);
    engine::Text* amount = engine::UiFactory::CreateText("_amountText", button->transform(), "");
    // The road's crates fly to the badge.
    auto* chestTarget = button->gameObject()->AddComponent<Menus::GenericDooberTargetMono>();
    chestTarget->_targetId = Menus::GenericDooberTargetType::TrophyRoadChestTarget;
    auto* widget = button->gameObject()->AddComponent<TrophyWidget>();
    widget->button = button;
    widget->amountText = amount;
    return widget;
}

void TrophyWidget::Inject(kit::DiContainer& container) {
    Use(container.TryResolve<kit::SignalBus>(), container.TryResolve<Core::UIManager>(),
        container.TryResolve<TrophyProgressRewardsManager>());
}

void TrophyWidget::Use(kit::SignalBus* bus, Core::UIManager* uiManager, TrophyProgressRewardsManager* rewards) {
    _state->bus = bus;
    _state->uiManager = uiManager;
    _state->rewards = rewards;
}

void TrophyWidget::Start() {
    // Returning before any subscription means no later signal can bring the badge of a
    // switched-off road back.
    if (!_state->rewards || !_state->rewards->IsEnabled()) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Button* pressed = button.Get()) {
        _state->subscriptions.Add(pressed->onClick.Subscribe([this] { OpenRoad(); }));
    }
    // Shows the present state at once, without waiting for a signal to arrive.
    UpdateReward();
    if (kit::SignalBus* bus = _state->bus) {
        _state->subscriptions.Add(bus->Subscribe<TrophyRewardChangedSignal>([this] { UpdateReward(); }));
        _state->subscriptions.Add(bus->Subscribe<TrophyRewardsSumUpdatedSignal>([this] { UpdateReward(); }));
    }
}

// The subscribed handlers hold this widget's pointer, so they must be dropped before it goes.
void TrophyWidget::OnDestroy() { _state->subscriptions.Dispose(); }

void TrophyWidget::UpdateReward() {
    Data::TrophyProgressDataContainer* trophy = _state->rewards ? _state->rewards->Container() : nullptr;
    // Either sum is enough. With two boxes earned and LastShownSum still 0 the badge appears
    // reading "0"; with both at 0, or no container, it is hidden and its old text is left alone.
    const bool show = trophy && (trophy->LastShownSum > 0 || trophy->AvailableRewardsSum() > 0);
    if (show) {
        if (engine::Text* text = amountText.Get()) {
            text->SetText(std::to_string(trophy->LastShownSum));
        }
    }
    gameObject()->SetActive(show);
}

void TrophyWidget::OpenRoad() {
    if (!_state->uiManager) {
        return;
    }
    // A failure to open is logged here, so a std::exception does not escape into the button's
    // click handling.
    try {
        _state->uiManager->Open<ITrophyRoadScreen>();
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("[TrophyRoad] The trophy road cannot be opened: ") + error.what());
    }
}

} // namespace Game::Meta
