/*
 * Runs the port screen: it turns button presses into signals on the bus and shows what the manager
 * tells it about the port. Holding the build button starts a stream of one build signal per frame,
 * and progress comes back as signals that make coins fly. References and services are tested
 * before use, so a partly wired screen loses a feature instead of crashing. Bus handlers live from
 * OnEnable to OnDisable, button handlers until OnDestroyed. Tasks, sequences and the counter are
 * kept in the shared state, because they call back into the screen and must be stopped before it
 * goes.
 */
#include "game/meta/ports/MetaUI.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/progression/PassiveIncomeConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PortData.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/main/HoldButton.h"
#include "game/meta/ports/MetaPassiveIncomeUI.h"
#include "game/meta/ports/MetaPriceHint.h"
#include "game/meta/ports/PassiveIncomeManager.h"
#include "game/meta/ports/PortsManager.h"
#include "game/online/ads/AdSignals.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/analytics/types/Placement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/dotnet/Math.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::AdRewardGrantedSignal;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::PassiveIncomeConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
using Signals = Core::MetaSignals;

// Marks the services as settled, even those that are null, so EnsureServices no longer looks in
// the meta container.
void MetaUI::Use(const Services& services) {
    _state->services = services;
    _state->injected = true;
}

// Collects what the container has bound; a missing service stays null and its users check for
// that. Currencies and port data that are not bound directly are looked up in the data manager.
void MetaUI::Inject(kit::DiContainer& container) {
    Services services;
    services.Bus = container.TryResolve<kit::SignalBus>();
    services.Ports = container.TryResolve<PortsManager>();
    services.PassiveIncome = container.TryResolve<PassiveIncomeManager>();
    services.Currencies = container.TryResolve<Data::CurrencyData>();
    services.PortData = container.TryResolve<Data::PortData>();
    if (Data::DataManager* data = container.TryResolve<Data::DataManager>()) {
        if (!services.Currencies) {
            services.Currencies = data->Find<Data::CurrencyData>();
        }
        if (!services.PortData) {
            services.PortData = data->Find<Data::PortData>();
        }
    }
    // Sections are read only after the configuration has finished loading. Otherwise the pointers
    // stay null, and the hammer video uses its defaults: enabled, multiplier 0.125, at most 10000.
    if (ConfigManager* config = ConfigManager::Instance(); config && config->InitFinished()) {
        services.MetaGame = &config->Get<MetaGameConfiguration>();
        services.Passive = &config->Get<PassiveIncomeConfiguration>();
    }
    Use(services);
}

void MetaUI::EnsureServices() {
    // The frame may make the screen before the meta scene exists: it looks
    // again whenever it shows.
    if (!_state->injected) {
        if (kit::DiContainer* meta = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Meta)) {
            Inject(*meta);
        }
    }
}

// Connects the buttons once for the life of the screen, so disabling and enabling it does not
// connect them a second time.
void MetaUI::OnCreated() {
    State& state = *_state;
    EnsureServices();
    if (engine::Button* next = _next.Get()) {
        state.buttons.Add(next->onClick.Subscribe([this] { SwitchPressed(true); }));
    }
    if (engine::Button* previous = _previous.Get()) {
        state.buttons.Add(previous->onClick.Subscribe([this] { SwitchPressed(false); }));
    }
    if (Menus::HoldButton* build = _buildButton.Get()) {
        build->OnHoldChanged = [this](bool pressed) { OnBuildButtonUsed(pressed); };
    }
}

void MetaUI::OnEnable() {
    State& state = *_state;
    EnsureServices();
    if (!_canvas.Get()) {
        _canvas = GetComponentInParent<engine::Canvas>();
    }
    // Made once and kept over later enables, so coins that have already been cloned are used
    // again. The clones are parented to this screen.
    if (!state.dooberPool) {
        state.dooberPool = std::make_unique<SceneObjectPool<Menus::DooberViewBase>>(_currencyDoober.Get(), transform());
    }
    if (engine::GameObject* banner = _levelCompletionObj.Get()) {
        banner->SetActive(false);
    }
    // Without a bus the screen still has its canvas and its pool; it just hears nothing.
    kit::SignalBus* bus = state.services.Bus;
    if (!bus) {
        return;
    }
    state.handlers.Add(bus->Subscribe<Signals::BuildSignal>([this](const Signals::BuildSignal&) { HandleBuild(); }));
    state.handlers.Add(
        bus->Subscribe<Signals::StopBuildSignal>([this](const Signals::StopBuildSignal&) { HandleStopBuild(); }));
    state.handlers.Add(bus->Subscribe<Signals::MetaBuildingProgressedSignal>(
        [this](const Signals::MetaBuildingProgressedSignal& signal) { FlyCoin(signal.TargetPos); }));
    state.handlers.Add(bus->Subscribe<AdRewardGrantedSignal>([this](const AdRewardGrantedSignal& signal) {
        // The same signal reports rewards for other placements, which must not pay out hammers
        // here.
        if (signal.PlacementType == EAdsPlacementType::AddGoldHammer) {
            GrantHammerRv();
        }
    }));
}

