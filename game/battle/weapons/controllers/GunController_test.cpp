/*
 * Drives a controller over a fake gun and compares the gun's magazine and the order of reports
 * with what each load should cause. Time passes only through Step, which ticks the engine in fixed
 * frames, so each test can stop just before or after a reload ends. The reload takes one second
 * unless a test changes the stat.
 */
#include "game/battle/weapons/controllers/GunController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/guns/GunStatType.h"
#include "game/battle/weapons/testing/FakeGun.h"
#include "game/battle/weapons/types/StatNames.h"

namespace Game::Weapons::GunController_test {
namespace {

// Seconds per tick: 50 frames make the one-second reload.
constexpr float Frame = 0.02f;

// What the controller reported, in order.
struct Reports {
    std::vector<std::string> events;

    // The handles go to the caller because the subscriptions last only as long as they do. The
    // callbacks hold this, so the Reports object must outlive them.
    void Watch(GunController& controller, std::vector<kit::Disposable>& handles) {
        handles.push_back(controller.OnFired().Subscribe([this](IGunController*) { events.push_back("fired"); }));
        handles.push_back(controller.OnReloadStarted().Subscribe(
            [this](IGunController*, MagazineInfo m) { events.push_back("started " + Name(m)); }));
        handles.push_back(controller.OnReloadAborted().Subscribe(
            [this](IGunController*, MagazineInfo m) { events.push_back("aborted " + Name(m)); }));
        handles.push_back(
            controller.OnAmmoDepleted().Subscribe([this](IGunController*) { events.push_back("depleted"); }));
    }
    // Writes a magazine as its id, an x and the count: HeavyTorpedo with 2 rounds reads
    // HeavyTorpedox2. A magazine without a blueprint reads none.
    static std::string Name(const MagazineInfo& m) {
        return m.AmmoBlueprint() ? m.AmmoBlueprint()->Identifier() + "x" + std::to_string(m.Count()) : "none";
    }
};

class GunControllerTest : public ::testing::Test {
protected:
    GunControllerTest() {
        gun = engine::GameObject::Create("Gun")->AddComponent<Testing::FakeGun>();
        SetReload(1.0f);
        controller = std::make_unique<GunController>(nullptr, gun, nullptr, true, LevelEnvironmentType::Regular,
                                                           LevelType::Regular);
        reports.Watch(*controller, handles);
    }
    // The controller reads this stat at each load, so a change affects the next load and not a
    // timer already running.
    void SetReload(float seconds) { gun->stats[StatNames::Of(GunStatType::ReloadDuration)] = seconds; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Frame);
        }
    }

    // The order of the members matters. The engine comes first, so it exists before the
    // constructor creates objects and is destroyed last. The handles come last, so the
    // subscriptions end before the reports and the controller they refer to.
    engine::Engine engine;
    AmmoBlueprint basic{"BasicTorpedo"};
    AmmoBlueprint heavy{"HeavyTorpedo"};
    Testing::FakeGun* gun = nullptr;
    std::unique_ptr<GunController> controller;
    Reports reports;
    std::vector<kit::Disposable> handles;
};

TEST_F(GunControllerTest, ATimedLoadEjectsAtOnceAndLoadsWhenTheReloadEnds) {
    gun->magazine = MagazineInfo(&heavy, 2);
    MagazineInfo ejected;
    controller->LoadAmmo(MagazineInfo(&basic, 3), false, ejected);
    EXPECT_EQ(Reports::Name(ejected), "HeavyTorpedox2");
    EXPECT_FALSE(gun->magazine.IsValid()) << "the old magazine leaves at once";
    EXPECT_TRUE(controller->IsReloading());
    EXPECT_EQ(reports.events, std::vector<std::string>{"started BasicTorpedox3"});

    // 49 frames are 0.98 s, just short of the reload; the two below make it 1.02 s. Staying a
    // frame clear of 1.00 s keeps float rounding out of the result.
    Step(49);
    EXPECT_TRUE(controller->IsReloading());
    Step(2);
    EXPECT_FALSE(controller->IsReloading());
    EXPECT_EQ(Reports::Name(gun->magazine), "BasicTorpedox3");
}

TEST_F(GunControllerTest, AReloadOfNoTimeOrASkippedOneLoadsNowWithoutReports) {
    SetReload(0.0f);
    controller->LoadAmmo(MagazineInfo(&basic, 1), false);
    EXPECT_EQ(Reports::Name(gun->magazine), "BasicTorpedox1");
    EXPECT_FALSE(controller->IsReloading());

    // With a reload time set again, only the skip flag can make this load immediate.
    SetReload(1.0f);
    controller->LoadAmmo(MagazineInfo(&heavy, 1), true);
    EXPECT_EQ(Reports::Name(gun->magazine), "HeavyTorpedox1");
    EXPECT_TRUE(reports.events.empty());
}

