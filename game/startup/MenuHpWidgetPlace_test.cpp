// Where the menu's HP widget lives in the game: built with the menu scene,
// injected by its container and known to the persistent HP provider, and
// hidden as shipped, where persistent HP is off.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/player/health/PersistentHpProvider.h"
#include "game/battle/player/health/PersistentHpRegenHandler.h"
#include "game/battle/player/health/PersistentHpTutorialHandler.h"
#include "game/menus/hp/MenuHpWidget.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::MenuHpWidgetPlace_test {
namespace {

TEST(MenuHpWidgetPlace, TheMenuSceneBuildsTheWidgetWhichTheProviderKnowsAndHidesAsShipped) {
    testing::MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    ASSERT_TRUE(rig.StepUntilTitle());
    auto* provider = testing::MissionPlayRig::Find<PersistentHpProvider>(Core::SceneContextType::Project);
    ASSERT_NE(provider, nullptr);
    auto* widget = dynamic_cast<Menus::MenuHpWidget*>(provider->Widget);
    ASSERT_NE(widget, nullptr) << "injected by the menu scene's container";
    EXPECT_EQ(widget->gameObject()->scene().name(), "Level_0");
    EXPECT_FALSE(widget->gameObject()->activeSelf()) << "persistent HP is off as shipped";

    auto* regen = testing::MissionPlayRig::Find<PersistentHpRegenHandler>(Core::SceneContextType::Project);
    ASSERT_NE(regen, nullptr);
    EXPECT_FALSE(regen->IsRunning());
    auto* tutorial = testing::MissionPlayRig::Find<PersistentHpTutorialHandler>(Core::SceneContextType::Project);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->IsListening());
}

} // namespace
} // namespace Game::MenuHpWidgetPlace_test
