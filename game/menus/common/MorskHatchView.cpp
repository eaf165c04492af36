/*
 * Turns requests to open or close the hatch into clips and bubbles. One flag holds the state, and
 * both methods check it first, so a repeated request does not restart a clip.
 */
#include "game/menus/common/MorskHatchView.h"

#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"

namespace Game::Menus {

void MorskHatchView::SetHatchState(bool open) {
    if (open) {
        OpenHatch();
    } else {
        CloseHatch();
    }
}

void MorskHatchView::OpenHatch() {
    if (_isHatchOpen) {
        return;
    }
    if (engine::Animation* hatch = _hatchAnimation.Get()) {
        hatch->Play(OpenClip);
    }
    if (engine::ParticleSystem* bubbles = _bubbles.Get()) {
        bubbles->Play(true);
    }
    // Set even when the animation or the bubbles are missing, so the state follows the requests
    // and not the art.
    _isHatchOpen = true;
}

void MorskHatchView::CloseHatch() {
    if (!_isHatchOpen) {
        return;
    }
    if (engine::Animation* hatch = _hatchAnimation.Get()) {
        hatch->Play(CloseClip);
    }
    _isHatchOpen = false;
}

} // namespace Game::Menus
