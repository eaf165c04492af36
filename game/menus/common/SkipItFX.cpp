/*
 * Plays the ticket's pop-in and its use effect by tweening scene objects, and puts them back
 * afterwards. SetUp stores the rest poses in the shared state and ResetParameters restores them,
 * so SetUp has to come first. PrepareShowFX and ShowFX form a pair, the first setting the scale
 * from which the second grows. UseFX builds one sequence, keeps it in the state so that it can be
 * stopped, and waits for its end.
 */
#include "game/menus/common/SkipItFX.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "kit/tasks/Task.h"
#include "kit/tween/TweenTasks.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

namespace {
engine::Transform* TransformOf(engine::Component* component) {
    return component ? component->transform() : nullptr;
}
} // namespace

void SkipItFX::SetUp() {
    State& state = *_state;
    if (engine::Transform* part = skipItPart.Get()) {
        state.partPosition = part->localPosition();
        state.partAngles = part->localEulerAngles();
    }
    if (engine::Transform* count = TransformOf(skipItCountFX.Get())) {
        state.countPosition = count->localPosition();
        state.countAngles = count->localEulerAngles();
    }
}

// Without an earlier SetUp the poses would still be the zero defaults of State, and both objects
// would jump there.
void SkipItFX::ResetParameters() {
    const State& state = *_state;
    if (engine::Transform* part = skipItPart.Get()) {
        part->SetLocalPosition(state.partPosition);
        part->SetLocalEulerAngles(state.partAngles);
    }
    if (engine::CanvasGroup* count = skipItCountFX.Get()) {
        count->transform()->SetLocalPosition(state.countPosition);
        count->transform()->SetLocalEulerAngles(state.countAngles);
        count->SetAlpha(0.0f);
    }
    if (engine::GameObject* particle = _useParticle.Get()) {
        particle->SetActive(false);
    }
}

void SkipItFX::PrepareShowFX() {
    if (engine::Transform* base = skipItBase.Get()) {
        base->SetLocalScale(engine::Vector3(0.0f));
    }
}

void SkipItFX::ShowFX() {
    // OutBack carries the scale a little past 1 before it settles. Without PrepareShowFX the tween
    // would start from the current scale.
    engine::TransformTweens::DOScale(skipItBase.Get(), 1.0f, PopSeconds).SetEase(kit::Ease::OutBack);
}

kit::Task<> SkipItFX::UseFX() {
    // A use that is still running is ended first, or two sequences would move the same objects.
    _state->seq.Kill(true);
    if (engine::GameObject* particle = _useParticle.Get()) {
        particle->SetActive(true);
    }
    engine::Transform* part = skipItPart.Get();
    engine::Transform* partEnd = skipItPartPositionB.Get();
    engine::CanvasGroup* count = skipItCountFX.Get();
    engine::Transform* countEnd = skipItCountFXPositionB.Get();
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    if (part && partEnd) {
        seq.Append(engine::TransformTweens::DOLocalMove(part, partEnd->localPosition(), PopSeconds)
                       .SetEase(kit::Ease::OutBack));
        seq.Join(engine::TransformTweens::DOLocalRotate(part, partEnd->localEulerAngles(), PopSeconds)
                     .SetEase(kit::Ease::OutBack));
    }
    if (count) {
        // The count flashes after the piece has flown: in, out again from
        // halfway, and drifting off the whole time.
        const float at = part && partEnd ? PopSeconds : 0.0f;
        // After a flight, at is 0.15: the fade in runs from 0.15 to 0.30 s, the fade out from 0.30
        // to 0.45 s and the drift from 0.15 to 0.35 s. Without a flight everything starts 0.15 s
        // earlier.
        seq.Insert(at, engine::UiTweens::DOFade(count, 1.0f, PopSeconds));
        seq.Insert(at + PopSeconds, engine::UiTweens::DOFade(count, 0.0f, PopSeconds));
        if (countEnd) {
            seq.Insert(at, engine::TransformTweens::DOLocalMove(count->transform(), countEnd->localPosition(),
                                                                CountDriftSeconds));
        }
    }
    _state->seq = seq;
    kit::Task<> done = kit::WaitForTween(seq);
    // Nothing after this wait touches the component or the pointers taken above.
    co_await done;
}

} // namespace Game::Menus
