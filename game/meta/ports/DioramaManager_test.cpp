/*
 * Drives a port scene through a DioramaRig, which bundles the manager, the screen, the port state
 * and the signal bus, and checks what a player would see and pay. Most cases press the build
 * button, advance frames and then compare three things that must agree: the hammers paid, the fill
 * drawn on the building and the progress that is saved. The others cover flying coins, the
 * completion banner, browsing between ports, the hammer video and the container bindings. Time
 * moves through Step and StepSeconds, so the order of steps and checks is part of each case.
 */
#include "game/meta/ports/DioramaManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/menus/main/HoldButton.h"
#include "game/meta/ports/MetaPriceHint.h"
#include "game/meta/ports/testing/DioramaRig.h"
#include "game/online/ads/AdSignals.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game::Meta::DioramaManager_test {
namespace {

using Testing::DioramaRig;
using Signals = Core::MetaSignals;

// Port 0's first building costs 100 hammers.
TEST(DioramaHolds, AHoldFillsOnlyWhatItsHammersPayForAndSpendsThemOnRelease) {
    // Each row is one hold on port 0. With 40 hammers and 600 frames the hold outlasts the money,
    // so the fill must rest at 40 / 100 = 0.40. With 100 the first building completes and there is
    // nothing left for the second.
    struct Case {
        const char* what;
        int64_t hammers;
        int frames;
        int64_t spent;
        bool firstBuilt;
    };
    const Case cases[] = {
        {"no hammers: nothing filled or spent", 0, 120, 0, false},
        {"fewer than the price: the fill stops at what was paid", 40, 600, 40, false},
        {"the price exactly: the building completes and the next waits", 100, 600, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DioramaRig rig(0, c.hammers);
        DioramaBuilding* first = rig.Building(0);
        // An ASSERT, since the loop below reads through this pointer and a missing building would
        // crash the run instead of failing the case.
        ASSERT_NE(first, nullptr);
        rig.Press();
        for (int frame = 0; frame < c.frames; ++frame) {
            rig.Step();
            const float paid = static_cast<float>(rig.manager->HammerSpentInProgress());
            // The price is 100, so a completion of 0.4 times 100 reads directly as 40 hammers.
            // Once the index has moved on the first building is finished, and its fill counts as
            // the full 100.
            const float filled =
                rig.ports.CurrentBuildingIndex() > 0 ? 100.0f : 100.0f * first->BuildingCompletionPercentage;
            // The one hammer of slack covers the difference between a whole number paid and a
            // continuous fill. The check runs on each frame, because a fill that ran ahead and was
            // corrected later would not show at the end.
            ASSERT_LE(filled, paid + 1.0f) << "frame " << frame << ": the fill passed what was paid";
            ASSERT_LE(rig.manager->HammerSpentInProgress(), c.hammers) << "frame " << frame;
        }
        // The balance is untouched during the hold while HammerSpentInProgress grows; the release
        // books the sum. This check therefore has to come before Release.
        EXPECT_EQ(rig.Hammers(), c.hammers) << "nothing is spent while held";
        rig.Release();
        // One more frame after the release, so that work done on the next update is finished
        // before the balance is read.
        rig.Step();
        EXPECT_EQ(c.hammers - rig.Hammers(), c.spent);
        EXPECT_EQ(rig.ports.CurrentBuildingIndex() > 0, c.firstBuilt);
        if (!c.firstBuilt) {
            EXPECT_NEAR(first->BuildingCompletionPercentage, static_cast<float>(c.spent) / 100.0f, 0.01f);
            // With no hammers spent nothing is expected to be saved, so the stored value is
            // compared with 0 and not with the building.
            EXPECT_NEAR(rig.portData.BuildingCompletionPercent, c.spent ? first->BuildingCompletionPercentage : 0.0f,
                        1e-6f)
                << "the progress is saved with the spend";
        }
    }
}

TEST(DioramaHolds, TheFillEasesInAfterEveryRebuild) {
    DioramaRig rig(0, 0);
    // The half-built state is stored while the rig has no hammers, then OnShow rebuilds the scene
    // from it. The hammers given in between are enough that money does not limit the steps
    // measured below.
    rig.ports.SetActiveBuildingCompletion(0.5f);
    rig.ports.SaveData();
    rig.Give(1000);
    rig.manager->OnShow();
    // Taken after OnShow, so the pointer belongs to the building that the rebuild left on show.
    DioramaBuilding* first = rig.Building(0);
    const float half = first->CurrentFill();
    EXPECT_NEAR(half, 0.5f * first->MaxFillValue(), 1e-5f) << "a stored half shows half filled";
    rig.manager->ProgressBuilding();
    EXPECT_FLOAT_EQ(first->CurrentFill(), half) << "the first step moves nothing";
    std::vector<float> steps;
    float before = first->CurrentFill();
    // Records how far the fill moves on each of four steps after the one that moved nothing.
    for (int i = 0; i < 4; ++i) {
        rig.manager->ProgressBuilding();
        steps.push_back(first->CurrentFill() - before);
        before = first->CurrentFill();
    }
    // Starts at 1 because each step is compared with the one before it. The factor 0.99 lets a
    // step fall short of its predecessor by up to one percent, as the remaining height shrinks a
    // little each time.
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], steps[i - 1] * 0.99f) << "the steps grow while what is left shrinks slowly";
    }
}

