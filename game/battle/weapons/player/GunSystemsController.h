#pragma once

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/core/util/collections/ObjectQueue.h"

namespace Game::Weapons {

class IGunController;

// The level's gun controllers in a cyclic queue; the current one is the gun
// the player aims and fires. The queue does not own the controllers' guns:
// disposing it disposes each controller, which gives its gun back.
class GunSystemsController final : public Core::ObjectQueue<IGunController*> {
public:
    // The first controller becomes current and its gun is switched on.
    explicit GunSystemsController(std::vector<IGunController*> controllers);

    // Each a no-op without a current controller.
    void AimAt(engine::Vector3 targetPosition);
    void SetTriggerState(bool isPulled);
    void Fire();

    // The first controller, in order, whose gun has that identifier.
    bool TryGetGunWithId(const std::string& gunId, IGunController*& controller) const;

    void Dispose() override;

protected:
    void OnCurrentObjectChanged() override;
};

} // namespace Game::Weapons
