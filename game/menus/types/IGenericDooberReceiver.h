#pragma once

#include <cstdint>

#include "engine/scene/SceneFwd.h"
#include "game/menus/types/GenericDooberTargetType.h"

namespace Game::Menus {

// A place generic reward icons can fly to. A request names only the kind;
// the target registry picks which target of that kind the icons go to.
class IGenericDooberReceiver {
public:
    virtual ~IGenericDooberReceiver() = default;

    virtual GenericDooberTargetType TargetType() const = 0;
    // Where the icons land.
    virtual engine::Transform* TargetObject() const = 0;
    // Of the targets of one kind the smallest value wins.
    virtual int32_t Priority() const = 0;
    virtual void ReceivedDoober() = 0;

protected:
    IGenericDooberReceiver() = default;
    IGenericDooberReceiver(const IGenericDooberReceiver&) = default;
    IGenericDooberReceiver& operator=(const IGenericDooberReceiver&) = default;
};

} // namespace Game::Menus
