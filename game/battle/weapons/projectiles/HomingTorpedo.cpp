/*
 * Hooks the homing guidance into the torpedo's flight: the launch records the start position, each
 * physics step steers the body, and the despawn resets the guidance, so that a reused torpedo does
 * not begin with the last flight's state.
 */
#include "game/battle/weapons/projectiles/HomingTorpedo.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/core/MainLoop.h"

namespace Game::Weapons {

void HomingTorpedo::OnLaunched() {
    Torpedo::OnLaunched();
    _guidance->RecordStart(transform()->position());
}

void HomingTorpedo::SetTarget(engine::Transform* target) {
    _guidance->SetTarget(target, HomingGuidance::ColliderSearch::OwnObject);
}

void HomingTorpedo::FixedUpdate() {
    if (engine::Rigidbody* body = Rigidbody()) {
        _guidance->Steer(*body, *transform(), StraightStretchSquared,
                         kit::MainLoop::Require().GetTime().fixedDeltaTime);
    }
}

void HomingTorpedo::PostDeSpawn() {
    Torpedo::PostDeSpawn();
    _guidance->Reset();
}

} // namespace Game::Weapons
