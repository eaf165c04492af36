/*
 * Checks the blinking wave and the sprite flip book against a simulated clock. ClockRig moves the
 * engine on in fixed ticks, and the two rigs built on it set up the component under test with
 * known timings. The tests move the clock to a chosen moment and read the image's opacity or
 * sprite name there. Time only goes forward within a rig, so the moments in a test have to be in
 * rising order.
 */
#include "game/menus/armory/BlinkOneByOne.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/menus/armory/UiSpriteAnim.h"

namespace Game::Menus::BlinkOneByOne_test {
namespace {

using engine::testing::UiRig;

// Ticks of 5 ms, so that every time the tests name falls on a tick.
constexpr float Tick = 0.005f;

// Adds up the time that has been ticked, so that tests can name moments counted from the rig's
// creation.
struct ClockRig {
    UiRig ui;
    double now = 0.0;

    // A moment that has already passed ticks nothing.
    void Until(double seconds) {
        // The half tick absorbs rounding in the summed time: for 0.1 s the loop stops after 20
        // ticks, though the sum may lie a hair below 0.1 and would otherwise earn a 21st.
        while (now + Tick / 2.0 < seconds) {
            ui.engine.Tick(Tick);
            now += Tick;
        }
    }
};

// Three images between 0.2 and 0.9 opacity, 0.2 s apart, 0.5 s each way.
struct BlinkRig : ClockRig {
    BlinkOneByOne* blink = nullptr;
    std::vector<engine::Image*> images;

    explicit BlinkRig(bool startOnEnable = true) {
        engine::RectTransform* row = engine::UiFactory::CreateRect("Row", ui.root());
        // Off while the fields are set, because OnEnable starts the wave at once and would find no
        // images.
        row->gameObject()->SetActive(false);
        blink = row->gameObject()->AddComponent<BlinkOneByOne>();
        blink->_minMaxFade = engine::Vector2(0.2f, 0.9f);
        blink->interval = 0.2f;
        blink->duration = 0.5f;
        blink->_startOnEnable = startOnEnable;
        blink->_easeType = kit::Ease::Linear;
        for (int i = 0; i < 3; ++i) {
            engine::Image* image = engine::UiFactory::CreateImage("Dot" + std::to_string(i), row);
            // The images begin at the low opacity, so the first pass rises over the same range as
            // the later ones.
            SetAlpha(image, 0.2f);
            images.push_back(image);
            blink->_images.emplace_back(image);
        }
        row->gameObject()->SetActive(true);
    }
    static void SetAlpha(engine::Image* image, float alpha) {
        engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
    float Alpha(int i) const { return images[static_cast<size_t>(i)]->color().a; }
};

TEST(BlinkOneByOne, TheWaveRunsImageByImageAndStartsOver) {
    BlinkRig rig;
    struct Case {
        double at;
        int image;
        float alpha;
        const char* why;
    };
    // Linear fades: 0.7 of opacity in 0.5 s, 1.4 a second.
    const Case cases[] = {
        {0.1, 0, 0.34f, "image 0 rises from the start"},
        {0.1, 1, 0.2f, "image 1 waits for its interval"},
        {0.45, 1, 0.55f, "image 1 rose from 0.2 s"},
        {0.7, 1, 0.9f, "image 1 at the top at 0.7 s"},
        {0.9, 2, 0.9f, "image 2 at the top 0.4 s after image 0"},
        {0.95, 1, 0.55f, "then falls"},
        {1.2, 1, 0.2f, "image 1 down at 1.2 s"},
        {1.4, 2, 0.2f, "the pass ends with image 2 down at 1.4 s"},
        {1.5, 0, 0.34f, "the wave starts over"},
        {1.5, 1, 0.2f, "image 1 waits again"},
        {1.85, 1, 0.55f, "image 1 rises 0.2 s into the second pass"},
    };
    // The rows run in time order because the clock cannot go back. At 0.45 s image 1 has risen for
    // 0.25 s, giving 0.2 + 0.25 * 1.4 = 0.55. A pass lasts 0.4 + 0.5 + 0.5 = 1.4 s, so 1.5 s is
    // 0.1 s into the second one, where image 0 is at 0.34.
    for (const Case& c : cases) {
        rig.Until(c.at);
        EXPECT_NEAR(rig.Alpha(c.image), c.alpha, 0.02f) << c.why << " (" << c.at << " s)";
    }
}

TEST(BlinkOneByOne, StopKeepsTheOpacitiesAndAStartBeginsAgain) {
    BlinkRig rig;
    // Image 1 is halfway up here, at about 0.55, so a stop that completed the fades would show as
    // a jump.
    rig.Until(0.45);
    rig.blink->StopEffect();
    const float held = rig.Alpha(1);
    rig.Until(1.0);
    EXPECT_FALSE(rig.blink->IsRunning());
    EXPECT_NEAR(rig.Alpha(1), held, 1e-6f) << "stopped, not completed";

    rig.blink->StartEffect();
    const double started = rig.now;
    rig.Until(started + 0.5);
    EXPECT_NEAR(rig.Alpha(0), 0.9f, 0.02f) << "image 0 rises from where it was held";
    // The rise ended at 0.5 s after the start and the fall takes another 0.5 s.
    rig.Until(started + 1.0);
    EXPECT_NEAR(rig.Alpha(0), 0.2f, 0.02f);

    // A start while it runs begins the wave again rather than adding one.
    rig.Until(started + 0.6);
    rig.blink->StartEffect();
    const double again = rig.now;
    rig.Until(again + 0.7);
    EXPECT_NEAR(rig.Alpha(1), 0.9f, 0.02f) << "image 1 at its top 0.7 s after the second start";

    rig.blink->gameObject()->SetActive(false);
    EXPECT_FALSE(rig.blink->IsRunning()) << "disabling stops it";
}

TEST(BlinkOneByOne, WithoutStartOnEnableOrImagesNothingRuns) {
    BlinkRig idle(false);
    idle.Until(0.3);
    EXPECT_FALSE(idle.blink->IsRunning());
    EXPECT_NEAR(idle.Alpha(0), 0.2f, 1e-6f);

    // An empty list makes StartEffect return before it builds a sequence, so even an explicit
    // start leaves nothing running.
    idle.blink->_images.clear();
    idle.blink->StartEffect();
    EXPECT_FALSE(idle.blink->IsRunning());
}

// Four frames at 0.02 s.
struct FlipBookRig : ClockRig {
    UiSpriteAnim* anim = nullptr;
    engine::Image* image = nullptr;

