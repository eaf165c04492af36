#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "kit/core/Disposable.h"

namespace engine {
class Text;
}
namespace Game::Core {
class CooldownHandler;
}
namespace Game::Menus {
class ButtonBase;
}

namespace Game::Core::UI {

// The fire button's rules, which every gun panel shares: the trigger is
// held while the button is; a cooldown long enough to matter is counted down
// on the button, which takes no press meanwhile; and a player who kept
// holding through the cooldown goes on firing when it ends. The panel turns
// the gun systems' signals into the facts each rule reads.
class FireButtonRules {
public:
    using Timer = std::shared_ptr<Core::CooldownHandler>;

    // The new current ammunition, as the panel found it.
    struct Ammunition {
        bool exists = false;
        std::string identifier;
        // The ammunition section has a record of it.
        bool configured = false;
        // Premium and not unlocked yet: the unlock text stands on the button.
        bool locked = false;
        std::string unlockText;
        int32_t owned = 0;
        // Its blueprint's cooldown; none counts as over.
        Timer cooldown;
    };
    // The new current gun, as the panel found it.
    struct Gun {
        // It can fire and its magazine holds an ammunition blueprint.
        bool canFire = false;
        // The magazine's ammunition.
        std::string ammunitionIdentifier;
        Timer ammunitionCooldown;
        Timer gunCooldown;
    };

    // The current ammunition's identifier and owned count, when there is one.
    struct Current {
        bool exists = false;
        std::string identifier;
        int32_t owned = 0;
    };
    // What the rules do outside the button.
    struct Hooks {
        // Tells the gun systems the trigger's state.
        std::function<void(bool)> sendTrigger;
        std::function<Current()> current;
        // Where the button's interactability is set, with the ammunition the
        // change is about (empty for none); unset, the rules set the button.
        std::function<void(bool interactable, const std::string& ammunition)> setInteractable;
        // What the label shows when no countdown or unlock text does.
        std::string resetLabel;
    };

    // The label is the button's.
    FireButtonRules(Menus::ButtonBase& button, engine::Text* label, Hooks hooks);
    ~FireButtonRules();
    FireButtonRules(const FireButtonRules&) = delete;
    FireButtonRules& operator=(const FireButtonRules&) = delete;

    void Press();
    void Release();
    void OnAmmunitionSwitched(const Ammunition& ammunition);
    void OnGunSwitched(const Gun& gun);
    // A shot: a countdown only when the ammunition's cooldown is at least the
    // gun's interval between shots (60 / rate of fire). No rate of fire is an
    // endless interval: no countdown.
    void OnFired(float roundsPerMinute, const Timer& cooldown);
    // A change of the current ammunition's count.
    void OnInventoryChanged(const std::string& type, int32_t newValue, int64_t difference);
    // Stops following the shown countdown and resets the label.
    void Detach();

    bool IsFireButtonDown() const { return _isFireButtonDown; }
    // The countdown shown last; it stays after it ended.
    const Core::CooldownHandler* CurrentHandler() const { return _currentHandler.get(); }
    bool IsShowingCountdown() const { return _attached; }

    // Below 8 times the smallest positive single-precision value.
    static bool IsZero(double seconds);

private:
    void Show(const Timer& handler);
    void OnCooldownEnded();
    bool IsCountdownRunning() const;
    void SetLabel(const std::string& text);
    void SetInteractable(bool interactable, const std::string& ammunition);

    engine::Ref<Menus::ButtonBase> _button;
    engine::Ref<engine::Text> _label;
    Hooks _hooks;
    Timer _currentHandler;
    bool _attached = false;
    bool _isFireButtonDown = false;
    kit::CompositeDisposable _handlerEvents;
};

} // namespace Game::Core::UI