// Dropping the handlers here keeps the next OnEnable from adding a second set, which would fly two
// coins per step and grant a video twice.
void MetaUI::OnDisable() {
    _state->handlers.Clear();
}

void MetaUI::OnDestroyed() {
    State& state = *_state;
    state.handlers.Clear();
    state.buttons.Clear();
    // An empty task takes the place of the running one and so ends it. The build stream in
    // particular loops without an end of its own.
    state.buildPressed = kit::Task<>();
    state.arrowCooldown = kit::Task<>();
    state.endOfContentSeq.Kill();
    state.levelCompleteSeq.Kill();
    state.counter.Kill();
}

void MetaUI::OnOpening() {
    State& state = *_state;
    // A hold left over from the last visit must not go on building when the screen opens again.
    StopBuildStream();
    // The player's currency data comes first, then the ports manager's balance, then 0 when
    // neither is there.
    UpdateCurrency(state.services.Currencies ? state.services.Currencies->GetAmount(Data::CurrencyType::GoldHammers)
                                             : (state.services.Ports ? state.services.Ports->GetCurrency() : 0));
    InitializeHammerRv();
    if (state.services.Bus) {
        state.services.Bus->TryFire(Signals::MetaUIStateSignal(true));
    }
    // The configuration decides when it is loaded, else the manager is asked. Exactly one of the
    // two top bars is switched on from the answer.
    const bool passive = state.services.Passive
                             ? state.services.Passive->IsEnabled
                             : (state.services.PassiveIncome && state.services.PassiveIncome->IsEnabled());
    if (MetaPassiveIncomeUI* hud = passiveIncomeHud.Get()) {
        hud->gameObject()->SetActive(passive);
    }
    if (engine::GameObject* hud = originalHud.Get()) {
        hud->SetActive(!passive);
    }
}

void MetaUI::OnClosing() {
    HidePriceIndicator();
    StopBuildStream();
    if (kit::SignalBus* bus = _state->services.Bus) {
        bus->TryFire(Signals::MetaUIStateSignal(false));
    }
}

// Takes a press only when no cooldown is running. The lock is set before the signal goes out, so a
// press that arrives while the switch is being handled is already refused.
void MetaUI::SwitchPressed(bool next) {
    const kit::Task<>& cooldown = _state->arrowCooldown;
    if (cooldown.IsValid() && !cooldown.IsCompleted()) {
        return;
    }
    LockArrows();
    // Ends a hold first, so that no more build signals are sent while the diorama changes.
    StopBuildStream();
    if (kit::SignalBus* bus = _state->services.Bus) {
        bus->TryFire(Signals::SwitchDioramaSignal(next, false));
    }
}

// Greys out both arrows, not just the one pressed, since two different arrows in quick succession
// would also make two switches.
void MetaUI::LockArrows() {
    for (engine::Button* arrow : {_next.Get(), _previous.Get()}) {
        if (arrow) {
            arrow->SetInteractable(false);
        }
    }
    _state->arrowCooldown = UnlockArrowsLater();
}

kit::Task<> MetaUI::UnlockArrowsLater() {
    // The references are read again after the wait, because a button may have been destroyed in
    // the meantime.
    co_await kit::Delay(_buttonCooldownTime);
    for (engine::Button* arrow : {_next.Get(), _previous.Get()}) {
        if (arrow) {
            arrow->SetInteractable(true);
        }
    }
}

void MetaUI::OnBuildButtonUsed(bool pressed) {
    if (pressed) {
        _state->buildPressed = BuildStream();
        return;
    }
    // Has to be read before StopBuildStream clears the task, or it would be false each time and
    // the stop signal would never go out. A release with no running stream sends nothing.
    const bool wasBuilding = IsBuilding();
    StopBuildStream();
    if (wasBuilding) {
        if (kit::SignalBus* bus = _state->services.Bus) {
            bus->TryFire(Signals::StopBuildSignal{});
        }
    }
}

