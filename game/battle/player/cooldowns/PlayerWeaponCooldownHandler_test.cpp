/*
 * Drives the weapon cooldown handler with a real gun controller, real stats and hand-made shot
 * signals. The fixture announces one gun system holding a cannon, so reloads reach the handler
 * through the controller and shots through the bus. The tests then look at the shared timers to
 * see which countdown was started, restarted, stopped or never made.
 */
#include "game/battle/player/cooldowns/PlayerWeaponCooldownHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/battle/player/cooldowns/LevelCooldownHandler.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoStatType.h"
#include "game/battle/weapons/controllers/GunController.h"
#include "game/battle/weapons/player/GunSystemsController.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/testing/FakeGun.h"
#include "game/battle/weapons/testing/WeaponsTestbed.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/StatNames.h"
#include "game/core/util/time/CooldownHandler.h"

namespace Game::Player::PlayerWeaponCooldownHandler_test {
namespace {

using namespace Game::Weapons;

// The testbed's cannon (reload 1 s) under a gun controller in the level's
// gun systems, and its single torpedo (cooldown 1 s).
class WeaponTimers : public ::testing::Test, public Testing::WeaponsTestbed {
protected:
    // The order matters: signals are declared before the handler subscribes to them, and the gun
    // systems are announced last, when the handler is there to hear it.
    WeaponTimers() {
        Bus().DeclareSignal<PlayerGunSystemsInitializedSignal>();
        // Declared with its interface because Shoot sends the signal through AbstractFire.
        Bus().DeclareSignalWithInterfaces<PlayerFiredSignal, IPlayerRevealedSignal>();
        stats = &mission().Resolve<StatHandler>();
        handler = std::make_unique<PlayerWeaponCooldownHandler>(Bus(), *stats, *list, timers);
        cannon = SpawnGun();
        controller = std::make_unique<GunController>(nullptr, cannon, nullptr, true, LevelEnvironmentType::Regular,
                                                     LevelType::Regular);
        systems = std::make_unique<GunSystemsController>(std::vector<IGunController*>{controller.get()});
        Bus().Fire(PlayerGunSystemsInitializedSignal{systems.get()});
    }
    // The handler goes first, while the controller whose reload events it listens to still exists.
    // The systems holding the controller's pointer go before the controller.
    ~WeaponTimers() override {
        handler.reset();
        systems.reset();
        controller.reset();
    }

    void Shoot(Ammo* ammo) {
        // Lives on the stack for the length of the call, so listeners may use it only while the
        // signal is being handled.
        const AmmoFiredSignal fired(ammo, {});
        Bus().AbstractFire(PlayerFiredSignal(controller.get(), &fired));
    }
    // Asking for a timer creates it when missing, so this helper can change the table's count; the
    // test that counts entries avoids it.
    PlayerWeaponCooldownHandler::Timer TimerOf(const IBlueprintObject& object) {
        PlayerWeaponCooldownHandler::Timer timer;
        EXPECT_TRUE(handler->TryGetCooldownHandler(object, timer));
        return timer;
    }

