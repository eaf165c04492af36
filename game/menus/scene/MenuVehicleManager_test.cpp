// The menu scene's vehicles: the models made once the player data has
// loaded, the selected one shown, swaps to unlocked and locked vehicles and
// back, the look of the scene per vehicle, the unlock animation, and the
// failures that leave the shown model in place.

#include "game/menus/scene/MenuVehicleManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/menus/common/MorskHatchView.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "game/menus/scene/testing/MenuSceneRig.h"
#include "kit/core/Log.h"

namespace Game::Menus::MenuVehicleManager_test {
namespace {

using Testing::MenuSceneRig;
using Type = MenuVehicleManager::MainMenuSettingType;

// Gives null both when no setting has the type and when the setting has no props.
engine::GameObject* Props(const MenuVehicleManager& manager, Type type) {
    for (const auto& setting : manager._settings) {
        if (setting.SettingType == type) {
            return setting.PropsAndEffects.Get();
        }
    }
    return nullptr;
}

// Collects the props that are switched on in the order of the settings, so comparing with a
// one-name list also proves that the others are off.
std::vector<std::string> ShownProps(const MenuVehicleManager& manager) {
    std::vector<std::string> names;
    for (const auto& setting : manager._settings) {
        if (setting.PropsAndEffects && setting.PropsAndEffects->activeSelf()) {
            names.push_back(setting.PropsAndEffects->name());
        }
    }
    return names;
}

TEST(MenuVehicleManager, MakesTheModelsOnceThePlayerDataHasLoadedAndShowsTheSelectedOne) {
    MenuSceneRig rig;
    // An empty id stands for "nothing selected" and holds back the second of Initialize's two
    // waits, so the test can release them one after the other.
    rig.data.SelectedVehicleId = "";
    rig.Start();
    rig.Step(3);
    EXPECT_TRUE(rig.manager->Vehicles().empty()) << "the player data has not loaded";
    EXPECT_EQ(rig.manager->Current(), nullptr);

    // Ends the first wait; the empty id still holds the second.
    rig.LoadData();
    rig.StepSeconds(5.0f);
    EXPECT_TRUE(rig.manager->Vehicles().empty()) << "no vehicle selected yet: it waits, however long";
    EXPECT_EQ(rig.manager->DisplayedVehicleId(), "");

    rig.data.SelectedVehicleId = "Alpha";
    rig.Step(2);
    // Stops the test on a wrong count, because the lines below use the models directly.
    ASSERT_EQ(rig.manager->Vehicles().size(), 3u);
    EXPECT_EQ(rig.Shown(), "Alpha");
    EXPECT_EQ(rig.ActiveModels(), std::vector<std::string>{"Alpha"});
    EXPECT_FALSE(rig.manager->IsPreview());
    EXPECT_EQ(rig.Model("Bravo")->transform()->parent(), rig.manager->transform());
    EXPECT_FALSE(rig.manager->HasPreviousVehicle()) << "the first model";
    EXPECT_TRUE(rig.manager->HasNextVehicle());
    EXPECT_TRUE(rig.swapped.empty()) << "showing the first model is no swap";

    // The scene's look follows once the model is there.
    ASSERT_NE(rig.manager->Environment(), nullptr);
    EXPECT_EQ(rig.manager->Environment()->SettingType, Type::DefaultUnderwater);
    EXPECT_EQ(ShownProps(*rig.manager), std::vector<std::string>{"Props_Underwater"});
    EXPECT_FALSE(rig.water->isActive());
}

// Each row builds on the state the previous one left, so the order of the cases matters. Bravo is
// locked: it is shown, but the selection stays Alpha and the signal says "preview". Charlie is
// unlocked and becomes the selection, and asking for it twice must still announce the swap and
// leave it visible.
TEST(MenuVehicleManager, SwapsToUnlockedAndLockedVehiclesAndBack) {
    MenuSceneRig rig;
    rig.StartLoaded();
    rig.Step();
    struct Case {
        const char* request;
        const char* shown;
        const char* selected;
        const char* signal;
        const char* props;
        bool water;
    };
    for (const Case& c : {
             Case{"Bravo", "Bravo", "Alpha", "Bravo preview", "Props_Surface", true},
             Case{"Alpha", "Alpha", "Alpha", "Alpha", "Props_Underwater", false},
             Case{"Charlie", "Charlie", "Charlie", "Charlie", "Props_Valentines", false},
             Case{"Charlie", "Charlie", "Charlie", "Charlie", "Props_Valentines", false},
             Case{"Alpha", "Alpha", "Alpha", "Alpha", "Props_Underwater", false},
         }) {
        SCOPED_TRACE(c.request);
        // Dropped for each case so that the comparison below sees the signals of this one swap.
        rig.swapped.clear();
        rig.Swap(c.request);
        EXPECT_EQ(rig.Shown(), c.shown);
        EXPECT_EQ(rig.ActiveModels(), std::vector<std::string>{c.shown}) << "one model at a time";
        EXPECT_EQ(*rig.data.SelectedVehicleId, c.selected) << "only an unlocked vehicle becomes the player's";
        EXPECT_EQ(rig.swapped, std::vector<std::string>{c.signal}) << "also for the model already shown";
        EXPECT_EQ(ShownProps(*rig.manager), std::vector<std::string>{c.props});
        EXPECT_EQ(rig.water->isActive(), c.water);
    }
    EXPECT_EQ(rig.manager->Vehicles().size(), 3u) << "the models are never made again";

    // The table ended on Alpha, the first model; Charlie is the last, index 2 of 3, so there is a
    // previous one and no next.
    rig.Swap("Charlie");
    EXPECT_TRUE(rig.manager->HasPreviousVehicle());
    EXPECT_FALSE(rig.manager->HasNextVehicle()) << "the last model";
}

TEST(MenuVehicleManager, ASwapToAVehicleWithoutAModelKeepsTheShownOne) {
    MenuSceneRig rig;
    rig.StartLoaded();
    // Starts from a preview, with Bravo shown and Alpha selected, so that a failed swap which
    // touched the model, the flag or the selection would show.
    rig.Swap("Bravo");
    rig.swapped.clear();
    kit::LogCapture log;
    rig.Swap("Zulu");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Should not be possible"));
    EXPECT_EQ(rig.Shown(), "Bravo");
    EXPECT_TRUE(rig.manager->IsPreview());
    EXPECT_TRUE(rig.swapped.empty());
    EXPECT_EQ(*rig.data.SelectedVehicleId, "Alpha");

    // Takes the other route, through SwapToId. Bravo stays current, its id differs from the
    // signal's, and so no unlock is played on it.
    rig.bus->Fire(Core::VehicleUnlockedSignal("Zulu"));
    EXPECT_EQ(rig.Shown(), "Bravo") << "an unlock without a model does not swap either";
}

TEST(MenuVehicleManager, NoModelForTheSelectedVehicleShowsNone) {
    MenuSceneRig rig;
    // An id that none of the models has, set before the start so that both waits end at once and
    // the models are made without a match.
    rig.data.SelectedVehicleId = "Zulu";
    kit::LogCapture log;
    rig.StartLoaded();
    rig.Step(3);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "NO ACTIVE VEHICLE FOUND!"));
    EXPECT_EQ(rig.manager->Current(), nullptr);
    EXPECT_TRUE(rig.ActiveModels().empty());
    // With no current model the id comes from the stored selection.
    EXPECT_EQ(rig.manager->DisplayedVehicleId(), "Zulu");
    EXPECT_EQ(rig.manager->Environment(), nullptr) << "no look without a vehicle";
}