// A stream is running when there is a task that has not completed; StopBuildStream leaves an
// invalid one, which counts as not building.
bool MetaUI::IsBuilding() const {
    const kit::Task<>& stream = _state->buildPressed;
    return stream.IsValid() && !stream.IsCompleted();
}

void MetaUI::StopBuildStream() {
    _state->buildPressed = kit::Task<>();
}

// Sends a build signal and waits for the next frame, over and over. It does not check the balance;
// it runs until StopBuildStream replaces the task.
kit::Task<> MetaUI::BuildStream() {
    while (true) {
        if (kit::SignalBus* bus = _state->services.Bus) {
            bus->TryFire(Signals::BuildSignal{});
        }
        co_await kit::NextFrame();
    }
}

// Build signals arrive on each frame of a hold, so the flag lets the first one through and
// HandleStopBuild clears it. With a balance of 0, or no ports manager, that first signal draws
// attention to the back button once per hold.
void MetaUI::HandleBuild() {
    State& state = *_state;
    if (state.startBuildHandled) {
        return;
    }
    state.startBuildHandled = true;
    const int64_t balance = state.services.Ports ? state.services.Ports->GetCurrency() : 0;
    if (balance == 0 && state.services.Bus) {
        state.services.Bus->TryFire(Core::TopHudBackButtonAccentSignal{});
    }
}

void MetaUI::HandleStopBuild() {
    _state->startBuildHandled = false;
}

void MetaUI::SetBonusView(bool enabled) {
    if (engine::GameObject* view = _bonusView.Get()) {
        view->SetActive(enabled);
    }
}

// Rounds to a whole percentage, so 7.6 is shown as 8%. The index only serves to look up the income
// bonus, which is 0 without a passive income manager.
void MetaUI::SetMultiplierNumber(float number, int32_t index) {
    const auto whole = static_cast<int32_t>(kit::Math::Round(static_cast<double>(number)));
    if (engine::Text* text = _bonusMultiplierText.Get()) {
        text->SetText(std::to_string(whole) + "%");
    }
    if (MetaPassiveIncomeUI* hud = passiveIncomeHud.Get()) {
        hud->SetXPBonus(whole);
        hud->SetIncomeBonus(_state->services.PassiveIncome ? _state->services.PassiveIncome->GetIncomeBonus(index) : 0);
    }
}

void MetaUI::SetDioramaName(const std::string& name) {
    if (engine::Text* text = _portName.Get()) {
        std::string upper = name;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        text->SetText(upper);
    }
    if (MetaPassiveIncomeUI* hud = passiveIncomeHud.Get()) {
        // The passive bar gets the name as it was given, not in capitals.
        hud->SetLabel(name);
    }
}

void MetaUI::SetBonusProgressBar(float value) {
    for (const engine::Ref<engine::Slider>& slider : _bonusMultiplierSliders) {
        if (engine::Slider* bar = slider.Get()) {
            bar->SetValue(value);
        }
    }
}

void MetaUI::SetBuildButton(bool enable) {
    if (Menus::HoldButton* build = _buildButton.Get()) {
        build->gameObject()->SetActive(enable);
    }
    // The video button is shown only next to an active build button, so it has to be worked out
    // again after the change above.
    InitializeHammerRv();
}

void MetaUI::SetEndOfContentWarning(bool show, bool delayed) {
    engine::Text* text = _endOfContent.Get();
    if (!text) {
        return;
    }
    State& state = *_state;
    // Stops an earlier appearance, both the sequence and any scaling of the text, so that a
    // warning hidden or shown again in mid-animation does not keep growing.
    state.endOfContentSeq.Kill();
    engine::Transform* warning = text->transform();
    kit::Tweens::Kill(warning);
    text->gameObject()->SetActive(show);
    if (!show) {
        return;
    }
    // The text is active but invisible at scale 0 until the delay is over. The longer of the two
    // reasons to wait is a slide that still has to finish.
    warning->SetLocalScale(engine::Vector3(0.0f));
    state.endOfContentSeq = kit::Tweens::Sequence();
    state.endOfContentSeq.AppendInterval(delayed ? EndOfContentDelayAfterSlide : EndOfContentDelay)
        .Append(engine::TransformTweens::DOScale(warning, 1.0f, EndOfContentSeconds).SetEase(kit::Ease::OutQuad));
}

// Next shows while the port on display lies before the active one, so the player cannot browse
// past it. Previous shows except on the first port; when current is beyond active, neither arrow
// shows.
void MetaUI::SetUpArrowStates(int32_t active, int32_t current) {
    if (engine::Button* next = _next.Get()) {
        next->gameObject()->SetActive(current < active);
    }
    if (engine::Button* previous = _previous.Get()) {
        previous->gameObject()->SetActive(current != 0 && current <= active);
    }
}

