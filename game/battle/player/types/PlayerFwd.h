#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/battle/player/types, for headers that only name its types.

namespace Game {

enum class AbilityType : int32_t;
enum class BoosterType : int32_t;

} // namespace Game

namespace Game::Player {

struct BoosterOptionData;
class IInputProvider;
class IPlayerVehicle;
class IUpgradeController;
class IUpgradePointsProvider;
enum class InputType : uint8_t;
class PlayerConstants;
class PlayerVehicleBlueprint;
class PlayerVehicleBlueprintData;
enum class PlayerVehicleType : uint8_t;
class VehicleAttribute;
enum class VehicleAttributeType : uint8_t;
class VehicleBlueprintContainer;
class VehicleLevelData;
class VehicleStatData;
enum class VehicleStatType : uint8_t;
class VehicleUpgradeConfigurationData;
class VehicleUpgradeConfigurationDataContainer;

} // namespace Game::Player

namespace Pellan::PellanKeltaIntegration {

enum class EAdsPlacementType : int32_t;

} // namespace Pellan::PellanKeltaIntegration
