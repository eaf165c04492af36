/*
 * Defines the messages of the meta scene as small structs nested in one class, which keeps their
 * names apart from the project-wide signals. The type itself identifies a signal: an empty struct
 * says only that something happened, while the others carry their data by value. Those with data
 * can be built empty, with neutral defaults, or with all fields at once.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/math/MathTypes.h"
#include "game/battle/hud/types/EMetaTutorialStep.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "kit/di/DiFwd.h"

namespace Game::Core {

// The meta scene's signals. The meta installer declares them in the meta
// container, so they exist only there and in its children: firing one while
// no meta container exists is the caller's error.
class MetaSignals {
public:
    static void DeclareSignals(kit::DiContainer& container);

    struct OpenTorpedoSectionSignal {};
    struct OpenGunSectionSignal {};
    struct OpenRewardSectionSignal {};
    struct BackFromUpgradeClickSignal {};

    struct UpdateBuildingStateSignal {
        int32_t BuildingIndex = 0;
        int32_t BuildingCost = 0;

        UpdateBuildingStateSignal() = default;
        UpdateBuildingStateSignal(int32_t buildingIndex, int32_t buildingCost)
            : BuildingIndex(buildingIndex), BuildingCost(buildingCost) {}
    };

    struct BuildSignal {};
    struct StopBuildSignal {};

    struct MetaBuildingProgressedSignal {
        // The single 0.0f sets all components, so a default-built signal points at the origin.
        engine::Vector3 TargetPos{0.0f};

        MetaBuildingProgressedSignal() = default;
        explicit MetaBuildingProgressedSignal(engine::Vector3 targetPos) : TargetPos(targetPos) {}
    };

    struct SwitchDioramaSignal {
        bool Next = false;
        bool IsUnlock = false;

        SwitchDioramaSignal() = default;
        SwitchDioramaSignal(bool next, bool isUnlock) : Next(next), IsUnlock(isUnlock) {}
    };

    struct SwapVehicleRequestSignal {
        std::string Identifier; // the vehicle id

        SwapVehicleRequestSignal() = default;
        // Taken by value and moved, so a temporary string reaches the field without a copy. Being
        // explicit, it keeps a bare string from turning into a signal unnoticed.
        explicit SwapVehicleRequestSignal(std::string identifier) : Identifier(std::move(identifier)) {}
    };

    struct VehicleSwappedSignal {
        std::string VehicleId;
        bool IsPreview = false;

        VehicleSwappedSignal() = default;
        VehicleSwappedSignal(std::string vehicleId, bool isPreview)
            : VehicleId(std::move(vehicleId)), IsPreview(isPreview) {}
    };

    struct MetaUIStateSignal {
        bool IsOpen = false;

        MetaUIStateSignal() = default;
        // Without explicit, anything that converts to bool, even a pointer, could become this
        // signal.
        explicit MetaUIStateSignal(bool isOpen) : IsOpen(isOpen) {}
    };

    struct UpgradesScreenOpenedSignal {};

    struct TutorialStepTappedSignal {
        // Undefined marks a signal that was built without a step.
        EMetaTutorialStep Step = EMetaTutorialStep::Undefined;

        TutorialStepTappedSignal() = default;
        explicit TutorialStepTappedSignal(EMetaTutorialStep step) : Step(step) {}
    };

    struct SelectUpgradeSignal {
        Pellan::PellanKeltaIntegration::EAdsPlacementType UpgradeType =
            Pellan::PellanKeltaIntegration::EAdsPlacementType::None;

        SelectUpgradeSignal() = default;
        explicit SelectUpgradeSignal(Pellan::PellanKeltaIntegration::EAdsPlacementType upgradeType)
            : UpgradeType(upgradeType) {}
    };

    // The name's spelling is the one the skin code uses.
    struct SelectSkinSkignal {
        std::string SkinID;

        SelectSkinSkignal() = default;
        explicit SelectSkinSkignal(std::string skinId) : SkinID(std::move(skinId)) {}
    };

    // Start and end are separate types, unlike MetaUIStateSignal with its flag, so a listener that
    // follows the whole flow subscribes to both.
    struct RankUpdateFlowStartedSignal {};
    struct RankUpdateFlowEndedSignal {};
    struct PassiveIncomeCapChangedSignal {};
};

} // namespace Game::Core