void MetaUI::SetPriceIndicatorText(int32_t value) {
    if (MetaPriceHint* price = _price.Get()) {
        price->SetValue(value);
    }
}

void MetaUI::ShowPriceIndicator(engine::Vector3 screenPos, bool bounce) {
    MetaPriceHint* price = _price.Get();
    if (!price) {
        return;
    }
    // Placed before it is shown, so it does not appear for a moment at its old spot. Without a
    // canvas it is shown where it is.
    if (HasCanvas()) {
        price->SetPosition(*_canvas.Get(), screenPos);
    }
    price->Show(bounce);
}

// Reports a missing canvas once per screen, since the question is asked again for each coin and
// each price shown.
bool MetaUI::HasCanvas() {
    if (_canvas.Get()) {
        return true;
    }
    if (!_state->loggedNoCanvas) {
        _state->loggedNoCanvas = true;
        kit::Log::Error("MetaUI: the port screen is on no canvas; the price and the coins keep their places");
    }
    return false;
}

// Only the build step has a target on this screen; other steps, or a missing build button, give
// null.
engine::RectTransform* MetaUI::GetTutorialElement(EMetaTutorialStep step) {
    Menus::HoldButton* build = _buildButton.Get();
    if (step != EMetaTutorialStep::BuildPort || !build) {
        return nullptr;
    }
    return build->gameObject()->GetComponent<engine::RectTransform>();
}

void MetaUI::HidePriceIndicator() {
    if (MetaPriceHint* price = _price.Get()) {
        price->Hide();
    }
}

void MetaUI::UpdateCurrency(int64_t amount) {
    if (engine::Text* text = _currencyText.Get()) {
        text->SetText(kit::NumberFormat::Format(amount, "N0"));
    }
    if (engine::CanvasGroup* group = _currencyGroup.Get()) {
        // An empty balance dims the counter to half and locks the build button; one hammer is
        // enough to undo both.
        group->SetAlpha(amount < 1 ? 0.5f : 1.0f);
        if (Menus::HoldButton* build = _buildButton.Get()) {
            build->SetInteractible(amount > 0);
        }
    }
}

// Takes a share of the port's price, cuts off the fraction and rounds up to the next whole step;
// an exact multiple is left alone. With steps of 500, a price of 1000 at 0.125 gives 125 and so
// 500. The cap comes last, so it holds even when it is not a multiple itself.
int32_t MetaUI::HammerRvRewardFor(int32_t totalPrice, float multiplier, int32_t maxAmount) {
    const auto raw = static_cast<int32_t>(static_cast<float>(totalPrice) * multiplier);
    int32_t reward = raw % HammerRvStep == 0 ? raw : (raw / HammerRvStep + 1) * HammerRvStep;
    return std::min(reward, maxAmount);
}

// Decides whether the video button shows and what it pays. It runs at each opening and after each
// change of the build button, so the reward follows the port on display.
void MetaUI::InitializeHammerRv() {
    State& state = *_state;
    engine::GameObject* button = _rewardedHammerGo.Get();
    if (!button) {
        return;
    }
    const MetaGameConfiguration* config = state.services.MetaGame;
    const bool enabled = config ? config->GoldHammerRVEnabled : true;
    Menus::HoldButton* build = _buildButton.Get();
    const bool shown = enabled && build && build->gameObject()->activeSelf();
    button->SetActive(shown);
    if (!shown) {
        // Forgetting the shown state lets the next appearance count as a new one.
        state.hammerRvShown = false;
        return;
    }
    // OnDisplay is called only on the change from hidden to shown, so repeated refreshes of a
    // visible button do not report it again.
    if (!state.hammerRvShown) {
        state.hammerRvShown = true;
        if (auto* ads = button->GetComponent<Core::UI::AdsButton>()) {
            ads->OnDisplay();
        }
    }
    const int32_t total = state.services.Ports ? state.services.Ports->GetTotalPriceOfCurrentDiorama() : 0;
    state.hammerRvReward = HammerRvRewardFor(total, config ? config->GoldHammerRVMultiplier : 0.125f,
                                             config ? config->GoldHammerRVMaxAmount : 10000);
    if (engine::Text* amount = _rewardedHammerAmountText.Get()) {
        amount->SetText(kit::NumberFormat::Format(state.hammerRvReward, "N0"));
    }
}

