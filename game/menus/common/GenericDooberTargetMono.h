#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/menus/types/IGenericDooberReceiver.h"

namespace Game::Menus {

// A scene element generic reward icons fly to: a trophy-road chest, the
// mission button. It joins its engine's target registry as it is made and
// never leaves it; once its object is gone the registry passes it over.
class GenericDooberTargetMono final : public engine::MonoBehaviour, public IGenericDooberReceiver {
public:
    // Template data.
    GenericDooberTargetType _targetId = GenericDooberTargetType::TrophyRoadChestTarget;
    int32_t _priority = 0;

    GenericDooberTargetType TargetType() const override { return _targetId; }
    engine::Transform* TargetObject() const override;
    int32_t Priority() const override { return _priority; }
    void ReceivedDoober() override {}

protected:
    void Awake() override;
};

} // namespace Game::Menus
