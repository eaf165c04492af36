#pragma once

#include "engine/scene/SceneFwd.h"

namespace Game {

// What a scene body below the camera code asks of a virtual camera: the
// player's vehicle, a blueprint object, points its third-person camera at
// its own follow target. VirtualCamera implements it.
class IVirtualCamera {
public:
    virtual ~IVirtualCamera() = default;
    virtual void SetFollowTarget(engine::Transform* target, bool shouldBlend) = 0;

protected:
    IVirtualCamera() = default;
    IVirtualCamera(const IVirtualCamera&) = default;
    IVirtualCamera& operator=(const IVirtualCamera&) = default;
};

} // namespace Game
