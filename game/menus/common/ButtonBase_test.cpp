/*
 * Checks ButtonBase and ButtonCooldown by pressing, lifting and tapping at a fixed point on a
 * simulated screen. The press tests record the callbacks in order and compare the whole list, so a
 * missing, extra or swapped call fails. The cooldown tests count the clicks that reach the button,
 * and read the transform's scale and the cooldown flag as frames go by. Both rigs place their
 * button over the same area.
 */
#include "game/menus/common/ButtonBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/testing/UiRig.h"
#include "game/menus/common/ButtonCooldown.h"

namespace Game::Menus::ButtonBase_test {
namespace {

using engine::testing::UiRig;

const engine::Rect Area{100.0f, 100.0f, 200.0f, 100.0f};
// Lies within Area, which spans 100 to 300 across and 100 to 200 down the other axis, so every
// press hits the button.
const engine::Vector2 Inside{150.0f, 150.0f};

// A ButtonBase under the finger whose presses and releases are written down.
struct PressRig {
    UiRig ui;
    ButtonBase* button = nullptr;
    std::vector<std::string> heard;

    PressRig() {
        engine::Image* image = engine::UiFactory::CreateImage("Fire", ui.root());
        UiRig::Place(image->rectTransform(), Area);
        button = image->gameObject()->AddComponent<ButtonBase>();
        // The lambdas hold the rig's address, so a PressRig has to stay where it was built.
        button->PointerDown = [this] { heard.push_back("down"); };
        button->PointerUp = [this] { heard.push_back("up"); };
    }
};

TEST(ButtonBase, APressTakenWhileInteractableIsAlwaysClosedByItsRelease) {
    struct Case {
        const char* name;
        bool interactableAtPress;
        bool interactableAtRelease;
        std::vector<std::string> heard;
    };
    // The last row follows from the release check: being interactable at release is enough for an
    // "up", even though no "down" came before it.
    const std::vector<Case> cases = {
        {"plain press and release", true, true, {"down", "up"}},
        {"switched off while held", true, false, {"down", "up"}},
        {"pressed while off", false, false, {}},
        {"pressed while off, released once on again", false, true, {"up"}},
    };
    for (const Case& c : cases) {
        PressRig rig;
        rig.button->SetInteractable(c.interactableAtPress);
        rig.ui.Press(Inside);
        // The flag is set only by an accepted press, so it equals the interactable state at that
        // moment.
        EXPECT_EQ(rig.button->IsPointerDown(), c.interactableAtPress) << c.name;
        // Changed between press and lift, which is what separates the middle rows from the plain
        // ones.
        rig.button->SetInteractable(c.interactableAtRelease);
        rig.ui.Lift();
        EXPECT_EQ(rig.heard, c.heard) << c.name;
        EXPECT_FALSE(rig.button->IsPointerDown()) << c.name;
    }
}

TEST(ButtonBase, EmptyCallbacksAreFine) {
    PressRig rig;
    // An empty std::function throws when called, so this tap passes only because the button tests
    // each callback first.
    rig.button->PointerDown = nullptr;
    rig.button->PointerUp = nullptr;
    rig.ui.TapAt(Inside);
    EXPECT_FALSE(rig.button->IsPointerDown());
}

// A button with its cooldown, the clicks it passed on counted.
struct CooldownRig {
    UiRig ui;
    engine::Button* button = nullptr;
    ButtonCooldown* cooldown = nullptr;
    int clicks = 0;

    explicit CooldownRig(bool feedback) {
        button = ui.ButtonAt("Claim", Area);
        cooldown = button->gameObject()->AddComponent<ButtonCooldown>();
        // Set before the first click, since the component reads the flag on each click.
        cooldown->_useFeedback = feedback;
        UiRig::CountClicks(button, clicks);
        ui.Frame();
    }
};

TEST(ButtonCooldown, ASecondClickWithinTheCooldownSquashesAgainButSchedulesNoSecondReset) {
    CooldownRig rig(true);
    engine::Transform* transform = rig.button->transform();
    rig.ui.TapAt(Inside);
    EXPECT_EQ(rig.clicks, 1);
    EXPECT_TRUE(rig.cooldown->IsCoolingDown());
    EXPECT_FALSE(rig.button->interactable());
    EXPECT_LT(transform->localScale().x, 1.0f) << "squashed";

    // 16 frames later, still cooling down: no click, but the squash again.
    rig.ui.Frame(16);
    // The squash lasts 0.25 s, 15 frames at 60 a second, so 16 frames are just enough to see it
    // finished.
    EXPECT_FLOAT_EQ(transform->localScale().x, 1.0f) << "the first squash is over";
    rig.ui.TapAt(Inside);
    EXPECT_EQ(rig.clicks, 1);
    // The tolerance leaves room for the scale having already begun to grow back from 0.85 when it
    // is read.
    EXPECT_NEAR(transform->localScale().x, 0.85f, 0.03f);

    // Ready again half a second (30 frames) after the first click, not
    // after the second: 18 frames have gone by since the first.
    int frames = 18;
    // The limit of 90 keeps a cooldown that never ends from hanging the test; the check below then
    // fails instead.
    while (rig.cooldown->IsCoolingDown() && frames < 90) {
        rig.ui.Frame();
        ++frames;
    }
    // A reset scheduled again by the second click would come about 18 frames later, far outside
    // the one frame allowed.
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_TRUE(rig.button->interactable());
    rig.ui.TapAt(Inside);
    EXPECT_EQ(rig.clicks, 2);
}

TEST(ButtonCooldown, WithoutFeedbackTheScaleStays) {
    CooldownRig rig(false);
    rig.ui.TapAt(Inside);
    EXPECT_FLOAT_EQ(rig.button->transform()->localScale().x, 1.0f);
    // Ends the cooldown by hand, without waiting for the delayed call.
    rig.cooldown->ResetCooldown();
    EXPECT_TRUE(rig.button->interactable());
    EXPECT_FALSE(rig.cooldown->IsCoolingDown());
}

} // namespace
} // namespace Game::Menus::ButtonBase_test
