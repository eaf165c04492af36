/*
 * Drives a badge's tick, tint, picture and effect, skipping scene references that are not set, so
 * a template may leave parts out.
 */
#include "game/meta/progression/MissionBadge.h"

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Game::Meta {

void MissionBadge::SetBadgeState(bool completed) {
    // Stored even when neither icon nor image is set, so IsCompleted still answers correctly.
    _completed = completed;
    if (engine::GameObject* icon = completedIcon.Get()) {
        icon->SetActive(completed);
    }
    if (engine::Image* picture = image.Get()) {
        picture->SetColor(completed ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

void MissionBadge::SetBadgeSprite(engine::Sprite* sprite) {
    if (engine::Image* picture = image.Get()) {
        picture->SetSprite(sprite);
    }
}

void MissionBadge::PlayVfx() {
    if (engine::GameObject* effect = vfx.Get()) {
        // Switching off first matters: activating an object that is already active changes
        // nothing, so a running effect would not start over.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void MissionBadge::DisableVfx() {
    if (engine::GameObject* effect = vfx.Get()) {
        effect->SetActive(false);
    }
}

} // namespace Game::Meta
