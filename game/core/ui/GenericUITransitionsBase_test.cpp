/*
 * Plays transitions on a real engine ticked in fixed steps and checks in which frame each part
 * starts and ends. Badge elements and completion callbacks write lines into one shared list of
 * notes, and the tests compare that list with frames worked out from the delays. The rig owns the
 * engine and the notes, so there can be only one rig at a time.
 */
#include "game/core/ui/GenericUITransitionsBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/ITransitionable.h"
#include "kit/core/Log.h"
#include "kit/tween/Tweens.h"

namespace Lumarth::UIFramework::GenericUITransitionsBase_test {
namespace {

// Steps of 0.05 s, so that every time of the sequences is a whole frame.
constexpr float Dt = 0.05f;

// Points at the living rig's notes. Badges are created by the engine and have no other way to
// reach the rig, so they can play only while one exists.
std::vector<std::string>* g_notes = nullptr;
int64_t Frame() {
    return kit::MainLoop::Current()->GetTime().frameCount;
}

// An element with a sequence of its own: it writes down the frame its part
// starts in and when its intro is over.
class Badge final : public engine::MonoBehaviour, public ITransitionable {
public:
    float length = 0.0f;

    // The reported length must equal the appended interval: the transition delays later items by
    // the reported number, while the sequence really runs for the interval.
    TransitionCallbackStruct StartTransitions(bool isIntro) override {
        kit::Sequence sequence = kit::Tweens::Sequence();
        const std::string what = name() + (isIntro ? " intro" : " outro");
        sequence.AppendCallback([what] { g_notes->push_back(what + " at " + std::to_string(Frame())); });
        sequence.AppendInterval(length);
        return {sequence, length};
    }
    void OnTransitionFinished() override { g_notes->push_back(name() + " finished at " + std::to_string(Frame())); }
};

// Member order matters: the engine must exist before the canvas, and the canvas before the
// transition. The notes come first, so they are destroyed last and outlive the engine.
struct GenericRig {
    std::vector<std::string> notes;
    engine::Engine engine;
    engine::RectTransform* root = engine::UiFactory::CreateCanvas("Canvas")->rectTransform();
    GenericUITransitionsBase* transition = root->gameObject()->AddComponent<GenericUITransitionsBase>();

    GenericRig() { g_notes = &notes; }
    ~GenericRig() { g_notes = nullptr; }

    // The badge's length is set before the item is used, because StartTransitions reads it while
    // the sequence is being built.
    TransitionItem BadgeItem(const std::string& name, float position, float length) {
        engine::RectTransform* rect = engine::UiFactory::CreateRect(name, root);
        rect->gameObject()->AddComponent<Badge>()->length = length;
        TransitionItem item(rect, UITransitionType::callback, position, 0.15f, 0.0f, kit::Ease::OutQuad, false,
                            engine::Vector2(0.0f), 0.0f, false);
        return item;
    }
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Dt);
        }
    }
    // The callback holds the rig's address, so it must not run after the rig is gone.
    std::function<void()> Noting(std::string what) {
        return [this, what] { notes.push_back(what + " at " + std::to_string(engine.GetTime().frameCount)); };
    }
};

TEST(GenericUITransitionsBase, ACallbackItemDelaysOnlyTheItemsAfterItAndNeverAccumulates) {
    GenericRig rig;
    // The first badge's 0.3 s part pushes the second one back by as much.
    rig.transition->_introTransitions = {rig.BadgeItem("First", 0.0f, 0.3f), rig.BadgeItem("Second", 0.05f, 0.0f)};
    // Opening repeatedly shows that the delay is reset: it must read 0.3 each time, not 0.6 on the
    // second round.
    for (int open = 0; open < 3; ++open) {
        rig.notes.clear();
        // The frame counter runs on across the rounds, so expectations are offsets from this
        // frame.
        const int64_t start = rig.engine.GetTime().frameCount;
        rig.transition->Abort();
        rig.transition->AnimateOpen(nullptr, rig.Noting("opened"));
        EXPECT_FLOAT_EQ(rig.transition->CallbackDelays(), 0.3f);
        // 20 frames make 1 s, enough for the 0.55 s the whole opening takes.
        rig.Frames(20);
        // 0.1 s in front, then at 0 + 0.1 and 0.05 + 0.1 + 0.3 into the items.
        const auto at = [start](int frames) { return std::to_string(start + frames); };
        // At 0.05 s a frame, 0.2 s is frame 4, and the first part's 0.3 s ends 6 frames later at
        // 10. The second item starts at 0.55 s, frame 11, and has no length, so its start, its
        // finish and the end of the whole sequence share that frame in this order.
        EXPECT_EQ(rig.notes, (std::vector<std::string>{"First intro at " + at(4), "First finished at " + at(10),
                                                       "Second intro at " + at(11), "Second finished at " + at(11),
                                                       "opened at " + at(11)}))
            << "open " << open;
    }
}

