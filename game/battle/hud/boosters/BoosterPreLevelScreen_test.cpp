/*
 * Tests both designs of the booster choice by opening them through the UI manager and stepping the
 * rig's clock. A fixture test changes the configuration where it needs to, calls Start, builds the
 * options with Props and opens the screen, then mostly waits out the first roll before it looks at
 * the buttons. What the screen reports back collects in `activated` and `continues`.
 */
#include "game/battle/hud/boosters/BoosterPreLevelScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/boosters/BoosterPreLevelScreenV2.h"
#include "game/battle/hud/boosters/BoosterRandomRvButton.h"
#include "game/battle/hud/boosters/BoosterScreensConfiguration.h"
#include "game/battle/hud/boosters/BoosterUI.h"
#include "game/battle/hud/boosters/PointerHandler.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/units/types/UnitProperties.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIFrame.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/menus/common/testing/SpendDesk.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Core::UI::BoosterPreLevelScreen_test {
namespace {

namespace Load = Pellan::PellanKeltaIntegration::Load;

// An active row, open from level 1 unless told otherwise; Props turns a high unlock level into a
// locked option.
Load::BoosterConfig Row(BoosterType type, int price, int unlockLevel = 1) {
    Load::BoosterConfig row;
    row.Type = type;
    row.IsActive = true;
    row.PointsPrice = price;
    row.UnlockLevel = unlockLevel;
    return row;
}

// The choice screens in the popup layer over the HUD's mission, reading the
// test's own boosters section (no tap-to-skip delay, one booster a level,
// re-rolls at 100 and 200), and the options the test opens them with. The
// engine's shared generator is seeded, so every roll repeats.
class BoosterChoice : public ::testing::Test {
protected:
    // The rig isn't started here, so that a test can change the configuration before it calls
    // Start.
    void SetUp() override {
        // Both designs are registered side by side, and the UseV2Screen flag settles which one an
        // opening gets.
        rig.popupScreens = [](engine::Engine& engine) {
            return std::vector<Lumarth::UIFramework::ScreenInfo>{BoosterPreLevelScreen::RegisterTemplate(engine),
                                                                 BoosterPreLevelScreenV2::RegisterTemplate(engine)};
        };
        config.TapToSkipDelay = 0.0f;
        // Three boosters weigh the same. ThermalVision and DoubleTorpedoes have no entry, and a
        // booster without one weighs 0 in the roll.
        config.GetDeserialized().RollConfig =
            Load::BoostersRollConfig({Load::BoosterRollWeight(BoosterType::AirSupport, {1.0f}),
                                      Load::BoosterRollWeight(BoosterType::Armor, {1.0f}),
                                      Load::BoosterRollWeight(BoosterType::InstantReload, {1.0f})},
                                     {100, 200});
        // Tests name these rows by index: 0 AirSupport, 1 Armor, 2 InstantReload, 3 ThermalVision
        // and 4 DoubleTorpedoes, whose unlock level of 20 makes it locked.
        rows = {Row(BoosterType::AirSupport, 400), Row(BoosterType::Armor, 700), Row(BoosterType::InstantReload, 500),
                Row(BoosterType::ThermalVision, 0), Row(BoosterType::DoubleTorpedoes, 600, 20)};
        kit::EngineRandom::Shared().InitState(7);
        // The service gets the address of the fixture's own section, so a test can change a value
        // between two openings and see it in the next.
        rig.hud.rig.engine.Service<BoosterScreensConfiguration>().Use(&config);
        // Texts show their keys, and say nothing about it.
        LocaHelper::UseTable(&texts);
    }
    void TearDown() override {
        // The flag limits the removal to a container that Start has registered.
        if (projectRegistered) {
            PKSceneContext::RemoveContainer(rig.hud.rig.project);
        }
        // The table is a member of the fixture, so the helper has to let go of it before the
        // fixture dies.
        LocaHelper::UseTable(nullptr);
    }
    // Call it after the configuration is set and before Props, which reads the chunk of the HUD's
    // mission.
    void Start() {
        rig.Start();
        // As in the game, where the screen finds the UI manager.
        PKSceneContext::InitSceneContext(rig.hud.rig.project, SceneContextType::Project);
        projectRegistered = true;
        desk = std::make_unique<Menus::testing::SpendDesk>(rig.hud.rig.project);
        rig.hud.Play();
        rig.Step(2);
    }

