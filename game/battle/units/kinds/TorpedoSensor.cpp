#include "game/battle/units/kinds/TorpedoSensor.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"

namespace Game::Units {

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void TorpedoSensor::Initialize(CoreGameUnit& unit) {
    const auto* capsule = unit.gameObject()->GetComponent<engine::CapsuleCollider>();
    const float height = capsule ? capsule->height() : 0.0f;
    float ratio = CoreGameConfiguration{}.TorpedoSensorScaleRelativeToShipCollider;
    if (ConfigManager* config = ConfigManager::Instance(); config && config->InitFinished()) {
        ratio = config->Get<CoreGameConfiguration>().TorpedoSensorScaleRelativeToShipCollider;
    }
    transform()->SetLocalScale(engine::Vector3(height * ratio));
}

} // namespace Game::Units
