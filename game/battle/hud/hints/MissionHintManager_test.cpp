/*
 * Plays configured hints through the manager in a battle rig and checks what the player would
 * meet: the open hint, the level's pause, the pointing finger and the granted rewards. A test adds
 * its hint rows first, then calls Start, then brings the level on with Load and StartLevel or with
 * Play, and steps time from there. Level-start hints wait for the level's start, booster hints for
 * the booster screen, and unit hints for a unit in view or its shot. A few tests need no level and
 * call the strategies' static functions directly.
 */
#include "game/battle/hud/hints/MissionHintManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/hud/hints/GameUnitHintStrategy.h"
#include "game/battle/hud/hints/MissionHintStrategy.h"
#include "game/battle/hud/testing/HintRig.h"
#include "game/battle/hud/types/IBoosterPreLevelScreen.h"
#include "game/battle/player/types/BoosterOptionData.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game::MissionHintManager_test {
namespace {

using Core::UI::Testing::HintRig;
using Placement = HintRig::Placement;
using Trigger = HintRig::Config::HintTriggerType;

// A hint of the level that grants one reward.
HintRig::Config RewardingHint(const std::string& key, const std::string& ammo = "") {
    HintRig::Config hint;
    // The rewards come in as JSON, the form in which the configuration delivers them, so the
    // parsing is covered along with the grant.
    EXPECT_TRUE(kit::Json::Populate(
        R"({"trigger_type":"WithLevelAndChunkIndex","placement":"LevelStart","rewards":[)"
        R"({"reward_type":"Currency","combined_id":"Currency-GoldHammers","amount":50}]})",
        hint));
    // Set after Populate, so the parsed text cannot overwrite them. An empty ammunition id forces
    // none.
    hint.LocKey = key;
    hint.AmmoId = ammo;
    return hint;
}

TEST(MissionHints, ShowOneAfterAnotherInPriorityOrderEachPausingTheLevel) {
    HintRig rig;
    // Added as 2, 0, 1 on purpose: neither the list order nor its reverse gives the expected
    // sequence, only sorting by Prio does.
    for (const auto& [key, prio] : {std::pair{"second", 2}, std::pair{"first", 0}, std::pair{"between", 1}}) {
        HintRig::Config hint = HintRig::Hint(key, Placement::LevelStart, prio);
        hint.Delay = 0.5f;
        rig.Add(hint);
    }
    rig.Start();
    kit::LogCapture log;
    rig.Load();
    // Twice the hints' delay of 0.5 s, so it is the missing level start that holds them back and
    // not the delay.
    rig.StepSeconds(1.0f);
    EXPECT_EQ(rig.OpenHint(), nullptr) << "level-start hints wait for the start";
    rig.StartLevel();
    for (const char* expected : {"first", "between", "second"}) {
        EXPECT_EQ(rig.WaitForHint(), expected);
        EXPECT_TRUE(rig.Paused());
        // Again longer than the next hint's delay: were the hints not awaited one by one, the next
        // would have replaced this one by now.
        rig.StepSeconds(1.0f);
        EXPECT_EQ(rig.ShownHint(), expected) << "the next waits for this one to close";
        rig.Continue();
        EXPECT_FALSE(rig.Paused()) << "the pause goes with the hint";
    }
    rig.StepSeconds(2.0f);
    EXPECT_EQ(rig.OpenHint(), nullptr);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST(MissionHints, TheScreenShowsTheHintAsItsPlacementWantsIt) {
    // The texts come from the running engine's table.
    engine::Engine engine;
    // The second key's text goes in at the {0}. Neither key has an entry in the table, so both
    // appear as they are.
    HintRig::Config start = HintRig::Hint("hint_with {0}");
    start.SecondaryLocKey = "second_key";
    start.OverrideCharacterType = true;
    start.CharacterType = CharacterType::OldMaleCaptain1;
    auto props = MissionHintStrategy::MakeProps(start);
    EXPECT_EQ(props->HintText, "hint_with second_key") << "a key without a text shows as itself";
    EXPECT_TRUE(props->ShowBg);
    EXPECT_EQ(props->HintBoxVerticalAlignment, Core::UI::HintBoxVerticalAlignment::Middle);
    EXPECT_TRUE(props->HasCharacterOverride);
    EXPECT_EQ(props->CharacterOverride, CharacterType::OldMaleCaptain1);
    EXPECT_TRUE(props->AutoClose);
    EXPECT_FLOAT_EQ(props->BgAlpha, 0.3f);

    // Blanks alone count as no second key, so the placeholder stays in the text untouched.
    start.SecondaryLocKey = "  ";
    EXPECT_EQ(MissionHintStrategy::MakeProps(start)->HintText, "hint_with {0}") << "a blank second key is none";
    // A booster hint comes without the background, and with it goes the only place to tap; the box
    // moves to the top.
    auto booster = MissionHintStrategy::MakeProps(HintRig::Hint("b", Placement::Booster));
    EXPECT_FALSE(booster->ShowBg);
    EXPECT_EQ(booster->HintBoxVerticalAlignment, Core::UI::HintBoxVerticalAlignment::Top);
    EXPECT_EQ(MissionHintStrategy::MakeProps(HintRig::Hint("u", Placement::GameUnit))->HintBoxVerticalAlignment,
              Core::UI::HintBoxVerticalAlignment::Top);
}

TEST(MissionHints, AUnitHintWhoseKindIsNotInTheLevelIsSkippedAtOnce) {
    HintRig rig;
    // Prio 0 puts the tanker hint in front: if it waited for a tanker that never comes, the hint
    // behind it would never show.
    HintRig::Config tanker = HintRig::Hint("tanker", Placement::GameUnit, 0);
    tanker.UnitType = UnitType::Tanker;
    rig.Add(tanker);
    rig.Add(HintRig::Hint("after", Placement::LevelStart, 1));
    rig.Start();
    rig.AddUnit(UnitType::Destroyer, engine::Vector3(0.0f, 0.0f, 100.0f));
    rig.Play();
    // Two frames are far less than the half second a unit hint waits, so the tanker hint must have
    // been dropped without any waiting.
    rig.Step(2);
    EXPECT_EQ(rig.ShownHint(), "after");
}

TEST(MissionHints, AUnitCountsAsSeenInTheMiddleFifthOfTheViewBoundsIncluded) {
    struct Case {
        engine::Vector3 viewport;
        bool seen;
    };
    // Both axes take 0.4 to 0.6 with the bounds included, so 0.39 and 0.61 fall just outside. The
    // depth must be above zero: 0.1 is seen, 0 is not.
    for (const Case& c : {Case{{0.4f, 0.6f, 10.0f}, true}, Case{{0.6f, 0.4f, 10.0f}, true},
                          Case{{0.5f, 0.5f, 0.1f}, true}, Case{{0.39f, 0.5f, 10.0f}, false},
                          Case{{0.5f, 0.61f, 10.0f}, false}, Case{{0.5f, 0.5f, 0.0f}, false},
                          Case{{0.5f, 0.5f, -10.0f}, false}}) {
        EXPECT_EQ(GameUnitHintStrategy::IsSeenAt(c.viewport), c.seen)
            << c.viewport.x << ", " << c.viewport.y << ", " << c.viewport.z;
    }
}

TEST(MissionHints, AUnitHintWaitsHalfASecondAfterTheUnitIsInViewAndNeverForOneBehindTheCamera) {
    for (const bool inFront : {true, false}) {
        HintRig rig;
        HintRig::Config hint = HintRig::Hint("tanker", Placement::GameUnit);
        hint.UnitType = UnitType::Tanker;
        rig.Add(hint);
        rig.Start();
        // Straight ahead of the mission camera, or straight behind it.
        rig.AddUnit(UnitType::Tanker, engine::Vector3(0.0f, 0.0f, inFront ? 200.0f : -200.0f));
        // A point straight behind the camera still projects to the middle of the view, so only its
        // depth can rule it out. This is checked before the level plays, as the second run of the
        // loop rests on it.
        ASSERT_EQ(GameUnitHintStrategy::IsSeen(*rig.camera, engine::Vector3(0.0f, 0.0f, -200.0f)), false);
        rig.Play();
        // 0.4 s lies under the half second and the 0.7 s reached below lies over it, which
        // brackets the wait from both sides.
        rig.StepSeconds(0.4f);
        EXPECT_EQ(rig.OpenHint(), nullptr) << "a delay of 0 still waits half a second";
        rig.StepSeconds(0.3f);
        EXPECT_EQ(rig.ShownHint(), inFront ? "tanker" : "");
        EXPECT_EQ(rig.Paused(), inFront);
        // The longer wait shows that the open hint stays until it is dismissed, and that the unit
        // behind the camera does not bring its hint late.
        rig.StepSeconds(3.0f);
        EXPECT_EQ(rig.ShownHint(), inFront ? "tanker" : "");
    }
}

TEST(MissionHints, AForcedAmmunitionKeepsTheLevelPausedUntilThePlayerChoosesIt) {
    HintRig rig;
    HintRig::Config hint = HintRig::Hint("homing");
    hint.AmmoId = "HomingTorpedo";
    rig.Add(hint);
    // The second hint shows when the first one is truly over: it may come only after the
    // ammunition has been chosen, not when the first screen closes.
    rig.Add(HintRig::Hint("after", Placement::LevelStart, 1));
    rig.Start();
    kit::LogCapture log;
    rig.Play();
    ASSERT_EQ(rig.WaitForHint(), "homing");
    // The hint's background takes no tap in its first 1.8 s, so the test waits before it
    // continues.
    rig.StepSeconds(2.0f);
    rig.Continue();
    EXPECT_EQ(rig.OpenHint(), nullptr);
    EXPECT_TRUE(rig.Paused()) << "the hint has closed, the ammunition is not chosen yet";
    // The finger comes once its dimming has faded in, on unscaled time.
    rig.StepSeconds(0.5f);
    ASSERT_NE(rig.Finger(), nullptr);
    EXPECT_EQ(rig.Finger()->Target(), rig.ButtonOf("AmmoSwitchButton"));
    EXPECT_TRUE(rig.Finger()->UsesBackground());
    // No time limit ends the wait: only the player's choice lets the level go on.
    rig.StepSeconds(3.0f);
    EXPECT_TRUE(rig.Paused());

    // The switch loads the forced ammunition, which ends the wait: the finger goes, and the
    // sequence moves on to its next hint.
    rig.SwitchAmmunition();
    EXPECT_EQ(rig.CurrentAmmo(), "HomingTorpedo");
    EXPECT_EQ(rig.Finger(), nullptr);
    EXPECT_EQ(rig.WaitForHint(), "after");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST(MissionHints, AnAmmunitionGrantedByTheHintItselfDoesNotHoldTheLevel) {
    HintRig rig;
    // Locked beforehand, so that the unlocking checked at the end can only have come from the
    // hint.
    rig.Inventory().SetLocked("HomingTorpedo");
    HintRig::Config hint = HintRig::Hint("your first homing torpedo");
    hint.AmmoId = "HomingTorpedo";
    rig.Add(hint);
    rig.Start();
    rig.Play();
    ASSERT_EQ(rig.WaitForHint(), "your first homing torpedo");
    rig.Continue();
    // One frame after the hint closes the pause is gone, where an ammunition that could be chosen
    // now would have kept it.
    rig.Step();
    EXPECT_FALSE(rig.Paused()) << "the launcher cannot load it before the next level";
    EXPECT_TRUE(rig.Inventory().IsUnlocked("HomingTorpedo"));
}

TEST(MissionHints, TheLevelsEndClosesTheFingerOfAForcedAmmunitionAndLetsGoOfThePause) {
    HintRig rig;
    HintRig::Config hint = HintRig::Hint("homing");
    hint.AmmoId = "HomingTorpedo";
    rig.Add(hint);
    // Second in line and due right after the forced ammunition, so it would show if the level's
    // end stopped only the current hint.
    rig.Add(HintRig::Hint("never", Placement::LevelStart, 1));
    rig.Start();
    rig.Play();
    ASSERT_EQ(rig.WaitForHint(), "homing");
    rig.Continue();
    ASSERT_NE(rig.Finger(), nullptr);
    // The level's end cancels the token the hint is waiting on; this has to take down both the
    // finger and the pause, as no choice will come any more.
    rig.EndLevel();
    rig.Step(3);
    EXPECT_EQ(rig.Finger(), nullptr);
    EXPECT_FALSE(rig.Paused());
    rig.StepSeconds(3.0f);
    EXPECT_EQ(rig.OpenHint(), nullptr) << "the rest of the chunk's hints are skipped";
}

TEST(MissionHints, TheLevelsEndDuringAHintsDelayEndsTheChunksHints) {
    HintRig rig;
    HintRig::Config late = HintRig::Hint("late");
    late.Delay = 2.0f;
    rig.Add(late);
    rig.Add(HintRig::Hint("later", Placement::LevelStart, 1));
    rig.Start();
    rig.Play();
    // Halfway through the delay of 2.0 s, so the end of the level falls inside the wait.
    rig.StepSeconds(1.0f);
    rig.EndLevel(true);
    // By now 5 s have passed since the start, long after the delay would have run out, and neither
    // the late hint nor the one behind it has shown.
    rig.StepSeconds(4.0f);
    EXPECT_EQ(rig.OpenHint(), nullptr);
    EXPECT_FALSE(rig.Paused());
}

TEST(MissionHints, AHintGrantsItsRewardsOncePerPlayerAcrossRestarts) {
    HintRig rig;
    rig.Add(RewardingHint("gift"));
    rig.Start();
    // Three runs show the hint three times, yet the list of grants below holds a single entry.
    for (int run = 0; run < 3; ++run) {
        rig.Play();
        ASSERT_EQ(rig.WaitForHint(), "gift") << "it shows at every run";
        rig.Continue();
        rig.EndLevel();
        // The mission is unloaded between the runs, so each Play is a fresh load and what is
        // remembered lives in the hint data alone.
        rig.screens.hud.rig.Unload();
        rig.Step();
    }
    ASSERT_EQ(rig.rewards.grants.size(), 1u);
    EXPECT_EQ(rig.rewards.grants[0].rewards, 1u);
    EXPECT_EQ(rig.rewards.grants[0].placement.PlacementType, Pellan::PellanKeltaIntegration::Placement::hint);
    EXPECT_FALSE(rig.rewards.grants[0].placement.LevelIdentifier) << "a level-and-chunk hint names no design";
    EXPECT_TRUE(rig.hintData.IsDirty());

    // What was saved is what the next start knows.
    HintRig next;
    next.Add(RewardingHint("gift"));
    // The saved data goes through JSON into a second rig before its Start, as a player's save
    // would on the next launch.
    ASSERT_TRUE(kit::Json::Populate(kit::Json::Serialize(rig.hintData), next.hintData));
    next.Start();
    next.Play();
    EXPECT_EQ(next.WaitForHint(), "gift");
    EXPECT_TRUE(next.rewards.grants.empty());
}

TEST(MissionHints, AGrantThatFailedIsTriedAgainTheNextTime) {
    HintRig rig;
    rig.Add(RewardingHint("gift"));
    rig.rewards.succeeds = false;
    rig.Start();
    rig.Play();
    rig.WaitForHint();
    rig.Continue();
    rig.rewards.succeeds = true;
    rig.EndLevel();
    rig.Play();
    rig.WaitForHint();
    rig.Play();
    // The rig's list counts attempts: the first play's grant failed and the second play's went
    // through, which makes two. Only the one that succeeded is remembered, so the saved set holds
    // one.
    EXPECT_EQ(rig.rewards.grants.size(), 2u);
    EXPECT_EQ(rig.hintData.GrantedHintRewards().size(), 1u);
}

TEST(MissionHints, AnAmmunitionNoGunFiresShowsNothingButItsRewardsAreGranted) {
    HintRig rig;
    rig.Add(RewardingHint("bomb", "SimpleBomb"));
    rig.Add(HintRig::Hint("after", Placement::LevelStart, 1));
    rig.Start();
    rig.Play();
    // The first hint to open is the second row: the bomb's own hint was passed over, yet its
    // rewards were granted without a screen.
    EXPECT_EQ(rig.WaitForHint(), "after");
    EXPECT_EQ(rig.rewards.grants.size(), 1u);
}

TEST(MissionHints, ADesignHintsRewardsNameTheDesign) {
    HintRig::Config hint = RewardingHint("design");
    hint.TriggerType = Trigger::WithLevelId;
    hint.LevelIdentifier = LevelIdentifier(17, LevelType::Regular);
    const auto placement = MissionHintStrategy::PlacementOf(hint);
    // Asserted, not just expected, because the next line reads through the optional.
    ASSERT_TRUE(placement.LevelIdentifier);
    EXPECT_EQ(placement.LevelIdentifier->FileName(), "Level_17");
    // Text and rewards are the same and only the trigger differs, so the key must take in the
    // trigger too; otherwise granting one hint would mark the other as granted.
    EXPECT_NE(MissionHintStrategy::RewardKey(hint), MissionHintStrategy::RewardKey(RewardingHint("design")));
}

TEST(MissionHints, AShowThatFailsLetsGoOfTheLevelsPause) {
    // This rig comes without the hint screen, so the show fails after the strategy has already
    // paused the level.
    HintRig rig(false);
    rig.Add(HintRig::Hint("no screen"));
    rig.Start();
    kit::LogCapture log;
    rig.Play();
    rig.StepSeconds(0.5f);
    // The pause has to be released on the failing path too, since no screen exists that the player
    // could close to release it.
    EXPECT_FALSE(rig.Paused()) << "a failed show must not freeze the level";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "IHintScreen")) << "the failure is reported";
}

TEST(MissionHints, AUnitsFirstShotBringsTheAttackHint) {
    HintRig rig;
    HintRig::Config hint = HintRig::Hint("fires back", Placement::UnitAttack);
    hint.UnitType = UnitType::Destroyer;
    rig.Add(hint);
    rig.Start();
    Units::CoreGameUnit* tanker = rig.AddUnit(UnitType::Tanker, engine::Vector3(0.0f, 0.0f, 300.0f));
    Units::CoreGameUnit* destroyer = rig.AddUnit(UnitType::Destroyer, engine::Vector3(0.0f, 0.0f, 300.0f));
    rig.Play();
    Weapons::AmmoBlueprint* shells = nullptr;
    // The shot needs a real blueprint from the mission's handler, because the signal carries an
    // ammunition instance together with the unit that owns it.
    ASSERT_TRUE(
        rig.screens.hud.rig.mission->Resolve<Weapons::AmmoHandler>().TryGetBlueprint("7.62x51mmShell", shells));
    // Announces a shot over the bus without launching anything: the list of projectiles is empty,
    // and the owner is what tells the two shots apart. A failed assertion in here leaves only the
    // lambda, not the test.
    auto fire = [&](Units::CoreGameUnit* unit) {
        Weapons::Ammo* ammo = shells->GetInstance(Weapons::OwnerRef::Of(unit));
        ASSERT_NE(ammo, nullptr);
        rig.Bus().AbstractFire(Weapons::AmmoFiredSignal(ammo, std::span<Weapons::IProjectile* const>()));
        rig.Step(2);
    };
    // The tanker fires first, so a strategy that reacted to any shot at all would be caught before
    // the right unit fires.
    fire(tanker);
    EXPECT_EQ(rig.OpenHint(), nullptr) << "another kind's shot";
    fire(destroyer);
    EXPECT_EQ(rig.ShownHint(), "fires back");
    EXPECT_TRUE(rig.Paused());
}

TEST(MissionHints, ABoosterHintShowsOverTheBoosterScreenAndGoesWithIt) {
    HintRig rig;
    HintRig::Config hint = HintRig::Hint("armour", Placement::Booster);
    hint.BoosterType = BoosterType::Armor;
    rig.Add(hint);
    rig.Add(HintRig::Hint("after", Placement::LevelStart, 1));
    rig.Start();
    // Loaded but not started: a booster hint belongs to the time before the level's start and must
    // not wait for it.
    rig.Load();
    rig.StepSeconds(1.0f);
    EXPECT_EQ(rig.OpenHint(), nullptr);
    // Opened by hand, the booster screen's stand-in stays until closed.
    rig.Ui().Open<Core::UI::IBoosterPreLevelScreen>();
    rig.Step(2);
    ASSERT_EQ(rig.ShownHint(), "armour");
    EXPECT_FALSE(rig.OpenHint()->Properties->ShowBg) << "the player cannot dismiss it";
    EXPECT_TRUE(rig.Paused());
    // The hint has no background to tap, so closing the booster screen is what ends it and
    // releases the pause.
    rig.Ui().Close<Core::UI::IBoosterPreLevelScreen>();
    rig.Step(2);
    EXPECT_EQ(rig.OpenHint(), nullptr);
    EXPECT_FALSE(rig.Paused());
    // The next hint is a level-start one and was held back until now, though the booster hint
    // ahead of it is done.
    rig.StartLevel();
    EXPECT_EQ(rig.WaitForHint(), "after");
}

TEST(MissionHints, ABoosterHintAsksForItsBoosterWhenItCanBeOffered) {
    HintRig rig;
    HintRig::Config hint = HintRig::Hint("armour", Placement::Booster);
    hint.BoosterType = BoosterType::Armor;
    // Placed first in the list, so the lookup has to pass over a hint of another placement to find
    // the booster's.
    rig.Add(HintRig::Hint("start"));
    rig.Add(hint);
    rig.Start();
    rig.Load();
    // The level's configuration is read from the current chunk, which is there only after Load.
    const LevelRuntimeConfig& level = *rig.mission->GetCurrentChunk()->RuntimeConfig;
    Pellan::PellanKeltaIntegration::Load::BoosterConfig armour;
    armour.Type = BoosterType::Armor;
    Pellan::PellanKeltaIntegration::Load::BoosterConfig speed;
    speed.Type = BoosterType::MaxTorpedoSpeed;
    // Both boosters are possible, but only the hint's own is asked for.
    EXPECT_EQ(rig.Manager().GetRequestedBoosters(level, {&speed, &armour}), std::vector<BoosterType>{BoosterType::Armor});
    EXPECT_TRUE(rig.Manager().GetRequestedBoosters(level, {&speed}).empty()) << "not among the possible boosters";

    auto option = std::make_shared<Player::BoosterOptionData>();
    option->Type = BoosterType::Armor;
    auto other = std::make_shared<Player::BoosterOptionData>();
    other->Type = BoosterType::MaxTorpedoSpeed;
    // The hint's booster is found although it stands second among the options, and it comes back
    // with priority 0.
    EXPECT_EQ(rig.Manager().GetAccentRequest(level, {other, option}),
              (Player::IBoosterRequester::AccentRequest{BoosterType::Armor, 0}));
    // Without the booster among the options the answer is Undefined with 1000, the value that
    // stands for no accent.
    EXPECT_EQ(rig.Manager().GetAccentRequest(level, {other}),
              (Player::IBoosterRequester::AccentRequest{BoosterType::Undefined, 1000}));
}

TEST(MissionHints, SwitchedOffNothingShowsAndNothingIsRequested) {
    HintRig rig;
    // Switched off before Start, because the manager reads the flag once, when it initialises, and
    // then never subscribes to a load.
    rig.hints.MissionHintsActive = false;
    HintRig::Config booster = HintRig::Hint("armour", Placement::Booster);
    booster.BoosterType = BoosterType::Armor;
    rig.Add(booster);
    rig.Add(HintRig::Hint("start"));
    rig.Start();
    EXPECT_FALSE(rig.Manager().IsActive());
    rig.Play();
    rig.StepSeconds(3.0f);
    EXPECT_EQ(rig.OpenHint(), nullptr);
    const LevelRuntimeConfig& level = *rig.mission->GetCurrentChunk()->RuntimeConfig;
    Pellan::PellanKeltaIntegration::Load::BoosterConfig armour;
    armour.Type = BoosterType::Armor;
    auto option = std::make_shared<Player::BoosterOptionData>();
    option->Type = BoosterType::Armor;
    // The same requests would be answered with the armour if the feature were on, so the empty
    // result comes from the switch alone.
    EXPECT_TRUE(rig.Manager().GetRequestedBoosters(level, {&armour}).empty());
    EXPECT_EQ(rig.Manager().GetAccentRequest(level, {option}),
              (Player::IBoosterRequester::AccentRequest{BoosterType::Undefined, 1000}));
}

} // namespace
} // namespace Game::MissionHintManager_test
