/*
 * Shows the selected vehicle's HP in the menu, with a button that offers a heal for an ad. Create
 * builds the objects; Inject then takes the HP provider and the bus and connects them. A
 * VehicleHpChangedSignal runs SetHp, which fills the bar and has UpdateAdsState show or hide the
 * button. A rewarded result from the button goes out as VehicleHealRequestSignal. The tutorial
 * methods change healPercent and the button's mode, and EndTutorial puts both back.
 */
#include "game/menus/hp/MenuHpWidget.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/health/MorskHealthBarView.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/player/health/PersistentHpProvider.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/menus/common/AdsButton.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

namespace {

constexpr int32_t TutorialHealPercent = 100;

std::string HpSpriteTag(const std::string& name) { return "<sprite name=\"" + name + "\">"; }

} // namespace

void MenuHpWidget::Inject(kit::DiContainer& container) {
    State& state = *_state;
    // A second call would register and subscribe twice.
    if (state.injected) {
        return;
    }
    state.injected = true;
    state.hpProvider = container.TryResolve<PersistentHpProvider>();
    state.bus = container.TryResolve<kit::SignalBus>();
    if (state.hpProvider == nullptr || state.bus == nullptr) {
        kit::Log::Error("The menu's HP widget finds no persistent HP to show; it stays hidden");
        gameObject()->SetActive(false);
        return;
    }
    // Kept to tell later whether the bus, and the provider that lives as long, still exist before
    // the raw pointers are used.
    state.busLifetime = state.bus->Lifetime();
    if (Core::UI::AdsButton* button = _adsButton.Get()) {
        button->AddRvRewarded([this](bool rewarded) { OnRvResult(rewarded); });
    }
    // Registered and subscribed before the check below, so a widget that starts hidden still
    // follows HP changes and can be brought up by ShowForTutorial.
    state.hpProvider->RegisterWidget(this);
    state.hpChanged =
        state.bus->Subscribe<Core::VehicleHpChangedSignal>([this](const Core::VehicleHpChangedSignal&) { SetHp(true); });
    state.healPercent = ConfiguredHealPercent();
    if (!state.hpProvider->ShouldShowWidget()) {
        gameObject()->SetActive(false);
        return;
    }
    SetText();
    SetHp(false);
}

int32_t MenuHpWidget::ConfiguredHealPercent() const {
    return _state->hpProvider ? _state->hpProvider->Configuration().HealPercent : 0;
}

// With 25 percent the label reads 25% followed by the HP icon, which the text draws from the tag.
void MenuHpWidget::SetText() {
    if (engine::Text* label = _healText.Get()) {
        label->SetText(std::to_string(_state->healPercent) + "% " + HpSpriteTag("HP"));
    }
}

void MenuHpWidget::SetHp(bool animated) {
    PersistentHpProvider* provider = _state->hpProvider;
    if (provider == nullptr) {
        return;
    }
    const int32_t current = provider->GetCurrentHpForSelected();
    const Player::PlayerVehicleBlueprint* bp = provider->GetSelectedVehicleBp();
    // With no blueprint the base is 0, so an HP of 0 doesn't count as damaged and the button is
    // hidden. With one, 60 of 100 offers the heal and 100 of 100 doesn't.
    const int32_t base = bp ? provider->GetBaseHpFor(*bp) : 0;
    if (Core::MorskHealthBarView* bar = _hpView.Get()) {
        bar->SetValues(current, base, animated);
    }
    UpdateAdsState(current < base);
}

void MenuHpWidget::UpdateAdsState(bool activate) {
    if (Core::UI::AdsButton* button = _adsButton.Get()) {
        button->gameObject()->SetActive(activate);
    }
    // In the layout from Create the places and the bar share one parent, so the local position can
    // be copied. With the button shown the bar sits 60 higher, which makes room for it.
    engine::Transform* place = activate ? _hpViewPosTop.Get() : _hpViewPosBottom.Get();
    Core::MorskHealthBarView* bar = _hpView.Get();
    if (place != nullptr && bar != nullptr) {
        bar->transform()->SetLocalPosition(place->localPosition());
    }
}

void MenuHpWidget::OnRvResult(bool rewarded) {
    // The result can come after the bus has gone, so its lifetime is tested first. The bar isn't
    // updated here; SetHp does that when a VehicleHpChangedSignal comes.
    if (rewarded && _state->bus != nullptr && !_state->busLifetime.expired()) {
        _state->bus->Fire(Core::VehicleHealRequestSignal(_state->healPercent, true));
    }
}

