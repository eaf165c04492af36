#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Text.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Text;
}
namespace Game::Core {
struct HintShownSignal;
}

namespace Game::Menus {

// A small bubble of text that shows for a while. Hints that hide when
// another shows hear each other through HintShownSignal on the project's
// bus, which a hint looks up on its first show.
class HintView : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<engine::Text> _label;
    // A localisation key of a format with one placeholder; empty for none.
    std::string _labelFormat;
    // Seconds; 0 or less: it stays until hidden.
    float _duration = 3.0f;
    bool _hideOnStart = true;
    bool _hideOnOtherHintShown = true;

    // With a format: the localised format, filled with `addition` unless that
    // is empty. Without one: `addition` itself, unless it is null.
    void SetLabel(const std::optional<std::string>& addition);
    void Show();
    void ShowWithDuration(float duration);
    void Hide();
    bool IsShown() const { return _state->isShown; }

    // Where a test or the game's own wiring finds the bus before the hint's
    // first show would look it up.
    void UseBus(kit::SignalBus* bus) { _state->bus = bus; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnOtherHintShown(const Core::HintShownSignal& signal);

    struct State {
        kit::SignalBus* bus = nullptr;
        bool isShown = false;
        kit::Disposable subscription;
        kit::Disposable pendingHide;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