    // Options of these rows, in order; a row of an unlock level above 3 is locked.
    std::shared_ptr<BoostersPreLevelScreenProperties> Props(std::vector<int> picks) {
        auto props = std::make_shared<BoostersPreLevelScreenProperties>();
        for (int pick : picks) {
            auto option = std::make_shared<Player::BoosterOptionData>();
            option->Type = rows[static_cast<size_t>(pick)].Type;
            // The option points into `rows` and holds no copy, so the vector must not grow or move
            // once options exist.
            option->BoosterConfig = &rows[static_cast<size_t>(pick)];
            option->Locked = rows[static_cast<size_t>(pick)].UnlockLevel > 3;
            props->Boosters.push_back(option);
        }
        // All five rows count as possible boosters, including those not picked for a slot.
        for (const Load::BoosterConfig& row : rows) {
            props->PossibleBoosters.push_back(&row);
        }
        props->MissionChunk = rig.hud.mission->GetCurrentChunk();
        // These callbacks capture the fixture and write to its members, which the tests then
        // compare.
        props->OnBoosterActivated = [this](const std::shared_ptr<Player::BoosterOptionData>& option) {
            activated.push_back(option->Type);
        };
        props->OnContinue = [this] { ++continues; };
        return props;
    }
    BoosterPreLevelScreen* Open(std::shared_ptr<BoostersPreLevelScreenProperties> props) {
        // The opening goes by the interface, and the cast accepts the second design too, since it
        // derives from the first. It gives null if neither opened.
        auto* screen = dynamic_cast<BoosterPreLevelScreen*>(rig.ui->Open<IBoosterPreLevelScreen>(props));
        rig.Step(2);
        return screen;
    }
    // Steps until the first roll, after half a second, has stopped.
    void AfterTheFirstRoll() { rig.hud.StepSeconds(4.0f); }
    Lumarth::UIFramework::UIFrame& Frame() { return rig.hud.rig.project.Resolve<Lumarth::UIFramework::UIFrame>(); }
    static bool Shown(const engine::Component* component) { return component->gameObject()->activeSelf(); }

    Testing::HudScreensRig rig{[](engine::Engine&) { return std::vector<Lumarth::UIFramework::ScreenInfo>{}; }};
    backends::LocalLocalizationTable texts;
    bool projectRegistered = false;
    // Every spend is answered yes.
    std::unique_ptr<Menus::testing::SpendDesk> desk;
    Load::BoostersConfiguration config;
    std::vector<Load::BoosterConfig> rows;
    std::vector<BoosterType> activated;
    int continues = 0;
};

TEST(BoosterChoiceBackground, IsAsWideAsTheSlotsNeed) {
    struct Case {
        int slots;
        float width;
    };
    // Three slots are the last at the minimum; four and five add one and two thirds of 800, and
    // eight is held at the width of six.
    const Case cases[] = {{1, 1200.0f}, {3, 1200.0f}, {4, 1466.6667f}, {5, 1733.3333f}, {6, 2000.0f}, {8, 2000.0f}};
    for (const Case& c : cases) {
        // The expected thirds are rounded to four decimals, hence the tolerance.
        EXPECT_NEAR(BoosterPreLevelScreen::BackgroundWidth(c.slots), c.width, 1e-3f) << c.slots;
    }
}

TEST_F(BoosterChoice, ShowsASlotPerOptionReusingThemAndSizesTheBackground) {
    Start();
    BoosterPreLevelScreen* screen = Open(Props({0, 1, 2, 3}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(dynamic_cast<BoosterPreLevelScreenV2*>(screen), nullptr) << "the first design while UseV2Screen is off";
    ASSERT_EQ(screen->Slots().size(), 4u);
    EXPECT_EQ(screen->Slots().front().Get(), screen->_slotSample.Get()) << "the template slot is the first";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(screen->Slots()[i].Get()));
        EXPECT_EQ(screen->Slots()[i]->BoosterType(), rows[i].Type);
        EXPECT_EQ(screen->Slots()[i]->transform()->parent(), screen->_slotSample->transform()->parent());
    }
    // Four slots lie a third of the way from three to six, so the width is 1200 + 266.67.
    EXPECT_NEAR(screen->_bgRect->sizeDelta().x, 1466.6667f, 1e-3f);
    EXPECT_TRUE(Shown(screen->_continueInput.Get())) << "no tap-to-skip delay";

    rig.ui->Close<IBoosterPreLevelScreen>();
    rig.Step(2);
    // The pointers are kept because an equal count alone would not tell reused slots from new
    // ones.
    std::vector<BoosterUIBase*> before;
    for (const auto& slot : screen->Slots()) {
        before.push_back(slot.Get());
    }
    // Two options on four existing slots: the first two show and the other two stay as hidden
    // spares.
    ASSERT_EQ(Open(Props({2, 0})), screen);
    ASSERT_EQ(screen->Slots().size(), 4u) << "no new slots";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(screen->Slots()[i].Get(), before[i]);
        EXPECT_EQ(Shown(screen->Slots()[i].Get()), i < 2);
    }
    // Slots follow the order of the options, so the first now holds row 2 instead of row 0.
    EXPECT_EQ(screen->Slots()[0]->BoosterType(), BoosterType::InstantReload);
    EXPECT_FLOAT_EQ(screen->_bgRect->sizeDelta().x, 1200.0f);
}

