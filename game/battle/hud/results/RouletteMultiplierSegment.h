#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Image;
class LayoutElement;
class Text;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// One multiplier of the roulette: its label, a width in the bar as large as
// its weight, its colour, and a glow that pulses once it is the one picked.
class RouletteMultiplierSegment : public engine::MonoBehaviour {
public:
    static constexpr float GlowAlpha = 0.55f;
    static constexpr float GlowDelay = 0.01f;
    static constexpr float GlowSeconds = 0.25f;

    engine::Ref<engine::Text> label;
    engine::Ref<engine::LayoutElement> weightTarget;
    engine::Ref<engine::Image> colorTarget;
    engine::Ref<engine::Image> _segmentGlow;
    // The label's format; the label's authored text when empty, else "x{0}".
    std::string _labelFormat;

    float Multiplier() const { return _multiplier; }
    int Weight() const { return _weight; }

    void SetUp(float multiplier, int weight, engine::Color colour);
    // Shows the glow, pulsing back and forth for ever, and doubles the
    // label; a second call starts the pulse afresh. Off hides the glow only.
    void SetHighlightEnabled(bool enabled);
    void DoHighlight() { SetHighlightEnabled(true); }
    bool IsHighlightPlaying() const { return _state->seq.IsActive(); }

    // A segment with its label, colour and glow, for the roulette's template.
    static RouletteMultiplierSegment* Create(engine::Transform* parent);

protected:
    void OnDestroy() override { _state->seq.Kill(); }

private:
    float _multiplier = 0.0f;
    int _weight = 0;
    struct State {
        kit::Sequence seq;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
