#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/online/login/types/LoginType.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Task.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine
namespace Game::Online {
class ICloudSaveManager;
class ILoginFlowHandler;
} // namespace Game::Online

namespace Game::Menus {

// The settings' account area: a sign-in button per way of signing in the
// player can use, and sign-out and account deletion while signed in. The
// flows themselves, with their popups, are the login flows'; while one runs
// the buttons take no taps. With sign-in switched off by configuration a
// player who is not signed in sees none of it.
class SettingsLoginView : public engine::MonoBehaviour {
public:
    struct LoginButton {
        Online::LoginType LoginType = Online::LoginType::None;
        engine::Ref<engine::Button> Button;
        engine::GameObject* GameObject() const;
    };

    std::vector<LoginButton> _loginButtons;
    engine::Ref<engine::Button> _signOutButton;
    engine::Ref<engine::Button> _deleteAccountButton;

    static SettingsLoginView* Build(engine::RectTransform* parent, float y);
    void UpdateState();
    void SetButtonsActive(bool active);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    kit::Task<> Login(Online::LoginType type);
    kit::Task<> SignOut();
    kit::Task<> DeleteAccount();
    void Start(kit::Task<> flow);

    struct State {
        Online::ICloudSaveManager* cloud = nullptr;
        Online::ILoginFlowHandler* flows = nullptr;
        kit::CompositeDisposable clicks;
        std::unique_ptr<kit::TaskGroup> running;
        bool injected = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
