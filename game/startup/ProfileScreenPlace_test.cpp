// Where the profile screen lives in the game: on the popup layer, opened by
// the top pane's avatar, listing the shipped catalogue with the project's
// profile service behind it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UIManager.h"
#include "game/events/leagues/types/IPlayerProfileManager.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/menus/common/ProfileAvatarView.h"
#include "game/menus/main/RankViewController.h"
#include "game/menus/main/TopPaneHUD.h"
#include "game/menus/types/IProfileScreen.h"
#include "game/meta/progression/ProfileAvatarElementSelector.h"
#include "game/meta/progression/ProfileScreen.h"
#include "game/startup/testing/MissionPlayRig.h"
#include "kit/core/Log.h"

namespace Game::ProfileScreenPlace_test {
namespace {

using testing::MissionPlayRig;

TEST(ProfileScreenPlace, TheTopPanesAvatarOpensTheProfileScreenOverTheShippedCatalogue) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    ASSERT_TRUE(rig.StepUntilTitle());
    Core::UIManager* ui = rig.Ui();
    ASSERT_NE(ui, nullptr);
    Core::ITopPanelHUD* hud = nullptr;
    ASSERT_TRUE(ui->TryGetScreen(hud)) << "the menu shows its top pane";
    auto* pane = dynamic_cast<Menus::TopPaneHUD*>(hud);
    ASSERT_NE(pane, nullptr);
    Menus::RankViewController* rank = pane->ActiveRankView();
    ASSERT_NE(rank, nullptr);
    ASSERT_TRUE(rank->_profileButton);

    kit::LogCapture log;
    rank->_profileButton->onClick.Invoke();
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Menus::IProfileScreen>(); }, 120));
    EXPECT_EQ(log.CountContaining("no profile screen is registered"), 0u);
    auto* screen = dynamic_cast<Meta::ProfileScreen*>(ui->GetScreen<Menus::IProfileScreen>());
    ASSERT_NE(screen, nullptr);

    // The grid lists the shipped pictures first, in catalogue order.
    std::vector<std::string> listed;
    for (Meta::ProfileAvatarElementSelector* cell : screen->Cells()) {
        if (cell->Data() && cell->gameObject()->activeSelf()) {
            listed.push_back(cell->Data()->ID);
        }
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"picture_default", "picture_anchor", "picture_periscope"}));
    EXPECT_TRUE(screen->IsPictures());

    // A fresh player has no picture yet: the preview shows the catalogue's first.
    Menus::ProfileAvatarView* preview = screen->preview.Get();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->_picture.Get(), nullptr);
    ASSERT_NE(preview->_picture.Get()->sprite(), nullptr);
    EXPECT_EQ(preview->_picture.Get()->sprite()->name(), "AvatarPicture_Default");

    // A free picture picked goes to the project's profile service.
    auto* profiles = MissionPlayRig::Find<Leagues::IPlayerProfileManager>(Core::SceneContextType::Project);
    ASSERT_NE(profiles, nullptr);
    screen->SelectElement(*screen->Cells()[1]->Data());
    screen->UseSelected();
    EXPECT_EQ(profiles->GetPlayerProfile()->PictureId(), "picture_anchor");

    ui->TryClose<Menus::IProfileScreen>();
    EXPECT_TRUE(rig.StepUntil([ui] { return !ui->IsOpen<Menus::IProfileScreen>(); }, 120));
}

} // namespace
} // namespace Game::ProfileScreenPlace_test
