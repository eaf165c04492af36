/*
 * Declares the data the load-out screen is opened with and the calls its owner can make on it. The
 * properties fix the level's facts at construction, while the interface hands out the purchase
 * buttons and takes the upgrade points to show.
 */
#pragma once

#include <cstdint>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

class CombinedModePurchaseButton;
class CombinedPurchaseButtonBase;

// The const members rule out assignment, so different values need a new object.
class LoadOutScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    LoadOutScreenProperties(int32_t playerLevel, int32_t suggestedTorpedoes, bool isHardLevel, bool isTorpedoType,
                            MissionProgressType missionProgressType)
        : PlayerLevel(playerLevel),
          SuggestedTorpedoes(suggestedTorpedoes),
          IsHardLevel(isHardLevel),
          IsTorpedoType(isTorpedoType),
          MissionProgressType(missionProgressType) {}
    // Completed regular missions.
    const int32_t PlayerLevel;
    const int32_t SuggestedTorpedoes;
    const bool IsHardLevel;
    // The vehicle's primary ammunition is a torpedo.
    const bool IsTorpedoType;
    const Core::MissionProgressType MissionProgressType;
    // Not a constructor argument: it stays 0 until someone assigns it, which is why it alone is
    // not const.
    int64_t CurrentRankPoint = 0;
};

// The load-out before a level: the free choice and the two supplies.
class ILoadOutScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    virtual CombinedPurchaseButtonBase* CombinedFreeLoadOutButton() = 0;
    virtual CombinedModePurchaseButton* BiggerSupplyButton() = 0;
    virtual CombinedModePurchaseButton* GenerousSupplyButton() = 0;
    virtual void SetUpgradePoint(int64_t points) = 0;
};

} // namespace Game::Core::UI
