#pragma once

#include "engine/scene/Ref.h"
#include "kit/core/Disposable.h"

namespace Game::Menus {
class ButtonBase;
}

namespace Game::Core::UI {

class FireButtonRules;
class GunPanelSources;

// What ties a fire button's rules to the mission, the same for every form
// of the button: the finger's press and release, and the gun, ammunition,
// shot and count changes of the current ammunition. Made when the button's
// screen opens (or its component is enabled), stopped when it goes.
class FireButtonWiring {
public:
    FireButtonWiring() = default;
    ~FireButtonWiring() { Stop(/*releaseTrigger=*/false); }
    FireButtonWiring(const FireButtonWiring&) = delete;
    FireButtonWiring& operator=(const FireButtonWiring&) = delete;

    // The subscriptions go after any the caller made before: a panel's
    // display hears each change first.
    void Start(Menus::ButtonBase& button, FireButtonRules& rules, const GunPanelSources& sources);
    // Subscriptions dropped, the pointer handlers removed, and a held
    // trigger let go of; a button that goes with its screen tells no one
    // (the mission's signal bus may be gone before it).
    void Stop(bool releaseTrigger = true);

private:
    engine::Ref<Menus::ButtonBase> _button;
    FireButtonRules* _rules = nullptr;
    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Core::UI
