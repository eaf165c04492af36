/*
 * Runs forced ammunition selection against a played HintRig and checks four outcomes: the
 * inventory, the open finger and its target, the state of the returned task and, once, the log. A
 * test starts a selection, steps the rig's time, switches gun or ammunition through the rig, and
 * then looks at the same task again. The fixture starts from a launcher with its basic torpedo
 * current; the tests outside it build their own rig, because they need a fresh one per case or a
 * lock set before the level starts.
 */
#include "game/battle/hud/hints/ForcedAmmoSelector.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/battle/hud/testing/HintRig.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "kit/core/Log.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace Game::ForcedAmmoSelector_test {
namespace {

using Core::UI::ITutorialFingerScreen;
using Core::UI::TutorialFingerScreenProps;
using Core::UI::TutorialFingerScreen;
using Core::UI::Testing::HintRig;

// A selector of the hints' world, over its own ammunition list; the level
// has started with the launcher's basic torpedo current.
class Selector : public ::testing::Test {
protected:
    // The level has to be started and played before the selector is built, since the selector
    // injects itself from the mission container. The two asserts fix the starting point the tests
    // count on: with another gun or ammunition current, a selection would take different steps.
    void SetUp() override {
        rig.Start();
        rig.Play();
        selector = std::make_unique<ForcedAmmoSelector>(*rig.screens.hud.rig.mission);
        selector->UseAmmoConfiguration(&rig.screens.hud.rig.ammunition);
        ASSERT_EQ(rig.CurrentGun(), "TorpedoLauncher");
        ASSERT_EQ(rig.CurrentAmmo(), "BasicTorpedo");
    }
    // The token comes from the fixture's own source, so cancel.Cancel() in a test ends the
    // selection started here.
    kit::Task<> Select(const std::string& ammoId, bool showBg = true, std::optional<int32_t> amount = std::nullopt) {
        return selector->ForcedAmmoSelection(ammoId, cancel.Token(), showBg, amount);
    }

    // Members are destroyed in reverse order, so the selector goes before the rig. It has to,
    // because it holds a raw pointer to the rig's ammunition section and was injected from the
    // rig's container.
    HintRig rig;
    std::unique_ptr<ForcedAmmoSelector> selector;
    kit::CancellationTokenSource cancel;
};

// Asking for a gun must not switch to it: the last two checks see the launcher and the basic
// torpedo still current after the lookups.
TEST_F(Selector, FindsTheFirstGunThatLoadsTheAmmunition) {
    Weapons::IGunController* launcher = selector->GetRequiredGun("HomingTorpedo");
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->ControlledGun()->Identifier(), "TorpedoLauncher");
    ASSERT_NE(selector->GetRequiredGun("7.62x51mmShell"), nullptr);
    EXPECT_EQ(selector->GetRequiredGun("7.62x51mmShell")->ControlledGun()->Identifier(), "BraunM2");
    EXPECT_FALSE(selector->CanSelect("SimpleBomb")) << "the boat carries no bomb hatch";
    EXPECT_EQ(selector->GetCurrentGun(), std::optional<std::string>("TorpedoLauncher"));
    EXPECT_EQ(selector->GetCurrentAmmo(), "BasicTorpedo");
}

// Without an amount, torpedoes are raised to 3 and the shell to 300; with one, that amount
// replaces the default. So 1 torpedo becomes 3 and 120 shells become 300, while 4 with an amount
// of 10 becomes 10. A larger stock is never lowered: 5 stays 5, and 12 stays 12 against 10.
TEST(ForcedAmmoSelectorStock, TopsUpToTheWantedAmountAndNoFurther) {
    struct Case {
        const char* ammo;
        int32_t owned;
        std::optional<int32_t> amount;
        int32_t after;
    };
    for (const Case& c : {Case{"BasicTorpedo", 5, std::nullopt, 5}, Case{"BasicTorpedo", 1, std::nullopt, 3},
                          Case{"HomingTorpedo", 0, std::nullopt, 3}, Case{"7.62x51mmShell", 120, std::nullopt, 300},
                          Case{"HomingTorpedo", 4, 10, 10}, Case{"HomingTorpedo", 12, 10, 12}}) {
        // Each case gets its own rig, so neither stock nor an open finger from the case before can
        // change the result.
        HintRig rig;
        rig.Start();
        rig.Play();
        ForcedAmmoSelector selector(*rig.screens.hud.rig.mission);
        selector.UseAmmoConfiguration(&rig.screens.hud.rig.ammunition);
        rig.Inventory().SetInventoryFor(c.ammo, c.owned, {});
        kit::CancellationTokenSource cancel;
        // The stock is read right after this call with no step between, so the top-up has to
        // happen before the selection first waits.
        kit::Task<> selection = selector.ForcedAmmoSelection(c.ammo, cancel.Token(), true, c.amount);
        EXPECT_EQ(rig.Inventory().GetInventoryFor(c.ammo), c.after) << c.ammo << " owned " << c.owned;
        // Most cases leave the selection waiting for a switch. Cancelling and stepping lets it end
        // while the selector and the rig it uses still exist.
        cancel.Cancel();
        rig.StepSeconds(0.5f);
    }
}

