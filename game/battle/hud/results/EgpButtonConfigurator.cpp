/*
 * Sets up the two continue offers, basic and premium, shown after a loss. Configure fetches both
 * options for the kind of loss and the losing streak, HandleRewardAmount adapts their shell
 * counts, and ConfigureButton gives each button its text, price, placement and completion
 * callback. The buttons' asynchronous work runs in _waits, which is emptied on a new Configure, on
 * Hide and on destruction, so an old offer does not report a reward later. The text and scaling
 * helpers keep no state.
 */
#include "game/battle/hud/results/EgpButtonConfigurator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/GameObject.h"
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"
#include "game/menus/common/AdsButton.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/economy/IEgpOptionProvider.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/analytics/types/Placement.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Core::UI {

using ::Game::LoseType;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::EgpOptionConfig;
using Pellan::PellanKeltaIntegration::Load::EgpOptionType;

namespace {

// With icons the text is built here, such as "+5 " and a sprite tag for a reward of 5; without
// them the localised sentence gets the number.
std::string TorpedoText(const EgpOptionConfig& option, bool isTorpedoType, bool useIcons) {
    if (useIcons) {
        return kit::StringFormat::Format("+{0} <sprite={1}>", option.TorpedoReward,
                                         isTorpedoType ? EgpButtonConfigurator::TorpedoSprite
                                                       : EgpButtonConfigurator::ShellSprite);
    }
    return LocaHelper::GetText(isTorpedoType ? EgpButtonConfigurator::TorpedoesKey : EgpButtonConfigurator::ShellsKey,
                               option.TorpedoReward);
}

std::string RepairText(const EgpOptionConfig& option, bool useIcons) {
    if (useIcons) {
        return kit::StringFormat::Format("+{0}<sprite={1}>", option.HealPercent, EgpButtonConfigurator::HealSprite);
    }
    return LocaHelper::GetText(EgpButtonConfigurator::RepairKey, option.HealPercent);
}

} // namespace

// The main part of the offer, chosen by what ended the level: a revive after a friendly ship was
// hit, ammunition when it ran out, and repair for the rest.
std::string EgpButtonConfigurator::GetRewardText(LoseType loseType, const EgpOptionConfig& option, bool isTorpedoType,
                                                 bool useIcons) {
    switch (loseType) {
    case LoseType::FriendlyShipHit: {
        std::string text = LocaHelper::GetText(ReviveKey);
        if (useIcons) {
            text += kit::StringFormat::Format(" <sprite={0}>", HealSprite);
        }
        return text;
    }
    case LoseType::TorpedoFinished:
        return TorpedoText(option, isTorpedoType, useIcons);
    default:
        return RepairText(option, useIcons);
    }
}