// Pays the amount last shown on the button. The balance is raised at once and only the counter is
// animated, so closing the screen halfway through the count loses nothing.
void MetaUI::GrantHammerRv() {
    State& state = *_state;
    Data::CurrencyData* currencies = state.services.Currencies;
    // A reward of 0, as for a port without a price, is not booked at all.
    if (!currencies || state.hammerRvReward <= 0) {
        return;
    }
    AnalyticsPlacement placement(Placement::port_building);
    if (state.services.PortData) {
        placement.PortIndex = state.services.PortData->PortIndex;
    }
    // Read before the reward is added, because the counter starts from the old balance.
    const int64_t before = currencies->GetAmount(Data::CurrencyType::GoldHammers);
    currencies->Add(Data::CurrencyType::GoldHammers, state.hammerRvReward, placement);
    // The counter counts up to the new balance, then shows the balance as
    // it is.
    state.counter.Kill();
    // Both tween callbacks outlive this method and work on the same number, so they share its
    // ownership.
    auto shown = std::make_shared<double>(static_cast<double>(before));
    state.counter = kit::Tweens::To<double>([shown] { return *shown; },
                                            [this, shown](double value) {
                                                *shown = value;
                                                UpdateCurrency(static_cast<int64_t>(value));
                                            },
                                            static_cast<double>(before + state.hammerRvReward), CounterSeconds)
                        .SetEase(kit::Ease::Linear)
                        .OnComplete([this] {
                            // Asks for the balance again instead of showing the target, since
                            // hammers may have been spent or earned while the counter ran.
                            if (Data::CurrencyData* data = _state->services.Currencies) {
                                UpdateCurrency(data->GetAmount(Data::CurrencyType::GoldHammers));
                            }
                        });
}

namespace {

engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 position, engine::Vector2 size) {
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Creates an empty label of a fixed 600 by 80; its text is filled in later by the setters.
engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 position) {
    engine::Text* text = engine::UiFactory::CreateText(name, parent, "");
    Place(text->rectTransform(), position, {600.0f, 80.0f});
    return text;
}

} // namespace