TEST_F(BoosterChoice, TheTitleCountsTheActivationsWhenMoreThanOneIsAllowed) {
    // Above 1, so that the title carries the counter at all.
    config.MaxBoostersPerLevel = 3;
    Start();
    BoosterPreLevelScreen* screen = Open(Props({0, 1, 2}));
    ASSERT_NE(screen, nullptr);
    // Nothing is activated yet; the counter shows the applied count plus one.
    EXPECT_EQ(screen->_titleText->text(), "booster_points_title   1/3");
    screen->HandleBoosterActivation(screen->Slots()[1]->BoosterOption());
    EXPECT_EQ(screen->_titleText->text(), "booster_points_title   2/3");
    EXPECT_EQ(activated, std::vector<BoosterType>{BoosterType::Armor}) << "the manager hears of it";
    EXPECT_EQ(screen->AppliedCount(), 1);

    rig.ui->Close<IBoosterPreLevelScreen>();
    rig.Step(2);
    Open(Props({0, 1, 2}));
    EXPECT_EQ(screen->_titleText->text(), "booster_points_title   1/3") << "every opening counts afresh";
    // Changed with the screen already built: the title reads the maximum anew at the next opening
    // and drops the counter.
    config.MaxBoostersPerLevel = 1;
    rig.ui->Close<IBoosterPreLevelScreen>();
    rig.Step(2);
    Open(Props({0, 1, 2}));
    EXPECT_EQ(screen->_titleText->text(), "booster_points_title");
}

TEST_F(BoosterChoice, TheRandomPickSpinsOverTheSlotsAndStopsOnTheDrawnOne) {
    Start();
    BoosterPreLevelScreen* screen = Open(Props({0, 1, 2, 3}));
    BoosterRandomRvButton* random = screen->_randomRvButton.Get();
    EXPECT_FALSE(Shown(random)) << "hidden until its spin starts";
    // Just past the first roll's delay of 0.5 s, so the pick is spinning and visible.
    rig.hud.StepSeconds(0.6f);
    EXPECT_TRUE(Shown(random));
    AfterTheFirstRoll();
    BoosterUIBase* selected = random->Selected();
    ASSERT_NE(selected, nullptr);
    EXPECT_NE(selected->BoosterType(), BoosterType::ThermalVision) << "a video booster weighs nothing";
    // The button has come to rest over the chosen slot, back at its full size.
    EXPECT_FLOAT_EQ(random->transform()->position().x, selected->transform()->position().x);
    EXPECT_FLOAT_EQ(random->transform()->localScale().x, 1.0f);
    EXPECT_EQ(random->_adsButton->RewardType(), selected->PlacementType());
    // Weights follow the order of the slots; the fourth is ThermalVision, which has no entry in
    // the roll configuration.
    EXPECT_EQ(random->Weights(), (std::vector<float>{1.0f, 1.0f, 1.0f, 0.0f}));

    // A video with its reward takes the pick for free.
    random->_adsButton->ReportResult(true);
    EXPECT_FALSE(Shown(random));
    EXPECT_FALSE(Shown(screen->_rerollButton.Get()));
    // The buttons go at once, while the activation is looked for after another second of steps.
    rig.hud.StepSeconds(1.0f);
    EXPECT_EQ(activated, std::vector<BoosterType>{selected->BoosterType()});
}

