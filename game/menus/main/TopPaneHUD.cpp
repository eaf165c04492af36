/*
 * Runs the top pane of the menu in three variants, of which the configuration picks one through
 * TestActive. OnCreated wires the buttons and the bus signals, and OnOpening shows the rank at
 * once and queues its gain for when the pane has opened. Signals drive the back button and the
 * interactable buttons through SetBackButtonState and OnInteractionState. The same code builds the
 * widget trees: each RegisterTemplate hands a build function to the prefab registry, and the pane
 * fields it fills are what the handlers later read. Delayed work shares an alive flag that
 * OnDestroyed clears.
 */
#include "game/menus/main/TopPaneHUD.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/ui/TopPanelConfiguration.h"
#include "game/menus/armory/BadgeProfile.h"
#include "game/menus/common/ProfileAvatarView.h"
#include "game/menus/currency/CurrencyUIPanel.h"
#include "game/menus/doobers/RewardReceiver.h"
#include "game/menus/main/MenuConfiguration.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/main/RankViewController.h"
#include "game/menus/main/TopHudShopButton.h"
#include "game/menus/types/ISettingsScreen.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::LeaguesConfig;
using Pellan::PellanKeltaIntegration::Load::TopPanelConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

// The second design of the pane; before the configuration has started its
// default (off) holds.
bool DesignV2() {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() && config->Get<TopPanelConfiguration>().DesignV2;
}

// Ends too when the pane closes before it has opened: the queue, and the
// interface it blocks, must not wait for an opening that never comes.
kit::Task<> WaitUntilOpened(const Lumarth::UIFramework::IScreen& pane, std::shared_ptr<bool> alive,
                            kit::CancellationToken token) {
    // The flag is tested before the pane is touched, because the reference may outlive the pane;
    // the shared pointer keeps the flag itself readable. The loop ends on any state other than
    // Opening, so the caller must check which state was reached.
    while (*alive && pane.GetState() == Lumarth::UIFramework::ScreenState::Opening) {
        if (token.IsCancellationRequested()) {
            co_return;
        }
        co_await kit::NextFrame();
    }
}

} // namespace

bool TopPaneHUD::IsFused() {
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        // Before the configuration is ready, the default of a newly made section holds.
        return LeaguesConfig().IsFused;
    }
    return config->Get<LeaguesConfig>().IsFused;
}

// The three TestActive methods split the cases so that exactly one is true for a given
// configuration. V35MenuRedesign picks MenuTopPanel whatever else is set; without it, DesignV2 or
// IsFused picks MenuTopPane, and TopPaneHUD is left with neither. With IsFused on and the other
// two off, for instance, MenuTopPane is the active one. A change to one condition needs the
// matching change in the others.
bool TopPaneHUD::TestActive() const {
    return !DesignV2() && !IsFused() && !MenuConfiguration::Read().V35MenuRedesign;
}

bool MenuTopPane::TestActive() const {
    return (DesignV2() || IsFused()) && !MenuConfiguration::Read().V35MenuRedesign;
}

bool MenuTopPanel::TestActive() const { return MenuConfiguration::Read().V35MenuRedesign; }

// Both rank views are built, so callers go through here to reach the one that belongs to the
// current mode; the result is null when that field is unset.
RankViewController* TopPaneHUD::ActiveRankView() const {
    return IsFused() ? _rankViewControllerFused.Get() : _rankViewController.Get();
}

engine::GameObject* TopPaneHUD::ProfileContainer() const {
    return IsFused() ? _profileFusedContainer.Get() : _profileDefaultContainer.Get();
}

engine::RectTransform* TopPaneHUD::BackButton() const {
    return _backButton ? _backButton->rectTransform() : nullptr;
}

void TopPaneHUD::OnCreated() {
    State& state = *_state;
    state.bus = FindMenuService<kit::SignalBus>();
    state.ui = FindMenuService<Core::UIManager>();
    const bool fused = IsFused();
    // Exactly one profile container is left on, the one whose rank view ActiveRankView returns.
    if (engine::GameObject* regular = _profileDefaultContainer.Get()) {
        regular->SetActive(!fused);
    }
    if (engine::GameObject* fusedProfile = _profileFusedContainer.Get()) {
        fusedProfile->SetActive(fused);
    }
    if (RankViewController* rank = ActiveRankView()) {
        // Init goes to the active view alone; the other one sits in the container just switched
        // off.
        rank->Init();
    }
    if (_backButton) {
        _backButton->onClick.AddListener([this] { OnBackPressed(); });
    }
    if (_settingsButton) {
        // The UI manager is looked up in the state at the tap, and without one the tap does
        // nothing.
        _settingsButton->onClick.AddListener([this] {
            if (Core::UIManager* ui = _state->ui) {
                ui->Open<ISettingsScreen>(std::make_shared<SettingsScreenProperties>());
            }
        });
    }
    if (state.bus) {
        state.accentListener = state.bus->Subscribe<Core::TopHudBackButtonAccentSignal>([this] { AccentBackButton(); });
        // One signal carries both the state for the list of buttons and whether the back button
        // follows it.
        state.interactionListener = state.bus->Subscribe<Core::TopPanelInteractionStateSignal>(
            [this](const Core::TopPanelInteractionStateSignal& signal) {
                OnInteractionState(signal.ButtonState, signal.IncludeBackButton);
            });
    }
}