// Brings the widget up even if Inject hid it. The button is disabled until SetFreeForTutorial
// enables it.
void MenuHpWidget::ShowForTutorial() {
    gameObject()->SetActive(true);
    SetHp(false);
    if (Core::UI::AdsButton* button = _adsButton.Get()) {
        button->SetEnabled(false);
    }
}

void MenuHpWidget::SetFreeForTutorial() {
    // This percent is also what OnRvResult sends, so the free heal asks for the full 100 until
    // EndTutorial.
    _state->healPercent = TutorialHealPercent;
    SetText();
    if (Core::UI::AdsButton* button = _adsButton.Get()) {
        button->SetFree();
        button->SetEnabled(true);
    }
}

void MenuHpWidget::EndTutorial() {
    // Otherwise the free full heal would stay on the button until the menu
    // is built again.
    _state->healPercent = ConfiguredHealPercent();
    SetText();
    if (Core::UI::AdsButton* button = _adsButton.Get()) {
        button->SetRewarded();
    }
}

engine::RectTransform* MenuHpWidget::ButtonRect() {
    Core::UI::AdsButton* button = _adsButton.Get();
    return button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void MenuHpWidget::OnDestroy() {
    State& state = *_state;
    state.hpChanged.Dispose();
    // The provider lives as long as the project's bus; a reload may take
    // both down before the menu's objects go.
    if (state.hpProvider != nullptr && !state.busLifetime.expired()) {
        state.hpProvider->UnregisterWidget();
    }
    // SetHp and ConfiguredHealPercent test this for null, so a late call does nothing or gives 0.
    state.hpProvider = nullptr;
}

MenuHpWidget* MenuHpWidget::Create(engine::Transform* parent) {
    using Core::UI::HudViews;
    engine::RectTransform* root = HudViews::BeginView(ObjectName, parent);
    // Anchored and pivoted at the top left: the widget's corner sits 40 to the right of its
    // parent's and 260 below it.
    root->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
    root->SetPivot(engine::Vector2(0.0f, 1.0f));
    root->SetSizeDelta(engine::Vector2(700.0f, 220.0f));
    root->SetAnchoredPosition(engine::Vector2(40.0f, -260.0f));
    auto* widget = root->gameObject()->AddComponent<MenuHpWidget>();

    engine::RectTransform* top = HudViews::Place(engine::UiFactory::CreateRect("_hpViewPosTop", root),
                                                 engine::Vector2(0.0f, 60.0f), engine::Vector2(0.0f));
    engine::RectTransform* bottom = HudViews::Place(engine::UiFactory::CreateRect("_hpViewPosBottom", root),
                                                    engine::Vector2(0.0f, 0.0f), engine::Vector2(0.0f));
    Core::MorskHealthBarView* bar = Core::MorskHealthBarView::Create(root);
    bar->gameObject()->SetName("_hpView");

    engine::Button* heal = engine::UiFactory::CreateButton("_adsButton", root);
    HudViews::Place(heal->rectTransform(), engine::Vector2(0.0f, -50.0f), engine::Vector2(320.0f, 96.0f));
    heal->gameObject()->GetComponent<engine::Image>()->SetColor(engine::Color(0.16f, 0.62f, 0.3f, 1.0f));
    auto* ads = heal->gameObject()->AddComponent<Core::UI::AdsButton>();
    ads->button = heal;
    engine::Image* mark = engine::UiFactory::CreateImage("adIndicator", heal->transform());
    HudViews::Place(mark->rectTransform(), engine::Vector2(-120.0f, 0.0f), engine::Vector2(56.0f));
    // The mark is only decoration, so pointer hits pass it by and reach the button.
    mark->raycastTarget = false;
    ads->adIndicator = mark->gameObject();
    engine::Text* label = engine::UiFactory::CreateText("_healText", heal->transform(), "");
    HudViews::Place(label->rectTransform(), engine::Vector2(30.0f, 0.0f), engine::Vector2(220.0f, 80.0f));

    // Inject and its helpers skip empty references without a word, so one missed here would just
    // leave its part of the widget unset.
    widget->_adsButton = ads;
    widget->_hpView = bar;
    widget->_healText = label;
    widget->_hpViewPosTop = top;
    widget->_hpViewPosBottom = bottom;
    HudViews::EndView(root);
    return widget;
}

} // namespace Game::Menus
