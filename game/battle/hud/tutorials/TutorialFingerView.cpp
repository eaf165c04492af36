/*
 * Bounces the control pointed at and shows the finger's particle along with it. SetTarget should
 * run while the control is at rest, because the scale it reads is the one later bounces start
 * from.
 */
#include "game/battle/hud/tutorials/TutorialFingerView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

void TutorialFingerView::SetTarget(engine::Transform* target) {
    _targetObject = target;
    if (target != nullptr) {
        _targetOriginalScale = target->localScale();
    }
}

void TutorialFingerView::OnEnable() { SetParticleShown(false); }

void TutorialFingerView::BounceTarget() {
    engine::Transform* target = _targetObject.Get();
    if (target == nullptr) {
        return;
    }
    // Killing a bounce leaves the scale wherever it had got to, hence the reset that follows.
    _seq->Kill();
    target->SetLocalScale(_targetOriginalScale);
    SetParticleShown(false);
    *_seq = kit::Tweens::Sequence();
    _seq->SetTarget(this).SetUpdate(true);
    // The punch takes an offset, not an end scale: 2.0 gives -0.2.
    _seq->Append(engine::TransformTweens::DOPunchScale(target, _targetOriginalScale * BounceAmount, BounceSeconds,
                                                       BounceVibrato, BounceElasticity));
    SetParticleShown(true);
}

void TutorialFingerView::SetParticleShown(bool shown) {
    if (_particle) {
        _particle->SetActive(shown);
    }
}

void TutorialFingerView::OnDestroy() { _seq->Kill(); }

} // namespace Game::Core::UI