// The extra part of the offer, or none when its amount is zero or less. It does not repeat what
// GetRewardText already names for the same loss.
std::optional<std::string> EgpButtonConfigurator::GetSecondaryRewardText(LoseType loseType,
                                                                         const EgpOptionConfig& option,
                                                                         bool isTorpedoType, bool useIcons) {
    switch (loseType) {
    case LoseType::NoHealthPoints:
        if (option.TorpedoReward > 0) {
            return TorpedoText(option, isTorpedoType, useIcons);
        }
        return std::nullopt;
    case LoseType::FriendlyShipHit:
        // Only one extra is named here, and ammunition comes first: with 5 torpedoes and 50
        // percent healing the text mentions the torpedoes, and healing only shows when there are
        // none.
        if (option.TorpedoReward > 0) {
            return TorpedoText(option, isTorpedoType, useIcons);
        }
        if (option.HealPercent > 0) {
            return RepairText(option, useIcons);
        }
        return std::nullopt;
    case LoseType::TorpedoFinished:
        if (option.HealPercent > 0) {
            return RepairText(option, useIcons);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Changes both options in place, so the caller passes its own copies. Torpedoes keep their
// configured amounts; shells are either set from the remaining bonus planes or multiplied by
// shellMultiplier, not both.
void EgpButtonConfigurator::HandleRewardAmount(EgpOptionConfig& basic, EgpOptionConfig& premium, bool isTorpedoType,
                                               std::optional<int32_t> bonusPlanesLeft, int32_t shellMultiplier) {
    if (isTorpedoType) {
        return;
    }
    if (bonusPlanesLeft) {
        const int32_t rounds = BonusRoundsPerPlane * *bonusPlanesLeft;
        // Guards the division below; the basic offer still gets its rounds.
        if (basic.TorpedoReward == 0) {
            // Nothing to scale the premium by.
            premium.TorpedoReward = 0;
        } else {
            // Taken before basic is overwritten, so the premium keeps its configured advantage:
            // with basic 10, premium 25 and 40 rounds, the ratio is 2.5 and the premium becomes
            // 100.
            const float ratio = static_cast<float>(premium.TorpedoReward) / static_cast<float>(basic.TorpedoReward);
            // In the default rounding mode halves go to the even number, so 4.5 gives 4 and 5.5
            // gives 6.
            const float scaled = std::nearbyint(ratio * static_cast<float>(rounds));
            premium.TorpedoReward = std::max(0, static_cast<int32_t>(scaled));
        }
        // With zero planes left both offers come out at 0, and a negative count is held at 0 too.
        basic.TorpedoReward = std::max(0, rounds);
        return;
    }
    basic.MultiplyReward(static_cast<float>(shellMultiplier));
    premium.MultiplyReward(static_cast<float>(shellMultiplier));
}

// The placement tells the ads button which reward the video is for; losses other than the two
// named here count as bonus torpedoes.
EAdsPlacementType EgpButtonConfigurator::LoseTypeToPlacement(LoseType loseType) {
    switch (loseType) {
    case LoseType::FriendlyShipHit:
        return EAdsPlacementType::HospitalShipHitResume;
    case LoseType::NoHealthPoints:
        return EAdsPlacementType::HealthRecovery;
    default:
        return EAdsPlacementType::BonusTorpedos;
    }
}

void EgpButtonConfigurator::Configure(const EgpButtonConfiguratorOptions& options,
                                      kit::CancellationToken cancellation) {
    gameObject()->SetActive(true);
    // Ends the waits of an earlier Configure before new ones start, so a button does not serve two
    // offers at once.
    _waits->KillAll();
    if (options.OptionProvider == nullptr) {
        kit::Log::Error("EgpButtonConfigurator: no option provider; the continue offers stay empty");
        return;
    }
    // Copies: the configured options stay as configured for the next loss.
    EgpOptionConfig basic = options.OptionProvider->GetOption(EgpOptionType::Basic, options.LosingStreak, options.LoseType);
    EgpOptionConfig premium =
        options.OptionProvider->GetOption(EgpOptionType::Premium, options.LosingStreak, options.LoseType);
    // Must come before the buttons are set up, since their texts and the rewards they report are
    // read from the adapted amounts.
    HandleRewardAmount(basic, premium, options.IsTorpedoType, options.BonusPlanesLeft, options.ShellMultiplier);
    ConfigureButton(basicRestartButton.Get(), options.LoseType, basic, options.IsTorpedoType, options.LevelIdentifier,
                    cancellation, options.EgpProcessCompleted, options.UseIcons);
    // The token and the callback are passed by value, so the first call's moves inside
    // ConfigureButton leave the options intact for this one. The two offers run independently and
    // either may report completion.
    ConfigureButton(premiumRestartButton.Get(), options.LoseType, premium, options.IsTorpedoType,
                    options.LevelIdentifier, cancellation, options.EgpProcessCompleted, options.UseIcons);
}

void EgpButtonConfigurator::Hide() {
    // Stops the waits before the object is switched off, so a hidden offer no longer reports a
    // reward.
    _waits->KillAll();
    gameObject()->SetActive(false);
}

void EgpButtonConfigurator::ConfigureButton(CombinedModePurchaseButton* button, LoseType loseType,
                                            const EgpOptionConfig& option, bool isTorpedoType,
                                            const std::optional<Online::LevelIdentifier>& levelIdentifier,
                                            kit::CancellationToken cancellation,
                                            std::function<void(const EgpReward&)> onCompleted, bool useIcons) {
    // A missing button costs only its own offer; the other one is still configured.
    if (button == nullptr) {
        kit::Log::Error("EgpButtonConfigurator: a continue offer has no button");
        return;
    }
    // The ads button is optional; without it the rest of the offer is still set up.
    if (button->adsButton) {
        button->adsButton->SetRewardType(LoseTypeToPlacement(loseType));
    }
    std::string text = GetRewardText(loseType, option, isTorpedoType, useIcons);
    // Both parts share one line: after a loss of health with icons, 50 percent healing and 5
    // torpedoes read "+50" and the heal sprite, a space, then "+5" and the ammunition sprite.
    if (std::optional<std::string> secondary = GetSecondaryRewardText(loseType, option, isTorpedoType, useIcons)) {
        text += " " + *secondary;
    }
    // Copied out because the callback runs later, when the option, a local of Configure, is gone.
    const int32_t torpedoes = option.TorpedoReward;
    const int32_t heal = option.HealPercent;
    button->SetPlacement(AnalyticsPlacement(Placement::egp, levelIdentifier));
    button->SetOfferVariant(std::make_shared<Meta::Shop::ExtraTorpedoOfferData>(torpedoes, loseType));
    // The task belongs to _waits, which lets Hide, a new Configure and destruction stop it. The
    // callback reports the same amounts that the text was built from, and an empty onCompleted is
    // allowed.
    _waits->Run(button->ConfigureAsync(std::move(text), option.RvEnabled, option.Price, std::move(cancellation),
                                       [onCompleted = std::move(onCompleted), torpedoes, heal] {
                                           if (onCompleted) {
                                               onCompleted(EgpReward(torpedoes, heal));
                                           }
                                       }),
                "Egp.Offer");
}

// The tasks work on the buttons and call back into the caller, so they must not outlive this
// component.
void EgpButtonConfigurator::OnDestroy() { _waits->KillAll(); }

} // namespace Game::Core::UI