TEST(DioramaHolds, CoinsFlyOnEveryOtherStepFromTheThirdAndNotAfterCompletion) {
    DioramaRig rig(1, 5000); // port 1: one building of 1000
    std::vector<int> coinSteps;
    // Declared outside the loops because the subscriber captures it by reference: a coin signal
    // fired inside ProgressBuilding records the number of the step that is running.
    int step = 0;
    kit::Disposable coins = rig.bus->Subscribe<Signals::MetaBuildingProgressedSignal>(
        [&](const Signals::MetaBuildingProgressedSignal&) { coinSteps.push_back(step); });
    for (step = 1; step <= 7; ++step) {
        rig.manager->ProgressBuilding();
    }
    EXPECT_EQ(coinSteps, (std::vector<int>{3, 5, 7}));
    EXPECT_GE(rig.screen->CoinsFlying(), 1) << "the coins fly to the building";
    // Both the stored completion and the drawn building are set to finished, so the two agree
    // before the steps go on. Six more steps would cover several coins at the earlier rhythm of
    // one in two.
    rig.ports.SetActiveBuildingCompletion(1.0f);
    rig.Building(0)->InitBuilding(1.0f, false);
    coinSteps.clear();
    for (step = 1; step <= 6; ++step) {
        rig.manager->ProgressBuilding();
    }
    EXPECT_TRUE(coinSteps.empty());
}

// The coins are the pooled flying views of the menus: two at once are two
// clones, and a later flight takes a landed one back out of the pool.
TEST(PortScreen, CoinsFlyFromThePoolAndGoBackToIt) {
    DioramaRig rig(1, 5000);
    MetaUI& screen = *rig.screen;
    auto* pool = screen.DooberPool();
    ASSERT_NE(pool, nullptr) << "the screen makes its pool when it is enabled";
    const engine::Vector3 target(540.0f, 960.0f, 0.0f);
    screen.FlyCoin(target);
    screen.FlyCoin(target);
    // FlyCoin reuses the first live coin only when it has stopped playing. The first one is still
    // in the air here, so the second call has to pull another clone.
    ASSERT_EQ(pool->Alive().size(), 2u) << "a coin still flying is not taken again";
    for (const auto& coin : pool->Alive()) {
        EXPECT_EQ(coin->name(), "coin doober");
        EXPECT_TRUE(coin->IsPlaying());
        EXPECT_EQ(coin->transform()->parent(), screen.transform());
    }
    EXPECT_EQ(screen.CoinsFlying(), 2);
    // The shrink is a jump and not a gradual change, so a moment after its delay the scale is
    // already exactly 0.5.
    rig.StepSeconds(MetaUI::CoinShrinkAfter + 0.05f);
    EXPECT_FLOAT_EQ(pool->Alive().front()->transform()->localScale().x, 0.5f) << "half size once under way";
    // Long enough for the path and the closing shrink to run out; the coin returns to the pool at
    // the end of the shrink, not when it reaches its target.
    rig.StepSeconds(2.0f);
    EXPECT_EQ(screen.CoinsFlying(), 0);
    EXPECT_TRUE(pool->Alive().empty());
    ASSERT_EQ(pool->Pool().size(), 2u) << "both landed coins are back in the pool";
    EXPECT_FALSE(pool->Pool().front()->gameObject()->activeSelf());
    // The last coin in the pool is remembered because that is the one the next pull is expected to
    // hand out.
    Menus::DooberViewBase* landed = pool->Pool().back().Get();
    screen.FlyCoin(target);
    ASSERT_EQ(pool->Alive().size(), 1u);
    EXPECT_EQ(pool->Alive().front().Get(), landed) << "the pool hands out a landed coin before it makes one";
    EXPECT_TRUE(landed->IsPlaying());
}

