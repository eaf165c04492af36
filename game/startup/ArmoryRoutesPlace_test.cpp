// Where the armories' routes and the menu's badges live in the game: the
// calendar's and the offer's openers and the bundle list in the containers,
// the ports and profile badges on their entries, the flag in the menu scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/events/timed/types/IRewardCalendarScreenController.h"
#include "game/menus/armory/BadgeProfile.h"
#include "game/menus/armory/MenuFlagViewer.h"
#include "game/menus/main/GoToSectionButton.h"
#include "game/menus/main/MenuLeftPanel.h"
#include "game/menus/main/TopPaneHUD.h"
#include "game/menus/types/IBundleRewardListFiller.h"
#include "game/menus/types/IInfiniteOfferScreenOpener.h"
#include "game/meta/armory/BadgePorts.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "kit/core/Log.h"
#include "kit/tasks/Task.h"

namespace Game::ArmoryRoutesPlace_test {
namespace {

using testing::MissionPlayRig;

TEST(ArmoryRoutesPlace, TheMenuReachesTheCalendarAndTheOfferAndPlacesItsBadgesAndFlag) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    ASSERT_TRUE(rig.StepUntilTitle());
    EXPECT_NE(MissionPlayRig::Find<Menus::IInfiniteOfferScreenOpener>(Core::SceneContextType::Meta), nullptr);
    EXPECT_NE(MissionPlayRig::Find<Menus::IBundleRewardListFiller>(Core::SceneContextType::Meta), nullptr);

    // The calendar is not built: its opening says so once and ends at once,
    // so an entry's input block is lifted.
    auto* calendar = MissionPlayRig::Find<Events::IRewardCalendarScreenController>(Core::SceneContextType::Meta);
    ASSERT_NE(calendar, nullptr);
    kit::LogCapture log;
    kit::Task<> focused = calendar->Open("calendar.product");
    kit::Task<> plain = calendar->Open();
    EXPECT_TRUE(focused.IsCompletedSuccessfully());
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
    EXPECT_EQ(log.CountContaining("RewardCalendarScreenController is a stand-in"), 1u);

    // Both layouts of the left panel carry the ports badge on the ports button.
    for (const char* name : {"MenuLeftPanel", "MenuLeftCompactPanel"}) {
        SCOPED_TRACE(name);
        engine::GameObject* left = rig.engine.Prefabs().Get(name);
        ASSERT_NE(left, nullptr);
        auto* panel = left->GetComponent<Menus::MenuLeftPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->_portsButton.Get(), nullptr);
        EXPECT_EQ(panel->_portsButton->GetComponentsInChildren<Meta::BadgePorts>(true).size(), 1u);
    }
    // Both profile entries of the top pane carry the profile badge.
    engine::GameObject* top = rig.engine.Prefabs().Get(Menus::TopPaneHUD::TemplateName);
    ASSERT_NE(top, nullptr);
    auto* pane = top->GetComponent<Menus::TopPaneHUD>();
    ASSERT_NE(pane, nullptr);
    for (engine::GameObject* entry : {pane->_profileDefaultContainer.Get(), pane->_profileFusedContainer.Get()}) {
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetComponentsInChildren<Menus::BadgeProfile>(true).size(), 1u);
    }
    // The flag in the menu scene, down while another vehicle is on show.
    std::vector<Menus::MenuFlagViewer*> flags = engine::Object::FindObjectsOfType<Menus::MenuFlagViewer>(true);
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_FALSE(flags.front()->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::ArmoryRoutesPlace_test
