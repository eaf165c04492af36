/*
 * Builds and drives a small gauge of stored income. Create assembles the parts under an inactive
 * root and then wakes it. Awake finds the services and either switches the widget off permanently
 * or subscribes to storage updates and the button. From then on every change arrives through
 * Refresh: Start calls it once with the current value, and Update periodically asks the manager
 * for an update, which comes back through the subscription. The shared State carries the services,
 * the off flag and the refresh timer between these calls.
 */
#include "game/meta/ports/PassiveIncomeStorageWidget.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/text/StringExtensions.h"
#include "game/meta/ports/IPassiveIncomeScreen.h"
#include "game/meta/ports/PassiveIncomeManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta {

PassiveIncomeStorageWidget* PassiveIncomeStorageWidget::Create(engine::Transform* parent) {
    using Core::UI::HudViews;
    engine::RectTransform* root = engine::UiFactory::CreateRect(ObjectName, parent);
    // Top right, under the top bar's counters.
    root->SetAnchors(engine::Vector2(1.0f, 1.0f), engine::Vector2(1.0f, 1.0f));
    root->SetPivot(engine::Vector2(1.0f, 1.0f));
    HudViews::Place(root, engine::Vector2(-40.0f, -260.0f), engine::Vector2(420.0f, 200.0f));
    // The root must be inactive before the component is added. Otherwise Awake would run at once,
    // with _collectButton still unset, and the click handler would never be attached.
    root->gameObject()->SetActive(false);
    auto* widget = root->gameObject()->AddComponent<PassiveIncomeStorageWidget>();
    // Hiding works on this child and not on the root, so Update keeps running on the root while
    // the gauge is out of sight. maxValueLabel and hideIfShown get no object here; Refresh skips
    // parts that are unset.
    engine::RectTransform* content = engine::UiFactory::CreateStretched("_content", root);
    widget->_content = content->gameObject();
    engine::RectTransform* bar =
        HudViews::Place(engine::UiFactory::CreateRect("_barContainer", content), {0.0f, 40.0f}, {380.0f, 40.0f});
    widget->_barContainer = bar->gameObject();
    engine::Image* fill = engine::UiFactory::CreateImage("_fillBar", bar);
    HudViews::Place(fill->rectTransform(), {0.0f, 0.0f}, {380.0f, 40.0f});
    fill->SetFillAmount(0.0f);
    widget->_fillBar = fill;
    engine::Text* values = engine::UiFactory::CreateText("_valuesLabel", content, "");
    HudViews::Place(values->rectTransform(), {0.0f, 90.0f}, {380.0f, 50.0f});
    widget->_valuesLabel = values;
    engine::Button* collect = engine::UiFactory::CreateButton("_collectButton", content);
    HudViews::Place(collect->rectTransform(), {0.0f, -40.0f}, {260.0f, 80.0f});
    widget->_collectButton = collect;
    engine::Text* label = engine::UiFactory::CreateText("_collectLabel", collect->transform(), "Collect");
    HudViews::Place(label->rectTransform(), {0.0f, 0.0f}, {240.0f, 70.0f});
    // The group sits on the label's object, so the fade for an empty storage dims the text and
    // leaves the button itself at full strength.
    widget->_collectLabel = label->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* badge =
        HudViews::Place(engine::UiFactory::CreateRect("_capBadge", content), {170.0f, 90.0f}, {60.0f, 60.0f});
    badge->gameObject()->SetActive(false);
    widget->_capBadge = badge->gameObject();
    engine::RectTransform* ready = HudViews::Place(
        engine::UiFactory::CreateRect("_claimReadyEffect", collect->transform()), {0.0f, 0.0f}, {260.0f, 80.0f});
    ready->gameObject()->SetActive(false);
    widget->_claimReadyEffect = ready->gameObject();
    root->gameObject()->SetActive(true);
    return widget;
}

void PassiveIncomeStorageWidget::Use(PassiveIncomeManager* manager, Core::UIManager* uiManager) {
    _state->manager = manager;
    _state->uiManager = uiManager;
    // Marks the services as given even when a pointer is null, so Awake does not replace them with
    // the ones from the meta container.
    _state->injected = true;
}

void PassiveIncomeStorageWidget::Inject(kit::DiContainer& container) {
    Use(container.TryResolve<PassiveIncomeManager>(), container.TryResolve<Core::UIManager>());
}