// Registers a builder that puts the whole screen together in code and wires each part to the field
// it belongs to. The objects carry the names of their fields, which makes them easy to find in the
// hierarchy.
Lumarth::UIFramework::ScreenInfo MetaScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<MetaScreen>();
        screen->_portName = Label("_portName", rect, {0.0f, 800.0f});
        screen->_currencyText = Label("_currencyText", rect, {300.0f, 880.0f});
        screen->_currencyGroup = screen->_currencyText->gameObject()->AddComponent<engine::CanvasGroup>();
        engine::GameObject* bonus = engine::UiFactory::CreateRect("_bonusView", rect)->gameObject();
        screen->_bonusView = bonus;
        screen->_bonusMultiplierText = Label("_bonusMultiplierText", bonus->transform(), {0.0f, 700.0f});
        engine::Slider* bar = engine::UiFactory::CreateSlider("_bonusMultiplierSlider", bonus->transform());
        Place(bar->gameObject()->GetComponent<engine::RectTransform>(), {0.0f, 640.0f}, {600.0f, 30.0f});
        screen->_bonusMultiplierSliders.emplace_back(bar);
        engine::Button* next = engine::UiFactory::CreateButton("_next", rect, ">");
        Place(next->rectTransform(), {460.0f, 0.0f}, {120.0f, 120.0f});
        screen->_next = next;
        engine::Button* previous = engine::UiFactory::CreateButton("_previous", rect, "<");
        Place(previous->rectTransform(), {-460.0f, 0.0f}, {120.0f, 120.0f});
        screen->_previous = previous;
        engine::Button* build = engine::UiFactory::CreateButton("_buildButton", rect, "Build");
        Place(build->rectTransform(), {0.0f, -760.0f}, {360.0f, 140.0f});
        // The hold behaviour sits on the same object as the button it watches, so hiding that
        // object hides both.
        auto* hold = build->gameObject()->AddComponent<Menus::HoldButton>();
        hold->_button = build;
        screen->_buildButton = hold;
        engine::Button* video = engine::UiFactory::CreateButton("_rewardedHammerGo", rect);
        Place(video->rectTransform(), {360.0f, -760.0f}, {220.0f, 120.0f});
        // The reward type set here is the one that OnEnable's handler waits for before it grants
        // hammers.
        auto* ads = video->gameObject()->AddComponent<Core::UI::AdsButton>();
        ads->button = video;
        ads->SetRewardType(EAdsPlacementType::AddGoldHammer);
        screen->_rewardedHammerGo = video->gameObject();
        screen->_rewardedHammerAmountText = Label("_rewardedHammerAmountText", video->transform(), {0.0f, 0.0f});
        screen->_endOfContent = Label("_endOfContent", rect, {0.0f, -500.0f});
        screen->_endOfContent->gameObject()->SetActive(false);
        engine::RectTransform* price =
            Place(engine::UiFactory::CreateRect("_price", rect), {0.0f, 0.0f}, {200.0f, 80.0f});
        auto* hint = price->gameObject()->AddComponent<MetaPriceHint>();
        hint->_priceText = Label("_priceText", price, {0.0f, 0.0f});
        hint->_bgPointsRight = engine::UiFactory::CreateImage("_bgPointsRight", price)->gameObject();
        hint->_bgPointsLeft = engine::UiFactory::CreateImage("_bgPointsLeft", price)->gameObject();
        hint->_priceGroup = price->gameObject()->AddComponent<engine::CanvasGroup>();
        screen->_price = hint;
        // Stays hidden until ShowPriceIndicator has given it a position.
        price->gameObject()->SetActive(false);
        screen->originalHud = engine::UiFactory::CreateRect("originalHud", rect)->gameObject();
        engine::RectTransform* passive = engine::UiFactory::CreateRect("passiveIncomeHud", rect);
        auto* passiveHud = passive->gameObject()->AddComponent<MetaPassiveIncomeUI>();
        passiveHud->portLabel = Label("portLabel", passive, {0.0f, 880.0f});
        passiveHud->bonusLabel = Label("bonusLabel", passive, {-300.0f, 800.0f});
        passiveHud->incomeLabel = Label("incomeLabel", passive, {300.0f, 800.0f});
        screen->passiveIncomeHud = passiveHud;
        engine::RectTransform* banner = engine::UiFactory::CreateRect("_levelCompletionObj", rect);
        screen->_levelCompletionObj = banner->gameObject();
        for (const char* piece : {"BannerLeft", "BannerRight"}) {
            engine::RectTransform* stripe =
                Place(engine::UiFactory::CreateImage(piece, banner)->rectTransform(), {0.0f, 0.0f}, {1080.0f, 160.0f});
            screen->_levelCompleteBannerPieces.emplace_back(stripe);
        }
        screen->_levelCompleteTxt = Label("_levelCompleteTxt", banner, {0.0f, 40.0f});
        screen->_levelText = Label("_levelText", banner, {0.0f, -40.0f});
        screen->_levelNumber = Label("_levelNumber", banner, {0.0f, 0.0f});
        engine::GameObject* start = engine::UiFactory::CreateRect("_dooberStart", rect)->gameObject();
        // The same spot as the currency text, so coins seem to leave the counter.
        start->GetComponent<engine::RectTransform>()->SetAnchoredPosition({300.0f, 880.0f});
        screen->_dooberStart = start;
        engine::Image* coin = engine::UiFactory::CreateImage("_currencyDoober", rect);
        // The coin is a template for the pool to clone and is not meant to be seen itself.
        coin->gameObject()->SetActive(false);
        auto* doober = coin->gameObject()->AddComponent<Menus::DooberViewBase>();
        doober->_imageComponent = coin;
        doober->_rectTransform = coin->rectTransform();
        screen->_currencyDoober = doober;
    });
    Lumarth::UIFramework::ScreenInfo info;
    // Fetched after Register, which is what makes the name known.
    info.Template = engine.Prefabs().Get(name);
    return info;
}

namespace {

void SetAlpha(engine::Text* text, float alpha) {
    if (text) {
        engine::Color color = text->color();
        color.a = alpha;
        text->SetColor(color);
    }
}

kit::Tweener Fade(engine::Text* text, float alpha, kit::Ease ease) {
    return engine::UiTweens::DOFade(text, alpha, MetaUI::BannerStepSeconds).SetEase(ease);
}

} // namespace