TEST(PortScreen, WithoutACoinTemplateNoCoinFliesAndTheErrorSaysSo) {
    DioramaRig rig(1, 5000);
    // Removes the template after the pool was made from it. FlyCoin then finds no live coin to
    // reuse and no template to clone, and takes the path that logs and returns.
    engine::Object::DestroyImmediate(rig.screen->_currencyDoober->gameObject());
    kit::LogCapture log;
    rig.screen->FlyCoin(engine::Vector3(540.0f, 960.0f, 0.0f));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "No coin doober was found in pool"));
    EXPECT_EQ(rig.screen->CoinsFlying(), 0);
}

TEST(DioramaPorts, TheLastBuildingPlaysTheBannerAndSlidesToTheNextPort) {
    DioramaRig rig(1, 5000); // port 2 of the player's count
    std::vector<bool> switches;
    // An entry is true when the signal asks for both the next port and an unlock, so one list
    // checks the number of switches and their kind.
    kit::Disposable heard = rig.bus->Subscribe<Signals::SwitchDioramaSignal>(
        [&](const Signals::SwitchDioramaSignal& s) { switches.push_back(s.Next && s.IsUnlock); });
    rig.Press();
    // The frame limit ends the loop if the building never completes; the ASSERT after it then
    // reports the failure.
    for (int frame = 0; frame < 400 && rig.ports.ActiveDioramaIndex() == 1; ++frame) {
        rig.Step();
    }
    ASSERT_EQ(rig.ports.ActiveDioramaIndex(), 2);
    EXPECT_EQ(rig.screen->_levelNumber->text(), "3") << "the new port, counted from 1";
    EXPECT_TRUE(rig.manager->IsProgressionBlocked());
    EXPECT_TRUE(rig.screen->IsBannerPlaying());
    rig.Release();
    rig.Step();
    // 5000 minus the single building's 1000: the hold costs the price of the building and nothing
    // beyond it.
    EXPECT_EQ(rig.Hammers(), 4000);
    // The two waits bracket the moment of the switch: nothing has been sent after 1.9 seconds, and
    // one signal has been sent 0.2 seconds later.
    rig.StepSeconds(1.9f);
    EXPECT_TRUE(switches.empty()) << "the slide waits for the banner's first text";
    rig.StepSeconds(0.2f);
    EXPECT_EQ(switches, std::vector<bool>{true});
    EXPECT_EQ(rig.ports.CurrentDioramaIndex(), 2);
    rig.StepSeconds(0.6f);
    EXPECT_FALSE(rig.manager->IsProgressionBlocked()) << "the slide is over";
    EXPECT_FLOAT_EQ(rig.Building(0)->BuildingCompletionPercentage, 0.0f) << "the new port starts from nothing";
    // The banner outlives the slide: after the switch it still shows the new port's number, fades
    // it out and then hides itself.
    rig.StepSeconds(3.0f);
    EXPECT_FALSE(rig.screen->IsBannerPlaying());
    EXPECT_FALSE(rig.screen->_levelCompletionObj->activeSelf());
}

