#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/menus/types, for headers that only name its types.

namespace Game::Menus {

enum class DooberViewType : int32_t;
enum class GenericDooberTargetType : int32_t;
class IGenericDooberReceiver;
class IMenuHpWidget;
class IMenuLeftPanel;
class IMenuVehicleManager;
class IMenuRightPanelRaid;
class IMenuRightPanelRegular;
class IProfileScreen;
class IRaceForGloryScreen;
class IRewardReceiver;
enum class MainMenuSettingType : int32_t;
enum class TopPanelButtonState : int32_t;
class VehicleMono;

} // namespace Game::Menus