// Plays the completion banner as one sequence: the stripes widen with the first text, the text
// fades, the switch to the next port is requested, and then the new port's number and caption come
// and go. A banner still running is stopped first, so its callbacks cannot request a second
// switch.
void MetaUI::PlayLevelCompleteUIEffects(int32_t number) {
    State& state = *_state;
    state.levelCompleteSeq.Kill();
    std::vector<std::pair<engine::RectTransform*, float>> pieces;
    for (const engine::Ref<engine::RectTransform>& ref : _levelCompleteBannerPieces) {
        if (engine::RectTransform* piece = ref.Get()) {
            const float reset = piece->localScale().x * BannerCollapsed;
            piece->SetLocalScale(engine::Vector3(reset, 1.0f, 1.0f));
            // The starting scale is kept beside each stripe, because the widening and the closing
            // are both computed from it.
            pieces.emplace_back(piece, reset);
        }
    }
    if (MetaPriceHint* price = _price.Get()) {
        // The price would otherwise float over the banner; it fades back in when the sequence
        // completes.
        price->FadeOff();
    }
    // The texts are made transparent before the banner is activated, so that none flashes up from
    // the last time.
    SetAlpha(_levelCompleteTxt.Get(), 0.0f);
    SetAlpha(_levelText.Get(), 0.0f);
    SetAlpha(_levelNumber.Get(), 0.0f);
    if (engine::GameObject* banner = _levelCompletionObj.Get()) {
        banner->SetActive(true);
    }
    if (engine::Text* text = _levelNumber.Get()) {
        text->SetText(std::to_string(number));
    }
    kit::Sequence seq = kit::Tweens::Sequence();
    for (const auto& [piece, reset] : pieces) {
        seq.Insert(0.0f, engine::TransformTweens::DOScale(piece, engine::Vector3(reset * BannerWiden, 1.0f, 1.0f),
                                                          BannerStepSeconds)
                             .SetEase(kit::Ease::OutQuad));
    }
    if (engine::Text* text = _levelCompleteTxt.Get()) {
        seq.Insert(0.0f, Fade(text, 1.0f, kit::Ease::OutQuad).OnComplete([this] {
            if (engine::ParticleSystem* particles = _levelCompleteParticle.Get()) {
                particles->Play();
            }
        }));
    }
    // The first text takes one step to fade in, a hold, and one step to fade out. The slide starts
    // just as the text is gone, while the stripes close and the number appears.
    const float switchAt = BannerStepSeconds + BannerHoldSeconds + BannerStepSeconds;
    if (engine::Text* text = _levelCompleteTxt.Get()) {
        seq.Insert(BannerStepSeconds + BannerHoldSeconds, Fade(text, 0.0f, kit::Ease::OutQuad));
    }
    seq.InsertCallback(switchAt, [this] {
        if (kit::SignalBus* bus = _state->services.Bus) {
            bus->TryFire(Signals::SwitchDioramaSignal(true, true));
        }
    });
    for (const auto& [piece, reset] : pieces) {
        seq.Insert(switchAt, engine::TransformTweens::DOScale(
                                 piece, engine::Vector3(reset * BannerCollapsed, 1.0f, 1.0f), BannerStepSeconds));
    }
    const float numberIn = switchAt;
    if (engine::Text* text = _levelNumber.Get()) {
        seq.Insert(numberIn, Fade(text, 1.0f, kit::Ease::OutQuad));
    }
    if (engine::Text* text = _levelText.Get()) {
        seq.Insert(numberIn, Fade(text, 1.0f, kit::Ease::OutQuad).SetDelay(0.15f));
    }
    // Waits for the caption, which starts 0.15 seconds after the number and needs one step to fade
    // in, and then holds both.
    const float numberOut = numberIn + BannerStepSeconds + 0.15f + NumberHoldSeconds;
    if (engine::Text* text = _levelNumber.Get()) {
        seq.Insert(numberOut, Fade(text, 0.0f, kit::Ease::InQuad));
    }
    if (engine::Text* text = _levelText.Get()) {
        seq.Insert(numberOut, Fade(text, 0.0f, kit::Ease::InQuad).SetDelay(0.1f));
    }
    // Does nothing itself but stretches the sequence to the end of the caption's delayed fade.
    // Missing labels therefore do not make the banner end early.
    seq.InsertCallback(numberOut + BannerStepSeconds + 0.1f, [] {});
    seq.OnComplete([this] {
        if (MetaPriceHint* price = _price.Get()) {
            price->FadeIn();
        }
        if (engine::GameObject* banner = _levelCompletionObj.Get()) {
            banner->SetActive(false);
        }
    });
    state.levelCompleteSeq = seq;
}

// True from the start of the effects until the sequence completes or is killed.
bool MetaUI::IsBannerPlaying() const {
    return _state->levelCompleteSeq.IsActive();
}

// Without a canvas the screen coordinates are passed on unchanged. The depth is dropped in either
// case, since the screen's parts lie in one plane.
engine::Vector3 MetaUI::ToCanvas(engine::Vector3 screenPos) {
    engine::Canvas* canvas = HasCanvas() ? _canvas.Get() : nullptr;
    auto* rect = canvas ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    engine::Vector2 local(screenPos.x, screenPos.y);
    if (rect) {
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            rect, engine::Vector2(screenPos.x, screenPos.y), local);
    }
    return engine::Vector3(local.x, local.y, 0.0f);
}

