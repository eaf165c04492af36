/*
 * Shows the account buttons that fit the player's sign-in state and runs the flow behind each one.
 * Awake looks up the services and binds the taps; a tap starts a coroutine in the view's task
 * group. Each coroutine turns the buttons off, waits for the flow, and then has UpdateState read
 * the login handler again before the buttons come back on. The services, subscriptions and running
 * flows live in _state, which OnDestroy clears of its subscriptions and flows.
 */
#include "game/menus/main/SettingsLoginView.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/switches/CustomKillSwitches.h"
#include "game/data/player/ICloudLoginHandler.h"
#include "game/data/player/ICloudSaveManager.h"
#include "game/menus/main/MenuServices.h"
#include "game/online/login/ILoginFlowHandler.h"
#include "kit/core/Log.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::CustomKillSwitches;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

bool LoginActive() {
    ConfigManager* config = ConfigManager::Instance();
    // Before the configuration is ready, the switch has the default of a freshly made
    // CustomKillSwitches.
    if (!config || !config->InitFinished()) {
        return CustomKillSwitches().LoginActive;
    }
    return config->Get<CustomKillSwitches>().LoginActive;
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* live = button.Get()) {
        live->gameObject()->SetActive(shown);
    }
}

} // namespace

// Null when the button is gone, which UpdateState takes as nothing to switch.
engine::GameObject* SettingsLoginView::LoginButton::GameObject() const {
    engine::Button* live = Button.Get();
    return live ? live->gameObject() : nullptr;
}

void SettingsLoginView::Awake() {
    State& state = *_state;
    // Tells OnEnable that the services have been looked up; before that UpdateState would find
    // none and hide the area.
    state.injected = true;
    state.cloud = FindMenuService<Online::ICloudSaveManager>();
    state.flows = FindMenuService<Online::ILoginFlowHandler>();
    // Made before any tap is bound, as Start drops a flow when there is no group to run it.
    state.running = std::make_unique<kit::TaskGroup>();
    if (!state.flows) {
        kit::Log::Warning("SettingsLoginView: the game has no login flows yet; the account area stays hidden");
    }
    for (const LoginButton& entry : _loginButtons) {
        if (engine::Button* button = entry.Button.Get()) {
            // The type is copied into the handler, so a tap does not depend on the list entry
            // staying where it is.
            const Online::LoginType type = entry.LoginType;
            state.clicks.Add(button->onClick.Subscribe([this, type] { Start(Login(type)); }));
        }
    }
    if (engine::Button* signOut = _signOutButton.Get()) {
        state.clicks.Add(signOut->onClick.Subscribe([this] { Start(SignOut()); }));
    }
    if (engine::Button* remove = _deleteAccountButton.Get()) {
        state.clicks.Add(remove->onClick.Subscribe([this] { Start(DeleteAccount()); }));
    }
}

void SettingsLoginView::OnEnable() {
    if (_state->injected) {
        UpdateState();
    }
}

void SettingsLoginView::OnDestroy() {
    State& state = *_state;
    state.clicks.Clear();
    if (state.running) {
        // The flows touch the view again after their wait, so those still running must end with
        // it.
        state.running->KillAll();
    }
}

void SettingsLoginView::Start(kit::Task<> flow) {
    if (_state->running) {
        _state->running->Run(std::move(flow), "SettingsLoginView.Flow");
    }
}

void SettingsLoginView::UpdateState() {
    const State& state = *_state;
    Online::ICloudLoginHandler* login = state.cloud ? state.cloud->LoginHandler() : nullptr;
    const bool loggedIn = login && login->IsLoggedIn();
    // A player who is already signed in keeps the area even with sign-in switched off, and so can
    // still sign out or delete the account. With LoginActive false, loggedIn true shows the area
    // and loggedIn false hides it. Without flows or a login handler it is hidden in either case.
    if (!state.flows || !login || (!LoginActive() && !loggedIn)) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    for (const LoginButton& entry : _loginButtons) {
        if (engine::GameObject* object = entry.GameObject()) {
            // Asked of the handler for each type, so the sign-in buttons do not simply mirror
            // loggedIn as the two below do.
            object->SetActive(login->CanLogin(entry.LoginType));
        }
    }
    Show(_signOutButton, loggedIn);
    Show(_deleteAccountButton, loggedIn);
}

void SettingsLoginView::SetButtonsActive(bool active) {
    for (const LoginButton& entry : _loginButtons) {
        if (engine::Button* button = entry.Button.Get()) {
            button->SetEnabled(active);
        }
    }
    if (engine::Button* signOut = _signOutButton.Get()) {
        signOut->SetEnabled(active);
    }
    if (engine::Button* remove = _deleteAccountButton.Get()) {
        remove->SetEnabled(active);
    }
}

kit::Task<> SettingsLoginView::Login(Online::LoginType type) {
    // Turned off before the wait, so a second tap cannot start another flow beside this one.
    SetButtonsActive(false);
    // The flows pointer must be set here; UpdateState hides the area, buttons included, when it is
    // null.
    co_await _state->flows->StartLoginFlow(type);
    // Shown or hidden first and enabled after, so no button takes a tap while it still shows the
    // old sign-in state.
    UpdateState();
    SetButtonsActive(true);
}

kit::Task<> SettingsLoginView::SignOut() {
    SetButtonsActive(false);
    co_await _state->flows->StartLogoutFlow();
    UpdateState();
    SetButtonsActive(true);
}

kit::Task<> SettingsLoginView::DeleteAccount() {
    SetButtonsActive(false);
    const bool deleted = co_await _state->flows->StartDeleteAccountFlow();
    // A deleted account reloads the game: the buttons stay off until then.
    if (!deleted) {
        // The account is still there, so the player gets the buttons back as after the other
        // flows.
        UpdateState();
        SetButtonsActive(true);
    }
}

SettingsLoginView* SettingsLoginView::Build(engine::RectTransform* parent, float y) {
    engine::RectTransform* area = engine::UiFactory::CreateRect("SettingsLoginView", parent);
    area->SetSizeDelta(engine::Vector2(840.0f, 360.0f));
    area->SetAnchoredPosition(engine::Vector2(0.0f, y));
    // Set up before it wakes: its Awake binds the buttons.
    area->gameObject()->SetActive(false);
    auto* view = area->gameObject()->AddComponent<SettingsLoginView>();
    // Both rows use x of -210 and 210 with a width of 400, which leaves a gap of 20 between the
    // two buttons.
    auto placed = [area](const std::string& name, float x, float atY) {
        engine::Button* button = engine::UiFactory::CreateButton(name, area, name);
        button->rectTransform()->SetSizeDelta(engine::Vector2(400.0f, 100.0f));
        button->rectTransform()->SetAnchoredPosition(engine::Vector2(x, atY));
        return button;
    };
    view->_loginButtons.push_back({Online::LoginType::Apple, placed("AppleLoginButton", -210.0f, 120.0f)});
    view->_loginButtons.push_back({Online::LoginType::GooglePlay, placed("GooglePlayLoginButton", 210.0f, 120.0f)});
    view->_signOutButton = placed("_signOutButton", -210.0f, 0.0f);
    view->_deleteAccountButton = placed("_deleteAccountButton", 210.0f, 0.0f);
    // The button list and both account buttons must be filled by now: Awake binds only what it
    // finds. UpdateState may then hide the area again.
    area->gameObject()->SetActive(true);
    return view;
}

} // namespace Game::Menus
