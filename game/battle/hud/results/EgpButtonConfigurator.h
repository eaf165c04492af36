#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/battle/hud/types/EgpReward.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/data/config/sections/economy/EgpOptionConfig.h"
#include "game/online/neighbours/LevelIdentifier.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/TaskGroup.h"

namespace Pellan::PellanKeltaIntegration::Load {
class IEgpOptionProvider;
}

namespace Game::Core::UI {

class CombinedModePurchaseButton;

// What one opening of the loss screen offers to continue with.
struct EgpButtonConfiguratorOptions {
    ::Game::LoseType LoseType = ::Game::LoseType::None;
    int32_t LosingStreak = 1;
    bool IsTorpedoType = true;
    Pellan::PellanKeltaIntegration::Load::IEgpOptionProvider* OptionProvider = nullptr;
    std::optional<Online::LevelIdentifier> LevelIdentifier;
    std::function<void(const EgpReward&)> EgpProcessCompleted;
    bool UseIcons = false;
    // The enemy planes still flying in a bonus mission (none outside one):
    // a bonus mission's rounds are counted from them.
    std::optional<int32_t> BonusPlanesLeft;
    // Shells per torpedo of a configured reward.
    int32_t ShellMultiplier = 2;
};

// Fills the loss screen's two continue offers, basic and premium, each paid
// by a rewarded video or by upgrade points. The first offer taken completes
// with its reward; the opening's cancellation stops the other one's wait.
class EgpButtonConfigurator final : public engine::MonoBehaviour {
public:
    static constexpr const char* ReviveKey = "egp_screen_button_revive";
    static constexpr const char* TorpedoesKey = "offer_variant_extra_torpedoes";
    static constexpr const char* ShellsKey = "offer_variant_extra_shells";
    static constexpr const char* RepairKey = "egp_screen_button_repair_percent";
    static constexpr int32_t HealSprite = 8;
    static constexpr int32_t TorpedoSprite = 9;
    static constexpr int32_t ShellSprite = 7;
    // Rounds of the gun per enemy plane left in a bonus mission.
    static constexpr int32_t BonusRoundsPerPlane = 6;

    engine::Ref<CombinedModePurchaseButton> basicRestartButton;
    engine::Ref<CombinedModePurchaseButton> premiumRestartButton;

    void Configure(const EgpButtonConfiguratorOptions& options, kit::CancellationToken cancellation);
    void Hide();
    void ConfigureButton(CombinedModePurchaseButton* button, ::Game::LoseType loseType,
                         const Pellan::PellanKeltaIntegration::Load::EgpOptionConfig& option, bool isTorpedoType,
                         const std::optional<Online::LevelIdentifier>& levelIdentifier,
                         kit::CancellationToken cancellation, std::function<void(const EgpReward&)> onCompleted,
                         bool useIcons);

    static std::string GetRewardText(::Game::LoseType loseType,
                                     const Pellan::PellanKeltaIntegration::Load::EgpOptionConfig& option,
                                     bool isTorpedoType, bool useIcons);
    static std::optional<std::string>
    GetSecondaryRewardText(::Game::LoseType loseType,
                           const Pellan::PellanKeltaIntegration::Load::EgpOptionConfig& option, bool isTorpedoType,
                           bool useIcons);
    // A shell vehicle's offers in shells, a bonus mission's in rounds per
    // plane left; a torpedo vehicle's stay as configured.
    static void HandleRewardAmount(Pellan::PellanKeltaIntegration::Load::EgpOptionConfig& basic,
                                   Pellan::PellanKeltaIntegration::Load::EgpOptionConfig& premium,
                                   bool isTorpedoType, std::optional<int32_t> bonusPlanesLeft,
                                   int32_t shellMultiplier);
    static Pellan::PellanKeltaIntegration::EAdsPlacementType LoseTypeToPlacement(::Game::LoseType loseType);

    // The buttons' waits still running.
    size_t PendingOffers() const { return _waits->Count(); }

protected:
    void OnDestroy() override;

private:
    engine::Transient<kit::TaskGroup> _waits;
};

} // namespace Game::Core::UI
