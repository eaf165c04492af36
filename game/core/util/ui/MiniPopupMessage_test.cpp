/*
 * Follows popups through their life by ticking a UI rig in steps of 0.05 s and reading the alpha
 * after each step. The fixture builds one inactive template, and most tests work on copies made
 * from it. With the default fade time of 0.25 s, a full fade takes five frames, which is where the
 * frame counts below come from.
 */
#include "game/core/util/ui/MiniPopupMessage.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Core::MiniPopupMessage_test {
namespace {

class MiniPopupMessageTest : public ::testing::Test {
protected:
    engine::testing::UiRig rig;
    MiniPopupMessage* popupTemplate = nullptr;

    MiniPopupMessageTest() {
        auto* root = engine::UiFactory::CreateImage("MiniPopup", rig.root());
        popupTemplate = root->gameObject()->AddComponent<MiniPopupMessage>();
        popupTemplate->background = root;
        popupTemplate->canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
        popupTemplate->text = engine::UiFactory::CreateText("Label", root->transform(), "");
        root->transform()->SetPosition(engine::Vector3(5.0f, 6.0f, 0.0f));
        // The template stays hidden, so a copy is only visible because Instantiate activates it.
        root->gameObject()->SetActive(false);
    }

    // The popup's alpha after each of `frames` frames of 0.05 s.
    std::vector<float> Alphas(MiniPopupMessage* popup, int frames) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            // Ticks before reading, so the first entry is the alpha after 0.05 s and not the
            // starting value.
            rig.engine.Tick(0.05f);
            seen.push_back(popup->canvasGroup->alpha());
        }
        return seen;
    }
};

TEST_F(MiniPopupMessageTest, FadesInFrameByFrameWithQuadraticEaseIn) {
    MiniPopupMessage* popup =
        popupTemplate->Instantiate(rig.root(), "Purchases restored", engine::Color(0.0f, 1.0f, 0.0f));
    EXPECT_NE(popup, popupTemplate);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->transform()->position(), engine::Vector3(5.0f, 6.0f, 0.0f));
    EXPECT_EQ(popup->Text(), "Purchases restored");
    EXPECT_EQ(popup->Color(), engine::Color(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(popup->fadeState);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 0.0f);

    // The fifth frame reaches the end of the fade, and the sixth shows that the alpha holds there.
    const std::vector<float> alphas = Alphas(popup, 6);
    // 0.8 * (t / 0.25)^2 at t = 0.05, 0.1, ..., then held at 0.8.
    const float expected[] = {0.032f, 0.128f, 0.288f, 0.512f, 0.8f, 0.8f};
    for (size_t i = 0; i < alphas.size(); ++i) {
        EXPECT_NEAR(alphas[i], expected[i], 1e-4f) << i;
    }
}

TEST_F(MiniPopupMessageTest, TwoPopupsFromOneTemplateAreIndependent) {
    MiniPopupMessage* first = popupTemplate->Instantiate(rig.root(), "one");
    // Leaves the first popup part-way through its fade, at about 0.288, so a shared canvas group
    // would show when the second one starts from 0.
    Alphas(first, 3);
    MiniPopupMessage* second = popupTemplate->Instantiate(rig.root(), "two");
    EXPECT_FLOAT_EQ(second->canvasGroup->alpha(), 0.0f);
    EXPECT_GT(first->canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(first->Text(), "one");
    EXPECT_EQ(second->Text(), "two");
}

TEST_F(MiniPopupMessageTest, DestroyAfterFadesOutAndThenGoes) {
    MiniPopupMessage* popup = popupTemplate->Instantiate(rig.root(), "bye");
    // Tells whether the object still exists; the raw popup pointer must not be used once it is
    // gone.
    engine::Ref<engine::GameObject> object(popup->gameObject());
    popup->DestroyAfter(0.5f);
    // Ten frames use up the 0.5 s delay. The fade-in ended after five, and the fade-out has not
    // yet lowered the alpha.
    Alphas(popup, 10); // faded in, and the delay runs out
    EXPECT_TRUE(object);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 0.8f);
    // Two frames are 0.1 s of the 0.25 s fade-out, so the popup is dimmer but still there.
    Alphas(popup, 2);
    EXPECT_TRUE(object);
    EXPECT_LT(popup->canvasGroup->alpha(), 0.8f); // fading out
    rig.engine.Run(10, 0.05f);
    EXPECT_FALSE(object);
}

TEST_F(MiniPopupMessageTest, APopupThatNeverFadedInStays) {
    popupTemplate->gameObject()->SetActive(true);
    bool called = false;
    // Activating the template by hand does not set fadeState, so this call and the Destroy below
    // both return before starting a fade.
    popupTemplate->FadeOut([&] { called = true; });
    popupTemplate->Destroy();
    // One second is four times the fade time, enough for a wrongly started fade to finish.
    rig.engine.Run(20, 0.05f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(popupTemplate->IsDestroyed());
}

} // namespace
} // namespace Game::Core::MiniPopupMessage_test
