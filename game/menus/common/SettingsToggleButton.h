#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/reactive/ReactiveProperty.h"

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace Game::Menus {

// A two-state switch of the settings: each click flips IsEnabled, and the
// two halves show the state, either one half at a time (Swap) or both,
// the chosen one dimmed (ButtonAlpha).
class SettingsToggleButton : public engine::MonoBehaviour {
public:
    enum class ToggleStyle : int32_t { Swap = 0, ButtonAlpha = 1 };

    engine::Ref<engine::GameObject> onView;
    engine::Ref<engine::GameObject> offView;
    engine::Ref<engine::Button> toggleButton;
    ToggleStyle style = ToggleStyle::Swap;

    const kit::IReadOnlyReactiveProperty<bool>& IsEnabled() const { return _state->isEnabled; }

    void Initialize(bool initialState);
    // Sets the state and tells every listener, also when it is unchanged.
    void SetIsEnabled(bool enabled) { _state->isEnabled.SetValueAndForceNotify(enabled); }

protected:
    void OnDestroy() override { _state->subscriptions.Dispose(); }

private:
    using Pair = std::array<engine::Ref<engine::Image>, 2>;
    static Pair ImagesOf(engine::GameObject* half);
    void UpdateView(bool enabled);

    struct State {
        kit::BoolReactiveProperty isEnabled{false};
        Pair onImages;
        Pair offImages;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