void PassiveIncomeStorageWidget::Awake() {
    State& state = *_state;
    if (!state.injected) {
        if (kit::DiContainer* meta = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Meta)) {
            Inject(*meta);
        }
    }
    if (!state.manager || !state.manager->IsEnabled()) {
        kit::Log::Info("PASSIVE disable");
        // From here on a null manager is possible only together with this flag. Start, Update and
        // Refresh test the flag first and then use the manager without a null check.
        state.disabled = true;
        SetShown(false);
        return;
    }
    state.storage = state.manager->OnStorageIncomeUpdated.Subscribe([this](int32_t value) { Refresh(value); });
    if (engine::Button* collect = _collectButton.Get()) {
        state.click = collect->onClick.Subscribe([this] {
            if (Core::UIManager* ui = _state->uiManager) {
                ui->TryOpen<IPassiveIncomeScreen>();
            }
        });
    }
}

void PassiveIncomeStorageWidget::Start() {
    if (!_state->disabled) {
        Refresh(_state->manager->GetCurrentStorageValue());
    }
}

// The timer is not cleared here. Refresh zeroes it, so an update that someone else caused also
// puts off the next request by a full interval.
void PassiveIncomeStorageWidget::Update() {
    State& state = *_state;
    if (state.disabled) {
        return;
    }
    state.sinceRefresh += engine::Time::deltaTime();
    if (state.sinceRefresh >= updateWidgetTickRate) {
        state.manager->ForceStorageUpdate(true);
    }
}

void PassiveIncomeStorageWidget::OnDestroy() {
    // Both handlers capture this, so they have to be released before the widget's memory goes
    // away.
    _state->storage.Dispose();
    _state->click.Dispose();
}

bool PassiveIncomeStorageWidget::IsShown() const {
    const engine::GameObject* content = _content.Get() ? _content.Get() : gameObject();
    return content && content->activeSelf();
}

void PassiveIncomeStorageWidget::SetShown(bool shown) {
    engine::GameObject* content = _content.Get() ? _content.Get() : gameObject();
    if (content && content->activeSelf() != shown) {
        content->SetActive(shown);
    }
}

std::string PassiveIncomeStorageWidget::Number(int32_t value) const {
    return useNumbersShortForm ? Core::StringExtensions::ReturnWithUnit(value, 1) : std::to_string(value);
}

std::string PassiveIncomeStorageWidget::ValuesText(int32_t value, int32_t cap) const {
    // With a cap of 500, a value of 620 gives "500" when the flag is set and "620/500" when it is
    // not.
    if (_showOnlyCapValueIfReached && value >= cap) {
        return Number(cap);
    }
    return Number(value) + "/" + Number(cap);
}

void PassiveIncomeStorageWidget::Refresh(int32_t value) {
    State& state = *_state;
    if (state.disabled) {
        return;
    }
    state.sinceRefresh = 0.0f;
    const int32_t cap = state.manager->GetCapValue();
    // This test also protects the division below from a zero cap. The timer has already been
    // reset, so a hidden gauge waits a full interval before it asks again.
    if (cap < 1 || (value < 1 && state.manager->HideIfNoStorage())) {
        SetShown(false);
        return;
    }
    const bool full = value >= cap;
    if (engine::Text* label = _valuesLabel.Get()) {
        label->SetText(ValuesText(value, cap));
    }
    if (engine::Text* label = maxValueLabel.Get()) {
        label->SetText(Number(cap));
    }
    if (engine::Image* bar = _fillBar.Get()) {
        // The label may show more than the cap, but the bar may not: 250 of 500 fills 0.5, while
        // 620 of 500 comes to 1.24 and is held at 1.
        bar->SetFillAmount(std::clamp(static_cast<float>(value) / static_cast<float>(cap), 0.0f, 1.0f));
    }
    if (engine::Button* collect = _collectButton.Get()) {
        collect->SetInteractable(value > 0);
    }
    if (engine::CanvasGroup* label = _collectLabel.Get()) {
        label->SetAlpha(value < 1 ? EmptyLabelAlpha : 1.0f);
    }
    if (engine::GameObject* badge = _capBadge.Get()) {
        badge->SetActive(full);
    }
    if (engine::GameObject* effect = _claimReadyEffect.Get()) {
        effect->SetActive(full);
    }
    if (engine::GameObject* bar = _barContainer.Get()) {
        bar->SetActive(!full || !hideBarOnCompletion);
    }
    SetShown(true);
    // Hiding the gauge does not bring this object back; it stays as it was left.
    if (engine::GameObject* other = hideIfShown.Get()) {
        other->SetActive(false);
    }
}

} // namespace Game::Meta
