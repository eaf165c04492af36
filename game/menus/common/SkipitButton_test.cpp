/*
 * Checks the ticket button together with its real effect, frame by frame. TicketRig builds the
 * whole object tree by hand and activates it last, which starts the pop-in. The first test follows
 * one use from start to reset, and the second feeds counts to the label.
 */
#include "game/menus/common/SkipitButton.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiRig.h"
#include "game/menus/common/SkipItFX.h"
#include "kit/tasks/Task.h"

namespace Game::Menus::SkipitButton_test {
namespace {

using engine::testing::UiRig;

// The ticket button with its effect: the piece flies from (0, 0) to
// (40, 30) turned by 20 degrees, the count from (0, 0) to (0, 60).
struct TicketRig {
    UiRig ui;
    SkipitButton* button = nullptr;
    SkipItFX* fx = nullptr;
    engine::Transform* base = nullptr;
    engine::Transform* piece = nullptr;
    engine::CanvasGroup* count = nullptr;
    engine::GameObject* particle = nullptr;
    engine::Text* label = nullptr;

    TicketRig() {
        engine::RectTransform* root = engine::UiFactory::CreateRect("SkipitButton", ui.root());
        // The root stays inactive while it is built, so OnEnable does not run before the
        // references are set.
        root->gameObject()->SetActive(false);
        label = engine::UiFactory::CreateText("_ticketsNumber", root, "3");
        base = engine::UiFactory::CreateRect("skipItBase", root);
        piece = engine::UiFactory::CreateRect("skipItPart", base);
        engine::RectTransform* countRect = engine::UiFactory::CreateRect("skipItCountFX", root);
        count = countRect->gameObject()->AddComponent<engine::CanvasGroup>();
        // The end markers share a parent with the object they guide, piece and marker under base,
        // count and marker under root, since the effect copies local positions.
        engine::RectTransform* pieceEnd = engine::UiFactory::CreateRect("skipItPartPositionB", base);
        pieceEnd->SetAnchoredPosition(engine::Vector2(40.0f, 30.0f));
        pieceEnd->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 20.0f));
        engine::RectTransform* countEnd = engine::UiFactory::CreateRect("skipItCountFXPositionB", root);
        countEnd->SetAnchoredPosition(engine::Vector2(0.0f, 60.0f));
        particle = engine::UiFactory::CreateRect("_useParticle", root)->gameObject();
        fx = root->gameObject()->AddComponent<SkipItFX>();
        fx->skipItBase = base;
        fx->skipItPart = piece;
        fx->skipItCountFX = count;
        fx->skipItPartPositionB = pieceEnd;
        fx->skipItCountFXPositionB = countEnd;
        fx->_useParticle = particle;
        button = root->gameObject()->AddComponent<SkipitButton>();
        button->_ticketsNumber = label;
        button->_skipItFX = fx;
        // Activation triggers SkipitButton::OnEnable, which stores the rest poses and starts the
        // pop-in.
        root->gameObject()->SetActive(true);
    }
};

TEST(SkipitButton, TheTicketPopsInAndAUseFliesThePieceOffThenPutsItBack) {
    TicketRig rig;
    EXPECT_FLOAT_EQ(rig.base->localScale().x, 0.0f) << "popping in";
    EXPECT_FALSE(rig.particle->activeSelf());
    EXPECT_FLOAT_EQ(rig.count->alpha(), 0.0f);
    // The pop lasts 0.15 s, about 9 frames at 60 a second, so 12 frames are enough to finish it.
    rig.ui.Frame(12);
    EXPECT_FLOAT_EQ(rig.base->localScale().x, 1.0f);

    kit::Task<> use = rig.button->PlaySkipitAnimation();
    // The call runs up to its first wait at once, so the particle is on before any frame has
    // passed.
    EXPECT_TRUE(rig.particle->activeSelf());
    // Ten frames are about 0.167 s: the flight of 0.15 s is over, while the count's flash has just
    // begun.
    rig.ui.Frame(10);
    EXPECT_NEAR(rig.piece->localPosition().x, 40.0f, 1e-3f) << "the piece has flown";
    EXPECT_NEAR(rig.piece->localEulerAngles().z, 20.0f, 1e-3f);
    EXPECT_FALSE(use.IsCompleted()) << "the count effect is still running";
    // 0.15 s of flight and 0.3 s of the count's flash.
    int frames = 10;
    // The limit of 60 frames keeps a use that never completes from hanging the test.
    while (!use.IsCompleted() && frames < 60) {
        rig.ui.Frame();
        ++frames;
    }
    // 0.45 s at 60 frames a second makes 27 frames, with one frame of slack for rounding.
    EXPECT_NEAR(frames, 27, 1);
    // Back where it started, the count hidden, the ticket popping in again.
    EXPECT_FLOAT_EQ(rig.piece->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(rig.piece->localEulerAngles().z, 0.0f);
    EXPECT_FLOAT_EQ(rig.count->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(rig.count->alpha(), 0.0f);
    EXPECT_FALSE(rig.particle->activeSelf());
    // PrepareShowFX has set the scale to 0 and the new pop has not advanced yet.
    EXPECT_FLOAT_EQ(rig.base->localScale().x, 0.0f);
}

TEST(SkipitButton, ACountOfNoneLeavesTheLastNumber) {
    TicketRig rig;
    const struct {
        int64_t count;
        const char* shown;
    } cases[] = {{5, "5"}, {0, "5"}, {-2, "5"}, {12000000000, "12000000000"}};
    // The order of the cases matters: 0 and -2 must leave the 5 of the first case. The last count
    // does not fit in 32 bits.
    for (const auto& c : cases) {
        rig.button->UpdateSkipitCount(c.count);
        EXPECT_EQ(rig.label->text(), c.shown) << c.count;
    }
}

} // namespace
} // namespace Game::Menus::SkipitButton_test
