#include "kit/tween/Tweener.h"

#include "kit/tween/TweenCore.h"

namespace kit {

Tweener& Tweener::SetRelative(bool relative) {
    if (auto* core = Core(); core && !core->killed && !core->started) {
        core->relative = relative;
    }
    return *this;
}

} // namespace kit
