#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "game/menus/types/IGenericDooberReceiver.h"
#include "kit/core/MainLoop.h"

namespace Game::Menus {

// The targets of generic reward icons, in registration order. One per
// engine, alive for the whole run. Targets are never unregistered by
// themselves, so a target whose scene object has gone stays listed as a
// null entry: it is never chosen, and it is dropped at the next registration.
class GenericDooberTargetRegistry final : public kit::LoopService {
public:
    explicit GenericDooberTargetRegistry(kit::MainLoop&) {}

    // The registry of the engine the object lives in.
    static GenericDooberTargetRegistry& Of(const engine::Component& component);

    // Warns when a target of the same kind is there already, then adds it
    // unless it is listed.
    void Register(IGenericDooberReceiver& target);
    void Unregister(IGenericDooberReceiver& target);
    // Of the live targets of that kind, the one with the smallest priority
    // value; of equal ones the last registered. Null when there is none.
    IGenericDooberReceiver* GetReceiver(GenericDooberTargetType kind) const;
    // The live targets, in registration order.
    std::vector<IGenericDooberReceiver*> Receivers() const;

private:
    std::vector<engine::Ref<IGenericDooberReceiver>> _receivers;
};

} // namespace Game::Menus
