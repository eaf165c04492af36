/*
 * Takes a mine from armed to spent: waking fills its health and hides the explosion, a contact
 * demolishes it, and OnDemolished swaps the model for the explosion.
 */
#include "game/battle/units/kinds/NavalMineGameUnit.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game::Units {

void NavalMineGameUnit::SetParts(engine::BoxCollider* boxCollider, engine::GameObject* mine,
                                 engine::GameObject* contactParticle) {
    _boxCollider = boxCollider;
    _object = mine;
    _contactParticle = contactParticle;
}

void NavalMineGameUnit::Awake() {
    DestructibleObstacleGameUnit::Awake();
    _currentHealthPoints = FullHealth;
    if (_contactParticle) {
        _contactParticle->SetActive(false);
    }
}

engine::Collider* NavalMineGameUnit::BlockerCollider() const {
    return _boxCollider.Get();
}

// Uses the first contact point, or the mine's own position when the collision lists no contacts,
// since front() on an empty list is undefined.
void NavalMineGameUnit::OnCollisionEnter(const engine::Collision& collision) {
    Demolish(collision.contacts.empty() ? transform()->position() : collision.contacts.front().point);
}

// Each part is optional; a missing one is skipped.
void NavalMineGameUnit::OnDemolished() {
    if (_object) {
        _object->SetActive(false);
    }
    if (_boxCollider) {
        _boxCollider->SetEnabled(false);
    }
    if (_contactParticle) {
        _contactParticle->SetActive(true);
    }
}

} // namespace Game::Units
