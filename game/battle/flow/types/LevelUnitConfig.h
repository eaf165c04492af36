#pragma once

#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/battle/flow/types/TransformData.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/types/UnitProperties.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game {

// One unit of a level file: {"type", "transform_data", "move_points"}.
//
// The unit model's properties are copied in when the level container reads
// the file (Initialize); asking for them before that is a bug and throws
// std::logic_error "LevelUnitConfig is not initialized.".
class LevelUnitConfig {
public:
    LevelUnitConfig() = default;

    ::Game::UnitType Type = ::Game::UnitType::None;
    LevelSystem::TransformData TransformData;
    // The path in world space, in travel order.
    std::vector<engine::Vector3> MovePoints;
    // Not in the file: only code that makes unit records sets it (the plane
    // hunt), and the spawner hands it to aircraft.
    bool UseNewPlaneMovementSystem = false;

    void Initialize(const Units::UnitProperties& properties) { _unitProperties = properties; }
    bool IsInitialized() const { return _unitProperties.has_value(); }
    const Units::UnitProperties& GetUnitProperties() const;

    // The model's, read through GetUnitProperties.
    ::Game::UnitType UnitType() const { return GetUnitProperties().UnitType; }
    Units::UnitNavigationSpace NavigationSpace() const { return GetUnitProperties().NavigationSpace; }
    Units::UnitBehaviour Behaviour() const { return GetUnitProperties().Behaviour; }
    bool IsDamaging() const { return GetUnitProperties().IsDamaging; }

    static void Describe(kit::TypeBuilder<LevelUnitConfig>& type);

private:
    std::optional<Units::UnitProperties> _unitProperties;
};

} // namespace Game