void TopPaneHUD::OnDestroyed() {
    // The alive flag is cleared first, since an action queued by OnOpening may still run after
    // this and holds a plain this. Listeners and the accent tween go too, as their callbacks reach
    // into the pane or its button.
    State& state = *_state;
    *state.alive = false;
    state.accentListener.Dispose();
    state.interactionListener.Dispose();
    state.backSeq.Kill();
    if (_backButton) {
        _backButton->onClick.RemoveAllListeners();
    }
    if (_settingsButton) {
        _settingsButton->onClick.RemoveAllListeners();
    }
}

void TopPaneHUD::OnOpening() {
    RankViewController* rank = ActiveRankView();
    if (rank) {
        // Shown right away, so the rank is already in place during the opening animation, while
        // the bus is needed just for the queued gain.
        rank->ShowRankViewStatic();
    }
    if (!_state->bus) {
        return;
    }
    // The gain waits its turn on the queue and plays once the pane is open.
    std::weak_ptr<bool> alive = _state->alive;
    // The action holds the flag weakly, so waiting in the queue does not keep it alive; a failed
    // lock means the pane's state is gone and there is nothing to play. The body reads this
    // through the closure after its wait, so the closure must live until the task has finished.
    Core::ActionPair::AsyncAction action = [this, alive](kit::CancellationToken token) -> kit::Task<> {
        std::shared_ptr<bool> living = alive.lock();
        if (!living) {
            co_return;
        }
        co_await WaitUntilOpened(*this, living, token);
        // The wait also ends on destruction, on cancellation and when the pane closes early, so
        // all three are ruled out here. The flag comes first, because GetState may be called only
        // on a living pane.
        if (*living && !token.IsCancellationRequested() && GetState() == Lumarth::UIFramework::ScreenState::Opened) {
            if (RankViewController* view = ActiveRankView()) {
                view->UpdateView();
            }
        }
    };
    // Interface input is blocked as part of this request, which is why the wait inside the action
    // must have an end in every case.
    _state->bus->Fire(Core::EnqueueActionRequestSignal(std::make_shared<Core::ActionPair>(
        std::move(action), OpeningActionPriority, Core::InteractionBlockType::UiInteraction)));
}

void TopPaneHUD::OnBackPressed() {
    kit::SignalBus* bus = _state->bus;
    if (!bus) {
        return;
    }
    // The general signal goes out before the one for the upgrade screen, so its listeners have run
    // their part first.
    bus->Fire(Core::TopHudBackButtonPressedSignal{});
    // Declared by the meta scene only.
    if (bus->IsSignalDeclared<Core::MetaSignals::BackFromUpgradeClickSignal>()) {
        bus->Fire(Core::MetaSignals::BackFromUpgradeClickSignal{});
    }
}

// Blocked keeps the button in view but not tappable, whereas Hidden takes it away. A value outside
// these three leaves the visibility as it was and still turns tapping off, because the last step
// accepts Active alone.
void TopPaneHUD::SetBackButtonState(TopPanelButtonState state) {
    switch (state) {
    case TopPanelButtonState::Active:
    case TopPanelButtonState::Blocked:
        SetBackButtonState(true);
        break;
    case TopPanelButtonState::Hidden:
        SetBackButtonState(false);
        break;
    default:
        break;
    }
    if (_backButton) {
        _backButton->SetInteractable(state == TopPanelButtonState::Active);
    }
}