// The manager is destroyed while Initialize is still waiting, and what it waited for arrives
// afterwards. A surviving task would go on to build models under a destroyed object, and a
// surviving subscription would answer the swap request.
TEST(MenuVehicleManager, ItsWaitsEndWithTheScene) {
    MenuSceneRig rig;
    rig.data.SelectedVehicleId = "";
    rig.Start();
    rig.Step();
    engine::Object::Destroy(rig.manager->gameObject());
    rig.Step();
    // Both conditions are met from here on, so nothing but the ended task keeps the models from
    // being made.
    rig.dataLoaded.SetValue(true);
    rig.data.SelectedVehicleId = "Alpha";
    rig.Step(3);
    rig.Swap("Alpha");
    EXPECT_TRUE(rig.swapped.empty()) << "a destroyed manager hears nothing";
}

TEST(MenuVehicleManager, AnUnlockShowsTheVehicleAndPlaysTheUnlockOutsideTheRaid) {
    MenuSceneRig rig;
    rig.StartLoaded();
    rig.progression.SetValue(Core::MissionProgressType::RaidEvent);
    // Bravo is already unlocked in the data when the signal comes, so the raid alone is what holds
    // the swap back. The same order is needed further down, where SwapTo reads this to make Bravo
    // the selection.
    rig.data.SetUnlocked("Bravo");
    rig.bus->Fire(Core::VehicleUnlockedSignal("Bravo"));
    EXPECT_EQ(rig.Shown(), "Alpha") << "during the raid the menu scene stays as it is";
    EXPECT_TRUE(rig.swapped.empty());

    rig.progression.SetValue(Core::MissionProgressType::Regular);
    // The signal held back during the raid is not kept for later; it has to be fired again.
    rig.bus->Fire(Core::VehicleUnlockedSignal("Bravo"));
    EXPECT_EQ(rig.Shown(), "Bravo");
    EXPECT_EQ(*rig.data.SelectedVehicleId, "Bravo");
    EXPECT_EQ(rig.swapped, std::vector<std::string>{"Bravo"});
    engine::Material* hull = rig.Model("Bravo")->_submarineMat.Get();
    EXPECT_FLOAT_EQ(hull->GetFloat(MainMenuVehicle::LockedMask), 0.85f) << "locked look first";
    // The steps add up to 0.9, 2.0, 2.5 and 3.1 seconds after the unlock. The mask is held at
    // 0.85, has fallen to 0 at two seconds, reaches -1 at two and a half and is back at 0 once the
    // three seconds are over.
    rig.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(hull->GetFloat(MainMenuVehicle::LockedMask), 0.85f) << "held for a second";
    rig.StepSeconds(1.1f);
    EXPECT_NEAR(hull->GetFloat(MainMenuVehicle::LockedMask), 0.0f, 1e-4f);
    rig.StepSeconds(0.5f);
    EXPECT_NEAR(hull->GetFloat(MainMenuVehicle::LockedMask), -1.0f, 1e-4f) << "a flash past unlocked";
    EXPECT_TRUE(rig.Model("Bravo")->IsUnlocking());
    rig.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(hull->GetFloat(MainMenuVehicle::LockedMask), 0.0f) << "unlocked after three seconds";
    EXPECT_FALSE(rig.Model("Bravo")->IsUnlocking());
}