TEST(GenericUITransitionsBase, TheOutroPlacesItemsAtTheirOwnTimesAndAnEmptyOutroEndsAtOnce) {
    GenericRig rig;
    rig.transition->_introTransitions = {rig.BadgeItem("Intro", 0.0f, 0.1f)};
    rig.transition->AnimateOpen(nullptr, rig.Noting("opened"));
    rig.transition->AnimateClose(nullptr, rig.Noting("closed"));
    // No frame has been ticked yet, so this note can only come from inside the AnimateClose call.
    EXPECT_EQ(rig.notes, (std::vector<std::string>{"closed at 0"}));
    rig.Frames(10); // the intro was left running
    // The intro part starts at frame 4 and lasts 0.1 s, two frames, which gives 6.
    EXPECT_EQ(rig.notes.back(), "opened at 6");

    rig.notes.clear();
    rig.transition->_outroTransitions = {rig.BadgeItem("Outro", 0.05f, 0.2f)};
    // The clock stands at frame 10, so an item at 0.05 s starts at 11 and a total of 0.35 s ends
    // at 17.
    rig.transition->AnimateClose(nullptr, rig.Noting("closed"));
    rig.Frames(10);
    // No delay in front; 0.1 s after the last item's 0.25 s end.
    EXPECT_EQ(rig.notes, (std::vector<std::string>{"Outro outro at 11", "closed at 17"}));
}

TEST(GenericUITransitionsBase, ItemsWithoutATargetAreSkippedAndAnUnknownKindThrows) {
    GenericRig rig;
    TransitionItem missing;
    // The item without a target comes first, to show that skipping it neither stops the loop nor
    // delays the item behind it.
    rig.transition->_introTransitions = {missing, rig.BadgeItem("Kept", 0.0f, 0.0f)};
    {
        kit::LogCapture log;
        // A null completion callback is allowed; it is checked before being called.
        rig.transition->AnimateOpen(nullptr, nullptr);
        EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Target ui item was not assigned!"));
    }
    rig.Frames(5);
    EXPECT_EQ(rig.notes.front(), "Kept intro at 4");

    TransitionItem odd = rig.BadgeItem("Odd", 0.0f, 0.0f);
    // No case of the switch in GetTween matches this value, so it reaches the default branch.
    odd.TransitionType = static_cast<UITransitionType>(7);
    rig.transition->_introTransitions = {odd};
    // The sequence is built inside the call, so the exception arrives here without a tick.
    EXPECT_THROW(rig.transition->AnimateOpen(nullptr, nullptr), std::out_of_range);
}

TEST(GenericUITransitionsBase, TheAuthoringOperationsRewriteTheLists) {
    GenericRig rig;
    // The positions are unevenly spaced and out of order, so the even spacing checked below can
    // only come from the rewrite.
    rig.transition->_introTransitions = {rig.BadgeItem("A", 0.7f, 0.0f), rig.BadgeItem("B", 0.1f, 0.0f),
                                         rig.BadgeItem("C", 0.0f, 0.0f)};
    // Set on one intro item so that the loop below can tell that the copy leaves it out.
    rig.transition->_introTransitions[1].ReverseFade = true;
    rig.transition->UpdateIntroIntervals();
    rig.transition->UpdateIntroDurations();
    // Copied after the rewrites, so the outro durations checked below are the rewritten ones.
    rig.transition->CopyIntroToOutro();
    ASSERT_EQ(rig.transition->_outroTransitions.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(rig.transition->_introTransitions[i].TweenPosition, 0.05f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(rig.transition->_outroTransitions[i].TweenDuration, 0.1f);
        EXPECT_EQ(rig.transition->_outroTransitions[i].TargetUIItem, rig.transition->_introTransitions[i].TargetUIItem);
        EXPECT_FALSE(rig.transition->_outroTransitions[i].ReverseFade);
    }
}

} // namespace
} // namespace Lumarth::UIFramework::GenericUITransitionsBase_test
