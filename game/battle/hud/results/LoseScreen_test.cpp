/*
 * Runs the loss screen inside a HUD rig and checks what it shows for a loss and what it answers to
 * the mission flow. LoseRig binds the rules and two recording offer sources, opens the screen on a
 * made-up mission and collects the rewards, restarts and aborts raised by its record. The tests
 * press buttons or report video results, step the rig so that waiting offers can resume, then
 * compare the collected answers. The last test calls the reward arithmetic directly, without a
 * screen.
 */
#include "game/battle/hud/results/LoseScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/common/CurrencyValuesUI.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelType.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"
#include "game/battle/hud/results/EgpButtonConfigurator.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/menus/common/testing/SpendDesk.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "game/data/config/sections/economy/IEgpOptionProvider.h"
#include "game/events/timed/types/IRaidCancelScreen.h"
#include "game/menus/common/AdsButton.h"
#include "kit/di/DiContainer.h"

namespace Game::Core::UI::LoseScreen_test {
namespace {

using ::Game::LoseType;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Load::EgpOptionConfig;
using Pellan::PellanKeltaIntegration::Load::EgpOptionType;
using Testing::HudScreensRig;

// Gives the same two offers for every streak and reason, and notes what it
// was asked.
class Offers final : public Pellan::PellanKeltaIntegration::Load::IEgpOptionProvider {
public:
    // The second value is the torpedo reward and the last the repair percentage, so the basic
    // offer yields {5, 30} when taken and the premium one {10, 100}.
    EgpOptionConfig basic{50, 5, true, 30};
    EgpOptionConfig premium{100, 10, false, 100};
    std::vector<int32_t> streaksAsked;
    // Returns a copy, so changes the screen makes to the amounts of one opening cannot reach the
    // values kept here. An opening that asks for both offers leaves two streak entries.
    EgpOptionConfig GetOption(EgpOptionType type, int32_t loseCount, LoseType) override {
        streaksAsked.push_back(loseCount);
        return type == EgpOptionType::Basic ? basic : premium;
    }
};

struct Vehicle {
    bool torpedo = true;
    LevelType level = LevelType::Regular;
    MissionProgressType progress = MissionProgressType::Regular;
};

// A lost level's screen over the HUD's mission, with the rules and offers a
// test gives, and the flow's answers counted.
// The raid's cancel confirmation as the loss screen sees it: opened with
// what giving up does.
class FakeRaidCancel final : public Lumarth::UIFramework::UIScreen<::Game::Events::RaidCancelScreenProperties>,
                             public ::Game::Events::IRaidCancelScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
};

// Open makes a new record but does not clear the collected answers, so a test that opens twice
// sees sums. Members are destroyed in reverse order, so the desk, built on the rig's project
// container, goes before the rig.
struct LoseRig {
    HudScreensRig rig{[](engine::Engine& engine) { return std::vector{LoseScreen::RegisterTemplate(engine)}; }};
    Offers regular;
    Offers raid;
    LoseScreen::Rules rules;
    std::shared_ptr<LoseScreenProperties> props;
    std::vector<EgpReward> rewards;
    int restarts = 0;
    std::vector<bool> aborts;

    explicit LoseRig(bool offersOn = true) {
        // The rules and both callbacks are set before Start, because the rig takes its bindings
        // and popup templates through them. The pointers and the captured this refer to this
        // object, so it must not be moved.
        rules.egpEconomyEnabled = offersOn;
        rules.regularOptions = &regular;
        rules.raidOptions = &raid;
        rig.projectExtras = [this](kit::DiContainer& project) { project.BindInstance(rules); };
        rig.popupScreens = [](engine::Engine& engine) {
            return std::vector{HudScreensRig::Template<FakeRaidCancel>(engine, "Fake.RaidCancel")};
        };
        rig.Start();
        // The points offer spends through the economy's request, answered yes here.
        desk = std::make_unique<Menus::testing::SpendDesk>(rig.hud.rig.project);
        rig.hud.Play();
    }
    std::unique_ptr<Menus::testing::SpendDesk> desk;

