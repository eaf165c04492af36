#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/core/flow/types, for headers that only name its types.

namespace Game::Core {

struct CurrencyChangedSignal;
struct DooberSignalBase;
struct DoobersReceivedSignal;
class GameFlowSignals;
struct HintShownSignal;
class IMissionStartRequest;
enum class MissionGameplayType : int32_t;
enum class MissionProgressType : int32_t;
struct MissionProgressTypeChangedSignal;
struct SceneChangedSignal;
enum class SceneType : int32_t;
struct SendGenericDooberSignal;
struct SendRewardDoobersSignal;
struct SetShipEmission;
struct ShardBalanceChangedSignal;
struct StartMissionButtonPressedSignal;
struct TopPanelInteractionStateSignal;
struct UpgradeLvlChangedSignal;
struct WillSendDoobersSignal;

} // namespace Game::Core
