#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UIEvent.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Tweener.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace Game::Core::UI {

class RouletteMultiplierSegment;

// The reward multiplier's roulette: a bar of coloured segments, one per
// multiplier and as wide as its weight, under a cursor that sweeps back and
// forth between +A and -A. Stopping the cursor picks the segment under it.
class RouletteMultiplierComponent : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "RouletteMultiplierComponent";

    // A colour at a place of [0, 1]; between two keys the colour is blended.
    struct ColorKey {
        float time = 0.0f;
        engine::Color color;
    };

    // Kept hidden; its copies are made beside it.
    engine::Ref<RouletteMultiplierSegment> segmentSample;
    engine::Ref<engine::RectTransform> cursor;
    engine::Vector2 cursorAmplitude{0.0f};
    kit::Ease cursorInOutEase = kit::Ease::InOutSine;
    std::vector<ColorKey> segmentColors;
    // Hidden whenever the roulette is switched on.
    std::vector<engine::Ref<engine::GameObject>> hideIfShown;
    std::vector<engine::Ref<engine::GameObject>> pointerVariants;
    engine::Ref<engine::Button> button;

    // The roulette's button was pressed.
    ObservableEvent<>& OnPressed() { return _state->onPressed; }

    // New segments for `multipliers`, in order; a multiplier without a
    // weight weighs 1, and each takes the gradient's colour at its place
    // between the smallest and the largest multiplier. `speed` is seconds
    // per sweep.
    void SetUp(float speed, const std::vector<float>& multipliers, const std::vector<int>& weights);
    // Sweeps to +A, then to -A and back, for ever, from wherever the cursor is.
    void StartCursor();
    // Stops the cursor where it is.
    void StopCursor();
    bool IsCursorMoving() const { return _state->sweep.IsActive(); }
    // The segment under the cursor: its place between -A and +A is a share
    // of the total weight, walked segment by segment; beyond +A the last.
    // None without segments.
    RouletteMultiplierSegment* GetCursorSegment() const;
    // The multiplier under the cursor, 1 without segments.
    float GetMultiplier() const;
    // Highlights the segment under the cursor and hides the cursor.
    void DoHighlight();
    void SetPointerVariant(int index);

    const std::vector<engine::Ref<RouletteMultiplierSegment>>& Segments() const { return _segments; }
    // The gradient's colour at t (clamped to [0, 1]); white without keys.
    engine::Color Evaluate(float t) const;

    // The roulette with its bar, segment template, cursor and button under
    // `parent`.
    static RouletteMultiplierComponent* Create(engine::Transform* parent);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Sweep(bool towardsPlus);

    float _speed = 1.0f;
    std::vector<engine::Ref<RouletteMultiplierSegment>> _segments;
    struct State {
        kit::Tweener sweep;
        engine::UIEvent<>::ListenerId pressed = 0;
        ObservableEvent<> onPressed;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
