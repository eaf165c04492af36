#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/math/MathTypes.h"
#include "engine/ui/UiFwd.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/core/flow/types/IMissionStartRequest.h"
#include "game/core/flow/types/MissionGameplayType.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/flow/types/SceneType.h"
#include "game/core/types/CurrencyType.h"
#include "game/menus/types/DooberViewType.h"
#include "game/menus/types/TopPanelButtonState.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "kit/di/DiFwd.h"

namespace Game::Menus {
class IRewardReceiver;
class IGenericDooberReceiver;
class HintView;
} // namespace Game::Menus

// The game-flow signals, declared in the project container. Records are set
// up by their constructors and reach handlers as const references; the few
// fields a sender fills in after construction say so.
namespace Game::Core {

// After every scene change (Loader as the deactivated scene when the flow
// starts).
struct SceneChangedSignal {
    SceneType ActivatedScene = SceneType::Loader;
    SceneType DeactivatedScene = SceneType::Loader;

    SceneChangedSignal() = default;
    SceneChangedSignal(SceneType activatedScene, SceneType deactivatedScene)
        : ActivatedScene(activatedScene), DeactivatedScene(deactivatedScene) {}
};

// The battle button. Heard by the game flow through IMissionStartRequest.
struct StartMissionButtonPressedSignal final : IMissionStartRequest {
    StartMissionButtonPressedSignal() = default;
    explicit StartMissionButtonPressedSignal(MissionGameplayType missionType) : _missionType(missionType) {}
    MissionGameplayType MissionType() const override { return _missionType; }

private:
    MissionGameplayType _missionType = MissionGameplayType::FirstPersonBattle;
};

struct ArmoryButtonPressedSignal {};
struct AmmoButtonPressedSignal {};
struct MenuOpenedSignal {};
struct ArmoryOpenedSignal {};
struct TopHudBackButtonPressedSignal {};
struct TopHudBackButtonAccentSignal {};
struct PortButtonPressedSignal {};

struct CurrencyChangedSignal {
    Data::CurrencyType CurrencyType = Data::CurrencyType::UpgradePoints;
    int64_t FinalValue = 0;
    int64_t Diff = 0;

    CurrencyChangedSignal() = default;
    CurrencyChangedSignal(Data::CurrencyType currencyType, int64_t finalValue, int64_t diff)
        : CurrencyType(currencyType), FinalValue(finalValue), Diff(diff) {}
    int64_t PrevValue() const { return FinalValue - Diff; }
};

struct ShardBalanceChangedSignal {
    std::string ShardId;
    int32_t FinalValue = 0;
    int32_t Diff = 0;

    ShardBalanceChangedSignal() = default;
    ShardBalanceChangedSignal(std::string shardId, int32_t finalValue, int32_t diff)
        : ShardId(std::move(shardId)), FinalValue(finalValue), Diff(diff) {}
    int32_t PrevValue() const { return FinalValue - Diff; }
};

// UpgradeType is the upgrade's member of the placement list.
struct UpgradeLvlChangedSignal {
    Pellan::PellanKeltaIntegration::EAdsPlacementType UpgradeType =
        Pellan::PellanKeltaIntegration::EAdsPlacementType::None;
    int32_t NewLvl = 0;

    UpgradeLvlChangedSignal() = default;
    UpgradeLvlChangedSignal(Pellan::PellanKeltaIntegration::EAdsPlacementType upgradeType, int32_t newLvl)
        : UpgradeType(upgradeType), NewLvl(newLvl) {}
};

// A doober is a reward icon that flies from a start position to its counter.
struct DooberSignalBase {
    std::shared_ptr<Meta::Shop::RewardData> Reward;

    DooberSignalBase() = default;
    explicit DooberSignalBase(std::shared_ptr<Meta::Shop::RewardData> reward) : Reward(std::move(reward)) {}
};

struct SendRewardDoobersSignal : DooberSignalBase {
    std::optional<engine::Vector3> StartPos;
    // Settable: the sender names the receiver after construction.
    Menus::IRewardReceiver* Receiver = nullptr;

    SendRewardDoobersSignal() = default;
    explicit SendRewardDoobersSignal(std::shared_ptr<Meta::Shop::RewardData> reward,
                                     std::optional<engine::Vector3> startPos = std::nullopt)
        : DooberSignalBase(std::move(reward)), StartPos(startPos) {}
};

struct SendGenericDooberSignal {
    static constexpr float DefaultTargetSize = 100.0f;

    std::optional<engine::Vector3> StartPos;
    Menus::IGenericDooberReceiver* Receiver = nullptr;
    engine::Sprite* DooberSprite = nullptr;
    int32_t Count = 0;
    // A zero size (squared length below 1e-10) becomes (100, 100).
    engine::Vector2 TargetDooberSize{DefaultTargetSize, DefaultTargetSize};
    Menus::DooberViewType DooberViewType = Menus::DooberViewType::LegacyRewardDoober;

    SendGenericDooberSignal() = default;
    SendGenericDooberSignal(std::optional<engine::Vector3> startPos, Menus::IGenericDooberReceiver* receiver,
                            engine::Sprite* dooberSprite, int32_t count, engine::Vector2 targetDooberSize,
                            Menus::DooberViewType dooberViewType);
};

struct WillSendDoobersSignal : DooberSignalBase {
    using DooberSignalBase::DooberSignalBase;
};

struct DoobersReceivedSignal : DooberSignalBase {
    using DooberSignalBase::DooberSignalBase;
};

struct SetShipEmission {
    float Multiplier = 1.0f;

    SetShipEmission() = default;
    explicit SetShipEmission(float multiplier) : Multiplier(multiplier) {}
};

// Fired only when the progression really changes.
struct MissionProgressTypeChangedSignal {
    MissionProgressType ProgressType = MissionProgressType::Regular;

    MissionProgressTypeChangedSignal() = default;
    explicit MissionProgressTypeChangedSignal(MissionProgressType progressType) : ProgressType(progressType) {}
};

// Created empty and filled in by the sender.
struct TopPanelInteractionStateSignal {
    Menus::TopPanelButtonState ButtonState = Menus::TopPanelButtonState::Active;
    bool IncludeBackButton = false;
};

struct NavChildChangedSignal {};
struct MenuWidgetDisplayUpdatedSignal {};
struct ShowTitleScreenRequestSignal {};
struct OpenLootboxSignal {};

struct HintShownSignal {
    Menus::HintView* HintView = nullptr;

    HintShownSignal() = default;
    explicit HintShownSignal(Menus::HintView* hintView) : HintView(hintView) {}
};

class GameFlowSignals {
public:
    // In the catalogue's order; the battle button and the map's mission start
    // with their interfaces.
    static void DeclareSignals(kit::DiContainer& container);
};

} // namespace Game::Core
