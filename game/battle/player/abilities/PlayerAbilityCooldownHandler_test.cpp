/*
 * Plays missions on the AbilityMission rig and checks when an ability's cooldown runs, finishes
 * and is announced. The usual path is Start, Play, then Activate for the score gauge; after that a
 * test steps frames or fires level events and reads the timer's RemainingTime, IsAbilityReady and
 * the rig's list of announcements. Ram stands for the Timer kind and Zeppelin for the score-based
 * kind. Setting the time scale to 0 separates the two: Ram stands still and the gauge gets no
 * share of passing time, so only the fired events move it. The announcement list keeps growing
 * over a rig's life, so later expectations include the earlier entries.
 */
#include "game/battle/player/abilities/PlayerAbilityCooldownHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/battle/player/abilities/testing/AbilityMission.h"
#include "game/core/util/time/CooldownHandler.h"
#include "kit/core/Log.h"

namespace Game::Player::PlayerAbilityCooldownHandler_test {
namespace {

using Testing::AbilityMission;
using Types = std::vector<AbilityType>;
using Weapons::OwnerRef;

// Frames of the testbed's 0.02 s.
constexpr int Second = 50;

// Ram's Timer cooldown of `seconds`, in a copy of the rig's configuration.
std::string WithRamCooldown(const std::string& seconds) {
    // A copy, so the shared configuration text stays as it is for the other tests.
    std::string abilities = AbilityMission::Abilities;
    // This must match the rig's text character for character. If it is not found, find gives npos
    // and replace throws, so a change of the rig's configuration stops the test instead of quietly
    // running it with the old cooldown.
    const std::string ram = R"("activation_type": "OnLevelStart", "fill_type": "Timer", "cooldown": 10)";
    abilities.replace(abilities.find(ram), ram.size(),
                      R"("activation_type": "OnLevelStart", "fill_type": "Timer", "cooldown": )" + seconds);
    return abilities;
}

// The table covers an ordinary cooldown and the two edge values, zero and negative, which both
// mean ready at once. The second half follows one cooldown through a use and a pause.
TEST(AbilityCooldowns, ATimerCooldownRunsItsSecondsOfGameTimeFromTheLevelStartAndFromEachUse) {
    struct Case {
        const char* cooldown;
        // Ready at the level's start, after 9.9 s and after 10.1 s.
        bool atStart, before, after;
        // Zero for the cooldowns that are ready from the start: an announcement belongs to a timer
        // that runs out, and these have nothing to run down.
        size_t announced;
    };
    const Case cases[] = {
        {"10", false, false, true, 1},
        {"0", true, true, true, 0},
        {"-3", true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cooldown);
        AbilityMission rig;
        // The configuration has to be in place before Start.
        rig.abilities = WithRamCooldown(c.cooldown);
        rig.Start();
        rig.Play();
        EXPECT_EQ(rig.cooldowns->IsAbilityReady(AbilityType::Ram), c.atStart);
        // Multiplied before divided, because 99 / 10 alone would be 9 in integers: 50 * 99 / 10 -
        // 1 = 494 frames, or 9.88 s, just short of the 10 s.
        rig.Step(Second * 99 / 10 - 1);
        EXPECT_EQ(rig.cooldowns->IsAbilityReady(AbilityType::Ram), c.before);
        // Availability has to follow the cooldown, so the ability handler is held to the same
        // expectation as the cooldown handler.
        EXPECT_EQ(rig.handler->IsAbilityAvailable(AbilityType::Ram), c.before);
        // Ten more frames make 504, or 10.08 s, just past the end of the cooldown.
        rig.Step(Second / 5);
        EXPECT_EQ(rig.cooldowns->IsAbilityReady(AbilityType::Ram), c.after);
        EXPECT_EQ(rig.ready.size(), c.announced);
        EXPECT_TRUE(rig.handler->IsAbilityAvailable(AbilityType::Ram));
    }

    // A use starts it again; a paused game holds it.
    AbilityMission rig;
    rig.Start();
    rig.Play();
    // The two extra frames, 0.04 s, carry the countdown safely over its end despite rounding in
    // the summed frame times.
    rig.Step(Second * 10 + 2);
    ASSERT_EQ(rig.ready, Types{AbilityType::Ram});
    rig.Request(AbilityType::Ram);
    rig.Answer(true);
    EXPECT_FALSE(rig.cooldowns->IsAbilityReady(AbilityType::Ram));
    // The tolerance of 0.05 s leaves room for up to two frames of 0.02 s that may pass between the
    // use and this reading.
    EXPECT_NEAR(rig.TimerOf(AbilityType::Ram)->RemainingTime, 10.0, 0.05);
    rig.engine.GetTime().timeScale = 0.0f;
    // Twenty seconds of frames are twice the cooldown, so a timer counting unscaled time would
    // have finished here.
    rig.Step(Second * 20);
    EXPECT_NEAR(rig.TimerOf(AbilityType::Ram)->RemainingTime, 10.0, 0.05);
    rig.engine.GetTime().timeScale = 1.0f;
    rig.Step(Second * 10 + 2);
    EXPECT_TRUE(rig.cooldowns->IsAbilityReady(AbilityType::Ram));
    // The second entry comes from the cooldown the use started; the first was the one from the
    // level start.
    EXPECT_EQ(rig.ready, (Types{AbilityType::Ram, AbilityType::Ram}));
}

// Zeppelin's gauge (see the rig): each case starts on a full, empty gauge
// with the game paused, so no time passes unless the case says so.
TEST(AbilityCooldowns, ScoreEventsFillAScoreBasedGaugeByTheirShare) {
    struct Case {
        const char* name;
        std::function<void(AbilityMission&)> events;
        // What is left of the gauge of 1, written as the value after the shots minus the shares of
        // the hits. One plain round takes 0.25 and a plain hit 0.1, so a shot that lands leaves
        // 0.75 - 0.1 = 0.65.
        double remaining;
    };
    const Case cases[] = {
        {"a round fired", [](AbilityMission& rig) { rig.Shoot("Single"); }, 0.75},
        {"a round of an ammunition with its own share", [](AbilityMission& rig) { rig.Shoot("Triple"); }, 0.5},
        {"a round, then one with its own share, then a plain one again",
         [](AbilityMission& rig) {
             // 1 - 0.25 - 0.5 - 0.25 = 0. This is the one case that finishes the gauge, and so the
             // one that expects readiness and an announcement below.
             rig.Shoot("Single");
             rig.Shoot("Triple");
             rig.Shoot("Single");
         },
         0.0},
        {"damage dealt by a projectile",
         [](AbilityMission& rig) { rig.Damage(rig.Enemy(), OwnerRef::Of(rig.ProjectileOf(rig.Shoot("Single")))); },
         0.75 - 0.1},
        {"damage dealt by a projectile of an ammunition with its own share",
         [](AbilityMission& rig) { rig.Damage(rig.Enemy(), OwnerRef::Of(rig.ProjectileOf(rig.Shoot("Triple")))); },
         0.5 - 0.3},
        {"damage dealt by the striking projectile of a precision strike is a perfect shot",
         [](AbilityMission& rig) {
             // The strike has to be fired before its damage, since it only marks the projectile
             // and the damage that follows takes the share. A perfect shot takes 0.5 in place of
             // the ordinary 0.1, not on top of it: 1 - 0.25 - 0.5 = 0.25.
             Weapons::IProjectile* projectile = rig.ProjectileOf(rig.Shoot("Single"));
             rig.Bus().Fire(Weapons::PrecisionStrikeSignal(rig.Enemy(), projectile));
             rig.Damage(rig.Enemy(), OwnerRef::Of(projectile));
         },
         0.75 - 0.5},
        {"the hit after a perfect shot is an ordinary one",
         [](AbilityMission& rig) {
             // The same projectile hits twice after one strike. The first hit uses the mark up, so
             // the second takes the ordinary 0.1 and 0.15 remains.
             Weapons::IProjectile* projectile = rig.ProjectileOf(rig.Shoot("Single"));
             rig.Bus().Fire(Weapons::PrecisionStrikeSignal(rig.Enemy(), projectile));
             rig.Damage(rig.Enemy(), OwnerRef::Of(projectile));
             rig.Damage(rig.Enemy(), OwnerRef::Of(projectile));
         },
         0.75 - 0.5 - 0.1},
        {"a strike whose damage never landed makes no later hit perfect",
         [](AbilityMission& rig) {
             // The strike names one projectile but the next damage comes from the other. That
             // damage is ordinary and also clears the mark, so the named projectile's own hit
             // later is ordinary too: 1 - 0.5 for two rounds - 0.1 - 0.1 = 0.3.
             Weapons::IProjectile* striking = rig.ProjectileOf(rig.Shoot("Single"));
             Weapons::IProjectile* other = rig.ProjectileOf(rig.Shoot("Single"));
             rig.Bus().Fire(Weapons::PrecisionStrikeSignal(rig.Enemy(), striking));
             rig.Damage(rig.Enemy(), OwnerRef::Of(other));
             rig.Damage(rig.Enemy(), OwnerRef::Of(striking));
         },
         0.5 - 0.1 - 0.1},
        {"damage received from an enemy", [](AbilityMission& rig) { rig.DamagePlayer(OwnerRef::Named("Enemy")); },
         0.8},
        {"the player's damage to its own unit",
         [](AbilityMission& rig) { rig.Damage(rig.Decoy(), OwnerRef::Of(rig.ProjectileOf(rig.Shoot("Single")))); },
         0.75},
        {"damage to the player from the player's own object",
         [](AbilityMission& rig) { rig.DamagePlayer(OwnerRef::Of(rig.ProjectileOf(rig.Shoot("Single")))); }, 0.75},
        {"damage an enemy deals to an enemy",
         [](AbilityMission& rig) { rig.Damage(rig.Enemy(), OwnerRef::Named("Enemy")); }, 1.0},
        {"two seconds of game time",
         [](AbilityMission& rig) {
             // Time runs for these 100 frames alone. The gauge gains 0.05 per second, so two
             // seconds take 0.1; the pause afterwards keeps the reading still.
             rig.engine.GetTime().timeScale = 1.0f;
             rig.Step(2 * Second);
             rig.engine.GetTime().timeScale = 0.0f;
         },
         0.9},
        {"two seconds of a paused game", [](AbilityMission& rig) { rig.Step(2 * Second); }, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AbilityMission rig;
        rig.Start();
        rig.Play();
        // Paused before the ability is activated, so that no frame's share of time slips into the
        // gauge ahead of the events.
        rig.engine.GetTime().timeScale = 0.0f;
        rig.Activate(AbilityType::Zeppelin);
        const auto timer = rig.TimerOf(AbilityType::Zeppelin);
        ASSERT_NE(timer, nullptr);
        // Asserted rather than expected: each remaining value in the table is measured from a full
        // size of 1, so the rest means nothing if the gauge starts otherwise.
        ASSERT_DOUBLE_EQ(timer->TotalTime, 1.0);
        ASSERT_DOUBLE_EQ(timer->RemainingTime, 1.0);
        c.events(rig);
        // The shares are added up in floating point, hence a small tolerance instead of equality.
        EXPECT_NEAR(timer->RemainingTime, c.remaining, 1e-6);
        EXPECT_EQ(rig.cooldowns->IsAbilityReady(AbilityType::Zeppelin), c.remaining <= 0.0);
        // Ram cannot add an entry here, as its cooldown is still far from done when the game
        // pauses; the count is the gauge's alone.
        EXPECT_EQ(rig.ready.size(), c.remaining <= 0.0 ? 1u : 0u);
    }
}

// Three rounds of 0.25 leave 0.25 and the fourth leaves nothing. The announcement belongs to the
// step that reaches zero, not to each event that finds the gauge at zero.
TEST(AbilityCooldowns, AGaugeOfAQuarterARoundIsReadyAtTheFourthShotAnnouncedOnce) {
    AbilityMission rig;
    rig.Start();
    rig.Play();
    rig.engine.GetTime().timeScale = 0.0f;
    rig.Activate(AbilityType::Zeppelin);
    for (int shot = 1; shot <= 3; ++shot) {
        rig.Shoot();
        EXPECT_FALSE(rig.cooldowns->IsAbilityReady(AbilityType::Zeppelin)) << shot;
    }
    EXPECT_TRUE(rig.ready.empty());
    rig.Shoot();
    EXPECT_TRUE(rig.cooldowns->IsAbilityReady(AbilityType::Zeppelin));
    EXPECT_EQ(rig.ready, Types{AbilityType::Zeppelin});
    rig.Shoot();
    EXPECT_EQ(rig.ready, Types{AbilityType::Zeppelin}) << "a finished gauge takes no more";

    // Its use empties the gauge again.
    rig.Request(AbilityType::Zeppelin);
    // The positive answer completes the use, and the gauge goes back to its full size with nothing
    // of the fifth shot carried over.
    rig.Answer(true);
    EXPECT_DOUBLE_EQ(rig.TimerOf(AbilityType::Zeppelin)->RemainingTime, 1.0);
}

// Two states are kept apart here: allowed in the level, which gives an ability its cooldown, and
// active, which lets events fill it. Zeppelin is allowed but never activated.
TEST(AbilityCooldowns, AnAbilityAllowedInTheLevelButInactiveStartsNotReadyAndIsNotFilled) {
    AbilityMission rig;
    rig.Start();
    rig.Play();
    rig.engine.GetTime().timeScale = 0.0f;
    EXPECT_FALSE(rig.cooldowns->IsAbilityReady(AbilityType::Zeppelin)) << "reset at the level start";
    // Four rounds at 0.25 would fill the gauge of an active ability completely, so a full 1.0 left
    // afterwards shows that none of them counted.
    for (int shot = 0; shot < 4; ++shot) {
        rig.Shoot();
    }
    EXPECT_DOUBLE_EQ(rig.TimerOf(AbilityType::Zeppelin)->RemainingTime, 1.0);
    // Not allowed in the level (locked, switched off, not under water): no
    // cooldown runs, so they would be ready.
    for (AbilityType type : {AbilityType::Charm, AbilityType::RocketBarrage, AbilityType::Diving}) {
        EXPECT_EQ(rig.TimerOf(type), nullptr) << AbilityTypeName(type);
    }
    EXPECT_TRUE(rig.ready.empty());
}

// The end of a level stops the gauge's sources but not the Timer cooldowns, and a continue has to
// bring the sources back exactly once.
TEST(AbilityCooldowns, AfterTheLevelsEndGaugesStandStillUntilAContinue) {
    AbilityMission rig;
    rig.Start();
    rig.Play();
    rig.Activate(AbilityType::Zeppelin);
    const auto zeppelin = rig.TimerOf(AbilityType::Zeppelin);
    const auto ram = rig.TimerOf(AbilityType::Ram);
    rig.EndLevel();
    // Both readings are taken after the end, and the later checks are relative to them, because
    // time ran during play and had already moved both timers.
    const double gauge = zeppelin->RemainingTime;
    const double ramLeft = ram->RemainingTime;
    // One event of each kind the gauge would normally take: a round, damage received, and below
    // them two seconds of time.
    rig.Shoot();
    rig.DamagePlayer(OwnerRef::Named("Enemy"));
    rig.Step(2 * Second);
    EXPECT_DOUBLE_EQ(zeppelin->RemainingTime, gauge) << "no event fills it, nor time";
    EXPECT_NEAR(ram->RemainingTime, ramLeft - 2.0, 0.03) << "a Timer cooldown keeps counting";

    rig.Resume();
    // Paused again, so that the next differences come from the shots alone.
    rig.engine.GetTime().timeScale = 0.0f;
    rig.Shoot();
    EXPECT_NEAR(zeppelin->RemainingTime, gauge - 0.25, 1e-6);
    // A continue without a level end in between. Had it added a second set of listeners, the next
    // shot would take 0.25 twice and leave 0.75 less than at the end instead of 0.5 less.
    rig.Resume();
    rig.Shoot();
    EXPECT_NEAR(zeppelin->RemainingTime, gauge - 0.5, 1e-6) << "a second continue listens once";
}

// The timers live for the whole mission, and so does what they announce.
TEST(AbilityCooldowns, LaterLevelsOfAMissionAnnounceReadinessToo) {
    AbilityMission rig;
    rig.Start();
    // A mission of two levels, needed for NextChunk below.
    rig.NewMission(2);
    rig.Play();
    rig.engine.GetTime().timeScale = 0.0f;
    rig.Activate(AbilityType::Zeppelin);
    for (int shot = 0; shot < 4; ++shot) {
        rig.Shoot();
    }
    ASSERT_EQ(rig.ready, Types{AbilityType::Zeppelin});

    // Time runs only for the change of level; it is paused again before the gauge is filled a
    // second time.
    rig.engine.GetTime().timeScale = 1.0f;
    rig.NextChunk();
    rig.engine.GetTime().timeScale = 0.0f;
    // Activated anew for the second level, since an inactive ability's gauge is not filled.
    rig.Activate(AbilityType::Zeppelin);
    EXPECT_FALSE(rig.cooldowns->IsAbilityReady(AbilityType::Zeppelin)) << "reset at the chunk's start";
    for (int shot = 0; shot < 4; ++shot) {
        rig.Shoot();
    }
    EXPECT_EQ(rig.ready, (Types{AbilityType::Zeppelin, AbilityType::Zeppelin}));
    rig.engine.GetTime().timeScale = 1.0f;
    // Ram's cooldown started again with the second level and needs its full 10 s. It finishes last
    // and once, while the gauge, already finished, adds nothing in all this time.
    rig.Step(Second * 10 + 2);
    EXPECT_EQ(rig.ready, (Types{AbilityType::Zeppelin, AbilityType::Zeppelin, AbilityType::Ram}));
}

// A pooled timer comes back to its next user without the last one's
// listeners: one announcement per finish, whichever mission it serves.
TEST(AbilityCooldowns, ANewMissionsTimersAnnounceEachFinishOnce) {
    AbilityMission rig;
    rig.Start();
    // Three rounds, so that timers handed back at one mission's end can serve the next. A listener
    // left on such a timer would announce a finish a second time.
    for (int mission = 1; mission <= 3; ++mission) {
        SCOPED_TRACE(mission);
        rig.NewMission();
        rig.Play();
        rig.engine.GetTime().timeScale = 0.0f;
        rig.Activate(AbilityType::Zeppelin);
        for (int shot = 0; shot < 4; ++shot) {
            rig.Shoot();
        }
        rig.engine.GetTime().timeScale = 1.0f;
        rig.Step(Second * 10 + 2);
        // Each mission adds one finish of the gauge and one of Ram, and the list is not cleared in
        // between: 2, 4, then 6.
        EXPECT_EQ(rig.ready.size(), static_cast<size_t>(2 * mission));
        rig.EndMission();
        rig.Step();
    }
    // Three of the six entries are Ram's, one per mission, so the total above does not hide an
    // extra one of either ability.
    EXPECT_EQ(std::count(rig.ready.begin(), rig.ready.end(), AbilityType::Ram), 3);
}

TEST(AbilityCooldowns, AUseOfAnAbilityWithoutConfigurationIsLoggedAndChangesNothing) {
    AbilityMission rig;
    rig.Start();
    rig.Play();
    kit::LogCapture log;
    // Fired through AbstractFire because the handler takes the signal as its interface,
    // IAbilityUsedSignal.
    rig.Bus().AbstractFire(AbilityUsedSignal(AbilityType::Unidentified));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(log.CountContaining("Couldn't get config data for Unidentified!"), 1u);
    // Still ready, because the failed lookup started no cooldown for the type.
    EXPECT_TRUE(rig.cooldowns->IsAbilityReady(AbilityType::Unidentified));
}

TEST(AbilityCooldowns, ACooldownKindOutsideTheTwoIsLoggedAndLeavesTheAbilityReady) {
    AbilityMission rig;
    rig.abilities = AbilityMission::Abilities;
    const std::string ram = R"("activation_type": "OnLevelStart", "fill_type": "Timer")";
    // The value 7 is neither of the two cooldown kinds. As in WithRamCooldown, the searched text
    // has to match the rig's exactly.
    rig.abilities.replace(rig.abilities.find(ram), ram.size(), R"("activation_type": "OnLevelStart", "fill_type": 7)");
    rig.Start();
    // Captured from here on because the level start, not the handler's own start, is what reads
    // the kind and logs it.
    kit::LogCapture log;
    rig.Play();
    EXPECT_EQ(log.CountContaining("The cooldown type 7 of Ram is out of range; its cooldown is left as it is"), 1u);
    EXPECT_TRUE(rig.cooldowns->IsAbilityReady(AbilityType::Ram));
    // The unusable entry is passed over without ending the level start for the abilities beside
    // it.
    EXPECT_FALSE(rig.cooldowns->IsAbilityReady(AbilityType::Zeppelin)) << "the others start as configured";
}

TEST(AbilityCooldowns, DisposingReleasesTheAbilitiesTimersAndAnnouncesNoMore) {
    AbilityMission rig;
    rig.Start();
    rig.Play();
    // Held by the test, so the timer can still be examined after the handler and the level timers
    // have let it go.
    const auto ram = rig.TimerOf(AbilityType::Ram);
    ASSERT_NE(ram, nullptr);
    rig.cooldowns->Dispose();
    EXPECT_EQ(rig.TimerOf(AbilityType::Ram), nullptr);
    EXPECT_FALSE(ram->IsTimerActive);
    // One second more than Ram's cooldown, so a timer still counting or still listened to would
    // have announced by now.
    rig.Step(Second * 11);
    EXPECT_TRUE(rig.ready.empty());
}

} // namespace
} // namespace Game::Player::PlayerAbilityCooldownHandler_test
