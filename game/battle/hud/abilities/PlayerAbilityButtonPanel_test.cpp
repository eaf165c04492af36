/*
 * Runs the real button panel inside a test mission and checks both the row and the single button.
 * The rig swaps the mission's fake panel for the real one, starts the mission and records each
 * ability use request it hears. Tests change abilities through the panel or through the mission,
 * step whole frames, and then read the row from the scene's children rather than from the panel's
 * own bookkeeping. The button tests follow one button through cooldown, click, feedback flash and
 * disabling.
 */
#include "game/battle/hud/abilities/PlayerAbilityButtonPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "game/battle/hud/abilities/AbilityButton.h"
#include "game/battle/player/abilities/testing/AbilityMission.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/core/util/time/CooldownHandler.h"
#include "game/core/util/ui/IrregularFillHandler.h"
#include "game/menus/common/ButtonBase.h"

namespace Game::Core::UI::PlayerAbilityButtonPanel_test {
namespace {

using Player::Testing::AbilityMission;
using Types = std::vector<AbilityType>;

// The abilities' mission with the HUD's own button panel and the shipped
// default button for every ability type.
struct ButtonRig {
    AbilityMission mission;

    ButtonRig() {
        // The fake panel's switch, the extra screen and the default template's name are set before
        // Start, which runs the mission with them.
        mission.fakeButtonPanel = false;
        mission.extraScreens.push_back(PlayerAbilityButtonPanel::RegisterTemplate(mission.engine));
        mission.data.defaultAbilityButton = std::string(AbilityButton::TemplateName);
        mission.Start();
        // The listener holds this rig's address, so a rig must stay where it was built and not be
        // copied or moved.
        heard = mission.Bus().Subscribe<Player::IAbilityUseRequestSignal>(
            [this](const Player::IAbilityUseRequestSignal& signal) { requests.push_back(signal.AbilityType()); });
    }

    // The manager hands out the interface; the cast reaches the concrete panel and its layout
    // group. Null means the screen was not found or is of another type.
    PlayerAbilityButtonPanel* Panel() {
        IPlayerAbilityButtonPanel* panel = nullptr;
        return mission.ui->TryGetScreen(panel) ? dynamic_cast<PlayerAbilityButtonPanel*>(panel) : nullptr;
    }
    void Open(Types abilities) {
        mission.ui->Open<IPlayerAbilityButtonPanel>(
            std::make_shared<PlayerAbilityPanelProperties>(std::make_shared<Types>(std::move(abilities))));
        // One frame passes so that the opening has taken effect before a test looks at the row.
        mission.Step();
    }
    // What the row shows, read off its children in their order.
    std::vector<AbilityButton*> Row() {
        std::vector<AbilityButton*> row;
        PlayerAbilityButtonPanel* panel = Panel();
        if (!panel) {
            return row;
        }
        engine::Transform* group = panel->buttonLayoutGroup->transform();
        // Walks the scene instead of calling the panel's Buttons(), so a wrong sibling order shows
        // up here whatever the panel's map says.
        for (int i = 0; i < group->childCount(); ++i) {
            engine::Transform* child = group->GetChild(i);
            auto* button = child->gameObject()->GetComponent<AbilityButton>();
            // A button that went back to the pool may remain a child of the row, but it is
            // inactive and does not count as shown.
            if (button && child->gameObject()->activeInHierarchy()) {
                row.push_back(button);
            }
        }
        return row;
    }
    Types Shown() {
        Types shown;
        for (AbilityButton* button : Row()) {
            shown.push_back(button->Type());
        }
        return shown;
    }
    AbilityButton* ButtonOf(AbilityType type) {
        for (AbilityButton* button : Row()) {
            if (button->Type() == type) {
                return button;
            }
        }
        return nullptr;
    }
    static bool FeedbackShows(AbilityButton& button) { return button.cooldownReducedFeedback->activeSelf(); }
    // Rounds to the nearest frame instead of cutting off: with frames of 0.02 s, 0.7 s might
    // divide to 34.99, which the added half turns into 35 rather than 34.
    static int Frames(float seconds) { return static_cast<int>(seconds / AbilityMission::Frame + 0.5f); }