TEST_F(BoosterChoice, TakingTheRandomPickHidesItButTheRerollStaysWhileWeightsRemain) {
    Start();
    BoosterPreLevelScreen* screen = Open(Props({0, 1, 2}));
    AfterTheFirstRoll();
    BoosterRandomRvButton* random = screen->_randomRvButton.Get();
    // The test asks which booster was drawn instead of expecting a fixed one, then looks for a
    // slot with a different type.
    const BoosterType picked = random->SelectedBooster();
    ASSERT_NE(picked, BoosterType::Undefined);
    BoosterUIBase* other = nullptr;
    for (const auto& slot : screen->Slots()) {
        if (slot->BoosterType() != picked) {
            other = slot.Get();
        }
    }
    ASSERT_NE(other, nullptr);
    screen->HandleBoosterActivation(other->BoosterOption());
    EXPECT_TRUE(Shown(random)) << "another booster leaves the pick";
    // Two of the three boosters are now taken. The third still weighs 1, so a roll remains
    // possible and the re-roll button stays although the pick goes.
    screen->HandleBoosterActivation(random->Selected()->BoosterOption());
    EXPECT_FALSE(Shown(random));
    EXPECT_TRUE(random->CanRoll());
    EXPECT_TRUE(Shown(screen->_rerollButton.Get()));
}

TEST_F(BoosterChoice, EachRerollCostsTheNextListedPriceAndPastTheListTheLast) {
    Start();
    BoosterPreLevelScreen* screen = Open(Props({0, 1, 2}));
    AfterTheFirstRoll();
    PurchaseButtonCurrency& reroll = *screen->_rerollButton;
    // No re-roll is bought yet, so this is the first listed price.
    EXPECT_EQ(reroll.Price(), 100);
    EXPECT_EQ(reroll.Placement().SubPlacement, std::optional<std::string>("booster_reroll"));
    // The prices shown after the first, second and third purchase. The list {100, 200} ends at
    // index 1, so counts 1, 2 and 3 all give 200.
    const std::vector<int> prices{200, 200, 200};
    for (size_t i = 0; i < prices.size(); ++i) {
        SCOPED_TRACE(i);
        reroll.OnClick();
        EXPECT_EQ(screen->RerollCount(), static_cast<int>(i) + 1);
        EXPECT_EQ(reroll.Price(), prices[i]);
        // Two frames into the spin, which a re-roll starts without the opening's delay; the
        // interaction block must still hold.
        rig.Step(2);
        EXPECT_FALSE(Frame().IsInteractable()) << "nothing reacts while the pick spins";
        // The same wait is long enough for a re-roll, and its end must release the block.
        AfterTheFirstRoll();
        EXPECT_TRUE(Frame().IsInteractable());
    }
}

TEST_F(BoosterChoice, WithEveryWeightZeroTheFirstIsPickedAndTheFirstActivationHidesBothButtons) {
    // With no weight entries all three options weigh 0; the single price keeps the re-roll button
    // on offer.
    config.GetDeserialized().RollConfig = Load::BoostersRollConfig({}, {100});
    Start();
    BoosterPreLevelScreen* screen = Open(Props({1, 0, 2}));
    AfterTheFirstRoll();
    BoosterRandomRvButton* random = screen->_randomRvButton.Get();
    // With nothing to draw by, the roll falls on index 0, which is Armor because the options are
    // given in the order 1, 0, 2.
    EXPECT_EQ(random->SelectedIndex(), 0);
    EXPECT_EQ(random->SelectedBooster(), BoosterType::Armor);
    EXPECT_FALSE(random->CanRoll());
    // The pick can still be taken even though no further roll is possible.
    EXPECT_TRUE(Shown(random));
    // Slot 2 holds InstantReload, not the picked Armor. Both buttons go all the same, because
    // CanRoll is already false.
    screen->HandleBoosterActivation(screen->Slots()[2]->BoosterOption());
    EXPECT_FALSE(Shown(random));
    EXPECT_FALSE(Shown(screen->_rerollButton.Get()));
}

TEST_F(BoosterChoice, WithEveryOptionLockedNothingIsRolledAndTheRandomButtonStaysHidden) {
    Start();
    // Captured from here on, so messages logged during Start don't count.
    kit::LogCapture log;
    // Both options use row 4, whose unlock level of 20 is above the limit of 3 in Props.
    BoosterPreLevelScreen* screen = Open(Props({4, 4}));
    AfterTheFirstRoll();
    BoosterRandomRvButton* random = screen->_randomRvButton.Get();
    EXPECT_FALSE(Shown(random));
    EXPECT_FALSE(random->CanRoll());
    EXPECT_EQ(random->Selected(), nullptr);
    EXPECT_EQ(random->SelectedBooster(), BoosterType::Undefined);
    // A choice with every option locked is a valid state and must not be logged as a problem.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BoosterChoice, WithoutRerollPricesOneErrorIsLoggedAndNoRerollOffered) {
    // The weight stays and just the prices are empty, so the configuration lacks nothing but the
    // re-roll.
    config.GetDeserialized().RollConfig =
        Load::BoostersRollConfig({Load::BoosterRollWeight(BoosterType::AirSupport, {1.0f})}, {});
    Start();
    kit::LogCapture log;
    BoosterPreLevelScreen* screen = Open(Props({0, 1}));
    EXPECT_FALSE(Shown(screen->_rerollButton.Get()));
    AfterTheFirstRoll();
    // The activation must not bring the re-roll button back.
    screen->HandleBoosterActivation(screen->Slots()[1]->BoosterOption());
    EXPECT_FALSE(Shown(screen->_rerollButton.Get()));
    // One opening gives one error; the roll and the activation after it add none.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(
        log.Contains(kit::LogLevel::Error, "The booster re-roll prices are empty; the choice offers no re-roll"));
}