// The ammunition is already current, so there is no switch to wait for, yet the stock must still
// rise from 0 to 3. The finger opened by hand with no target stands for one left by an earlier
// step, and this short path has to close it too.
TEST_F(Selector, AnAmmunitionAlreadyChosenIsToppedUpAndClosesAFingerLeftOpen) {
    rig.Inventory().SetInventoryFor("BasicTorpedo", 0, {});
    rig.Ui().TryOpen<ITutorialFingerScreen>(std::make_shared<TutorialFingerScreenProps>(nullptr));
    ASSERT_NE(rig.Finger(), nullptr);
    kit::Task<> selection = Select("BasicTorpedo");
    rig.Step();
    EXPECT_TRUE(selection.IsCompletedSuccessfully());
    EXPECT_EQ(rig.Inventory().GetInventoryFor("BasicTorpedo"), 3);
    EXPECT_EQ(rig.Finger(), nullptr);
}

TEST_F(Selector, TheFingerPointsAtTheAmmunitionSwitchUntilThatAmmunitionIsChosen) {
    // Locked only after SetUp has started the level, so the launcher already loads this torpedo
    // and the selection can go on to wait for it. Locking before the start gives the other
    // outcome, tested at the end.
    rig.Inventory().SetLocked("HomingTorpedo");
    kit::Task<> selection = Select("HomingTorpedo", false);
    EXPECT_TRUE(rig.Inventory().IsUnlocked("HomingTorpedo"));
    EXPECT_TRUE(rig.Ui().IsOpen<Core::UI::IAmmunitionPanel>());
    EXPECT_TRUE(rig.Ui().IsOpen<Core::UI::IWeaponPanel>());
    // The gun is right: no gun step, the ammunition step opens its own finger,
    // which points once its dimming has faded in.
    rig.StepSeconds(0.34f);
    ASSERT_NE(rig.Finger(), nullptr);
    EXPECT_EQ(rig.Finger()->Target(), rig.ButtonOf("AmmoSwitchButton"));
    EXPECT_FALSE(rig.Finger()->UsesBackground());

    // Another ammunition does not count: the finger stays and the wait goes on.
    Weapons::AmmoBlueprint* basic = nullptr;
    ASSERT_TRUE(rig.screens.hud.rig.mission->Resolve<Weapons::AmmoHandler>().TryGetBlueprint("BasicTorpedo", basic));
    // Fired straight on the bus, so the selection receives a genuine switch signal whose blueprint
    // is the wrong one. It must compare the identifier and keep waiting.
    rig.Bus().Fire(Weapons::AmmunitionSwitchedSignal{basic});
    rig.Step(3);
    EXPECT_FALSE(selection.IsCompleted());
    EXPECT_NE(rig.Finger(), nullptr);

    rig.SwitchAmmunition();
    EXPECT_EQ(rig.CurrentAmmo(), "HomingTorpedo");
    EXPECT_TRUE(selection.IsCompletedSuccessfully());
    EXPECT_EQ(rig.Finger(), nullptr);
}

// The machine gun is current first, so both steps are needed: the launcher comes back with its
// basic torpedo, not the homing one. The finger must stay open between the steps and change only
// its target.
TEST_F(Selector, TheFingerGoesFromTheGunSwitchToTheAmmunitionSwitch) {
    rig.SwitchGun("BraunM2");
    ASSERT_EQ(rig.CurrentGun(), "BraunM2");
    kit::Task<> selection = Select("HomingTorpedo");
    rig.StepSeconds(0.34f);
    ASSERT_NE(rig.Finger(), nullptr);
    EXPECT_EQ(rig.Finger()->Target(), rig.ButtonOf("GunSwitchButton"));
    EXPECT_TRUE(rig.Finger()->UsesBackground());
    rig.StepSeconds(1.0f);
    EXPECT_NE(rig.Finger(), nullptr) << "until the gun is right";

    rig.SwitchGun("TorpedoLauncher");
    ASSERT_EQ(rig.CurrentAmmo(), "BasicTorpedo");
    // The pointer is kept across the next steps on purpose: reading the new target through it
    // shows that this very screen was retargeted, not closed and replaced.
    TutorialFingerScreen* finger = rig.Finger();
    ASSERT_NE(finger, nullptr) << "the same finger moves on";
    EXPECT_EQ(finger->Target(), nullptr) << "it leaves the gun button first";
    // 0.34 seconds is just over the 0.3 of RetargetSeconds, so the finger has arrived at the
    // second button.
    rig.StepSeconds(0.34f);
    EXPECT_EQ(finger->Target(), rig.ButtonOf("AmmoSwitchButton"));

    rig.SwitchAmmunition();
    EXPECT_TRUE(selection.IsCompletedSuccessfully());
    EXPECT_EQ(rig.Finger(), nullptr);
}