void TopPaneHUD::SetBackButtonState(bool visible) {
    engine::Button* button = _backButton.Get();
    if (!button) {
        return;
    }
    // Showing needs at least two entries on the navigation stack, since with one there is nowhere
    // to go back to; without a UI manager the depth counts as too small. Hiding has no such
    // condition. A request to show at depth 1 does nothing: it neither shows the button nor hides
    // one already on screen.
    const bool deepEnough = _state->ui && _state->ui->NavStackCount() >= 2;
    if (Lumarth::UIFramework::UITransition* transition = _backButtonTransition.Get()) {
        engine::GameObject* object = button->gameObject();
        if (!visible) {
            // The running animation is aborted before the next one starts on the same transform.
            // The object is switched off in the completion callback, as doing so at once would cut
            // the closing animation short.
            transition->Abort();
            transition->AnimateClose(button->transform(), [object] { object->SetActive(false); });
        } else if (deepEnough) {
            transition->Abort();
            // Switched on before the animation starts, so that the opening can be seen.
            object->SetActive(true);
            transition->AnimateOpen(button->transform(), [] {});
        }
        return;
    }
    if (!visible) {
        button->gameObject()->SetActive(false);
        return;
    }
    if (deepEnough) {
        button->gameObject()->SetActive(true);
    }
}

void TopPaneHUD::OnInteractionState(TopPanelButtonState state, bool includeBackButton) {
    // Empty entries are skipped. Hidden switches the object off; any other state switches it on,
    // and it takes taps only when Active, so Blocked shows a button that does not react.
    for (const engine::Ref<engine::Button>& entry : interactableButtons) {
        engine::Button* button = entry.Get();
        if (!button) {
            continue;
        }
        if (state == TopPanelButtonState::Hidden) {
            button->gameObject()->SetActive(false);
            continue;
        }
        button->gameObject()->SetActive(true);
        button->SetInteractable(state == TopPanelButtonState::Active);
    }
    // The back button is handled apart from the list because showing it also depends on the depth
    // of the navigation stack.
    if (includeBackButton) {
        SetBackButtonState(state);
    }
}

void TopPaneHUD::AccentBackButton() {
    engine::Button* button = _backButton.Get();
    if (!button) {
        return;
    }
    engine::Transform* at = button->transform();
    // A second accent during the first starts afresh: the old tween is killed and the scale put
    // back to 1, otherwise the button would jump from a half-grown size.
    _state->backSeq.Kill();
    at->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    // Grows from 1 towards 1.15, going past it for a moment because of the OutBack ease, and drops
    // back to 1 on completion. The handle is kept so that OnDestroyed and the next accent can stop
    // it.
    _state->backSeq = kit::Tweens::To<float>([] { return 1.0f; },
                                             [at](float s) { at->SetLocalScale(engine::Vector3(s, s, s)); }, 1.15f, 0.25f)
                          .SetEase(kit::Ease::OutBack)
                          .SetTarget(button->gameObject())
                          .OnComplete([at] { at->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f)); });
}

// Adds to the base behaviour a profile that moves the opposite way: it slides out when the back
// button is asked for and in when it is dismissed. The profile follows the request itself, not the
// depth test the base applies to the button.
void MenuTopPanel::SetBackButtonState(bool visible) {
    TopPaneHUD::SetBackButtonState(visible);
    engine::GameObject* profile = ProfileContainer();
    if (!profile) {
        return;
    }
    auto* rect = profile->GetComponent<engine::RectTransform>();
    const bool showing = !visible;
    // The earlier slide is ended before the profile is switched on, because the callback of a
    // hiding slide switches it off and must not come after that.
    _seq->Kill(true);
    if (showing) {
        profile->SetActive(true);
    }
    // Without a rect there is nothing to slide, so the profile is switched directly.
    if (!rect) {
        profile->SetActive(showing);
        return;
    }
    // The slide starts from the present height, so the profile does not jump. It ends at 0 when
    // showing and at HiddenProfileY when hiding, and x is read back at each step so that it stays
    // as it is.
    const float from = rect->anchoredPosition().y;
    kit::Tweener slide = kit::Tweens::To<float>(
                           [from] { return from; },
                           [rect](float y) { rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, y)); },
                           showing ? 0.0f : HiddenProfileY, SlideSeconds)
                           .SetEase(showing ? kit::Ease::OutQuad : kit::Ease::InQuad)
                           .SetTarget(profile);
    if (!showing) {
        // Switched off only once it is out of view; a slide in needs no callback, as the object
        // was switched on above.
        slide.OnComplete([profile] { profile->SetActive(false); });
    }
    *_seq = slide;
}