    FlipBookRig() {
        image = engine::UiFactory::CreateImage("Flag", ui.root());
        image->gameObject()->SetActive(false);
        anim = image->gameObject()->AddComponent<UiSpriteAnim>();
        anim->m_Image = image;
        for (int i = 0; i < 4; ++i) {
            anim->m_SpriteArray.emplace_back(engine::Object::Create<engine::Sprite>("frame" + std::to_string(i)));
        }
        image->gameObject()->SetActive(true);
    }
    std::string Frame() const { return image->spriteName(); }
    // The frame names seen at each tick of `ticks` more 5 ms ticks, one entry
    // per change.
    std::vector<std::string> Changes(int ticks) {
        std::vector<std::string> seen;
        for (int i = 0; i < ticks; ++i) {
            Until(now + Tick);
            // Repeats are dropped only when they follow each other, so a frame that comes round
            // again is listed again.
            if (seen.empty() || seen.back() != Frame()) {
                seen.push_back(Frame());
            }
        }
        return seen;
    }
};

TEST(UiSpriteAnim, FramesStepRoundAtTheirRate) {
    FlipBookRig rig;
    rig.Until(0.01);
    EXPECT_EQ(rig.Frame(), "") << "the first frame comes after one wait";
    // Steps fall at 0.02, 0.04, 0.06, 0.08 and 0.1 s. The checks sit one tick after a step, so
    // rounding of the step's time does not matter.
    rig.Until(0.025);
    EXPECT_EQ(rig.Frame(), "frame0");
    rig.Until(0.105);
    EXPECT_EQ(rig.Frame(), "frame0") << "0, 1, 2, 3, then 0 again at 0.1 s";
    EXPECT_EQ(rig.anim->NextFrame(), 1);
}

TEST(UiSpriteAnim, ASecondStartKeepsOneChain) {
    FlipBookRig rig;
    rig.Until(0.03);
    rig.anim->Func_PlayUIAnim();
    rig.anim->Func_PlayUIAnim();
    // Over 0.2 s one chain shows 10 frames; two would show 20.
    const int before = rig.anim->NextFrame();
    int shown = 0;
    std::string last = rig.Frame();
    // 40 ticks of 5 ms make 0.2 s, which is ten steps of 0.02 s. Neighbouring frames have
    // different names, so each step counts as one change.
    for (int i = 0; i < 40; ++i) {
        rig.Until(rig.now + Tick);
        if (rig.Frame() != last) {
            ++shown;
            last = rig.Frame();
        }
    }
    EXPECT_EQ(shown, 10) << "started from frame index " << before;
}

TEST(UiSpriteAnim, StopAndDisableHoldTheFrameAndEnablingGoesOn) {
    FlipBookRig rig;
    rig.Until(0.045);
    EXPECT_EQ(rig.Frame(), "frame1");
    // The step at 0.04 s has shown frame1, and the one due at 0.06 s still comes after the stop.
    rig.anim->Func_StopUIAnim();
    rig.Until(0.065);
    EXPECT_EQ(rig.Frame(), "frame2") << "the chain ends at its next step";
    rig.Until(0.2);
    EXPECT_EQ(rig.Frame(), "frame2");
    EXPECT_FALSE(rig.anim->IsPlaying());

    // Played again at 0.2 s, the chain waits one step and shows frame3 at 0.22 s.
    rig.anim->Func_PlayUIAnim();
    rig.Until(0.225);
    EXPECT_EQ(rig.Frame(), "frame3") << "a play goes on from the next frame";
    rig.image->gameObject()->SetActive(false);
    rig.Until(0.4);
    EXPECT_EQ(rig.Frame(), "frame3") << "disabled, it holds its frame";
    rig.image->gameObject()->SetActive(true);
    // Five ticks are 25 ms, room for one 20 ms step: the held frame is seen first, then the one
    // after it.
    EXPECT_EQ(rig.Changes(5), (std::vector<std::string>{"frame3", "frame0"}))
        << "re-enabled, it goes on after the frame it stopped at";
}

} // namespace
} // namespace Game::Menus::BlinkOneByOne_test
