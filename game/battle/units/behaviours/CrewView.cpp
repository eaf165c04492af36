/*
 * Checks the figure's height each frame and, the first time it is at or below 0, releases its
 * splash and schedules its own destruction.
 */
#include "game/battle/units/behaviours/CrewView.h"

#include "engine/math/Rotations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game::Units {

void CrewView::SetParts(engine::GameObject* waterCollisionParticle, engine::GameObject* bloodTrailsParticle) {
    _waterCollisionParticle = waterCollisionParticle;
    _bloodTrailsParticle = bloodTrailsParticle;
}

void CrewView::Start() {
    if (_waterCollisionParticle) {
        _waterCollisionParticle->SetActive(false);
    }
}

void CrewView::OnEnable() {
    // The flag is read at each enabling, so a SetBleeding call on a figure that is already enabled
    // shows only at the next one.
    if (_bloodTrailsParticle) {
        _bloodTrailsParticle->SetActive(_isBleeding);
    }
}

void CrewView::Update() {
    if (_isAlreadyCalled) {
        return;
    }
    currentHeight = transform()->position().y;
    if (currentHeight > 0.0f) {
        return;
    }
    // From here on Update returns at once, so the splash is released and the destruction scheduled
    // a single time.
    _isAlreadyCalled = true;
    if (_waterCollisionParticle) {
        // The splash stays where the figure went in.
        engine::Transform* splash = _waterCollisionParticle->transform();
        // Detaching keeps the world position, and the rotation is then reset because the figure
        // may have been tumbling.
        splash->SetParent(nullptr, true);
        splash->SetRotation(engine::Rotations::identity);
        _waterCollisionParticle->SetActive(true);
    }
    if (_destroyCewAfterFinale) {
        engine::Object::Destroy(gameObject(), DestroyDelay);
    }
}

void CrewView::OnDestroy() {
    // Detached at the splash, it would outlive the figure.
    if (_waterCollisionParticle) {
        engine::Object::Destroy(_waterCollisionParticle.Get());
    }
}

} // namespace Game::Units
