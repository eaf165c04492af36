#pragma once

#include <memory>
#include <utility>

#include "kit/tween/Tween.h"

namespace kit {

// A tween of one value through a getter and a setter (see Tweens::To).
class Tweener : public TweenOps<Tweener> {
public:
    Tweener() = default;

    // The end value given to Tweens::To becomes a change added to the start
    // value read when the tween starts.
    Tweener& SetRelative(bool relative = true);

private:
    explicit Tweener(std::shared_ptr<detail::TweenCore> core) : TweenOps<Tweener>(std::move(core)) {}
    friend class TweenRunner;
};

} // namespace kit
