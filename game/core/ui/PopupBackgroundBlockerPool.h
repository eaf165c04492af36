#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"

namespace Lumarth::UIFramework {

class PopupBackgroundBlocker;

// The background blockers of one popup layer. Show fades a blocker in to the
// popup's colour in 0.3 s on top of the layer; Hide fades the most recently
// shown one out in 0.3 s after 0.1 s, then hides it and keeps it for reuse.
class PopupBackgroundBlockerPool {
public:
    static constexpr float FadeInDuration = 0.3f;
    static constexpr float FadeOutDuration = 0.3f;
    static constexpr float FadeOutDelay = 0.1f;

    // Makes one hidden blocker at once.
    PopupBackgroundBlockerPool(engine::Transform* parent, engine::Color color);
    ~PopupBackgroundBlockerPool();
    PopupBackgroundBlockerPool(const PopupBackgroundBlockerPool&) = delete;
    PopupBackgroundBlockerPool& operator=(const PopupBackgroundBlockerPool&) = delete;

    PopupBackgroundBlocker* Show(engine::Color color);
    // Nothing when no blocker is shown.
    void Hide();

    size_t ActiveCount() const;
    size_t PooledCount() const;

private:
    struct State;
    PopupBackgroundBlocker* Create();

    std::shared_ptr<State> _state;
};

} // namespace Lumarth::UIFramework
