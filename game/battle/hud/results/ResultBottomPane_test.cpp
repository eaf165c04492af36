/*
 * Checks how a ResultBottomPane brings in its listed parts, on a small canvas whose clock moves
 * forward by hand. PaneRig builds four real ResultComponent parts with short scale openings, and
 * the tests list some of them, prepare them and start the opening. Since time passes here just
 * through Tick, a test can tell what happens inside a call from what needs later frames. The usual
 * order of calls is Clear, the Add methods, Prepare, then AnimateOpen.
 */
#include "game/battle/hud/results/ResultBottomPane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/results/ResultComponent.h"
#include "game/core/ui/GenericUITransitionsBase.h"
#include "game/core/ui/TransitionItem.h"

namespace Game::Core::UI::ResultBottomPane_test {
namespace {

using Lumarth::UIFramework::GenericUITransitionsBase;
using Lumarth::UIFramework::TransitionItem;
using Lumarth::UIFramework::UITransitionType;

// Steps of 0.05 s: every time below is a whole frame.
constexpr float Step = 0.05f;

// A pane of four parts, each with a canvas group and an opening that
// scales it in over `seconds` (the raid part also without a transition).
struct PaneRig {
    // Stays the first member: members are initialised in declaration order, so the engine exists
    // before the canvas and the pane are created, and it is destroyed after the others.
    engine::Engine engine;
    engine::RectTransform* root = engine::UiFactory::CreateCanvas("Canvas")->rectTransform();
    ResultBottomPane* pane = root->gameObject()->AddComponent<ResultBottomPane>();
    std::vector<std::string> opened;

    // With `withTransition` false the part's transition reference stays unset, which sends
    // ResultComponent::Show down the path that calls back without waiting.
    ResultComponent* Part(const std::string& name, float seconds, bool withTransition = true) {
        engine::RectTransform* rect = engine::UiFactory::CreateRect(name, root);
        auto* part = rect->gameObject()->AddComponent<ResultComponent>();
        part->group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
        if (withTransition) {
            auto* opening = rect->gameObject()->AddComponent<GenericUITransitionsBase>();
            // With both delays at zero an opening lasts just its `seconds`, so 0.3 s is six frames
            // of 0.05 s.
            opening->_sequenceInitDelay = 0.0f;
            opening->_sequenceFinalDelay = 0.0f;
            opening->_introTransitions = {TransitionItem(rect, UITransitionType::scale, 0.0f, seconds, 0.0f,
                                                         kit::Ease::Linear, false, engine::Vector2(0.0f), 0.0f,
                                                         false)};
            part->transition = opening;
        }
        return part;
    }
    // The tick at the end has already moved the clock, so a test counts frames from a start it
    // reads itself, not from zero.
    PaneRig() {
        pane->rewards = Part("Rewards", 0.2f);
        pane->raid = Part("Raid", 0.0f, false);
        pane->roulette = Part("Roulette", 0.3f);
        pane->buttons = Part("Buttons", 0.1f);
        engine.Tick(Step);
    }
    static float Alpha(const engine::Ref<ResultComponent>& part) { return part->group->alpha(); }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Step);
        }
    }
};

TEST(ResultBottomPane, ItsPartsComeInOneAfterAnotherThenTheCallback) {
    PaneRig rig;
    rig.pane->Clear();
    for (ResultComponent* part : {rig.pane->rewards.Get(), rig.pane->raid.Get(), rig.pane->roulette.Get(),
                                  rig.pane->buttons.Get()}) {
        EXPECT_FALSE(part->gameObject()->activeSelf()) << part->name() << " is hidden until listed";
    }
    rig.pane->AddReward();
    rig.pane->AddRoulette();
    rig.pane->AddButtons();
    rig.pane->Prepare();
    EXPECT_TRUE(rig.pane->rewards->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PaneRig::Alpha(rig.pane->rewards), 0.0f);
    EXPECT_FALSE(rig.pane->rewards->group->interactable);
    EXPECT_FALSE(rig.pane->raid->gameObject()->activeSelf()) << "a part not listed stays hidden";

    int done = 0;
    // Starts at -1 so that a callback that did not run would also fail the lower bound on the
    // frame below.
    int64_t doneFrame = -1;
    rig.pane->AnimateOpen([&] {
        ++done;
        doneFrame = rig.engine.GetTime().frameCount;
    });
    // No tick lies between AnimateOpen and this read, so frame 0 of the samples is the frame the
    // opening began in.
    const int64_t start = rig.engine.GetTime().frameCount;
    EXPECT_FLOAT_EQ(PaneRig::Alpha(rig.pane->rewards), 1.0f) << "the first comes in at once";
    EXPECT_TRUE(rig.pane->rewards->group->interactable);
    EXPECT_FLOAT_EQ(PaneRig::Alpha(rig.pane->roulette), 0.0f);

    // Rewards 0.2 s, then the roulette 0.3 s, then the buttons 0.1 s.
    struct Sample {
        int frame;
        float roulette, buttons;
    };
    // Rewards fill frames 0 to 4, so the roulette is still transparent at 3 and shown by 5; its
    // six frames keep the buttons transparent at 9 and let them in by 11.
    for (const Sample& sample : {Sample{3, 0.0f, 0.0f}, Sample{5, 1.0f, 0.0f}, Sample{9, 1.0f, 0.0f},
                                 Sample{11, 1.0f, 1.0f}}) {
        // Ticks the remainder up to the sample's frame (3, then 2, 4 and 2), so the samples have
        // to stay in ascending order.
        rig.Frames(sample.frame - static_cast<int>(rig.engine.GetTime().frameCount - start));
        EXPECT_FLOAT_EQ(PaneRig::Alpha(rig.pane->roulette), sample.roulette) << "frame " << sample.frame;
        EXPECT_FLOAT_EQ(PaneRig::Alpha(rig.pane->buttons), sample.buttons) << "frame " << sample.frame;
    }
    // Runs on to frame 15, past the latest frame allowed for the callback, so a late or a repeated
    // call would be noticed.
    rig.Frames(4);
    EXPECT_EQ(done, 1) << "once, when the last part has opened";
    // The openings take 4 + 6 + 2 = 12 frames; the upper bound leaves two more for passing from
    // part to part.
    EXPECT_GE(doneFrame - start, 12);
    EXPECT_LE(doneFrame - start, 14);
    EXPECT_EQ(rig.pane->Pending(), 0u);
}

TEST(ResultBottomPane, AnEmptyPaneOrOneWithoutTransitionsCallsBackAtOnce) {
    PaneRig rig;
    rig.pane->Clear();
    int done = 0;
    rig.pane->AnimateOpen([&done] { ++done; });
    EXPECT_EQ(done, 1) << "nothing to show";

    rig.pane->Clear();
    rig.pane->AddRaid();
    rig.pane->Prepare();
    rig.pane->AnimateOpen([&done] { ++done; });
    EXPECT_EQ(done, 2) << "a part without a transition is in at once";
    EXPECT_FLOAT_EQ(PaneRig::Alpha(rig.pane->raid), 1.0f);

    // A second opening after a Clear lists afresh.
    rig.pane->Clear();
    // The raid part was active and opaque after its opening, so this also shows that Clear hides a
    // part already shown.
    EXPECT_FALSE(rig.pane->raid->gameObject()->activeSelf());
    rig.pane->raid = engine::Ref<ResultComponent>();
    rig.pane->AddRaid();
    EXPECT_EQ(rig.pane->Pending(), 0u) << "an optional part the screen lacks is not listed";
}

} // namespace
} // namespace Game::Core::UI::ResultBottomPane_test
