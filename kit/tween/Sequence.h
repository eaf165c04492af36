#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "kit/tween/Tween.h"

namespace kit {

// A timeline of tweens, nested sequences, intervals and callbacks (see
// Tweens::Sequence). Build it in the frame it was created in: once it has
// started moving it no longer changes, and a tween added to it must not have
// started either. A tween's own delay moves its place in the timeline; a tween
// looping for ever plays once inside a sequence.
//
// When the playhead passes a callback it fires, in either direction (a yoyo
// loop passes them on the way back too). Nested tweens start (reading their
// start values) when first reached, fire OnComplete each time the playhead
// reaches their end going forward, and are set back to their start values,
// last to first, when a restart loop begins its next cycle. Within one frame
// things happen in timeline order, however long the frame (or a Complete()
// jump) is; items at the same time run in the order they were added. A nested
// tween's OnUpdate runs each time the sequence moves it, so more than once in
// a frame that passes several of the sequence's times. A sequence eases
// linearly unless told otherwise.
class Sequence : public TweenOps<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the tween most recently added (Append / Join / Insert).
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start (a negative time counts as 0).
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already in the sequence later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenOps<Sequence>(std::move(core)) {}
    friend class TweenRunner;
};

} // namespace kit
