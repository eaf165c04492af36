/*
 * Plays the flasher on a 200-pixel button and samples the shine's position and the badge's scale
 * at chosen times. The looping test covers two cycles, with and without the badge, whose pop makes
 * each cycle longer. The other test interrupts a flash in the middle of its sweep, by stopping and
 * by disabling, and expects the pieces back at their start. Time moves only through StepTo, which
 * carries the caller's running clock forward.
 */
#include "game/menus/common/ButtonMaskedFlasher.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Menus::ButtonMaskedFlasher_test {
namespace {

using engine::testing::UiRig;

constexpr float Step = 0.05f;

// A 200-pixel button with its shine (so the shine starts at -160) and,
// when asked, a multiplier badge.
struct FlashRig {
    UiRig ui;
    ButtonMaskedFlasher* flasher = nullptr;
    engine::Transform* shine = nullptr;
    engine::Transform* badge = nullptr;

    explicit FlashRig(bool multiplier) {
        engine::RectTransform* button = UiRig::Place(engine::UiFactory::CreateRect("Offer", ui.root()),
                                                     engine::Rect(0.0f, 0.0f, 200.0f, 80.0f));
        shine = engine::UiFactory::CreateRect("Shine", button);
        // Off at first, so that the test can see PlayFlash switch it on.
        shine->gameObject()->SetActive(false);
        if (multiplier) {
            badge = engine::UiFactory::CreateRect("x2", button);
        }
        // Kept inactive while the references are filled in: Start reads _rect to work out the
        // shine's start and must not run before it is set.
        button->gameObject()->SetActive(false);
        flasher = button->gameObject()->AddComponent<ButtonMaskedFlasher>();
        flasher->_rect = button;
        flasher->_flash = shine;
        flasher->_multiplier = badge;
        flasher->_looping = true;
        button->gameObject()->SetActive(true);
        // Lets Start run, so the start of -160 is known before a test plays the flash.
        ui.Frame();
    }
    void StepTo(float& now, float time) {
        // Stops within half a step of the wanted time, so rounding in the sum cannot add a tick.
        while (now + Step / 2.0f < time) {
            ui.engine.Tick(Step);
            now += Step;
        }
    }
};

TEST(ButtonMaskedFlasher, ALoopingShineSweepsOncePerCycleAndTheMultiplierAddsItsPop) {
    struct Sample {
        float time;
        float x;
    };
    struct Case {
        bool multiplier;
        std::vector<Sample> samples;
    };
    // A cycle: 0.25 s wait, the badge's 0.15 s, 0.1 s, the 0.25 s sweep, 1 s rest.
    const std::vector<Case> cases = {
        {false, {{0.2f, -160.0f}, {0.7f, 160.0f}, {1.55f, 160.0f}, {1.7f, -160.0f}, {2.3f, 160.0f}}},
        {true, {{0.45f, -160.0f}, {0.85f, 160.0f}, {1.7f, 160.0f}, {1.85f, -160.0f}, {2.6f, 160.0f}}},
    };
    // Without the badge the sweep runs from 0.35 to 0.6 s and the cycle lasts 1.6 s, so 1.55 is
    // still resting and 1.7 is back at the start. With it the sweep runs from 0.5 to 0.75 s and
    // the cycle lasts 1.75 s, which moves those two samples to 1.7 and 1.85.
    for (const Case& c : cases) {
        FlashRig rig(c.multiplier);
        rig.flasher->PlayFlash();
        EXPECT_TRUE(rig.shine->gameObject()->activeSelf());
        float now = 0.0f;
        for (const Sample& sample : c.samples) {
            rig.StepTo(now, sample.time);
            EXPECT_NEAR(rig.shine->localPosition().x, sample.x, 1e-3f) << c.multiplier << " at " << sample.time;
        }
        if (c.multiplier) {
            EXPECT_FLOAT_EQ(rig.badge->localScale().x, 1.0f) << "the badge is in";
        }
    }
}

TEST(ButtonMaskedFlasher, StoppingOrDisablingLeavesTheShineAtItsStart) {
    FlashRig rig(true);
    rig.flasher->OnTransitionFinished();
    float now = 0.0f;
    // With the badge the sweep runs from 0.5 to 0.75 s, so 0.6 catches it under way.
    rig.StepTo(now, 0.6f);
    rig.flasher->StopFlash();
    EXPECT_FALSE(rig.flasher->IsFlashing());
    EXPECT_FLOAT_EQ(rig.shine->localPosition().x, -160.0f);
    EXPECT_FLOAT_EQ(rig.badge->localScale().x, 0.0f);

    rig.flasher->PlayFlash();
    // The clock was not reset, so this is 0.7 s into the second flash, again during the sweep.
    rig.StepTo(now, 1.3f);
    rig.flasher->gameObject()->SetActive(false);
    EXPECT_FALSE(rig.flasher->IsFlashing());
    EXPECT_FLOAT_EQ(rig.shine->localPosition().x, -160.0f);

    // A start position of its own replaces the button's width.
    rig.flasher->gameObject()->SetActive(true);
    rig.flasher->_overwriteStartPos = true;
    rig.flasher->PlayFlash();
    // Read without a tick in between: PlayFlash itself puts the shine at its new start.
    EXPECT_FLOAT_EQ(rig.shine->localPosition().x, 500.0f);
}

} // namespace
} // namespace Game::Menus::ButtonMaskedFlasher_test