TEST(DioramaPorts, BrowsingShowsFinishedFutureAndNotReadyPorts) {
    DioramaRig rig(1, 100);
    rig.manager->SwitchDiorama(false);
    rig.StepSeconds(1.0f);
    EXPECT_EQ(rig.ports.CurrentDioramaIndex(), 0);
    // Port 0 has three buildings. Since the player has moved on to port 1, each is expected
    // complete with its ground unlocked, whatever the progress of the active port.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(rig.Building(i)->BuildingCompletionPercentage, 1.0f);
        EXPECT_FLOAT_EQ(rig.Building(i)->TerrainMask(), 0.0f) << "unlocked";
    }
    EXPECT_FLOAT_EQ(rig.screen->_bonusMultiplierSliders[0]->value(), 1.0f);
    EXPECT_FALSE(rig.screen->_buildButton->gameObject()->activeSelf());
    rig.manager->SwitchDiorama(false);
    rig.StepSeconds(1.0f);
    EXPECT_EQ(rig.ports.CurrentDioramaIndex(), 0) << "nothing before the first port";

    // Jumps far ahead in the port list so that one switch forward lands behind the last port,
    // where the end-of-content text replaces the price and the build button.
    rig.ports.SetActiveDioramaIndex(25);
    rig.ports.ChangeCurrent(25);
    rig.manager->SwitchDiorama(true);
    rig.StepSeconds(1.0f);
    EXPECT_TRUE(rig.ports.IsMaxedDiorama());
    EXPECT_TRUE(rig.screen->_endOfContent->gameObject()->activeSelf());
    EXPECT_FALSE(rig.screen->_price->IsShown());
    EXPECT_FALSE(rig.screen->_buildButton->gameObject()->activeSelf());
}

TEST(PortScreen, ArrowsAndCounter) {
    DioramaRig rig(0, 0);
    MetaUI& screen = *rig.screen;
    struct Arrows {
        int32_t active, current;
        bool next, previous;
    };
    // The rows are the first port, the active port, a player with a single port, and a port in
    // between. At 3/2 there is a port on both sides, so both arrows show; at 0/0 there is none on
    // either side.
    for (const Arrows& a :
         {Arrows{3, 0, true, false}, Arrows{3, 3, false, true}, Arrows{0, 0, false, false}, Arrows{3, 2, true, true}}) {
        screen.SetUpArrowStates(a.active, a.current);
        EXPECT_EQ(screen._next->gameObject()->activeSelf(), a.next) << a.active << "/" << a.current;
        EXPECT_EQ(screen._previous->gameObject()->activeSelf(), a.previous) << a.active << "/" << a.current;
    }
    screen.UpdateCurrency(0);
    EXPECT_FLOAT_EQ(screen._currencyGroup->alpha(), 0.5f);
    EXPECT_FALSE(screen._buildButton->_interactible);
    screen.UpdateCurrency(12500);
    EXPECT_EQ(screen._currencyText->text(), "12,500");
    EXPECT_TRUE(screen._buildButton->_interactible);
}

TEST(PortScreen, APressWithoutHammersAccentsTheBackButtonOncePerHold) {
    DioramaRig rig(0, 0);
    int accents = 0;
    kit::Disposable heard = rig.bus->Subscribe<Core::TopHudBackButtonAccentSignal>(
        [&](const Core::TopHudBackButtonAccentSignal&) { ++accents; });
    // Each hold lasts ten frames and sends a build signal on each of them, so without the
    // once-per-hold latch the count would be near twenty. The second hold proves that the release
    // resets the latch.
    for (int hold = 0; hold < 2; ++hold) {
        rig.Press();
        rig.Step(10);
        rig.Release();
        rig.Step();
    }
    EXPECT_EQ(accents, 2);
}

TEST(PortScreen, TwoQuickArrowPressesMakeOneSwitch) {
    DioramaRig rig(2, 0);
    rig.ports.ChangeCurrent(0);
    int switches = 0;
    kit::Disposable heard =
        rig.bus->Subscribe<Signals::SwitchDioramaSignal>([&](const Signals::SwitchDioramaSignal&) { ++switches; });
    // The rig opens on port 2, so one accepted press ends on index 1; if the second press were
    // accepted as well, the player would land on index 0.
    rig.screen->_previous->onClick.Invoke();
    rig.Step(5);
    rig.screen->_previous->onClick.Invoke(); // still cooling down: the button ignores it
    EXPECT_FALSE(rig.screen->_previous->interactable());
    rig.StepSeconds(0.3f);
    EXPECT_TRUE(rig.screen->_previous->interactable());
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(rig.ports.CurrentDioramaIndex(), 1);
}

