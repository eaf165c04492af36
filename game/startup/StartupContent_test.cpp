/*
 * Builds the loader's build-information corner on a bare engine, without loading a scene, then
 * fires its button's click event and reads the result back from the clipboard.
 */
#include "game/startup/StartupContent.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/loading/LoadingBuildInfoCopier.h"

namespace Game::Core::StartupContent_test {
namespace {

TEST(StartupContent, ADevelopmentBuildsLoaderCopiesTheSettingsScreensBuildInformation) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.isDevelopmentBuild = true;
    application.Configure(settings);
    // Called directly, since the debug-build check sits in RegisterLoaderScene's callback and not
    // in this method.
    StartupContent::AddBuildInfoCopier();

    const std::vector<engine::Button*> buttons = engine::Object::FindObjectsOfType<engine::Button>(true);
    // Fatal on a mismatch, because buttons[0] is read below.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->gameObject()->name(), "BuildInfoButton");
    ASSERT_EQ(engine::Object::FindObjectsOfType<LoadingBuildInfoCopier>(true).size(), 1u);
    // The count comes from the component, so the test follows a change to it; the clipboard is
    // read only after the last tap.
    for (int tap = 0; tap < LoadingBuildInfoCopier::ClicksToCopy; ++tap) {
        buttons[0]->onClick.Invoke();
    }
    // No publisher SDK here: the version alone.
    EXPECT_EQ(engine::Clipboard::systemCopyBuffer(), "1.0.0 -  // ");
}

} // namespace
} // namespace Game::Core::StartupContent_test