    // The level type of the single chunk is what makes a bonus mission. The result is null if the
    // opened screen is not a LoseScreen, so tests assert on it first.
    LoseScreen* Open(LoseType loseType, Vehicle vehicle = {}, int32_t planesLeft = 0) {
        std::vector<std::shared_ptr<LevelRuntimeConfig>> chunks{
            std::make_shared<LevelRuntimeConfig>(LevelIdentifier(4, vehicle.level), LevelConfig())};
        auto mission = std::make_shared<MissionConfig>(vehicle.progress, 4, chunks);
        auto data = std::make_shared<MissionVehicleData>(nullptr, 100);
        data->IsPrimaryAmmoTorpedoType = vehicle.torpedo;
        mission->SetVehicleData(data);
        props = std::make_shared<LoseScreenProperties>(loseType, mission, 2, planesLeft, 120, 30, 250);
        props->RewardGranted += [this](const EgpReward& reward) { rewards.push_back(reward); };
        props->OnGameRestarted += [this] { ++restarts; };
        props->OnAbort += [this](const bool& armory) { aborts.push_back(armory); };
        auto* screen = dynamic_cast<LoseScreen*>(rig.ui->Open<ILoseScreen>(props));
        rig.Step(3);
        return screen;
    }
    void Close() {
        rig.ui->Close<ILoseScreen>();
        rig.Step(3);
    }
};

CombinedModePurchaseButton& Basic(LoseScreen& screen) { return *screen.egpButtonConfigurator->basicRestartButton; }
CombinedModePurchaseButton& Premium(LoseScreen& screen) { return *screen.egpButtonConfigurator->premiumRestartButton; }
std::string Text(const CombinedModePurchaseButton& button) { return button.messageText->text(); }
// Reads the object's own active flag, not that of its parents, so a button inside a hidden
// container can still count as shown. A missing component counts as hidden.
bool Shown(const engine::Component* component) { return component && component->gameObject()->activeSelf(); }

// One loss and what is expected of it. variant is the scene object's name of the video button that
// must show, variantReward is what its video pays, and an empty bonusText means that the bonus
// label is not checked.
struct ReasonCase {
    const char* name;
    LoseType loseType;
    Vehicle vehicle;
    int32_t planesLeft;
    const char* header;
    const char* variant;
    EgpReward variantReward;
    std::string bonusText;
    std::string basicText, premiumText;
    EAdsPlacementType placement;
};

// Needs a running rig, since the texts are looked up as the list is built. What the player lacked
// comes first: a destroyed vehicle reads repair then torpedoes, one out of ammunition the reverse.
// The bonus mission case has a torpedo vehicle yet expects shell texts, because the level type
// outranks the vehicle's ammunition. Its 18 rounds are 3 planes at 6 each, and the premium's 36
// keeps the configured ratio 10 / 5 = 2.
std::vector<ReasonCase> ReasonCases() {
    const std::string repair30 = LocaHelper::GetText(EgpButtonConfigurator::RepairKey, 30);
    const std::string repair100 = LocaHelper::GetText(EgpButtonConfigurator::RepairKey, 100);
    return {
        {"destroyed: repair first, a torpedo reward after a blank", LoseType::NoHealthPoints, {}, 0,
         LoseScreen::DestroyedKey, "_repair", {0, 100}, "",
         repair30 + " " + LocaHelper::GetText(EgpButtonConfigurator::TorpedoesKey, 5),
         repair100 + " " + LocaHelper::GetText(EgpButtonConfigurator::TorpedoesKey, 10),
         EAdsPlacementType::HealthRecovery},
        {"a hospital ship hit: revive, then the torpedoes", LoseType::FriendlyShipHit, {}, 0, LoseScreen::HospitalKey,
         "_friendlyShip", {0, 0}, "",
         LocaHelper::GetText(EgpButtonConfigurator::ReviveKey) + " " +
             LocaHelper::GetText(EgpButtonConfigurator::TorpedoesKey, 5),
         LocaHelper::GetText(EgpButtonConfigurator::ReviveKey) + " " +
             LocaHelper::GetText(EgpButtonConfigurator::TorpedoesKey, 10),
         EAdsPlacementType::HospitalShipHitResume},
        {"a torpedo vehicle out of torpedoes", LoseType::TorpedoFinished, {}, 0, LoseScreen::AmmoKey,
         "_bonusTorpedoes", {10, 0}, "+10",
         LocaHelper::GetText(EgpButtonConfigurator::TorpedoesKey, 5) + " " + repair30,
         LocaHelper::GetText(EgpButtonConfigurator::TorpedoesKey, 10) + " " + repair100,
         EAdsPlacementType::BonusTorpedos},
        // The configured 5 and 10 in shells of two each; the video's 10 doubled.
        {"a shell vehicle out of shells", LoseType::TorpedoFinished, {.torpedo = false}, 0, LoseScreen::AmmoKey,
         "_bonusTorpedoes", {20, 0}, "+20",
         LocaHelper::GetText(EgpButtonConfigurator::ShellsKey, 10) + " " + repair30,
         LocaHelper::GetText(EgpButtonConfigurator::ShellsKey, 20) + " " + repair100,
         EAdsPlacementType::BonusTorpedos},
        // 3 planes left: 18 rounds; the premium keeps its twice the basic.
        {"a bonus mission counts rounds from the planes left", LoseType::TorpedoFinished,
         {.torpedo = true, .level = LevelType::BonusPlaneHunt}, 3, LoseScreen::AmmoKey, "_bonusTorpedoes", {18, 0},
         "+18", LocaHelper::GetText(EgpButtonConfigurator::ShellsKey, 18) + " " + repair30,
         LocaHelper::GetText(EgpButtonConfigurator::ShellsKey, 36) + " " + repair100,
         EAdsPlacementType::BonusTorpedos},
    };
}

TEST(LoseScreen, EachReasonShowsItsHeaderItsVideoContinueAndItsOfferTexts) {
    // The number of cases is known only once a rig runs, so the loop has no bound of its own: a
    // pass builds a rig, then the list, and stops when its index reaches the list's size. Each
    // case thus starts with fresh counts.
    for (size_t index = 0;; ++index) {
        LoseRig rig;
        // The texts come from the localisation, which the rig's loop serves.
        const std::vector<ReasonCase> cases = ReasonCases();
        if (index >= cases.size()) {
            break;
        }
        const ReasonCase& c = cases[index];
        SCOPED_TRACE(c.name);
        LoseScreen* screen = rig.Open(c.loseType, c.vehicle, c.planesLeft);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->_headerText->text(), LocaHelper::GetText(c.header));
        AdsButton* shown = nullptr;
        // Exactly one of the three variants may be active. shown stays null if no name matches,
        // which the assertion after the loop catches.
        for (AdsButton* variant : {screen->_repair.Get(), screen->_friendlyShip.Get(), screen->_bonusTorpedoes.Get()}) {
            const bool isTarget = variant->gameObject()->name() == c.variant;
            EXPECT_EQ(Shown(variant), isTarget) << variant->gameObject()->name();
            if (isTarget) {
                shown = variant;
            }
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->DisplayCount(), 1);
        if (!c.bonusText.empty()) {
            EXPECT_EQ(screen->_bonusTorpedoesText->text(), c.bonusText);
        }
        EXPECT_EQ(Text(Basic(*screen)), c.basicText);
        EXPECT_EQ(Text(Premium(*screen)), c.premiumText);
        EXPECT_EQ(Basic(*screen).AdsPlacement(), c.placement);
        EXPECT_EQ(Premium(*screen).purchaseButtonPoints->Price(), 100);

        // The reason's video continue answers with its own reward.
        shown->ReportResult(true);
        rig.rig.Step();
        ASSERT_EQ(rig.rewards.size(), 1u);
        EXPECT_EQ(rig.rewards[0].Torpedo, c.variantReward.Torpedo);
        EXPECT_EQ(rig.rewards[0].HealPercent, c.variantReward.HealPercent);
    }
}

