#include "game/battle/player/types/VehicleMissionAttribute.h"

#include "game/core/containers/PKSceneContext.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

void VehicleMissionAttribute::Activate() {
    // The attribute outlives the mission (it belongs to the vehicle's
    // blueprint), and its services are the mission's: taken once, the second
    // mission would act through the first one's, long gone. So every
    // activation takes those of the mission being played.
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
        _everInjected = true;
    }
    Enable();
}

void VehicleMissionAttribute::Describe(kit::TypeBuilder<VehicleMissionAttribute>& type) {
    type.Name("Game.Player.VehicleMissionAttribute").Base<VehicleAttribute>().Abstract();
}

} // namespace Game::Player