namespace {

// A rank view with its name, numbers, bar and gain label.
RankViewController* BuildRankView(engine::Transform* parent, const std::string& name) {
    engine::RectTransform* root = engine::UiFactory::CreateRect(name, parent);
    root->SetSizeDelta(engine::Vector2(600.0f, 130.0f));
    auto* view = root->gameObject()->AddComponent<RankViewController>();
    // Returns the element with its own type, so creating, placing and assigning fit in one
    // expression.
    auto place = [](auto* element, float x, float y, float width, float height) {
        element->rectTransform()->SetSizeDelta(engine::Vector2(width, height));
        element->rectTransform()->SetAnchoredPosition(engine::Vector2(x, y));
        return element;
    };
    view->rankName = place(engine::UiFactory::CreateText("rankName", root, ""), -150.0f, 40.0f, 280.0f, 40.0f);
    view->rankStatusText = place(engine::UiFactory::CreateText("rankStatusText", root, ""), 150.0f, 40.0f, 280.0f, 40.0f);
    view->_slider = place(engine::UiFactory::CreateSlider("_slider", root), 0.0f, -15.0f, 580.0f, 30.0f);
    view->_gainText = place(engine::UiFactory::CreateText("_gainText", root, ""), 0.0f, -50.0f, 200.0f, 40.0f);
    view->_profileName = place(engine::UiFactory::CreateText("_profileName", root, ""), -150.0f, -50.0f, 280.0f, 40.0f);
    // The avatar is the profile button; its images are found by their names.
    engine::Button* profile =
        place(engine::UiFactory::CreateButton("_profileButton", root, ""), -340.0f, 0.0f, 100.0f, 100.0f);
    view->_profileButton = profile;
    for (const char* image : {ProfileAvatarView::PictureChildName, ProfileAvatarView::FrameChildName}) {
        // Not raycast targets, so taps on the picture or the frame reach the profile button under
        // them.
        engine::UiFactory::CreateImage(image, profile->transform())->raycastTarget = false;
    }
    view->_avatarView = profile->gameObject()->AddComponent<ProfileAvatarView>();
    view->_mmfPlayer = engine::GameObject::Create("_mmfPlayer", root)->AddComponent<engine::FeedbackPlayer>();
    return view;
}

} // namespace

void TopPaneHUD::BuildTree(engine::GameObject& root, TopPaneHUD& pane) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    // Anchored to both top corners, so the pane takes the parent's full width: the size delta of 0
    // adds nothing to it, and 150 is the height. The pivot on the top edge makes it hang down from
    // there.
    rect->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(1.0f, 1.0f));
    rect->SetPivot(engine::Vector2(0.5f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 150.0f));
    engine::Button* back = engine::UiFactory::CreateButton("_backButton", rect, "Back");
    back->rectTransform()->SetAnchors(engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f));
    back->rectTransform()->SetSizeDelta(engine::Vector2(120.0f, 120.0f));
    back->rectTransform()->SetAnchoredPosition(engine::Vector2(80.0f, 0.0f));
    // Starts hidden; SetBackButtonState brings it up when the navigation stack is deep enough.
    back->gameObject()->SetActive(false);
    pane._backButton = back;
    engine::Button* settings = engine::UiFactory::CreateButton("_settingsButton", rect, "Settings");
    settings->rectTransform()->SetAnchors(engine::Vector2(1.0f, 0.5f), engine::Vector2(1.0f, 0.5f));
    settings->rectTransform()->SetSizeDelta(engine::Vector2(120.0f, 120.0f));
    settings->rectTransform()->SetAnchoredPosition(engine::Vector2(-80.0f, 0.0f));
    pane._settingsButton = settings;
    engine::Button* shop = engine::UiFactory::CreateButton("_shopButton", rect, "Shop");
    shop->rectTransform()->SetAnchors(engine::Vector2(1.0f, 0.5f), engine::Vector2(1.0f, 0.5f));
    shop->rectTransform()->SetSizeDelta(engine::Vector2(120.0f, 120.0f));
    // Settings and shop share the right-hand anchor. Their positions, -80 and -220, are 140 apart
    // and the buttons 120 wide, which leaves a gap of 20; a change of size has to move this one as
    // well.
    shop->rectTransform()->SetAnchoredPosition(engine::Vector2(-220.0f, 0.0f));
    // Set up before it wakes: it reads its section when it starts.
    shop->gameObject()->SetActive(false);
    auto* shopButton = shop->gameObject()->AddComponent<TopHudShopButton>();
    shopButton->_button = shop;
    shopButton->_shopSectionType = Meta::Shop::ShopSectionType::Currency;
    shop->gameObject()->SetActive(true);
    // Both profile variants are always built, each with its own rank view and badge, and OnCreated
    // decides which container shows.
    engine::RectTransform* regular = engine::UiFactory::CreateRect("_profileDefaultContainer", rect);
    pane._profileDefaultContainer = regular->gameObject();
    pane._rankViewController = BuildRankView(regular, "_rankViewController");
    // The badge goes for good once the player has opened the profile.
    BadgeProfile::Build(*regular)->buttonToHideForever = pane._rankViewController->_profileButton;
    engine::RectTransform* fused = engine::UiFactory::CreateRect("_profileFusedContainer", rect);
    pane._profileFusedContainer = fused->gameObject();
    pane._rankViewControllerFused = BuildRankView(fused, "_rankViewControllerFused");
    // Tied to the button of the fused view, so each badge follows the profile button next to it.
    BadgeProfile::Build(*fused)->buttonToHideForever = pane._rankViewControllerFused->_profileButton;
    pane._rewardCalendarWidgetContainer = engine::UiFactory::CreateRect("RewardCalendarWidgetContainer", rect);
    // The balances, where their reward icons land.
    const std::pair<const char*, Data::CurrencyType> counters[] = {{"_upgradePointsPanel", Data::CurrencyType::UpgradePoints},
                                                                   {"_goldHammersPanel", Data::CurrencyType::GoldHammers}};
    // The counters are laid out from left to right: 200 wide with a step of 220, so they stand at
    // 260 and 480 with 20 between them. A further entry in the list would land at 700.
    float x = 260.0f;
    for (const auto& [name, type] : counters) {
        engine::RectTransform* counter = engine::UiFactory::CreateRect(name, rect);
        counter->SetSizeDelta(engine::Vector2(200.0f, 60.0f));
        counter->SetAnchoredPosition(engine::Vector2(x, -40.0f));
        x += 220.0f;
        auto* panel = counter->gameObject()->AddComponent<CurrencyUIPanel>();
        panel->_currencyType = type;
        engine::Text* label = engine::UiFactory::CreateText("_pointsAllText", counter, "");
        label->raycastTarget = false;
        panel->_pointsAllText = label;
        panel->_icon = engine::UiFactory::CreateImage("_icon", counter);
        panel->_icon->raycastTarget = false;
        // The receiver sits on the counter's own object, so a reward for this currency has its
        // balance as the target.
        panel->_rewardReceiver = counter->gameObject()->AddComponent<RewardReceiver>();
    }
}