int32_t MetaUI::CoinsFlying() const {
    int32_t flying = 0;
    if (const SceneObjectPool<Menus::DooberViewBase>* pool = _state->dooberPool.get()) {
        for (const engine::Ref<Menus::DooberViewBase>& coin : pool->Alive()) {
            // A live coin that has stopped playing is not counted, and neither is a reference
            // whose object is gone.
            flying += coin.Get() && coin->IsPlaying() ? 1 : 0;
        }
    }
    return flying;
}

// Sends one coin from the counter to a building along a bent path. The coin is marked as playing
// for the whole flight, shrinks away at the target and then goes back to the pool.
void MetaUI::FlyCoin(engine::Vector3 targetScreenPos) {
    State& state = *_state;
    _dooberSpeed = CoinSpeed;
    SceneObjectPool<Menus::DooberViewBase>* pool = state.dooberPool.get();
    Menus::DooberViewBase* coin = nullptr;
    if (pool) {
        const std::vector<engine::Ref<Menus::DooberViewBase>>& alive = pool->Alive();
        // Only the first live coin is looked at: if it has stopped it is used again, otherwise the
        // pool supplies one, provided the template still exists.
        if (!alive.empty() && alive.front().Get() && !alive.front()->IsPlaying()) {
            coin = alive.front().Get();
        } else if (pool->Template()) {
            coin = pool->Pull("coin doober");
        }
    }
    if (!coin) {
        kit::Log::Error("No coin doober was found in pool");
        return;
    }
    engine::Transform* flying = coin->transform();
    // A coin that has flown before comes back from the pool at scale 0 and would be invisible
    // without this.
    flying->SetLocalScale(engine::Vector3(1.0f));
    engine::Vector3 start(0.0f);
    if (engine::GameObject* from = _dooberStart.Get()) {
        start = ToCanvas(from->transform()->position());
    }
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    engine::Vector3 end = ToCanvas(targetScreenPos);
    end.x += random.Range(_dooberRandomRangeX.x, _dooberRandomRangeX.y);
    engine::Vector3 middle = (start + end) * 0.5f;
    // The second random shift bends the path, so coins sent shortly after each other do not follow
    // one line.
    middle.x += random.Range(_dooberRandomRangeX.x, _dooberRandomRangeX.y);
    flying->SetLocalPosition(start);
    // The two straight legs stand in for the length of the curve, so near and far targets are
    // flown at about the same speed. Legs of 500 and 500 give 1000 units to divide by the speed.
    // The lower limit avoids a flight of no duration when start and end coincide.
    const float length = glm::length(middle - start) + glm::length(end - middle);
    const float seconds = std::max(length / _dooberSpeed, 0.01f);
    coin->SetIsPlayingState(true);
    // With a duration of 0 this is a jump to half size once the delay has passed.
    engine::TransformTweens::DOScale(flying, engine::Vector3(0.5f), 0.0f).SetDelay(CoinShrinkAfter);
    // The coin and the screen may go before the flight ends (the scene
    // unloads); a gone one is simply not taken back.
    engine::Ref<MetaUI> self(this);
    engine::Ref<Menus::DooberViewBase> ref(coin);
    engine::TransformTweens::DOLocalPath(flying, {start, middle, end}, seconds)
        .SetEase(kit::Ease::Linear)
        .OnComplete([self, ref] {
            Menus::DooberViewBase* landed = ref.Get();
            if (!landed) {
                return;
            }
            engine::TransformTweens::DOScale(landed->transform(), 0.0f, CoinEndSeconds)
                .SetEase(kit::Ease::InBack)
                .OnComplete([self, ref] {
                    MetaUI* screen = self.Get();
                    // Checked again, because the coin may also have been destroyed during the
                    // closing shrink.
                    Menus::DooberViewBase* back = ref.Get();
                    if (!back) {
                        return;
                    }
                    if (SceneObjectPool<Menus::DooberViewBase>* owner =
                            screen ? screen->_state->dooberPool.get() : nullptr) {
                        owner->Push(back);
                    } else {
                        // With the screen or its pool gone there is nowhere to return the coin, so
                        // it is stopped and hidden where it is.
                        back->SetIsPlayingState(false);
                        back->gameObject()->SetActive(false);
                    }
                });
        });
}

} // namespace Game::Meta
