// Where the profile screen lives in the game: on the popup layer, opened by
// the top pane's avatar, listing the shipped catalogue with the project's
// profile service behind it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/InputDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiAutomation.h"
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

    // The name, tapped and typed on the keyboard, is the player's once the
    // screen's close button is tapped.
    engine::InputField* name = screen->nameInputFields.front().Get();
    ASSERT_NE(name, nullptr);
    const std::string before = profiles->GetPlayerProfile()->DisplayName();
    EXPECT_EQ(name->text(), before);
    engine::UiTapResult tap = engine::UiAutomation::Tap(name->gameObject());
    ASSERT_TRUE(tap.ok()) << tap.reason;
    ASSERT_TRUE(rig.StepUntil([name] { return name->isFocused(); }, 30));
    rig.engine.Service<engine::InputDevice>().TypeText(" the Second");
    rig.Step(2);
    EXPECT_EQ(profiles->GetPlayerProfile()->DisplayName(), before) << "nothing saved while the screen is open";
    tap = engine::UiAutomation::Tap(screen->closeButton->gameObject());
    ASSERT_TRUE(tap.ok()) << tap.reason;
    EXPECT_TRUE(rig.StepUntil([ui] { return !ui->IsOpen<Menus::IProfileScreen>(); }, 120));
    EXPECT_EQ(profiles->GetPlayerProfile()->DisplayName(), before + " the Second")
        << "the tap on the close button ended the editing, and the closing saved the name";
}

} // namespace
} // namespace Game::ProfileScreenPlace_test
