#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Image;
}

namespace Game::Menus {

// A row of images that fade up and down one after another in an endless
// wave: each starts `interval` after its neighbour, rises for `duration` and
// falls for `duration`, and the wave starts over when the last has fallen.
class BlinkOneByOne : public engine::MonoBehaviour {
public:
    // Editor fields.
    std::vector<engine::Ref<engine::Image>> _images;
    // x: the low opacity, y: the high one.
    engine::Vector2 _minMaxFade{0.0f, 1.0f};
    float interval = 0.2f;
    float duration = 0.5f;
    bool _startOnEnable = true;
    kit::Ease _easeType = kit::Ease::InOutQuad;

    // Starts the wave again from its first image; the running one is
    // completed first.
    void StartEffect();
    // The images keep the opacity they have.
    void StopEffect();
    bool IsRunning() const;

protected:
    void OnEnable() override;
    void OnDisable() override { StopEffect(); }
    void OnDestroy() override { StopEffect(); }

private:
    struct State {
        kit::Sequence seq;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
