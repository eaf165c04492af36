/*
 * Checks the fire button rules against a real button and label on a test canvas, with cooldowns
 * that advance as the rig's engine runs frames. Tests call the rules directly, as a panel's wiring
 * would, then look at the trigger calls, the label and the button. Rig leaves the setInteractable
 * hook unset, so its rules set the button themselves; the test of named ammunition builds a second
 * set of rules with that hook in place. Several tests run a table of cases with a new Rig for each
 * row, so no countdown carries over.
 */
#include "game/battle/hud/weapons/FireButtonRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/core/util/time/CooldownHandler.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/menus/common/ButtonBase.h"

namespace Game::Core::UI::FireButtonRules_test {
namespace {

class StillClock final : public Online::ITimeProvider {
public:
    // The time never moves, yet the tests expect countdowns to progress, so it is the engine's
    // frames that drive them.
    kit::DateTime UtcNow() const override { return {2024, 3, 1, 10, 0, 0, kit::DateTimeKind::Utc}; }
};

// A fire button with its label on a canvas, its trigger states written
// down, and the current ammunition's count the test sets.
struct Rig {
    // A quarter of a second is exact in binary, so adding up frames brings no rounding into the
    // expected labels.
    static constexpr float Dt = 0.25f;
    // Declared before the rules, so it is destroyed after them and the button outlives the rules
    // that refer to it.
    engine::testing::UiRig ui;
    StillClock clock;
    Menus::ButtonBase* button = nullptr;
    engine::Text* label = nullptr;
    std::vector<bool> trigger;
    // The current hook reads this when it is called, so a test can change the count in the middle
    // of a countdown.
    int32_t owned = 5;
    std::unique_ptr<FireButtonRules> rules;