// The opposite of the test above: the machine gun comes with the wanted shell already current, so
// the ammunition step has nothing left to do and the finger must close.
TEST_F(Selector, AGunStepThatBringsTheAmmunitionEndsWithTheGun) {
    kit::Task<> selection = Select("7.62x51mmShell");
    rig.StepSeconds(0.34f);
    ASSERT_NE(rig.Finger(), nullptr);
    EXPECT_EQ(rig.Finger()->Target(), rig.ButtonOf("GunSwitchButton"));
    rig.SwitchGun("BraunM2");
    rig.Step();
    EXPECT_TRUE(selection.IsCompletedSuccessfully());
    EXPECT_EQ(rig.Finger(), nullptr);
}

TEST_F(Selector, ACancelledWaitClosesTheFingerAndEndsWithoutAnError) {
    kit::Task<> selection = Select("HomingTorpedo");
    ASSERT_NE(rig.Finger(), nullptr);
    cancel.Cancel();
    rig.Step(3);
    EXPECT_TRUE(selection.IsCompletedSuccessfully());
    EXPECT_EQ(rig.Finger(), nullptr);
}

// Cancelling here ends the task as cancelled, while cancelling during the wait for a switch ends
// it normally. The finger has to be closed in both.
TEST_F(Selector, ACancellationWhileTheFingerMovesClosesItAndEndsCancelled) {
    rig.SwitchGun("BraunM2");
    kit::Task<> selection = Select("HomingTorpedo");
    // No time is stepped between this switch and the cancellation, so the cancellation falls
    // within the 0.3 second move; the null target asserted below confirms it.
    rig.SwitchGun("TorpedoLauncher");
    ASSERT_NE(rig.Finger(), nullptr);
    ASSERT_EQ(rig.Finger()->Target(), nullptr);
    cancel.Cancel();
    rig.Step(3);
    EXPECT_TRUE(selection.IsCanceled());
    EXPECT_EQ(rig.Finger(), nullptr) << "no finger pointing at nothing stays over the level";
}

TEST_F(Selector, AnAmmunitionThatCannotBeForcedChangesNothing) {
    // With its own entry in the section, the bomb is refused for want of a gun and not for being
    // unknown. The selector keeps a pointer to the section, so it sees an entry added after SetUp.
    rig.screens.hud.rig.ammunition.AmmoConfigDatas.push_back(
        Weapons::Testing::PlayerMissionRig::Ammo("SimpleBomb", true));
    for (const char* ammo : {"NoSuchAmmo", "HeavyTorpedo", "SimpleBomb"}) {
        kit::Task<> selection = Select(ammo);
        EXPECT_TRUE(selection.IsCompletedSuccessfully()) << ammo;
        EXPECT_EQ(rig.Inventory().GetInventoryFor(ammo), 0) << ammo;
        EXPECT_FALSE(rig.Inventory().IsUnlocked(ammo)) << ammo;
        EXPECT_EQ(rig.Finger(), nullptr) << ammo;
    }
}

// The lock is set before Start, so the launcher's ammunition is put together without this torpedo.
// The unlock and the stock of 3 still take effect, then the selection ends with a warning and
// without opening a finger.
TEST(ForcedAmmoSelectorQueue, AnAmmunitionLockedAtTheLevelsLoadIsUnlockedAndStockedButNotForced) {
    HintRig rig;
    rig.Inventory().SetLocked("HomingTorpedo");
    rig.Start();
    rig.Play();
    ForcedAmmoSelector selector(*rig.screens.hud.rig.mission);
    selector.UseAmmoConfiguration(&rig.screens.hud.rig.ammunition);
    kit::LogCapture log;
    kit::CancellationTokenSource cancel;
    kit::Task<> selection = selector.ForcedAmmoSelection("HomingTorpedo", cancel.Token(), true);
    // The launcher's ammunition was fixed at the load: no switch reaches it
    // before the next level, so waiting for one would hold the level for good.
    EXPECT_TRUE(selection.IsCompletedSuccessfully());
    EXPECT_TRUE(rig.Inventory().IsUnlocked("HomingTorpedo"));
    EXPECT_EQ(rig.Inventory().GetInventoryFor("HomingTorpedo"), 3);
    EXPECT_EQ(rig.Finger(), nullptr);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "HomingTorpedo is not among the ammunition TorpedoLauncher"));
}

} // namespace
} // namespace Game::ForcedAmmoSelector_test