// Extends the base tree by one container instead of building its own, so changes to the common
// tree reach this variant and the one built on it.
void MenuTopPane::BuildTree(engine::GameObject& root, MenuTopPane& pane) {
    TopPaneHUD::BuildTree(root, pane);
    pane._leaguesContainer = engine::UiFactory::CreateRect("_leaguesContainer", root.transform());
}

namespace {

template <class Pane> Lumarth::UIFramework::ScreenInfo RegisterPane(engine::Engine& engine, std::string_view templateName,
                                                                    void (*build)(engine::GameObject&, Pane&)) {
    const std::string name(templateName);
    // The build function is a plain pointer captured by value, so the registry may call it after
    // this function has returned. The RectTransform is added first because BuildTree fetches it
    // from the root and uses it unchecked, and the pane is added as its concrete type so that its
    // own overrides apply.
    engine.Prefabs().Register(name, [build](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        build(root, *root.AddComponent<Pane>());
    });
    Lumarth::UIFramework::ScreenInfo info;
    // The template can be fetched only under a name that is already registered, hence after
    // Register.
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace

Lumarth::UIFramework::ScreenInfo TopPaneHUD::RegisterTemplate(engine::Engine& engine) {
    return RegisterPane<TopPaneHUD>(engine, TemplateName, &TopPaneHUD::BuildTree);
}

Lumarth::UIFramework::ScreenInfo MenuTopPane::RegisterTemplate(engine::Engine& engine) {
    return RegisterPane<MenuTopPane>(engine, TemplateName, &MenuTopPane::BuildTree);
}

Lumarth::UIFramework::ScreenInfo MenuTopPanel::RegisterTemplate(engine::Engine& engine) {
    // The lambda bridges the parameter types: a pointer to a function taking MenuTopPane& does not
    // convert to one taking MenuTopPanel&, though the object itself does. The leading plus turns
    // the lambda into the plain function pointer that RegisterPane expects.
    return RegisterPane<MenuTopPanel>(engine, TemplateName,
                                      +[](engine::GameObject& root, MenuTopPanel& pane) { MenuTopPane::BuildTree(root, pane); });
}

} // namespace Game::Menus
