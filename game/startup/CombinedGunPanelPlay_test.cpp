/*
 * Plays a mission through a rig and checks how the combined gun panel ties the fire button, the
 * ammunition display and the gun's trigger together. The fixture selects the panel at the title,
 * enters the mission and subscribes to the bus, so trigger changes and switch requests are
 * recorded before a test touches a button. Input goes in as simulated touches or bus signals.
 * Results are read back from the panel's widgets, the recorded signals, the gun itself and the
 * rig's journal of shots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/weapons/CombinedGunPanel.h"
#include "game/battle/hud/weapons/GunPanelChoice.h"
#include "game/battle/hud/zoom/NumberView.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/config/sections/ui/BattleUiConfiguration.h"
#include "game/menus/common/ButtonBase.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::CombinedGunPanelPlay_test {
namespace {

using testing::MissionPlayRig;

// The shipped test level: one tanker broadside ahead of the start heading.
const LevelIdentifier TestLevel(900, LevelType::Regular);

// A new player's game on the test level with the vertical combined panel,
// the launcher turned away from the tanker so that shots miss, and what the
// player's fingers and the gun systems do written down.
struct CombinedPanelPlay : ::testing::Test {
    // The default of three torpedoes lets the held-fire test shoot twice and still have one left,
    // so its button can wake again after the last cooldown.
    explicit CombinedPanelPlay(int32_t torpedoes = 3) : rig(TestLevel, torpedoes) {}

    // A fatal assertion here makes gtest skip the test body, so tests may dereference Panel() at
    // their start without checking it.
    void SetUp() override {
        ASSERT_TRUE(rig.StepUntilTitle()) << rig.Problems();
        Pellan::PellanKeltaIntegration::Load::BattleUiConfiguration configuration;
        configuration.GunPanelType = "VerticalOneButtonSwitch";
        // The choice has to be in place before play is pressed, because the mission is started
        // with it.
        rig.engine.Service<Core::UI::GunPanelChoice>().Use(configuration);
        ASSERT_TRUE(rig.PressPlayAndStepUntilOngoing()) << rig.Problems();
        rig.Step(2);
        kit::SignalBus* bus = rig.MissionBus();
        ASSERT_NE(bus, nullptr);
        listening.Add(bus->Subscribe<Weapons::FireButtonStateChangedSignal>(
            [this](const Weapons::FireButtonStateChangedSignal& s) { trigger.push_back(s.IsPressed); }));
        listening.Add(bus->Subscribe<Weapons::AmmunitionSwitchRequestSignal>(
            [this] { requests.push_back("ammunition"); }));
        listening.Add(bus->Subscribe<Weapons::GunSwitchRequestSignal>([this] { requests.push_back("gun"); }));
        ASSERT_NE(Panel(), nullptr) << "the combined panel answers the fire interface";
        ASSERT_TRUE(rig.AimAt(40.0f)) << rig.AimYaw();
    }
    // The handlers capture this and write into the fixture's vectors, so they are dropped before
    // the fixture is torn down.
    void TearDown() override { listening.Clear(); }

    // Null means the fire interface has no screen, is closed, or is served by another panel type.
    // Tests rely on the closed case, and Fire(), Label() and Count() dereference the result, so
    // call those only while the panel is open.
    Core::UI::CombinedGunPanel* Panel() {
        Core::UI::IGunFirePanel* fire = nullptr;
        if (!rig.Ui()->TryGetScreen(fire) || !rig.Ui()->IsOpen<Core::UI::IGunFirePanel>()) {
            return nullptr;
        }
        return dynamic_cast<Core::UI::CombinedGunPanel*>(fire);
    }
    Menus::ButtonBase& Fire() { return Panel()->FireButton(); }
    // Asks the gun rather than the recorded signals, which shows that a signal took effect. It is
    // also false when there is no current controller or gun.
    bool TriggerPulled() {
        Weapons::IGunController* gun = rig.Guns()->Current();
        return gun && gun->ControlledGun() && gun->ControlledGun()->IsTriggerPulled();
    }
    std::string FirePath() { return engine::UiAutomation::PathOf(Fire().gameObject()); }
    std::string Label() { return Panel()->fireButtonTmp->text(); }
    // The total covers the whole journal, so a second shot is awaited as 2, not as one more.
    long Shots() const {
        const std::vector<std::string> journal = rig.Journal();
        return std::count(journal.begin(), journal.end(), "PlayerFired");
    }
    // The counter is spread over child texts, joined here in the order they are found. Passing
    // true includes inactive ones, so three torpedoes read as "003" with the leading zeros.
    std::string Count() {
        std::string shown;
        for (engine::Text* digit : Panel()->ammoCountTmp->GetComponentsInChildren<engine::Text>(true)) {
            shown += digit->text();
        }
        return shown;
    }
    // Null when the mission has no arsenal or the arsenal does not know the id.
    Weapons::AmmoBlueprint* Blueprint(const std::string& id) {
        auto* arsenal = MissionPlayRig::Find<Weapons::Arsenal>(Core::SceneContextType::Mission);
        Weapons::AmmoBlueprint* blueprint = nullptr;
        return arsenal && arsenal->AmmoHandler().TryGetBlueprint(id, blueprint) ? blueprint : nullptr;
    }

    MissionPlayRig rig;
    std::vector<bool> trigger;
    std::vector<std::string> requests;
    kit::CompositeDisposable listening;
};

TEST_F(CombinedPanelPlay, HoldingFireShootsCountsTheCooldownDownAndFiresAgainWithoutANewTouch) {
    EXPECT_TRUE(Fire().interactable());
    EXPECT_EQ(Panel()->ammoNameTmp->text(), "Basic");
    EXPECT_EQ(Panel()->ammoImage->spriteName(), "BasicTorpedo_Battle");
    EXPECT_EQ(Count(), "003");
    EXPECT_EQ(Label(), "");

    ASSERT_TRUE(engine::UiAutomation::Press(FirePath())) << engine::UiAutomation::Check(FirePath()).reason;
    ASSERT_TRUE(rig.StepUntil([this] { return Shots() == 1; }, 30)) << rig.Problems();
    // The launcher's shot interval is 2 s and so is the torpedo's cooldown:
    // the button counts it down and lets go of the trigger meanwhile.
    EXPECT_FALSE(Fire().interactable());
    EXPECT_FALSE(TriggerPulled());
    // Releases are recorded too, as false, so presses are counted by value instead of by the
    // vector's size.
    EXPECT_EQ(std::count(trigger.begin(), trigger.end(), true), 1);
    rig.StepSeconds(0.5);
    // Half a second into a 2 s cooldown leaves about 1.5 s. The pattern accepts 1.00 to 1.99, so
    // the exact step on which the shot fell does not matter.
    EXPECT_TRUE(std::regex_match(Label(), std::regex("1\\.[0-9][0-9]"))) << Label();
    EXPECT_EQ(Count(), "002");
    // Still held: the next shot comes when the cooldown is over.
    ASSERT_TRUE(rig.StepUntil([this] { return Shots() == 2; }, 60 * 5)) << rig.Problems();
    EXPECT_EQ(std::count(trigger.begin(), trigger.end(), true), 2) << "pressed again by the panel";
    ASSERT_TRUE(engine::UiAutomation::Release(FirePath()));
    rig.Step(2);
    EXPECT_FALSE(TriggerPulled());
    // Twice the 2 s cooldown, so a press that was still held would have fired the third torpedo by
    // now.
    rig.StepSeconds(4.0);
    EXPECT_EQ(Shots(), 2) << "no shot without the finger";
    EXPECT_TRUE(Fire().interactable()) << "one torpedo left";
    EXPECT_EQ(Label(), "");
    EXPECT_EQ(rig.Problems().find("GunPanel"), std::string::npos) << rig.Problems();
}

TEST_F(CombinedPanelPlay, TheSwitchStepsThroughTheLaunchersAmmunitionBeforeTheGun) {
    // A new player's launcher loads the basic torpedo only; the launcher's
    // last enabled type is another, so a click switches ammunition alone.
    engine::Button* button = Panel()->GunSwitchButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << "the launcher has several enabled types";
    ASSERT_TRUE(engine::UiAutomation::Tap(engine::UiAutomation::PathOf(button->gameObject())));
    rig.Step(3);
    // Comparing the whole list also fails on a repeated request or an added gun request.
    EXPECT_EQ(requests, std::vector<std::string>{"ammunition"});
    EXPECT_EQ(rig.Ammunition()->Current()->Identifier(), "BasicTorpedo") << "the queue wraps onto itself";
}

TEST_F(CombinedPanelPlay, ClosingWithTheFingerDownLetsGoOfTheTrigger) {
    // Taken while the panel is open, since FirePath() needs a live panel and the path is used
    // again after closing.
    const std::string path = FirePath();
    ASSERT_TRUE(engine::UiAutomation::Press(path));
    ASSERT_TRUE(rig.StepUntil([this] { return Shots() == 1; }, 30));
    // The shot's cooldown has already released the trigger, so a last entry of false would prove
    // nothing alone. The list must also grow when the panel closes.
    const size_t pressesBefore = trigger.size();
    rig.MissionBus()->Fire(CoreSignals::ToggleCinematicUISignal(true));
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_GT(trigger.size(), pressesBefore) << "the closing panel tells the gun systems";
    EXPECT_EQ(trigger.back(), false);
    EXPECT_FALSE(TriggerPulled());
    // The finger is still down here, and 5 s outlasts the 2 s cooldown that would otherwise bring
    // the next press.
    rig.StepSeconds(5.0);
    EXPECT_EQ(Shots(), 1) << "the closed panel does not press again after the cooldown";
    engine::UiAutomation::Release(path);
    rig.MissionBus()->Fire(CoreSignals::ToggleCinematicUISignal(false));
    rig.Step(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Fire().interactable());
}

TEST_F(CombinedPanelPlay, ALockedPremiumTypeShowsWhatItNeedsAndTakesNoPress) {
    Weapons::AmmoBlueprint* heavy = Blueprint("HeavyTorpedo");
    Weapons::AmmoBlueprint* basic = Blueprint("BasicTorpedo");
    ASSERT_NE(heavy, nullptr);
    ASSERT_NE(basic, nullptr);
    // Announces the switch directly on the bus, because tapping the switch button would only wrap
    // back to the basic torpedo.
    rig.MissionBus()->Fire(Weapons::AmmunitionSwitchedSignal{heavy});
    EXPECT_FALSE(Fire().interactable());
    EXPECT_NE(Label().find("required"), std::string::npos) << Label();
    EXPECT_FALSE(engine::UiAutomation::Press(FirePath())) << "the button takes no finger";
    rig.MissionBus()->Fire(Weapons::AmmunitionSwitchedSignal{basic});
    EXPECT_TRUE(Fire().interactable());
    EXPECT_EQ(Label(), "");
    EXPECT_EQ(Panel()->ammoNameTmp->text(), "Basic");
}

// TEST_F builds its fixture without arguments, so a different starting count needs a fixture of
// its own.
struct CombinedPanelLastTorpedo : CombinedPanelPlay {
    CombinedPanelLastTorpedo() : CombinedPanelPlay(1) {}
};

TEST_F(CombinedPanelLastTorpedo, TheLastTorpedoTurnsTheButtonOff) {
    ASSERT_TRUE(engine::UiAutomation::Tap(FirePath()));
    ASSERT_TRUE(rig.StepUntil([this] { return Shots() == 1; }, 30));
    EXPECT_EQ(Count(), "000");
    // Longer than the 2 s cooldown, so the button is now held off by the empty count and not by
    // the countdown.
    rig.StepSeconds(3.0);
    ASSERT_NE(Panel(), nullptr) << "the last torpedo is still on its way";
    EXPECT_FALSE(Fire().interactable()) << "none left: the cooldown's end does not wake it";
}

} // namespace
} // namespace Game::CombinedGunPanelPlay_test