TEST_F(BoosterChoice, TheContinueInputShowsAfterTheTapToSkipDelayAndGoesOn) {
    config.TapToSkipDelay = 3.0f;
    Start();
    BoosterPreLevelScreen* screen = Open(Props({0}));
    PointerHandler* input = screen->_continueInput.Get();
    EXPECT_FALSE(Shown(input));
    // Still short of 3 s, even with the two frames that Open has stepped; the next 0.2 s carry the
    // clock past it.
    rig.hud.StepSeconds(2.9f);
    EXPECT_FALSE(Shown(input));
    rig.hud.StepSeconds(0.2f);
    EXPECT_TRUE(Shown(input));
    engine::PointerEventData press;
    // The press alone continues; no release is needed.
    input->OnPointerDown(press);
    EXPECT_EQ(continues, 1);
}

// The second design, with the level's enemies and ammunition, and the hard
// mission's look.
TEST_F(BoosterChoice, TheSecondDesignShowsTheLevelsTargetsAndAmmunitionAndTheHardLook) {
    config.UseV2Screen = true;
    Start();
    // The options come from Props as usual, but its chunk is replaced below by one of a mission
    // built here.
    auto props = Props({0, 1});
    LevelConfig level;
    // One friendly between two enemies, so a count of all units would give 3 instead of 2.
    for (Units::UnitBehaviour behaviour :
         {Units::UnitBehaviour::Enemy, Units::UnitBehaviour::Friendly, Units::UnitBehaviour::Enemy}) {
        LevelUnitConfig unit;
        Units::UnitProperties properties;
        properties.Behaviour = behaviour;
        unit.Initialize(properties);
        level.Units.push_back(unit);
    }
    auto hard = std::make_shared<LevelRuntimeConfig>(LevelIdentifier(2, LevelType::Regular), level);
    // The mission's single level is marked hard, which is what gives it a hard chunk.
    hard->IsHardLevel = true;
    auto mission = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 3,
                                                   std::vector<std::shared_ptr<LevelRuntimeConfig>>{hard});
    // The vehicle is the one of the rig's mission, so the expected picture below can be read from
    // there.
    mission->SetVehicleData(rig.hud.mission->VehicleData);
    props->MissionChunk = mission->GetCurrentChunk();
    auto* screen = dynamic_cast<BoosterPreLevelScreenV2*>(Open(props));
    ASSERT_NE(screen, nullptr) << "UseV2Screen picks the second design";
    EXPECT_EQ(screen->_targetCountText->text(), "2");
    // Taken from the vehicle's own flag, so the test holds for either kind of ammunition.
    const std::string icon = rig.hud.mission->VehicleData->IsPrimaryAmmoTorpedoType ? "<sprite name=\"Torpedo\">"
                                                                                    : "<sprite name=\"Bullet\">";
    EXPECT_EQ(screen->_torpedoCountText->text(), icon + std::to_string(hard->TotalInitialTorpedoes()));
    ASSERT_FALSE(screen->_visualHandler._hardLevelObjects.empty());
    EXPECT_TRUE(screen->_visualHandler._hardLevelObjects.front()->activeSelf());
    ASSERT_FALSE(screen->_visualHandler._tintedImages.empty());
    EXPECT_EQ(screen->_visualHandler._tintedImages.front()->color(), screen->_visualHandler._tintColor);

    // The runtime config is shared with the chunk on screen, so the total changes here, but the
    // text follows when the activation refreshes it.
    hard->AddAdditionalTorpedoes(3);
    screen->HandleBoosterActivation(screen->Slots()[0]->BoosterOption());
    EXPECT_EQ(screen->_torpedoCountText->text(), icon + std::to_string(hard->TotalInitialTorpedoes()))
        << "an extra-ammunition booster shows its rounds at once";
}

} // namespace
} // namespace Game::Core::UI::BoosterPreLevelScreen_test