TEST(LoseScreen, TheFirstOfferTakenReachesTheFlowOnceAndStopsTheOther) {
    struct Case {
        const char* name;
        bool byVideo;
        EgpReward expected;
    };
    for (const Case& c : {Case{"the basic offer by a video", true, {5, 30}},
                          Case{"the premium offer in points", false, {10, 100}}}) {
        SCOPED_TRACE(c.name);
        LoseRig rig;
        LoseScreen* screen = rig.Open(LoseType::NoHealthPoints);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->egpButtonConfigurator->PendingOffers(), 2u);
        if (c.byVideo) {
            // A video without its reward keeps the offer waiting.
            Basic(*screen).adsButton->ReportResult(false);
            rig.rig.Step(2);
            EXPECT_TRUE(rig.rewards.empty());
            Basic(*screen).adsButton->ReportResult(true);
        } else {
            Premium(*screen).purchaseButtonPoints->OnClick();
        }
        rig.rig.Step(3);
        ASSERT_EQ(rig.rewards.size(), 1u);
        EXPECT_EQ(rig.rewards[0].Torpedo, c.expected.Torpedo);
        EXPECT_EQ(rig.rewards[0].HealPercent, c.expected.HealPercent);
        EXPECT_EQ(screen->egpButtonConfigurator->PendingOffers(), 0u) << "the other offer waits no longer";
        // Both buttons are used once more after the reward. With no offer waiting, neither may add
        // a second reward, and stopping the other offer must not count as an abort.
        Basic(*screen).adsButton->ReportResult(true);
        Premium(*screen).purchaseButtonPoints->OnClick();
        rig.rig.Step(3);
        EXPECT_EQ(rig.rewards.size(), 1u);
        EXPECT_TRUE(rig.aborts.empty());
    }
}

