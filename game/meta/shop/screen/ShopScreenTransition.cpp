/*
 * Scales the shop's parts in or out as one staggered sequence and reports the end through a
 * callback. Opening and closing both go through Play, which first completes a sequence still
 * running, so the earlier callback runs before the new parts are set up.
 */
#include "game/meta/shop/screen/ShopScreenTransition.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {

void ShopScreenTransition::AnimateOpen(engine::Transform*, std::function<void()> onTransitionCompleteCallback) {
    Play(true, std::move(onTransitionCompleteCallback));
}

void ShopScreenTransition::AnimateClose(engine::Transform*, std::function<void()> onTransitionCompleteCallback) {
    Play(false, std::move(onTransitionCompleteCallback));
}

void ShopScreenTransition::Play(bool open, std::function<void()> done) {
    Abort();
    kit::Sequence seq = kit::Tweens::Sequence();
    int index = 0;
    for (const engine::Ref<engine::Transform>& ref : _shopButtons) {
        engine::Transform* button = ref.Get();
        // A skipped part takes no stagger slot. The third part played starts at 0.02 s and, when
        // opening, ends at 0.17 s.
        if (!button || (!open && !button->gameObject()->activeSelf())) {
            continue;
        }
        button->SetLocalScale(engine::Vector3(open ? 0.0f : 1.0f));
        seq.Insert(StaggerSeconds * static_cast<float>(index),
                   engine::TransformTweens::DOScale(button, open ? 1.0f : 0.0f, open ? OpenSeconds : CloseSeconds)
                       .SetEase(open ? kit::Ease::OutQuad : kit::Ease::InQuad));
        ++index;
    }
    // With nothing to animate the callback runs at once, within the call.
    if (index == 0) {
        seq.Kill();
        if (done) {
            done();
        }
        return;
    }
    seq.OnComplete([done = std::move(done)] {
        if (done) {
            done();
        }
    });
    *_seq = seq;
}

void ShopScreenTransition::Abort() {
    if (_seq->IsActive()) {
        // Completing runs the callback of the transition it ends.
        _seq->Kill(true);
    }
}

void ShopScreenTransition::OnDestroy() {
    // Unlike Abort, this does not ask for completion.
    _seq->Kill();
}

} // namespace Game::Meta::Shop
