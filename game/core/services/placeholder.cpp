/*
 * Hides the listed objects on enable and builds a tween sequence that shows them again one by one.
 */
#include "game/core/services/placeholder.h"

#include <memory>

#include "kit/tween/Tweens.h"

namespace Game::Core {

void placeholder::OnEnable() {
    // Has to run before the loop: completing the old sequence shows its objects, which would undo
    // the hiding below.
    _sequence->Kill(true);
    kit::Sequence sequence = kit::Tweens::Sequence();
    for (size_t i = 0; i < objects.size(); ++i) {
        engine::Ref<engine::GameObject> object = objects[i];
        if (object) {
            object->SetActive(false);
        }
        // A one-second tween of nothing, whose end shows the object.
        auto dummy = std::make_shared<float>(0.0f);
        auto tween = kit::Tweens::To<float>([dummy] { return *dummy; }, [dummy](float v) { *dummy = v; }, 1.0f, 1.0f)
                         .OnComplete([object] {
                             if (object) {
                                 object->SetActive(true);
                             }
                         });
        // With a delay of 0.25, object 2 starts at 0.5 s and appears at 1.5 s.
        sequence.Insert(static_cast<float>(i) * delay, tween);
    }
    *_sequence = sequence;
}

void placeholder::OnDestroy() {
    // Ends without completing, so no object is shown during destruction.
    _sequence->Kill(false);
}

} // namespace Game::Core