// The points of an offer pay for its torpedoes: the resupply screen the
// request may open shows how many, and the loss reason's picture.
TEST(LoseScreen, AnOffersPointsRequestCarriesItsTorpedoesAndTheLossReason) {
    LoseRig rig;
    LoseScreen* screen = rig.Open(LoseType::FriendlyShipHit);
    ASSERT_NE(screen, nullptr);
    Premium(*screen).purchaseButtonPoints->OnClick();
    rig.rig.Step(3);
    ASSERT_FALSE(rig.desk->requests.empty());
    // The request holds its offer data by a base type, so the cast checks that the torpedo kind
    // was chosen. The count is the premium's 10 torpedoes, not its price of 100.
    const auto* variant =
        dynamic_cast<const Meta::Shop::ExtraTorpedoOfferData*>(rig.desk->requests.back().OfferVariant.get());
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->Count, 10);
    EXPECT_EQ(variant->LoseType, LoseType::FriendlyShipHit);
}

TEST(LoseScreen, GiveUpAndArmoryAbortAndTheOffersStop) {
    LoseRig rig;
    LoseScreen* screen = rig.Open(LoseType::NoHealthPoints);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->egpGiveUpButton.Get()));
    EXPECT_TRUE(Shown(screen->_buttonArmory.Get()));
    EXPECT_FALSE(Shown(screen->_buttonRaidCancel.Get()));
    EXPECT_FALSE(screen->_buttonsContainer->activeSelf());
    screen->egpGiveUpButton->onClick.Invoke();
    rig.rig.Step(3);
    EXPECT_EQ(rig.aborts, std::vector<bool>{false});
    EXPECT_EQ(screen->egpButtonConfigurator->PendingOffers(), 0u);
    Basic(*screen).adsButton->ReportResult(true);
    rig.rig.Step(3);
    EXPECT_TRUE(rig.rewards.empty()) << "a given-up screen's offer grants nothing";
    // A second exit is still reported: the screen does not hold back later answers, so the list
    // grows to {false, true}, where true stands for the armory.
    screen->_buttonArmory->onClick.Invoke();
    EXPECT_EQ(rig.aborts, (std::vector<bool>{false, true}));
    // The restart button has no handler while the offers are on.
    screen->_buttonRestart->onClick.Invoke();
    EXPECT_EQ(rig.restarts, 0);
}

TEST(LoseScreen, WithTheOffersOffTheRestartLayoutShowsOnceOpened) {
    LoseRig rig(false);
    LoseScreen* screen = rig.Open(LoseType::TorpedoFinished);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetState(), Lumarth::UIFramework::ScreenState::Opened);
    EXPECT_TRUE(screen->_buttonsContainer->activeSelf());
    EXPECT_FALSE(screen->egpButtonConfigurator->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(screen->egpGiveUpButton.Get()));
    EXPECT_TRUE(rig.regular.streaksAsked.empty());
    screen->_buttonRestart->onClick.Invoke();
    EXPECT_EQ(rig.restarts, 1);
    // The reason's video continue is there in both layouts.
    EXPECT_TRUE(Shown(screen->_bonusTorpedoes.Get()));
    // A closed screen's handlers are gone.
    rig.Close();
    // The click goes through the pointer kept from before the closing, so the count stays at 1
    // only because closing removed the handler.
    screen->_buttonRestart->onClick.Invoke();
    EXPECT_EQ(rig.restarts, 1);
}

