/*
 * Reacts to the loss of one hit box: it tells the paratrooper which box went, takes the collider
 * out of play and shows the damage. The parts come from SetParts and the collider from Awake, and
 * a missing one just skips its step.
 */
#include "game/battle/units/behaviours/ParatrooperHitbox.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/units/behaviours/ParatrooperView.h"

namespace Game::Units {

// A copy is a new paratrooper's box: whole, with its own listeners.
ParatrooperHitbox::ParatrooperHitbox(const ParatrooperHitbox& other) = default;
ParatrooperHitbox::~ParatrooperHitbox() = default;

void ParatrooperHitbox::SetParts(ParatrooperView* paratrooperView, ParatrooperHitType hitBoxType,
                                 engine::GameObject* hitFeedback, engine::Material* damaged,
                                 const std::vector<engine::Renderer*>& submeshes) {
    _paratrooperView = paratrooperView;
    _hitBoxType = hitBoxType;
    _hitFeedback = hitFeedback;
    _damaged = damaged;
    _submeshes.assign(submeshes.begin(), submeshes.end());
}

void ParatrooperHitbox::Awake() {
    // The collider has to sit on the same object as this component.
    _col = GetComponent<engine::Collider>();
}

void ParatrooperHitbox::OnHealthDepleted(const Weapons::IHealthOperationData&) {
    if (_paratrooperView) {
        _paratrooperView->GotHit(_hitBoxType);
    }
    if (_col) {
        // Later shots pass through this box, while the paratrooper's other box can still be hit.
        _col->SetEnabled(false);
    }
    if (_hitFeedback) {
        _hitFeedback->SetActive(true);
    }
    if (_damaged) {
        for (const engine::Ref<engine::Renderer>& renderer : _submeshes) {
            if (renderer) {
                // Points the renderers at one shared damaged material instead of giving them
                // copies of their own.
                renderer->SetSharedMaterial(_damaged.Get());
            }
        }
    }
}

} // namespace Game::Units
