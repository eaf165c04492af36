/*
 * Runs the copier in a real engine, simulating taps by invoking onClick and time by fixed ticks of
 * 1/60 s. Corner builds the objects for either kind of build, and the tests then check the copy
 * count, the clipboard text and whether the popup is active.
 */
#include "game/core/loading/LoadingBuildInfoCopier.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"

namespace Game::Core::LoadingBuildInfoCopier_test {
namespace {

constexpr float Dt = 1.0f / 60.0f;

// The loading screen's corner: the button, the "copied" popup and the copier.
struct Corner {
    explicit Corner(bool developmentBuild) {
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        // Configured before the copier wakes, because its Awake decides once, from the build kind,
        // whether to listen for taps.
        settings.isDevelopmentBuild = developmentBuild;
        application.Configure(settings);
        button = engine::UiFactory::CreateButton("BuildInfoButton", nullptr);
        popup = engine::GameObject::Create("BuildInfoCopiedPopup");
        engine::GameObject* object = engine::GameObject::Create("BuildInfoCopier");
        // Set up before it wakes, as the scene's data is.
        object->SetActive(false);
        copier = object->AddComponent<LoadingBuildInfoCopier>();
        // The number grows with each request, so the copied text tells which request produced it,
        // and asked stays 0 if none was made.
        copier->Set(button, popup, [this] { return "1.0.0 - cohort A // user " + std::to_string(++asked); });
        object->SetActive(true);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Dt);
        }
    }
    int64_t Copies() { return engine.Service<engine::ClipboardService>().CopyCount(); }

    engine::Engine engine;
    engine::Button* button = nullptr;
    engine::GameObject* popup = nullptr;
    LoadingBuildInfoCopier* copier = nullptr;
    int asked = 0;
};

TEST(LoadingBuildInfoCopier, EveryThirdTapCopiesAndShowsThePopupForThreeSeconds) {
    Corner corner(true);
    EXPECT_FALSE(corner.popup->activeSelf()) << "hidden at creation";
    corner.button->onClick.Invoke();
    corner.button->onClick.Invoke();
    EXPECT_EQ(corner.Copies(), 0) << "two taps copy nothing";
    EXPECT_FALSE(corner.popup->activeSelf());

    corner.button->onClick.Invoke();
    EXPECT_EQ(corner.Copies(), 1);
    EXPECT_EQ(engine::Clipboard::systemCopyBuffer(), "1.0.0 - cohort A // user 1");
    EXPECT_EQ(corner.copier->ClickCount(), 0);
    EXPECT_TRUE(corner.popup->activeSelf());
    // 179 frames are about 2.98 s, just short of the popup's 3 s; the two further frames reach
    // about 3.02 s, just past it.
    corner.Step(179);
    EXPECT_TRUE(corner.popup->activeSelf()) << "still up before 3 s";
    corner.Step(2);
    EXPECT_FALSE(corner.popup->activeSelf()) << "gone 3 s later";

    // The third tap reset the count to 0, so these taps count as 1, 2 and 3 and only the last one
    // copies.
    for (int tap = 4; tap <= 6; ++tap) {
        corner.button->onClick.Invoke();
    }
    EXPECT_EQ(corner.Copies(), 2) << "the sixth copies again";
    EXPECT_EQ(engine::Clipboard::systemCopyBuffer(), "1.0.0 - cohort A // user 2") << "taken afresh";
}

TEST(LoadingBuildInfoCopier, AReleaseBuildHidesTheButtonAndCopiesNothing) {
    Corner corner(false);
    EXPECT_FALSE(corner.button->gameObject()->activeSelf());
    for (int tap = 0; tap < 6; ++tap) {
        // Invoking onClick directly reaches listeners even though the button is hidden, so this
        // shows that none was added.
        corner.button->onClick.Invoke();
    }
    EXPECT_EQ(corner.Copies(), 0);
    EXPECT_EQ(corner.asked, 0) << "the user id is never even read";
    EXPECT_FALSE(corner.popup->activeSelf());
}

TEST(LoadingBuildInfoCopier, ThePopupsTimerEndsWithTheCopier) {
    Corner corner(true);
    for (int tap = 0; tap < 3; ++tap) {
        corner.button->onClick.Invoke();
    }
    engine::Object::Destroy(corner.copier->gameObject());
    // 200 frames are about 3.33 s, long enough for the timer to have fired if it had outlived the
    // copier. The popup is a separate object, so it remains to be checked.
    corner.Step(200);
    EXPECT_TRUE(corner.popup->activeSelf()) << "nobody hides it once the copier is gone";
}

} // namespace
} // namespace Game::Core::LoadingBuildInfoCopier_test