    Rig() {
        engine::Image* image = engine::UiFactory::CreateImage("FireButton", ui.root());
        button = image->gameObject()->AddComponent<Menus::ButtonBase>();
        label = engine::UiFactory::CreateText("Label", image->rectTransform(), "");
        FireButtonRules::Hooks hooks;
        // Both hooks capture this, so a Rig has to stay where it was built.
        hooks.sendTrigger = [this](bool pressed) { trigger.push_back(pressed); };
        hooks.current = [this] { return FireButtonRules::Current{true, "BasicTorpedo", owned}; };
        rules = std::make_unique<FireButtonRules>(*button, label, std::move(hooks));
    }
    // For 0 seconds the timer exists but was never started, which is a different case from passing
    // nullptr for no timer.
    FireButtonRules::Timer Cooldown(float seconds) {
        auto timer = std::make_shared<CooldownHandler>();
        if (seconds > 0.0f) {
            timer->RunTimer(seconds, &clock);
        }
        return timer;
    }
    void Frames(int n) { ui.engine.Run(n, Dt); }
};

TEST(FireButtonRules, HoldingThroughACooldownReleasesCountsDownAndFiresAgainWithoutANewTouch) {
    Rig rig;
    rig.rules->Press();
    FireButtonRules::Timer torpedo = rig.Cooldown(2.0f);
    // The interval is 60 / 60 = 1 s and the cooldown 2 s, so the countdown is shown. The button
    // was on, hence the false that follows the press.
    rig.rules->OnFired(/*roundsPerMinute=*/60.0f, torpedo);
    EXPECT_EQ(rig.trigger, (std::vector<bool>{true, false})) << "the trigger lets go at once";
    EXPECT_FALSE(rig.button->interactable());
    EXPECT_TRUE(rig.rules->IsFireButtonDown()) << "the finger is still down";
    rig.Frames(3);
    // The expected text is two steps of 0.25 s below the 2.0 s start, although three frames have
    // run.
    EXPECT_EQ(rig.label->text(), "1.50") << "two decimals";
    // Ten frames make 2.5 s in all, which takes the 2 s cooldown past its end with some to spare.
    rig.Frames(7);
    // The last true comes from OnCooldownEnded, which presses again because no Release came in
    // between.
    EXPECT_EQ(rig.trigger, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(rig.button->interactable());
    EXPECT_EQ(rig.label->text(), "");
    EXPECT_FALSE(rig.rules->IsShowingCountdown());
}

TEST(FireButtonRules, ShowsACountdownOnlyForACooldownAtLeastTheShotInterval) {
    struct Case {
        const char* what;
        float roundsPerMinute;
        float cooldown;
        bool shown;
    };
    // The intervals behind the rows are 1 s at 60 rounds a minute, 0.1 s at 600 and 6 s at 10. The
    // second row pins the boundary: a cooldown equal to the interval is shown.
    const Case cases[] = {
        {"a torpedo's long cooldown", 60.0f, 2.0f, true},
        {"exactly the interval", 60.0f, 1.0f, true},
        {"rapid fire between shots", 600.0f, 0.05f, false},
        {"a slow gun, a short cooldown", 10.0f, 2.0f, false},
        {"no rate of fire: an endless interval", 0.0f, 2.0f, false},
        {"a negative rate", -60.0f, 2.0f, false},
        {"no cooldown running", 60.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.rules->OnFired(c.roundsPerMinute, rig.Cooldown(c.cooldown));
        EXPECT_EQ(rig.rules->IsShowingCountdown(), c.shown) << c.what;
        // A case without a countdown leaves the button untouched, so this also relies on a new
        // button starting out interactable.
        EXPECT_EQ(rig.button->interactable(), !c.shown) << c.what;
    }
    Rig rig;
    rig.rules->OnFired(60.0f, nullptr);
    EXPECT_TRUE(rig.button->interactable()) << "an ammunition without a cooldown";
}

TEST(FireButtonRules, AGunSwitchFollowsTheLongerOfTheGunsAndTheAmmunitionsCooldown) {
    struct Case {
        const char* what;
        float ammunition;
        float gun;
        const char* shown; // "ammo", "gun" or "" for none
    };
    const Case cases[] = {
        {"the ammunition's longer", 3.0f, 1.0f, "ammo"},
        {"the gun's longer", 1.0f, 3.0f, "gun"},
        {"a tie goes to the ammunition", 2.0f, 2.0f, "ammo"},
        {"both over: enabled", 0.0f, 0.0f, ""},
    };
    for (const Case& c : cases) {
        Rig rig;
        // Would switch the button off if OnGunSwitched asked the current hook for the count; the
        // last row shows that it does not.
        rig.owned = 0;
        FireButtonRules::Gun gun{true, "BasicTorpedo", rig.Cooldown(c.ammunition), rig.Cooldown(c.gun)};
        rig.rules->OnGunSwitched(gun);
        const CooldownHandler* expected = std::string(c.shown) == "ammo" ? gun.ammunitionCooldown.get()
                                          : std::string(c.shown) == "gun" ? gun.gunCooldown.get()
                                                                          : nullptr;
        // A null handler proves that no countdown was ever started, because the rules keep the
        // handler even after it ends. That holds only with new rules for each row.
        EXPECT_EQ(rig.rules->CurrentHandler(), expected) << c.what;
        EXPECT_EQ(rig.button->interactable(), expected == nullptr) << c.what << ": even with a count of 0";
    }
    Rig rig;
    rig.rules->OnGunSwitched(FireButtonRules::Gun{false, "", nullptr, nullptr});
    EXPECT_FALSE(rig.button->interactable()) << "a gun that cannot fire";
}

TEST(FireButtonRules, TheAmmunitionAndItsCountDecideTheButton) {
    Rig rig;
    // The values are, in order: exists, identifier, configured, locked, unlock text, owned,
    // cooldown. The 10 owned show that the lock outweighs the count. The steps below build on each
    // other, so their order matters.
    rig.rules->OnAmmunitionSwitched({true, "HeavyTorpedo", true, true, "Unlocks at rank 5", 10, nullptr});
    EXPECT_FALSE(rig.button->interactable());
    EXPECT_EQ(rig.label->text(), "Unlocks at rank 5");
    rig.rules->OnAmmunitionSwitched({true, "Mystery", false, false, "", 0, nullptr});
    EXPECT_EQ(rig.label->text(), "Unlocks at rank 5") << "no record: left as it was";
    rig.rules->OnAmmunitionSwitched({true, "BasicTorpedo", true, false, "", 0, nullptr});
    EXPECT_FALSE(rig.button->interactable()) << "none owned";
    // The rig sets no resetLabel, so a label put back is empty.
    EXPECT_EQ(rig.label->text(), "");
    rig.rules->OnAmmunitionSwitched({true, "BasicTorpedo", true, false, "", 4, nullptr});
    EXPECT_TRUE(rig.button->interactable());
    rig.rules->OnAmmunitionSwitched({});
    EXPECT_FALSE(rig.button->interactable()) << "no current ammunition";

    // The count: an empty one switches off; a gain switches on, a loss leaves it.
    rig.rules->OnInventoryChanged("BasicTorpedo", 0, -1);
    EXPECT_FALSE(rig.button->interactable());
    // Three are left, but the change is a loss, so a button that is off stays off.
    rig.rules->OnInventoryChanged("BasicTorpedo", 3, -1);
    EXPECT_FALSE(rig.button->interactable());
    rig.rules->OnInventoryChanged("BasicTorpedo", 3, 3);
    EXPECT_TRUE(rig.button->interactable());
    rig.rules->OnFired(60.0f, rig.Cooldown(2.0f));
    // A gain of 5 would switch the button on if the 2 s countdown were not still running.
    rig.rules->OnInventoryChanged("BasicTorpedo", 8, 5);
    EXPECT_FALSE(rig.button->interactable()) << "a gain during a countdown waits for its end";
}

TEST(FireButtonRules, ACooldownEndingWithNothingOwnedLeavesTheButtonOff) {
    Rig rig;
    rig.rules->OnFired(60.0f, rig.Cooldown(1.0f));
    // Emptied after the shot, so the button's state at the end must come from a fresh look at the
    // count.
    rig.owned = 0;
    // Eight frames are 2 s, twice the cooldown.
    rig.Frames(8);
    EXPECT_FALSE(rig.rules->IsShowingCountdown());
    EXPECT_FALSE(rig.button->interactable());
    // Show sends a release whenever the button was on, pressed or not, so a lone false is
    // accepted. A true would mean that the end of the cooldown fired without a finger down.
    EXPECT_TRUE(rig.trigger.empty() || rig.trigger == std::vector<bool>{false}) << "never pressed";
}

// Where a panel routes the button's state through its own setter (the
// purchase button rides on it), every rule says which ammunition the
// change is about: none for a countdown or a gun that cannot fire.
TEST(FireButtonRules, EachChangeOfTheButtonNamesTheAmmunitionItIsAbout) {
    struct Change {
        bool interactable;
        std::string ammunition;
        bool operator==(const Change&) const = default;
    };
    struct Case {
        const char* rule;
        std::function<void(FireButtonRules&, Rig&)> run;
        Change last;
    };
    // Only the last change of a row is compared, since a rule may make several: the row that
    // outlasts its countdown first gets {false, ""} and then {true, "BasicTorpedo"}.
    const Case cases[] = {
        {"F3, no ammunition", [](FireButtonRules& r, Rig&) { r.OnAmmunitionSwitched({}); }, {false, ""}},
        {"F3, locked", [](FireButtonRules& r, Rig&) {
             r.OnAmmunitionSwitched({true, "HeavyTorpedo", true, true, "Rank 5 required", 3, nullptr});
         }, {false, "HeavyTorpedo"}},
        {"F3, none owned", [](FireButtonRules& r, Rig&) {
             r.OnAmmunitionSwitched({true, "BasicTorpedo", true, false, "", 0, nullptr});
         }, {false, "BasicTorpedo"}},
        {"F3, ready", [](FireButtonRules& r, Rig&) {
             r.OnAmmunitionSwitched({true, "BasicTorpedo", true, false, "", 2, nullptr});
         }, {true, "BasicTorpedo"}},
        {"F4, cannot fire", [](FireButtonRules& r, Rig&) { r.OnGunSwitched({false, "", nullptr, nullptr}); },
         {false, ""}},
        {"F4, both cooldowns over", [](FireButtonRules& r, Rig&) {
             r.OnGunSwitched({true, "7.62x51mmShell", nullptr, nullptr});
         }, {true, "7.62x51mmShell"}},
        {"F6, the count emptied", [](FireButtonRules& r, Rig&) { r.OnInventoryChanged("BasicTorpedo", 0, -1); },
         {false, "BasicTorpedo"}},
        {"F7, a countdown", [](FireButtonRules& r, Rig& rig) { r.OnFired(60.0f, rig.Cooldown(2.0f)); }, {false, ""}},
        {"F9, the countdown over", [](FireButtonRules& r, Rig& rig) {
             r.OnFired(60.0f, rig.Cooldown(1.0f));
             // Six frames are 1.5 s, beyond the 1 s cooldown.
             rig.Frames(6);
         }, {true, "BasicTorpedo"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        std::vector<Change> changes;
        FireButtonRules::Hooks hooks;
        hooks.sendTrigger = [](bool) {};
        hooks.current = [&rig] { return FireButtonRules::Current{true, "BasicTorpedo", rig.owned}; };
        hooks.setInteractable = [&](bool interactable, const std::string& ammunition) {
            changes.push_back({interactable, ammunition});
            // With the hook set nobody else switches the button, and the rules read its state back
            // when a countdown starts and ends.
            rig.button->SetInteractable(interactable);
        };
        // The rig's own rules refer to the same button but get no events here, so the changes
        // recorded are those of this set alone.
        FireButtonRules rules(*rig.button, rig.label, std::move(hooks));
        c.run(rules, rig);
        // Stops the test here, as back() on an empty vector is undefined.
        ASSERT_FALSE(changes.empty()) << c.rule;
        EXPECT_EQ(changes.back(), c.last) << c.rule << ": " << changes.back().interactable << " "
                                          << changes.back().ammunition;
    }
}

TEST(FireButtonRules, ZeroIsBelowEightOfTheSmallestFloats) {
    EXPECT_TRUE(FireButtonRules::IsZero(0.0));
    // Multiplied in double, so the tiny product stays exact: 7 units lie below the limit of 8.
    EXPECT_TRUE(FireButtonRules::IsZero(7.0 * std::numeric_limits<float>::denorm_min()));
    EXPECT_FALSE(FireButtonRules::IsZero(1e-6));
}

} // namespace
} // namespace Game::Core::UI::FireButtonRules_test