TEST(LoseScreen, ARaidUsesItsOwnOffersWithIconsAndOffersNoGiveUp) {
    // The offers are switched off in the rules on purpose: a raid overrides that rule and takes
    // its options from raidOptions, so the regular provider is never asked.
    LoseRig rig(false);
    LoseScreen* screen = rig.Open(LoseType::TorpedoFinished, {.progress = MissionProgressType::RaidEvent});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->EgpEconomyEnabled()) << "a raid offers continues even with the economy off";
    EXPECT_FALSE(Shown(screen->egpGiveUpButton.Get()));
    EXPECT_FALSE(Shown(screen->_buttonArmory.Get()));
    EXPECT_TRUE(Shown(screen->_buttonRaidCancel.Get()));
    EXPECT_FALSE(screen->_possibleRewards->gameObject()->activeSelf());
    EXPECT_TRUE(screen->_raidPossibleRewards->activeSelf());
    EXPECT_TRUE(rig.regular.streaksAsked.empty());
    EXPECT_EQ(rig.raid.streaksAsked, (std::vector<int32_t>{1, 1})) << "a streak of 0 asks for streak 1";
    // A raid's text is built from numbers and sprite tags instead of localised phrases: 5
    // torpedoes and 30 percent repair, from the same basic values.
    EXPECT_EQ(Text(Basic(*screen)), "+5 <sprite=9> +30<sprite=8>");
    screen->_buttonRaidCancel->onClick.Invoke();
    EXPECT_TRUE(rig.aborts.empty()) << "the raid is given up only when the player confirms it";
    Events::IRaidCancelScreen* confirmation = nullptr;
    ASSERT_TRUE(rig.rig.ui->TryGetScreen(confirmation));
    auto* asked = dynamic_cast<FakeRaidCancel*>(confirmation);
    ASSERT_NE(asked, nullptr);
    // The abort is handed to the confirmation as a callback. Closing without calling it must leave
    // the aborts empty, and the cancel button must then work a second time.
    ASSERT_TRUE(asked->Properties && asked->Properties->OnAbort);
    rig.rig.ui->Close<Events::IRaidCancelScreen>();
    rig.rig.Step(3);
    EXPECT_TRUE(rig.aborts.empty()) << "backing out keeps the loss screen";
    screen->_buttonRaidCancel->onClick.Invoke();
    ASSERT_TRUE(rig.rig.ui->TryGetScreen(confirmation));
    // Calling the callback stands for the player's yes. The raid is aborted with false, like
    // giving up, since it does not lead to the armory.
    dynamic_cast<FakeRaidCancel*>(confirmation)->Properties->OnAbort();
    EXPECT_EQ(rig.aborts, std::vector<bool>{false});
}

TEST(LoseScreen, ALaterLossOffersTheConfiguredAmountAgain) {
    LoseRig rig;
    // The same rig, and so the same provider, serves both openings. The shell vehicle doubles 5 to
    // 10; if the doubled amount were written back, the second opening would offer 20.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        LoseScreen* screen = rig.Open(LoseType::TorpedoFinished, {.torpedo = false});
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Text(Basic(*screen)), LocaHelper::GetText(EgpButtonConfigurator::ShellsKey, 10) + " " +
                                            LocaHelper::GetText(EgpButtonConfigurator::RepairKey, 30));
        rig.Close();
    }
    EXPECT_EQ(rig.regular.basic.TorpedoReward, 5);
}

TEST(EgpButtonConfigurator, ABonusMissionWithoutABasicRewardGivesThePremiumNothing) {
    EgpOptionConfig basic{0, 0, true, 0};
    EgpOptionConfig premium{0, 7, true, 0};
    // The fourth argument is the number of planes left, at 6 rounds each: 2 planes give the basic
    // offer 12 rounds although none was configured. The premium is scaled by its ratio to the
    // basic, and with a configured basic of 0 there is no ratio, so its 7 becomes 0.
    EgpButtonConfigurator::HandleRewardAmount(basic, premium, false, 2, 2);
    EXPECT_EQ(basic.TorpedoReward, 12);
    EXPECT_EQ(premium.TorpedoReward, 0);
    // 1.25 × 6 = 7.5 goes to the even 8; 1.75 × 6 = 10.5 to 10.
    for (auto [configured, expected] : {std::pair{5, 8}, std::pair{7, 10}}) {
        // A basic of 4 gives the fractional ratios 5 / 4 and 7 / 4, and one plane makes the basic
        // 6. Rounding halves up instead of to even would give 11 for the second pair.
        EgpOptionConfig b{0, 4, true, 0};
        EgpOptionConfig p{0, configured, true, 0};
        EgpButtonConfigurator::HandleRewardAmount(b, p, false, 1, 2);
        EXPECT_EQ(p.TorpedoReward, expected) << configured;
    }
}

} // namespace
} // namespace Game::Core::UI::LoseScreen_test
