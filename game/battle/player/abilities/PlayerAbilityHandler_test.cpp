/*
 * Plays short missions against PlayerAbilityHandler through the AbilityMission rig and checks the
 * ability list, the panel, the log and the announced outcomes. The usual path is Start, then Play,
 * after which Ram is listed and its button shown; Activate and Request then send ability signals.
 * A fake ability waits until Answer lets it finish, so a test can end the level or dispose the
 * handler in the middle of a use. The table tests build a new rig for every case, so no state
 * passes from one to the next.
 */
#include "game/battle/player/abilities/PlayerAbilityHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/player/abilities/testing/AbilityMission.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/sections/abilities/SkipBombingConfigData.h"
#include "kit/core/Log.h"

namespace Game::Player::PlayerAbilityHandler_test {
namespace {

using Testing::AbilityMission;
using Testing::FakeAbilityData;
using Testing::FakeAbilityScript;
using Types = std::vector<AbilityType>;
namespace Load = Pellan::PellanKeltaIntegration::Load;

// Charm is refused with an error when abilities are on, so an empty log here shows that the
// request was not heard at all, rather than heard and refused.
TEST(AbilityHandler, WithAbilitiesSwitchedOffNothingOpensAndRequestsAreIgnoredSilently) {
    AbilityMission rig;
    rig.Start(false);
    kit::LogCapture log;
    rig.Play();
    rig.Activate(AbilityType::Zeppelin);
    rig.Request(AbilityType::SkipBombPlanes);
    rig.Request(AbilityType::Charm);
    rig.Step(2);
    EXPECT_EQ(rig.Panel(), nullptr);
    EXPECT_TRUE(rig.handler->ActiveAbilities().empty());
    EXPECT_TRUE(rig.script.uses.empty());
    EXPECT_TRUE(rig.used.empty() && rig.failed.empty());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST(AbilityHandler, ALevelListsItsOnLevelStartAbilitiesAndShowsThemFromItsStartToItsUnload) {
    AbilityMission rig;
    rig.Start();
    rig.Load();
    // Ram switches itself on; Diving only under water; RocketBarrage is off.
    EXPECT_EQ(rig.handler->ActiveAbilities(), Types{AbilityType::Ram});
    rig.Step();
    EXPECT_EQ(rig.Panel(), nullptr) << "not before the level starts";
    // The load has already filled the list; the start sets the flag that TryShowButtons waits for.
    rig.StartLevel();
    ASSERT_NE(rig.Panel(), nullptr);
    EXPECT_EQ(rig.Buttons(), Types{AbilityType::Ram});
    EXPECT_TRUE(rig.handler->IsAbilityActive(AbilityType::Ram));
    // Active and available differ: Ram is in the list, but IsAbilityAvailable also asks the
    // cooldown handler.
    EXPECT_FALSE(rig.handler->IsAbilityAvailable(AbilityType::Ram)) << "its cooldown runs from the level start";
    rig.Unload();
    EXPECT_EQ(rig.Panel(), nullptr);
    EXPECT_TRUE(rig.handler->ActiveAbilities().empty());
}

TEST(AbilityHandler, ActivationsAndDeactivationsChangeTheListAndTheOpenPanel) {
    // act runs with Ram listed and the panel open. abilities is the expected list and, when
    // panelOpen is true, also the expected buttons in the same order.
    struct Case {
        const char* name;
        std::function<void(AbilityMission&)> act;
        Types abilities;
        bool panelOpen;
    };
    // Taking away the last ability leaves an empty panel open: SetAbilityActive removes the button
    // but does not close the screen.
    const Case cases[] = {
        {"a manual ability joins the open panel",
         [](AbilityMission& rig) { rig.Activate(AbilityType::Zeppelin); },
         {AbilityType::Ram, AbilityType::Zeppelin}, true},
        {"activating an active one changes nothing", [](AbilityMission& rig) { rig.Activate(AbilityType::Ram); },
         {AbilityType::Ram}, true},
        {"deactivating an inactive one changes nothing",
         [](AbilityMission& rig) { rig.Deactivate(AbilityType::Zeppelin); }, {AbilityType::Ram}, true},
        {"a deactivation takes its button away", [](AbilityMission& rig) { rig.Deactivate(AbilityType::Ram); }, {},
         true},
        {"one behind its unlock stays out", [](AbilityMission& rig) { rig.Activate(AbilityType::Charm); },
         {AbilityType::Ram}, true},
        {"one switched off stays out", [](AbilityMission& rig) { rig.Activate(AbilityType::RocketBarrage); },
         {AbilityType::Ram}, true},
        {"one the level does not allow stays out", [](AbilityMission& rig) { rig.Activate(AbilityType::Diving); },
         {AbilityType::Ram}, true},
        {"without a current chunk a request is ignored",
         [](AbilityMission& rig) {
             // Without a mission there is no chunk, so SetAbilityActive returns early both ways:
             // Zeppelin is not added and Ram is not removed.
             rig.missionManager.CurrentMissionConfig = nullptr;
             rig.Activate(AbilityType::Zeppelin);
             rig.Deactivate(AbilityType::Ram);
         },
         {AbilityType::Ram}, true},
        {"while the panel is closed an activation opens it",
         [](AbilityMission& rig) {
             // The cinematic closes the panel and its end opens it again. TryClose then shuts it
             // with the level still started, so the activation has to go through TryShowButtons.
             // SkipBombPlanes is appended, hence it stands after Ram.
             rig.Cinematic(true);
             rig.Cinematic(false);
             rig.ui->TryClose<Core::UI::IPlayerAbilityButtonPanel>();
             rig.Activate(AbilityType::SkipBombPlanes);
         },
         {AbilityType::Ram, AbilityType::SkipBombPlanes}, true},
        {"a deactivation with the panel closed leaves it closed",
         [](AbilityMission& rig) {
             // The cinematic has closed the panel, so only the list changes; nothing on the
             // deactivation path opens it.
             rig.Cinematic(true);
             rig.Deactivate(AbilityType::Ram);
         },
         {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AbilityMission rig;
        rig.Start();
        rig.Play();
        c.act(rig);
        rig.Step();
        EXPECT_EQ(rig.handler->ActiveAbilities(), c.abilities);
        ASSERT_EQ(rig.Panel() != nullptr, c.panelOpen);
        // A closed panel has no buttons to compare.
        if (c.panelOpen) {
            EXPECT_EQ(rig.Buttons(), c.abilities);
        }
    }
}

// Ram is made manual so that the level load finds nothing to list.
TEST(AbilityHandler, ALevelWithoutActiveAbilitiesOpensThePanelAtTheFirstActivation) {
    AbilityMission rig;
    rig.abilities = AbilityMission::Abilities;
    const std::string ramOnStart = R"("type": "Ram", "enabled": true, "activation_type": "OnLevelStart")";
    // Has to happen before Start, which reads the configuration. If the wanted text is not in the
    // settings, find returns npos and replace throws, so the test cannot go on with Ram unchanged.
    rig.abilities.replace(rig.abilities.find(ramOnStart), ramOnStart.size(),
                          R"("type": "Ram", "enabled": true, "activation_type": "Manual")");
    rig.Start();
    rig.Play();
    // The level has started, but the empty list keeps the panel closed.
    EXPECT_EQ(rig.Panel(), nullptr);
    rig.Activate(AbilityType::Zeppelin);
    ASSERT_NE(rig.Panel(), nullptr);
    EXPECT_EQ(rig.Buttons(), Types{AbilityType::Zeppelin});
    // One activation opens the panel once, with its ability already in the list, so no separate
    // AddAbility call is needed.
    EXPECT_EQ(rig.Panel()->Openings(), 1);
}

TEST(AbilityHandler, RefusedRequestsLogWhyAndAnnounceNothing) {
    struct Case {
        const char* name;
        AbilityType type;
        // The refusal's line; none for a request that ends silently.
        const char* error;
        bool busy;
    };
    // Each row meets a different check in UseAbility, and the message prefix tells which one
    // refused.
    const Case cases[] = {
        {"another ability runs", AbilityType::Zeppelin, "[Busy]Zeppelin not ready to use!!", true},
        {"behind its unlock", AbilityType::Charm, "[Not available]Charm not ready to use!", false},
        {"switched off", AbilityType::RocketBarrage, "[Not available]RocketBarrage not ready to use!", false},
        {"not configured", AbilityType::Unidentified, "[Not available]Unidentified not ready to use!", false},
        {"cooling down", AbilityType::Ram, "[Cooldown]Ram not ready to use!", false},
        // Available and ready, but the ability data has no bundle for it.
        {"no bundle", AbilityType::Diving, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AbilityMission rig;
        rig.Start();
        rig.Play();
        if (c.busy) {
            // No activation is needed first: UseAbility asks the configuration and the cooldown,
            // not the level's list.
            rig.Request(AbilityType::SkipBombPlanes);
            ASSERT_TRUE(rig.handler->HasActiveAbility());
        }
        // Taken after the busy set-up, so the counts start from 1 use there and 0 elsewhere, and
        // the panel is compared with its closed state in that case.
        const size_t usesBefore = rig.script.uses.size();
        const Types buttonsBefore = rig.Buttons();
        // Capturing starts after the set-up, so only lines from the refused request are counted.
        kit::LogCapture log;
        rig.Request(c.type);
        rig.Step(2);
        if (c.error != nullptr) {
            EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
            EXPECT_EQ(log.CountContaining(c.error), 1u);
        } else {
            // Checks every level, not just errors: a missing bundle ends the request without a
            // word.
            EXPECT_TRUE(log.Entries().empty());
        }
        EXPECT_EQ(rig.script.uses.size(), usesBefore) << "no instance ran";
        EXPECT_TRUE(rig.used.empty() && rig.failed.empty());
        EXPECT_EQ(rig.Buttons(), buttonsBefore) << "the panel is as it was";
        EXPECT_EQ(rig.handler->HasActiveAbility(), c.busy);
    }
}

TEST(AbilityHandler, AUseRunsAFreshInstanceWithItsDataAndSettingsAnnouncesItsAnswerAndReopensThePanel) {
    AbilityMission rig;
    rig.Start();
    rig.Play();
    rig.Activate(AbilityType::SkipBombPlanes);
    // The level start opened the panel; the activation only added a button, so the count is still
    // 1.
    ASSERT_EQ(rig.Panel()->Openings(), 1);

    rig.Request(AbilityType::SkipBombPlanes);
    EXPECT_EQ(rig.Panel(), nullptr) << "closed while the ability runs";
    EXPECT_TRUE(rig.handler->HasActiveAbility());
    ASSERT_EQ(rig.script.uses.size(), 1u);
    const auto* data = dynamic_cast<FakeAbilityData*>(rig.script.Last().data.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Strength, 3);
    EXPECT_EQ(data->injections, 1);
    EXPECT_EQ(data->injectedFrom, Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest));
    const auto* settings = dynamic_cast<const Load::SkipBombingConfigData*>(rig.script.Last().config.get());
    ASSERT_NE(settings, nullptr) << "the ability's own configuration record";
    EXPECT_EQ(settings->UnitSelectionType, Load::SkipBombingUnitSelectionType::Aim);
    EXPECT_FALSE(rig.script.Last().token.IsCancellationRequested());
    // UseAbility sets no time limit of its own, so many steps without an answer must change
    // nothing.
    rig.Step(30);
    EXPECT_TRUE(rig.used.empty()) << "the use lasts until the ability answers";

    rig.Answer(true);
    EXPECT_EQ(rig.used, Types{AbilityType::SkipBombPlanes});
    EXPECT_TRUE(rig.failed.empty());
    EXPECT_FALSE(rig.handler->HasActiveAbility());
    ASSERT_NE(rig.Panel(), nullptr);
    // The second opening is the one UseAbility makes after the answer.
    EXPECT_EQ(rig.Panel()->Openings(), 2);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(rig.Buttons(), (Types{AbilityType::Ram, AbilityType::SkipBombPlanes}));
    EXPECT_EQ(rig.script.destroyed, 1) << "an instance serves one use";

    // Its cooldown of 0 s makes it ready at once; the next use is a new
    // instance, and a "no" is announced as a failure.
    rig.Request(AbilityType::SkipBombPlanes);
    ASSERT_EQ(rig.script.instances, 2);
    rig.Answer(false);
    // Still the single entry from the first use; the refusal goes only to failed.
    EXPECT_EQ(rig.used, Types{AbilityType::SkipBombPlanes});
    EXPECT_EQ(rig.failed, Types{AbilityType::SkipBombPlanes});
    // A "no" reopens the panel just as a "yes" does: level start, first use and second use make 3.
    EXPECT_EQ(rig.Panel()->Openings(), 3);
}

TEST(AbilityHandler, TheLevelsEndCancelsARunningUseWhichStillAnswersAndLeavesThePanelClosedUntilAContinue) {
    AbilityMission rig;
    rig.Start();
    rig.Play();
    rig.Activate(AbilityType::SkipBombPlanes);
    rig.Request(AbilityType::SkipBombPlanes);
    ASSERT_EQ(rig.script.uses.size(), 1u);
    rig.EndLevel();
    // Cancelling is only a request. The fake stays waiting, so its later answer still comes
    // through.
    EXPECT_TRUE(rig.script.Last().token.IsCancellationRequested());
    rig.Answer(true);
    EXPECT_EQ(rig.used, Types{AbilityType::SkipBombPlanes}) << "the outcome is still announced";
    EXPECT_FALSE(rig.handler->HasActiveAbility());
    rig.Step(2);
    EXPECT_EQ(rig.Panel(), nullptr) << "not reopened after the level's end";

    // The level's end kept both the list and the started flag, so a resume has all it needs to
    // show the panel.
    rig.Resume();
    ASSERT_NE(rig.Panel(), nullptr);
    EXPECT_EQ(rig.Buttons(), (Types{AbilityType::Ram, AbilityType::SkipBombPlanes}));
}

// However a use ends, the handler is free for the next request.
TEST(AbilityHandler, AUseThatEndsInAnExceptionFreesTheHandlerAndAnnouncesNothing) {
    // A null error means that no error line may appear. reopened is the panel's state right after
    // the failed use, before any resume.
    struct Case {
        const char* name;
        FakeAbilityScript::Next next;
        bool endLevelFirst;
        const char* error;
        bool reopened;
    };
    // The first two rows differ only in the level's end: the same error is logged, but the
    // cancelled token keeps the panel closed.
    const Case cases[] = {
        {"an error is logged", FakeAbilityScript::Next::Throw, false,
         "Using SkipBombPlanes ended in an error: the fake ability broke", true},
        {"an error after the level's end", FakeAbilityScript::Next::Throw, true,
         "Using SkipBombPlanes ended in an error: the fake ability broke", false},
        {"a cancellation after the level's end is no error", FakeAbilityScript::Next::ThrowCancelled, true, nullptr,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AbilityMission rig;
        rig.Start();
        rig.Play();
        rig.Activate(AbilityType::SkipBombPlanes);
        rig.script.next = c.next;
        kit::LogCapture log;
        rig.Request(AbilityType::SkipBombPlanes);
        if (c.endLevelFirst) {
            rig.EndLevel();
        }
        // Lets the waiting fake go on; with the scripted exceptions the true never comes back as
        // an answer.
        rig.Answer(true);
        EXPECT_FALSE(rig.handler->HasActiveAbility());
        EXPECT_TRUE(rig.used.empty() && rig.failed.empty());
        if (c.error != nullptr) {
            EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
            EXPECT_EQ(log.CountContaining(c.error), 1u);
        } else {
            EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
        }
        EXPECT_EQ(rig.Panel() != nullptr, c.reopened);

        if (c.endLevelFirst) {
            rig.Resume();
        }
        // The second use must end in an answer, to show that the failure left nothing behind.
        rig.script.next = FakeAbilityScript::Next::Wait;
        rig.Request(AbilityType::SkipBombPlanes);
        // The failed use and this one; a busy flag left set would have kept the count at 1.
        EXPECT_EQ(rig.script.uses.size(), 2u) << "the next request is heard";
        EXPECT_EQ(log.CountContaining("[Busy]"), 0u);
        rig.Answer(true);
        EXPECT_EQ(rig.used, Types{AbilityType::SkipBombPlanes});
    }
}

TEST(AbilityHandler, ACinematicClosesThePanelAndItsEndReopensItWhileTheLevelRuns) {
    AbilityMission rig;
    rig.Start();
    rig.Load();
    // Ram is already listed, so only the level not having started keeps the panel closed.
    rig.Cinematic(false);
    EXPECT_EQ(rig.Panel(), nullptr) << "the level has not started";
    rig.StartLevel();
    ASSERT_NE(rig.Panel(), nullptr);
    rig.Cinematic(true);
    rig.Step();
    EXPECT_EQ(rig.Panel(), nullptr);
    rig.Cinematic(false);
    ASSERT_NE(rig.Panel(), nullptr);
    EXPECT_EQ(rig.Buttons(), Types{AbilityType::Ram});
    EXPECT_EQ(rig.Panel()->Openings(), 2);

    rig.Unload();
    // The unload reset the started flag and emptied the list, and either alone makes
    // TryShowButtons return.
    rig.Cinematic(false);
    EXPECT_EQ(rig.Panel(), nullptr) << "after the unload";
}

TEST(AbilityHandler, DisposingItWhileAnAbilityRunsEndsTheUse) {
    AbilityMission rig;
    rig.Start();
    rig.Play();
    rig.Activate(AbilityType::SkipBombPlanes);
    rig.Request(AbilityType::SkipBombPlanes);
    ASSERT_EQ(rig.script.instances, 1);
    rig.handler->Dispose();
    // The coroutine owned the instance, so destroying the coroutine destroyed it too.
    EXPECT_EQ(rig.script.destroyed, 1) << "the running use died with the handler";
    // A late answer finds no coroutine to resume, so nothing is announced.
    rig.script.uses.front()->answer.TrySetResult(true);
    rig.Step(2);
    EXPECT_TRUE(rig.used.empty());
}

} // namespace
} // namespace Game::Player::PlayerAbilityHandler_test
