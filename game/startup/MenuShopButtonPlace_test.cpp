// Where the shop button lives in the game: on the main menu's left panel,
// with the shop's badge on it; a tap opens the game's own shop at the start
// of its row, and the top pane's back button brings the player back to the
// menu.

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/meta/shop/screen/ShopScreen.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::MenuShopButtonPlace_test {
namespace {

using testing::MissionPlayRig;

constexpr const char* ShopButtonPath = "MenuLeftPanel/_shopButton";
// The shop opens as a section of the navigation: the top pane's back button
// closes it.
constexpr const char* BackButtonPaths[] = {"MenuTopPane/_backButton", "TopPaneHUD/_backButton",
                                           "MenuTopPanel/_backButton"};

TEST(MenuShopButtonPlace, ThePlayerTapsTheMenusShopButtonAndTheShopOpensAndClosesAgain) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    // A returning player, past the first level, as the saved data has it when
    // the menu is made: the button is there from the first level on.
    Data::ProgressData* progress = nullptr;
    ASSERT_TRUE(rig.StepUntil(
        [&progress] {
            auto* data = MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
            progress = data && data->InitFinished() ? data->Find<Data::ProgressData>() : nullptr;
            return progress != nullptr;
        },
        600));
    progress->SetLevel(1);
    ASSERT_TRUE(rig.StepUntilTitle());
    Core::UIManager* ui = rig.Ui();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(ui->IsOpen<Meta::Shop::IShopScreen>());
    EXPECT_NE(engine::UiAutomation::Check(std::string(ShopButtonPath) + "/BadgeShop").status,
              engine::UiTapStatus::NotFound)
        << "the badge sits on the button";

    const engine::UiTapResult tap = engine::UiAutomation::Tap(ShopButtonPath);
    ASSERT_TRUE(tap.ok()) << tap.reason;
    ASSERT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Meta::Shop::IShopScreen>(); }, 120));
    auto* shop = dynamic_cast<Meta::Shop::ShopScreen*>(ui->GetScreen<Meta::Shop::IShopScreen>());
    ASSERT_NE(shop, nullptr) << "the live-ops switch is off as shipped: the game's own shop";
    // The sections grow in before the shop counts as open.
    ASSERT_TRUE(rig.StepUntil(
        [shop] { return shop->LayoutSettled() && shop->GetState() == Lumarth::UIFramework::ScreenState::Opened; },
        120));
    EXPECT_EQ(shop->Properties->SectionType, Meta::Shop::ShopSectionType::None);
    EXPECT_FLOAT_EQ(shop->_scrollRect->normalizedPosition().x, 0.0f) << "at the start of the row";

    const char* back = nullptr;
    for (const char* path : BackButtonPaths) {
        if (!back && engine::UiAutomation::Check(path).ok()) {
            back = path;
        }
    }
    ASSERT_NE(back, nullptr) << "a back button shows over the shop";
    const engine::UiTapResult close = engine::UiAutomation::Tap(back);
    ASSERT_TRUE(close.ok()) << close.reason;
    ASSERT_TRUE(rig.StepUntil([ui] { return !ui->IsOpen<Meta::Shop::IShopScreen>(); }, 120));
    EXPECT_TRUE(rig.StepUntil([ui] { return ui->IsOpen<Core::IMenuScreen>(); }, 120)) << "back at the menu";
    EXPECT_TRUE(engine::UiAutomation::Check(ShopButtonPath).ok()) << "the button is there for the next visit";
}

} // namespace
} // namespace Game::MenuShopButtonPlace_test