    // Declared before the handler, which keeps a pointer to it, so it is destroyed later.
    LevelCooldownHandler timers{Bus()};
    StatHandler* stats = nullptr;
    std::unique_ptr<PlayerWeaponCooldownHandler> handler;
    Gun* cannon = nullptr;
    std::unique_ptr<GunController> controller;
    std::unique_ptr<GunSystemsController> systems;
};

// Two rounds of one ammunition share a timer, so the second shot has to abort the first countdown
// and begin again at 1 s.
TEST_F(WeaponTimers, ARepeatedShotRestartsTheAmmunitionsTimerAtItsFullCooldown) {
    Ammo* first = single->GetInstance(OwnerRef::Named("Player"));
    ASSERT_NE(first, nullptr);
    Shoot(first);
    PlayerWeaponCooldownHandler::Timer timer = TimerOf(*first);
    int aborted = 0;
    kit::Disposable listening = timer->OnAborted.Subscribe([&aborted](Core::CooldownHandler&) { ++aborted; });
    EXPECT_TRUE(timer->IsTimerActive);
    EXPECT_DOUBLE_EQ(timer->RemainingTime, 1.0);
    Step(25);
    // More than 0.4 s has to be gone by now, so a second shot that failed to restart the timer
    // could not show 1 s below.
    EXPECT_LT(timer->RemainingTime, 0.6);

    // Another round of the same ammunition shares the timer.
    Ammo* second = single->GetInstance(OwnerRef::Named("Player"));
    ASSERT_NE(second, first);
    EXPECT_EQ(TimerOf(*second), timer);
    Shoot(second);
    EXPECT_EQ(aborted, 1) << "the running countdown is dropped";
    EXPECT_TRUE(timer->IsTimerActive);
    EXPECT_DOUBLE_EQ(timer->RemainingTime, 1.0);
    // The cannon and its ammunition have different blueprints, so a shot does not put the gun
    // itself on cooldown.
    EXPECT_NE(TimerOf(*cannon), timer) << "the gun has a timer of its own";
    Step(52);
    EXPECT_FALSE(timer->IsTimerActive);
}

TEST_F(WeaponTimers, AZeroCooldownStopsTheTimerAndStartsNone) {
    Ammo* round = single->GetInstance(OwnerRef::Named("Player"));
    ASSERT_NE(round, nullptr);
    Shoot(round);
    PlayerWeaponCooldownHandler::Timer timer = TimerOf(*round);
    ASSERT_TRUE(timer->IsTimerActive);
    // As the instant-reload booster lays it on the player's ammunition.
    ASSERT_TRUE(stats->ApplyContainerBasedEffect(*round, StatNames::Of(AmmoStatType::Cooldown), "InstantReload", -1.0f));
    // The effect of -1 brings the cooldown of 1 s down to 0; the assertion makes sure the shots
    // below really test a zero duration.
    ASSERT_EQ(stats->GetValueFor(*round, AmmoStatType::Cooldown), 0.0f);
    // The first shot meets a countdown that is still running and the second an idle timer; neither
    // may leave one running.
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        Shoot(round);
        EXPECT_FALSE(timer->IsTimerActive);
        EXPECT_DOUBLE_EQ(timer->RemainingTime, 0.0);
    }
}

TEST_F(WeaponTimers, AReloadTimesTheGunAndAnAbortedOneLeavesNoTimeLeft) {
    controller->LoadAmmo(MagazineInfo(single.get(), 3), false);
    PlayerWeaponCooldownHandler::Timer timer = TimerOf(*cannon);
    EXPECT_TRUE(timer->IsTimerActive);
    EXPECT_DOUBLE_EQ(timer->RemainingTime, 1.0);
    // Lets part of the reload pass, so the abort hits a countdown under way.
    Step(10);
    controller->AbortReload();
    EXPECT_FALSE(timer->IsTimerActive);
    EXPECT_DOUBLE_EQ(timer->RemainingTime, 0.0);

    // A gun switched back to mid-reload finds its running timer.
    controller->LoadAmmo(MagazineInfo(single.get(), 3), false);
    // The new reload counts from the full 1 s, not from what the aborted one had left: after ten
    // steps between 0.7 s and 1 s remain.
    Step(10);
    EXPECT_EQ(TimerOf(*cannon), timer);
    EXPECT_TRUE(timer->IsTimerActive);
    EXPECT_LT(timer->RemainingTime, 1.0);
    EXPECT_GT(timer->RemainingTime, 0.7);
}

TEST_F(WeaponTimers, WithoutABlueprintNothingIsTimed) {
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<Testing::FakeGun>();
    // The gun has a usable reload time, so the missing blueprint is what keeps it untimed.
    stranger->stats[StatNames::Of(GunStatType::ReloadDuration)] = 2.0f;
    PlayerWeaponCooldownHandler::Timer timer;
    EXPECT_FALSE(handler->TryGetCooldownHandler(*stranger, timer));
    EXPECT_EQ(timer, nullptr);

    GunController strangers(nullptr, stranger, nullptr, true, LevelEnvironmentType::Regular, LevelType::Regular);
    GunSystemsController level(std::vector<IGunController*>{&strangers, controller.get()});
    // Announcing this list makes the handler listen to the stranger's controller too; otherwise
    // its reload would go unheard and prove nothing.
    Bus().Fire(PlayerGunSystemsInitializedSignal{&level});
    const size_t before = timers.Count();
    strangers.LoadAmmo(MagazineInfo(single.get(), 3), false);
    // Makes sure the reload really began, so that the unchanged count below means something.
    ASSERT_TRUE(strangers.IsReloading());
    strangers.AbortReload();
    EXPECT_EQ(timers.Count(), before) << "no timer for a gun no blueprint names";

    // An abort of a gun whose timer was never made makes none either.
    const size_t known = timers.Count();
    // Raises the event directly for the cannon, which has a blueprint but no timer yet in this
    // test. Stopping must not create one.
    controller->OnReloadAborted().Invoke(controller.get(), MagazineInfo());
    EXPECT_EQ(timers.Count(), known);
    level.ObjectList.clear();
}

// Announces the fixture's gun systems a second time and checks that each reload event is still
// handled once.
TEST_F(WeaponTimers, ALevelsGunSystemsReplaceTheLastOnes) {
    // The same gun systems announced again (a restarted level) must not
    // time each reload twice: a second start would abort the first.
    Bus().Fire(PlayerGunSystemsInitializedSignal{systems.get()});
    controller->LoadAmmo(MagazineInfo(single.get(), 3), false);
    PlayerWeaponCooldownHandler::Timer timer = TimerOf(*cannon);
    int aborted = 0;
    kit::Disposable listening = timer->OnAborted.Subscribe([&aborted](Core::CooldownHandler&) { ++aborted; });
    controller->AbortReload();
    EXPECT_EQ(aborted, 1);
    controller->LoadAmmo(MagazineInfo(single.get(), 3), false);
    // With doubled callbacks this second reload would run the timer twice, and the second run
    // would abort the first, giving 2 here.
    EXPECT_EQ(aborted, 1);
    EXPECT_TRUE(timer->IsTimerActive);
}

} // namespace
} // namespace Game::Player::PlayerWeaponCooldownHandler_test
