#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Game::Core {

// A bar whose filler stretches between its anchors in one of four
// directions, and that answers where on screen any share of it lies (the
// plane hunt's time bars, the trophy road and the chapter bars, which fly
// rewards to points on them).
class ProgressBar : public engine::MonoBehaviour {
public:
    using Direction = engine::Slider::Direction;

    // Its anchors at full fill are the ones it has when the bar is made.
    engine::Ref<engine::RectTransform> filler;
    Direction direction = Direction::LeftToRight;
    // Tinted by SetColor; may be absent.
    engine::Ref<engine::Image> image;

    float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);
    void UpdateFiller() { UpdateFillerAmount(_fillAmount); }
    void SetColor(engine::Color colour);
    engine::Rect FillerRect() const;

    // World points from the empty end (0) to the full end (1) through the
    // bar's middle; a ratio outside 0..1 lies beyond the ends.
    engine::Vector3 Sample() const { return Sample(_fillAmount); }
    engine::Vector3 Sample(float ratio) const { return _start + (_end - _start) * ratio; }

protected:
    void Awake() override;

private:
    void InitializeVariables();
    void UpdateFillerAmount(float ratio);

    float _fillAmount = 0.0f;
    engine::Vector2 _defaultAnchorMin{0.0f};
    engine::Vector2 _defaultAnchorMax{1.0f};
    engine::Vector2 _intervals{1.0f};
    engine::Vector3 _start{0.0f};
    engine::Vector3 _end{0.0f};
};

} // namespace Game::Core
