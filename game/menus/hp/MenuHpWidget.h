#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/menus/types/IMenuHpWidget.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
} // namespace engine
namespace Game {
class PersistentHpProvider;
}
namespace Game::Core {
class MorskHealthBarView;
struct VehicleHpChangedSignal;
} // namespace Game::Core
namespace Game::Core::UI {
class AdsButton;
}

namespace Game::Menus {

// The selected vehicle's persistent HP in the menu: a health bar and, while
// the vehicle is damaged, a heal button that asks for HealPercent of base HP
// for a rewarded video. Hidden until the feature is on and has been
// introduced. It registers itself with the persistent HP provider once the
// menu scene's container has injected it, and goes off it when destroyed.
class MenuHpWidget : public engine::MonoBehaviour, public kit::IInjectable, public IMenuHpWidget {
public:
    // Asset fields.
    engine::Ref<Core::UI::AdsButton> _adsButton;
    engine::Ref<Core::MorskHealthBarView> _hpView;
    engine::Ref<engine::Text> _healText;
    // Where the bar sits with the button shown, and without it.
    engine::Ref<engine::Transform> _hpViewPosTop;
    engine::Ref<engine::Transform> _hpViewPosBottom;

    void Inject(kit::DiContainer& container) override;

    // "<heal>% " and the HP sprite.
    void SetText();
    void SetHp(bool animated);
    void UpdateAdsState(bool activate);
    void OnRvResult(bool rewarded);
    int32_t HealPercent() const { return _state->healPercent; }

    engine::GameObject* WidgetObject() override { return gameObject(); }
    void ShowForTutorial() override;
    void SetFreeForTutorial() override;
    void EndTutorial() override;
    engine::RectTransform* ButtonRect() override;

    static constexpr const char* ObjectName = "MenuHpWidget";
    // The widget's tree under `parent`, each asset field a child named after
    // it: the bar's two places, the bar, and the heal button with its label
    // and video mark.
    static MenuHpWidget* Create(engine::Transform* parent);

protected:
    void OnDestroy() override;

private:
    struct State {
        PersistentHpProvider* hpProvider = nullptr;
        kit::SignalBus* bus = nullptr;
        // Empty once the project's bus, and with it the provider, has gone.
        std::weak_ptr<kit::SignalBus*> busLifetime;
        kit::Disposable hpChanged;
        int32_t healPercent = 0;
        bool injected = false;
    };
    int32_t ConfiguredHealPercent() const;

    engine::Transient<State> _state;
};

} // namespace Game::Menus