    // Declared after the mission, so it is destroyed before it, while the mission it listens to
    // still exists.
    kit::Disposable heard;
    Types requests;
};

// Covers the edge cases of adding and removing on one open row: a duplicate, a type that was not
// there, and a type that leaves and returns. The pointers kept at the start prove that buttons are
// reused, not made anew.
TEST(AbilityButtonPanel, ShowsTheOpeningsAbilitiesInListOrderAndFollowsAdditionsAndRemovalsWhileOpen) {
    ButtonRig rig;
    rig.Open({AbilityType::Ram, AbilityType::Diving});
    EXPECT_EQ(rig.Shown(), (Types{AbilityType::Ram, AbilityType::Diving})) << "Diving has no bundle: the default";
    PlayerAbilityButtonPanel* panel = rig.Panel();
    ASSERT_NE(panel, nullptr);
    AbilityButton* ram = rig.ButtonOf(AbilityType::Ram);
    AbilityButton* diving = rig.ButtonOf(AbilityType::Diving);

    panel->AddAbility(AbilityType::Charm);
    // Ram is already in the row, so this must neither add a second button nor move the first.
    panel->AddAbility(AbilityType::Ram);
    EXPECT_EQ(rig.Shown(), (Types{AbilityType::Ram, AbilityType::Diving, AbilityType::Charm}));
    panel->RemoveAbility(AbilityType::Diving);
    // Zeppelin was not added, so its removal must leave the row alone.
    panel->RemoveAbility(AbilityType::Zeppelin);
    EXPECT_EQ(rig.Shown(), (Types{AbilityType::Ram, AbilityType::Charm}));
    EXPECT_FALSE(diving->gameObject()->activeSelf()) << "back in the pool";
    panel->AddAbility(AbilityType::Diving);
    EXPECT_EQ(rig.Shown(), (Types{AbilityType::Ram, AbilityType::Charm, AbilityType::Diving}))
        << "a button back from the pool goes to the end of the row";
    // The same object as before the removal: the pool gave the old button back.
    EXPECT_EQ(rig.ButtonOf(AbilityType::Diving), diving);

    // A close hands every button back; the next opening reuses them in its
    // own order.
    rig.mission.ui->Close<IPlayerAbilityButtonPanel>();
    rig.mission.Step();
    EXPECT_FALSE(ram->gameObject()->activeSelf());
    // The opposite order to the first opening, so buttons that kept their old places among their
    // siblings would fail here.
    rig.Open({AbilityType::Diving, AbilityType::Ram});
    EXPECT_EQ(rig.Shown(), (Types{AbilityType::Diving, AbilityType::Ram}));
    EXPECT_EQ(rig.ButtonOf(AbilityType::Ram), ram);
    EXPECT_EQ(rig.ButtonOf(AbilityType::Diving), diving);
}

// Here the test does not touch the panel: activating and deactivating abilities in the mission has
// to reach the row by itself.
TEST(AbilityButtonPanel, TheLevelsAbilitiesGetTheirButtonsThroughTheHandler) {
    ButtonRig rig;
    rig.mission.Play();
    EXPECT_EQ(rig.Shown(), Types{AbilityType::Ram});
    rig.mission.Activate(AbilityType::Zeppelin);
    EXPECT_EQ(rig.Shown(), (Types{AbilityType::Ram, AbilityType::Zeppelin}));
    rig.mission.Deactivate(AbilityType::Ram);
    EXPECT_EQ(rig.Shown(), Types{AbilityType::Zeppelin});
}

TEST(AbilityButton, TurnsReadyInTheFrameItsTimerEndsSendsItsRequestAndShrinksWhenTheCooldownRestarts) {
    ButtonRig rig;
    rig.mission.Play();
    AbilityButton* ram = rig.ButtonOf(AbilityType::Ram);
    ASSERT_NE(ram, nullptr);
    const auto timer = rig.mission.TimerOf(AbilityType::Ram);
    ASSERT_NE(timer, nullptr);
    const engine::Color dim(0.8f, 0.8f, 0.8f, 0.8f);
    const engine::Color full(1.0f, 1.0f, 1.0f, 1.0f);
    // The four signs of readiness must change together: interactable state, ready image, scale and
    // tint. Checking them in one place catches a frame in which only some have switched.
    const auto expectLook = [&](bool ready, const char* when) {
        EXPECT_EQ(ram->IsInteractable(), ready) << when;
        EXPECT_EQ(ram->readyImage->activeSelf(), ready) << when;
        EXPECT_EQ(ram->transform()->localScale(), engine::Vector3(ready ? 1.0f : 0.8f)) << when;
        EXPECT_EQ(ram->_art->color(), ready ? full : dim) << when;
    };

    expectLook(false, "at the level start");
    int frames = 0;
    // The frame limit of 12 s keeps a timer that does not end from hanging the test; the assertion
    // after the loop then fails instead.
    while (timer->RemainingTime > 0.0 && frames < rig.Frames(12.0f)) {
        expectLook(false, "cooling down");
        EXPECT_NEAR(ram->fillHandler->FillRatio(), timer->Percentage(), 1e-4);
        rig.mission.Step();
        ++frames;
    }
    ASSERT_LE(timer->RemainingTime, 0.0);
    expectLook(true, "in the frame the timer ends");
    EXPECT_FLOAT_EQ(ram->fillHandler->FillRatio(), 1.0f);

    ram->button->onClick.Invoke();
    EXPECT_EQ(rig.requests, Types{AbilityType::Ram});
    // The click alone only sends a request. The mission's positive answer is what restarts the
    // cooldown, and the next frame shows it.
    rig.mission.Answer(true);
    rig.mission.Step();
    expectLook(false, "once the cooldown restarts");
    // One frame into the new cooldown the fill is near zero, not exactly zero, hence an upper
    // bound.
    EXPECT_LT(ram->fillHandler->FillRatio(), 0.05f);
}

// The second flash is timed against the first: steps come at 0 s and 0.5 s, the check at 1.2 s
// must still see the feedback, and the one at 1.6 s, 1.1 s after the second step, must not.
TEST(AbilityButton, AStepOfTheFillAboveTheThresholdFlashesTheFeedbackForASecond) {
    ButtonRig rig;
    rig.mission.Play();
    rig.mission.Activate(AbilityType::Zeppelin);
    AbilityButton* zeppelin = rig.ButtonOf(AbilityType::Zeppelin);
    ASSERT_NE(zeppelin, nullptr);

    // The gauge's per-second share comes in steps of a thousandth.
    rig.mission.Step(rig.Frames(1.0f));
    // A second of small steps adds up to more than 0.04, yet shows nothing: the threshold applies
    // to a single step, not to the sum.
    EXPECT_FALSE(ButtonRig::FeedbackShows(*zeppelin));
    EXPECT_GT(zeppelin->fillHandler->FillRatio(), 0.04f);

    // A round fills a quarter at once.
    rig.mission.Shoot();
    EXPECT_TRUE(ButtonRig::FeedbackShows(*zeppelin));
    rig.mission.Step(rig.Frames(0.5f));
    EXPECT_TRUE(ButtonRig::FeedbackShows(*zeppelin));

    // A second big step while the first flash runs starts the second in
    // full: it does not end with the first.
    rig.mission.Shoot();
    EXPECT_TRUE(ButtonRig::FeedbackShows(*zeppelin));
    rig.mission.Step(rig.Frames(0.7f));
    EXPECT_TRUE(ButtonRig::FeedbackShows(*zeppelin)) << "1.2 s after the first step, 0.7 s after the second";
    rig.mission.Step(rig.Frames(0.4f));
    EXPECT_FALSE(ButtonRig::FeedbackShows(*zeppelin));

    // With a higher threshold the same step flashes nothing.
    zeppelin->cooldownReducedFeedbackThreshold = 0.3f;
    rig.mission.Shoot();
    EXPECT_FALSE(ButtonRig::FeedbackShows(*zeppelin));
}

// Disabling must cut both links: the fill stays as it was while another second passes, and an
// invoked click sends no request.
TEST(AbilityButton, ADisabledButtonLetsGoOfItsTimerAndClick) {
    ButtonRig rig;
    rig.mission.Play();
    AbilityButton* ram = rig.ButtonOf(AbilityType::Ram);
    ASSERT_NE(ram, nullptr);
    rig.mission.Step(rig.Frames(1.0f));
    const float fill = ram->fillHandler->FillRatio();
    ram->gameObject()->SetActive(false);
    rig.mission.Step(rig.Frames(1.0f));
    EXPECT_FLOAT_EQ(ram->fillHandler->FillRatio(), fill);
    ram->button->onClick.Invoke();
    EXPECT_TRUE(rig.requests.empty());
}

} // namespace
} // namespace Game::Core::UI::PlayerAbilityButtonPanel_test
