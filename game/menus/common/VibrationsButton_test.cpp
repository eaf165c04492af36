/*
 * Runs the haptics switch with and without player settings and compares the device's haptics, the
 * stripe and the stored setting. SwitchRig builds the whole scene in its constructor and runs one
 * frame, so the button has started by the time a test looks at it.
 */
#include "game/menus/common/VibrationsButton.h"

#include <gtest/gtest.h>

#include "engine/device/HapticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/testing/UiRig.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Menus::VibrationsButton_test {
namespace {

using engine::testing::UiRig;

// The haptics switch over the player's settings in a project container.
struct SwitchRig {
    UiRig ui;
    Data::SettingsData settings;
    Data::DataManager data;
    kit::DiContainer project{"Project"};
    VibrationsButton* vibrations = nullptr;
    engine::GameObject* stripe = nullptr;

    explicit SwitchRig(bool withSettings, bool enabled) {
        settings.HapticsEnabled = enabled;
        settings.SetIsDirty(false);
        if (withSettings) {
            data.Use({&settings}, {});
            project.BindInstance(data);
            project.Start();
            // Has to come before the frame below, because the button looks the settings up through
            // this project context when it starts.
            Core::PKSceneContext::InitSceneContext(project, Core::SceneContextType::Project);
        }
        engine::Button* button = ui.ButtonAt("Vibrations", engine::Rect(0.0f, 0.0f, 100.0f, 100.0f));
        stripe = engine::UiFactory::CreateRect("_stripe", button->transform())->gameObject();
        vibrations = button->gameObject()->AddComponent<VibrationsButton>();
        // Set before the frame, since Start subscribes to the button and sets the stripe from
        // these fields.
        vibrations->_btn = button;
        vibrations->_stripe = stripe;
        ui.Frame();
    }
    // Takes the container out of the shared contexts, so the next rig can register its own.
    ~SwitchRig() { Core::PKSceneContext::RemoveContainer(project); }
    bool DeviceHaptics() { return ui.engine.Service<engine::HapticsService>().HapticsActive(); }
};

TEST(VibrationsButton, TheSwitchFollowsAndWritesThePlayersSetting) {
    for (bool enabled : {true, false}) {
        SwitchRig rig(true, enabled);
        EXPECT_EQ(rig.DeviceHaptics(), enabled) << "the setting applied at start";
        EXPECT_EQ(rig.stripe->activeSelf(), !enabled);

        rig.ui.TapAt(engine::Vector2(50.0f, 50.0f));
        EXPECT_EQ(rig.settings.HapticsEnabled, !enabled);
        EXPECT_TRUE(rig.settings.IsDirty());
        EXPECT_EQ(rig.DeviceHaptics(), !enabled);
        EXPECT_EQ(rig.stripe->activeSelf(), enabled) << "the stripe while haptics are off";
    }
}

TEST(VibrationsButton, WithoutPlayerSettingsItSaysSoOnceAndStillSwitches) {
    // Captures from before the rig, whose constructor already triggers the error.
    kit::LogCapture log;
    // The stored false can't reach the button here, so it begins from its own default of true.
    SwitchRig rig(false, false);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(rig.DeviceHaptics()) << "on, as the button starts";
    rig.vibrations->OnClick();
    EXPECT_FALSE(rig.DeviceHaptics());
    EXPECT_TRUE(rig.stripe->activeSelf());
}

} // namespace
} // namespace Game::Menus::VibrationsButton_test
