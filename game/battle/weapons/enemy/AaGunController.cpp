/*
 * Switches the cannon object on and off and plays effects, recoil and feedback on each shot,
 * skipping whichever parts are absent.
 */
#include "game/battle/weapons/enemy/AaGunController.h"

namespace Game::Weapons {

void AaGunController::SetActive(bool value) {
    if (engine::GameObject* cannon = _cannon.Get()) {
        cannon->SetActive(value);
    }
}

void AaGunController::OnFire() {
    if (engine::ParticleSystem* effects = _postShotEffects.Get()) {
        effects->Play(true);
    }
    if (engine::Animation* animation = _animationCtrl.Get()) {
        // Rewinding first makes a shot fired during the recoil restart it from time zero.
        animation->Rewind();
        animation->Play();
    }
    if (engine::FeedbackPlayer* feedback = _feedbackCtrl.Get()) {
        feedback->PlayFeedbacks();
    }
}

} // namespace Game::Weapons
