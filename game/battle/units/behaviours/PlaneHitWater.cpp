/*
 * Watches an aircraft's height each frame and acts once, when it is at or below zeroHeight. It
 * plays a splash there, asks the mission's damage system to finish a plane that is still alive,
 * then removes itself.
 */
#include "game/battle/units/behaviours/PlaneHitWater.h"

#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/types/IUnitDamageRequests.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {

void PlaneHitWater::Update() {
    if (isAlreadyCalled || !plane) {
        return;
    }
    const engine::Vector3 position = plane->transform()->position();
    currentHeight = position.y;
    if (currentHeight > zeroHeight) {
        return;
    }
    isAlreadyCalled = true;
    if (hitWaterFeedback) {
        // The splash takes the plane's x and z but height 0, so it shows on the surface even when
        // the plane is already lower.
        hitWaterFeedback->PlayFeedbacks(engine::Vector3(position.x, 0.0f, position.z), 1.0f);
    }
    // A plane shot down earlier gets the splash without a second blow.
    if (planeUnit && planeUnit->IsAlive()) {
        IUnitDamageRequests* requests = nullptr;
        if (Core::PKSceneContext::TryResolveUsingDi<IUnitDamageRequests>(Core::SceneContextType::Mission, requests)) {
            requests->RequestDamage(*planeUnit, 1, Weapons::OwnerRef(), &kit::TypeOf<Weapons::OneShotDamageStrategy>());
        } else {
            kit::Log::Error(plane->name() + " reached the water alive, but no damage system takes its end");
        }
    }
    // Only this component goes; the plane stays.
    engine::Object::Destroy(this);
}

} // namespace Game::Units