TEST(PortScreen, TheHammerVideoRoundsUpToFiveHundredsAndIsCapped) {
    struct Row {
        int32_t total;
        int32_t reward;
    };
    // With the multiplier 0.125, 40000 gives 5000, which is already a multiple of 500 and stays.
    // 41000 gives 5125 and rises to 5500, 100000 gives 12500 and is cut to 10000, and 0 stays 0.
    for (const Row& r : {Row{40000, 5000}, Row{41000, 5500}, Row{100000, 10000}, Row{0, 0}}) {
        EXPECT_EQ(MetaUI::HammerRvRewardFor(r.total, 0.125f, 10000), r.reward) << r.total;
    }
    DioramaRig rig(1, 0); // port 1 costs 1000 in all: 125, up to 500
    EXPECT_EQ(rig.screen->HammerRvReward(), 500);
    EXPECT_EQ(rig.screen->_rewardedHammerAmountText->text(), "500");
    rig.bus->Fire(Pellan::PellanKeltaIntegration::AdRewardGrantedSignal{
        Pellan::PellanKeltaIntegration::EAdsPlacementType::AddGoldHammer, false});
    // The reward is in the balance as soon as the signal has been handled; only the number on the
    // screen lags behind, which the next checks follow.
    EXPECT_EQ(rig.Hammers(), 500);
    EXPECT_EQ(rig.screen->_currencyText->text(), "0") << "the counter counts up";
    rig.StepSeconds(0.3f);
    // The exact number halfway depends on the frame steps, so the case only asks that it is
    // neither the start nor the end.
    const std::string midway = rig.screen->_currencyText->text();
    EXPECT_TRUE(midway != "0" && midway != "500") << midway;
    rig.StepSeconds(0.3f);
    EXPECT_EQ(rig.screen->_currencyText->text(), "500");
    EXPECT_EQ(rig.screen->GetTutorialElement(EMetaTutorialStep::BuildPort),
              rig.screen->_buildButton->gameObject()->GetComponent<engine::RectTransform>());
    EXPECT_EQ(rig.screen->GetTutorialElement(EMetaTutorialStep::PortInfo), nullptr);
}

// The scene's controller and others reach the diorama through the meta
// container; a gone diorama leaves no binding behind, a newer one's stays.
TEST(DioramaPorts, TheManagerRegistersInTheMetaContainerWhileItLives) {
    DioramaRig rig(0, 0);
    EXPECT_EQ(rig.meta->TryResolve<DioramaManager>(), rig.manager);
    EXPECT_EQ(rig.meta->TryResolve<Core::IDioramaDisplay>(), rig.manager);
    // Adding the component is enough to take over both bindings, as the next check shows while the
    // older manager still lives.
    DioramaManager* newer = engine::GameObject::Create("Newer")->AddComponent<DioramaManager>();
    EXPECT_EQ(rig.meta->TryResolve<Core::IDioramaDisplay>(), newer);
    // The older manager goes first on purpose: an unconditional unbind at its end would also
    // remove the binding that now belongs to the newer one.
    engine::Object::DestroyImmediate(rig.manager->gameObject());
    EXPECT_EQ(rig.meta->TryResolve<DioramaManager>(), newer) << "the older one's end leaves the newer binding";
    engine::Object::DestroyImmediate(newer->gameObject());
    EXPECT_EQ(rig.meta->TryResolve<DioramaManager>(), nullptr);
    EXPECT_EQ(rig.meta->TryResolve<Core::IDioramaDisplay>(), nullptr);
}

// Every building draws with the one shared material; what a build step or an
// unlock writes stays with that building's renderers.
TEST(DioramaHolds, FillAndGroundAreEachBuildingsOwnAndTheSharedMaterialKeepsNone) {
    DioramaRig rig(0, 50); // half of the first building's price
    DioramaBuilding* first = rig.Building(0);
    DioramaBuilding* second = rig.Building(1);
    ASSERT_NE(first, second);
    rig.Press();
    rig.Step(60);
    rig.Release();
    rig.Step();
    ASSERT_GT(first->CurrentFill(), 0.0f);
    // Compares the value read back through the renderer with the height the building keeps itself,
    // so a write that never reached the renderer is noticed.
    EXPECT_FLOAT_EQ(first->CurrentFill(), first->FillHeight) << "the fill is read back from the renderer";
    EXPECT_FLOAT_EQ(second->CurrentFill(), 0.0f);
    EXPECT_FLOAT_EQ(second->TerrainMask(), 1.0f) << "the next building's ground still shows locked";
    EXPECT_FLOAT_EQ(first->TerrainMask(), 0.0f);
    // A property found on the shared material would be seen by each building drawn with it, and
    // one building's progress would appear on its neighbours.
    EXPECT_FALSE(rig.material->HasProperty(DioramaBuilding::FillProperty));
    EXPECT_FALSE(rig.material->HasProperty(DioramaBuilding::TerrainMaskProperty));
}

