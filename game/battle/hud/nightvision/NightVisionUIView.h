#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace Game::Core {

// The night-vision look of the thermal-vision booster: today's date, a
// running clock that blinks each half second, crosshairs and a code that
// changes as the clock blinks, all in one tint. Every level load hides it
// again, with its second tint.
class NightVisionUIView : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "NightVisionUIView";
    static constexpr float BlinkSeconds = 0.5f;

    engine::Ref<engine::Text> _date;
    engine::Ref<engine::Text> _time;
    engine::Ref<engine::Text> _miscText_1;
    std::vector<engine::Ref<engine::Image>> _nVisionCrosshair;
    std::vector<engine::Color> _colorTemplates;
    std::array<std::string, 6> _randomCode{"W M82", "W M23", "X D23", "L D21", "X N21", "W S03"};

    void Inject(kit::DiContainer& container);

    void SetVisiblity(bool visible);
    void SetupEffect(int templateIndex);
    void AnimateUI();
    bool IsAnimating() const { return _state->seq.IsActive(); }

    // The overlay's labels and crosshairs under `parent`, with its two tints.
    static NightVisionUIView* Create(engine::Transform* parent);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct State {
        kit::SignalBus* bus = nullptr;
        bool clockShown = true;
        kit::Sequence seq;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core