TEST(MenuVehicleManager, TheEnvironmentIsLeftAloneInTheFleetSceneAndZeroForAnUnknownType) {
    MenuSceneRig rig;
    rig.StartLoaded();
    rig.Swap("Bravo");
    // A reference to the scene's live settings, so the later checks see each change; the fog
    // colour below is a copy and keeps the surface value to compare with.
    engine::RenderSettings& look = engine::RenderSettings::Of(rig.manager->gameObject()->scene());
    const engine::Color surfaceFog = look.fogColor;

    rig.activeScene.SetValue(Core::SceneType::Fleet);
    // Called directly with a type that has a setting, so the scene type is the one reason for
    // nothing to change.
    rig.manager->SetEnvironment(Type::ValentinesUnderwater);
    EXPECT_EQ(ShownProps(*rig.manager), std::vector<std::string>{"Props_Surface"});
    EXPECT_TRUE(rig.water->isActive());
    EXPECT_EQ(look.fogColor, surfaceFog);

    rig.activeScene.SetValue(Core::SceneType::Menu);
    // No setting has the type 7, so the default-made settings are applied: null sky, zero fog and
    // light. Their type stays DefaultUnderwater, which is why the water goes off too.
    rig.manager->SetEnvironment(static_cast<Type>(7));
    EXPECT_TRUE(ShownProps(*rig.manager).empty());
    EXPECT_FALSE(rig.water->isActive());
    EXPECT_EQ(look.skybox.Get(), nullptr);
    EXPECT_EQ(look.fogColor, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(look.fogStartDistance, 0.0f);
    EXPECT_EQ(look.fogEndDistance, 0.0f);
    EXPECT_EQ(look.ambientLight, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The surface props still exist; they were switched off, not destroyed.
    EXPECT_NE(Props(*rig.manager, Type::DefaultSurface), nullptr);
}

TEST(MainMenuVehicle, TheCameraTableGivesTheLastMatchTheFirstEntryOrTheMainCamera) {
    MenuSceneRig rig;
    rig.StartLoaded();
    MainMenuVehicle* model = rig.Model("Alpha");
    using Category = VehicleUpgradesView::UpgradeCategory;
    EXPECT_EQ(model->GetCam(Category::gun)._cam.Get(), model->_gunCam.Get());
    // A copy of the torpedo entry with another camera. Appended to the table it makes two entries
    // of one category, and the later must win.
    MainMenuVesselCamTargets second = model->GetCam(Category::torpedo);
    second._cam = model->_rewardCam;
    model->_camReferences.push_back(second);
    EXPECT_EQ(model->GetCam(Category::torpedo)._cam.Get(), model->_rewardCam.Get()) << "the later one";
    // Relies on the gun's entry being the third in the model's table; the entry added above went
    // to the end and did not move it. With no gun entry left, the lookup falls back to the front
    // one.
    model->_camReferences.erase(model->_camReferences.begin() + 2); // the gun's
    EXPECT_EQ(model->GetCam(Category::gun)._cam.Get(), model->_camReferences.front()._cam.Get()) << "none: the first";

    // An empty table has no first entry to fall back on, so the result is put together from the
    // main camera and its target, with a warning.
    model->_camReferences.clear();
    kit::LogCapture log;
    const MainMenuVesselCamTargets fallback = model->GetCam(Category::gun);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Camera setup was not made, returns main cam as fallback."));
    EXPECT_EQ(fallback._type, Category::main);
    EXPECT_EQ(fallback._cam.Get(), model->_mainCam.Get());
    EXPECT_EQ(fallback._camTarget.Get(), model->MainCamTarget());
}

// Runs the four section switches on one model in turn. The torpedo camera comes first because it
// opens the hatch: the gun camera after it then has to close it, which a hatch that had never been
// opened could not show.
TEST(MainMenuVehicle, SectionCamerasSwitchOneCameraOnAndTheHatch) {
    MenuSceneRig rig;
    rig.StartLoaded();
    MainMenuVehicle* model = rig.Model("Alpha");
    struct Case {
        void (MainMenuVehicle::*activate)();
        VirtualCamera* camera;
        bool hatchOpen;
    };
    for (const Case& c : {Case{&MainMenuVehicle::ActivateTorpedoCam, model->_torpedoCam.Get(), true},
                          Case{&MainMenuVehicle::ActivateGunCam, model->_gunCam.Get(), false},
                          Case{&MainMenuVehicle::ActivateRewardCam, model->_rewardCam.Get(), false},
                          Case{&MainMenuVehicle::ActivateMainCam, model->_mainCam.Get(), false}}) {
        (model->*c.activate)();
        // Compares the active camera after each switch, so a section that left the previous camera
        // on would fail here.
        EXPECT_EQ(model->ActiveCamera(), c.camera);
        EXPECT_EQ(model->_hatchControl->IsHatchOpen(), c.hatchOpen);
    }
    kit::LogCapture log;
    // Takes the material away so that SetSticker meets the missing assignment, which must end in a
    // logged error and not in a crash.
    model->_stickerMat = nullptr;
    model->SetSticker(nullptr, 0);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "An appropriate sticker material was not assigned!"));
}

} // namespace
} // namespace Game::Menus::MenuVehicleManager_test