TEST(DioramaPorts, ATemplateWithoutBuildingsShowsTheNotReadyDiorama) {
    // The capture starts before the rig, because the template text is read while the rig is being
    // built.
    kit::LogCapture log;
    DioramaRig rig(0, 100, R"({"_dioramas": [{"TemplateId": 0, "Buildings": []}]})");
    size_t dioramaErrors = 0;
    for (const kit::LogEntry& entry : log.Entries()) {
        // The condition is a bool added as 0 or 1. The filter on the word Diorama keeps unrelated
        // errors from the rig's start out of the count.
        dioramaErrors += entry.level == kit::LogLevel::Error && entry.message.find("Diorama") != std::string::npos;
    }
    EXPECT_EQ(dioramaErrors, 1u);
    ASSERT_NE(rig.manager->CurrentDiorama(), nullptr);
    // The id -1 marks the built-in not-ready diorama; the template in the text has the id 0.
    EXPECT_EQ(rig.manager->CurrentDiorama()->TemplateId, -1);
}

TEST(DioramaPorts, AMissingCameraSkipsTheScreenPositionsLoggedOnce) {
    DioramaRig rig(0, 500);
    rig.manager->_metaCamV2 = engine::Ref<engine::Camera>();
    // Started after the rig, so that the count below holds only what the hold itself logs. Thirty
    // held frames must yield a single message.
    kit::LogCapture log;
    rig.Press();
    rig.Step(30);
    rig.Release();
    rig.Step();
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "no camera"));
    EXPECT_LT(rig.Hammers(), 500) << "building goes on without the positions";
}

// Random holds, browsing and releases: no spend passes the balance and no
// fill passes what was paid.
TEST(DioramaHolds, TheLedgerOfRandomHolds) {
    // Fixed seeds make a failing run repeatable, and the trace names the seed to use.
    for (int32_t seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        kit::SeededRandom random(seed);
        DioramaRig rig(0, 0);
        int64_t given = 0;
        for (int round = 0; round < 30; ++round) {
            const int32_t gift = random.Next(0, 120);
            rig.Give(gift);
            given += gift;
            // Read after the gift and before the press, so it is the most that this hold may
            // spend.
            const int64_t before = rig.Hammers();
            rig.Press();
            rig.Step(random.Next(1, 200));
            ASSERT_LE(rig.manager->HammerSpentInProgress(), before);
            rig.Release();
            rig.Step();
            ASSERT_GE(rig.Hammers(), 0);
            if (random.Next(0, 5) == 0) {
                rig.manager->SwitchDiorama(random.Next(0, 2) == 0);
                // Gives the slide time to end before the next round presses the button again.
                rig.StepSeconds(0.6f);
            }
        }
        // Every hammer spent paid for fill: a building's price for each one
        // finished, and its share of the next.
        const int64_t spent = given - rig.Hammers();
        // Example: with the second building half done, the fill is worth 100 + 0.5 * 200 = 200
        // hammers, and at least 197 must have been spent.
        float paidFor = 0.0f;
        const std::vector<int32_t> prices = {100, 200, 300};
        for (int32_t i = 0; i < rig.ports.CurrentBuildingIndex() && rig.ports.ActiveDioramaIndex() == 0; ++i) {
            paidFor += static_cast<float>(prices[static_cast<size_t>(i)]);
        }
        // Once port 0 is finished the completion belongs to another port with other prices, so
        // this comparison is skipped for that seed. The slack of three hammers covers rounding
        // over many holds.
        if (rig.ports.ActiveDioramaIndex() == 0) {
            paidFor += rig.ports.ActiveBuildingCompletionVal() *
                       static_cast<float>(prices[static_cast<size_t>(rig.ports.CurrentBuildingIndex())]);
            EXPECT_LE(paidFor, static_cast<float>(spent) + 3.0f);
        }
    }
}

} // namespace
} // namespace Game::Meta::DioramaManager_test