TEST_F(GunControllerTest, ASecondTimedLoadAbortsTheFirstAndOnlyTheSecondArrives) {
    controller->LoadAmmo(MagazineInfo(&basic, 1), false);
    Step(10);
    controller->LoadAmmo(MagazineInfo(&heavy, 2), false);
    EXPECT_EQ(reports.events,
              (std::vector<std::string>{"started BasicTorpedox1", "aborted BasicTorpedox1", "started HeavyTorpedox2"}));
    // The second load started at 0.2 s. After 45 more frames the clock is at 1.1 s, past the first
    // timer's end at 1.0 s, but the second has run only 0.9 s. The 10 frames below take it to 1.1
    // s.
    Step(45);
    EXPECT_FALSE(gun->magazine.IsValid()) << "the first timer is gone; the second runs a whole second";
    Step(10);
    EXPECT_EQ(Reports::Name(gun->magazine), "HeavyTorpedox2");

    // After a completed reload a new one aborts nothing.
    reports.events.clear();
    // The finished timer must have cleared the reloading flag, or this load would report an abort
    // first.
    controller->LoadAmmo(MagazineInfo(&basic, 1), false);
    EXPECT_EQ(reports.events, std::vector<std::string>{"started BasicTorpedox1"});
}

TEST_F(GunControllerTest, ASkippedLoadDuringAReloadLeavesTheTimerRunning) {
    controller->LoadAmmo(MagazineInfo(&basic, 1), false);
    // A skipped load returns before the check for a running reload, so it neither aborts the timer
    // nor changes the magazine that waits.
    controller->LoadAmmo(MagazineInfo(&heavy, 5), true);
    EXPECT_EQ(Reports::Name(gun->magazine), "HeavyTorpedox5");
    EXPECT_TRUE(controller->IsReloading());
    Step(55);
    EXPECT_EQ(Reports::Name(gun->magazine), "BasicTorpedox1") << "the pending magazine still goes in";
}

TEST_F(GunControllerTest, ShotsAreReportedAndTheLastRoundAlsoAsDepleted) {
    // Two rounds, so that the first shot shows fired without depleted.
    gun->magazine = MagazineInfo(&basic, 2);
    gun->Shoot();
    gun->Shoot();
    EXPECT_EQ(reports.events, (std::vector<std::string>{"fired", "fired", "depleted"}));
}

TEST_F(GunControllerTest, DisposingKeepsShotReportsDropsTheRestAndDespawnsTheGun) {
    controller->LoadAmmo(MagazineInfo(&basic, 1), false);
    controller->Dispose();
    EXPECT_EQ(gun->despawns, 1);
    controller->Dispose();
    EXPECT_EQ(gun->despawns, 1) << "a second dispose must not take the gun from its next owner";
    // The one listener left is the one Watch added.
    EXPECT_EQ(controller->OnFired().Count(), 1u);
    EXPECT_TRUE(controller->OnReloadStarted().Empty());
    EXPECT_TRUE(controller->OnReloadAborted().Empty());
    EXPECT_TRUE(controller->OnAmmoDepleted().Empty());
    // 1.2 s, longer than the reload, so a timer that was still alive would have filled the gun.
    Step(60);
    EXPECT_FALSE(gun->magazine.IsValid()) << "the pending reload ended with the controller";
    gun->Shoot();
    // No aborted entry either: Dispose drops the abort listeners and ends the timer without going
    // through AbortReload.
    EXPECT_EQ(reports.events, std::vector<std::string>{"started BasicTorpedox1"})
        << "the gun's shots no longer reach the controller";
}

TEST_F(GunControllerTest, TheFixedMembersForwardToTheGun) {
    gun->data.AvailableAmmunitionTypes = {std::make_shared<AmmoBlueprint>("BasicTorpedo")};
    EXPECT_EQ(controller->AvailableAmmunitionTypes().size(), 1u);
    controller->SetTriggerState(true);
    EXPECT_TRUE(gun->triggerPulled);
    controller->SqueezeTriggerOnce();
    EXPECT_EQ(gun->squeezes, 1);
    controller->SetActive(false);
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    controller->AimAt({0.0f, 0.0f, 10.0f}, true); // no aim helper: nothing happens

    // Without a gun the constructor subscribes to nothing, and each question below takes its null
    // branch.
    GunController empty(nullptr, nullptr, nullptr, false, LevelEnvironmentType::Regular, LevelType::Regular);
    EXPECT_TRUE(empty.AvailableAmmunitionTypes().empty());
    EXPECT_FALSE(empty.CanFire());
    EXPECT_FALSE(empty.HasAmmo());
}

TEST(MagazineInfo, TheEmptyMagazineIsInvalidAndCountsNothing) {
    AmmoBlueprint basic("BasicTorpedo");
    const MagazineInfo empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.Count(), 0u);
    MagazineInfo written;
    // The count is written without a blueprint, so the magazine stays invalid.
    written.SetCount(7);
    EXPECT_EQ(written.Count(), 0u) << "an invalid magazine reads 0 whatever it holds";
    MagazineInfo loaded(&basic, 4);
    EXPECT_TRUE(loaded.IsValid());
    loaded.SetCount(2);
    EXPECT_EQ(loaded.Count(), 2u);
}

} // namespace
} // namespace Game::Weapons::GunController_test
