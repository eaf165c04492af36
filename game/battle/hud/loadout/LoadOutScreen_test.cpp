/*
 * Opens the load-out screen once for each of three kinds of mission and checks which title, token
 * picture, texts and ad placements it shows. The cases share one rig and one frame: each pass
 * hands fresh properties to the frame, steps the loop, reads the screen's elements and closes it
 * again. The screen's template has to be registered before the frame can open the screen by its
 * type.
 */
#include "game/battle/hud/loadout/LoadOutScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"
#include "game/battle/hud/loadout/CombinedPurchaseButtonBase.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/menus/common/AdsButton.h"
#include "game/core/ui/UIFrame.h"

namespace Game::Core::UI::LoadOutScreen_test {
namespace {

// Without a localisation table a text reads as its key, so the keys show.
TEST(LoadOutScreen, TheTitleShowsTheMissionNumberOrTheHardMission) {
    Testing::HudRig hud;
    hud.Start();
    Lumarth::UIFramework::UIFrame* frame = hud.ScreenFrame(LoadOutScreen::RegisterTemplate(hud.rig.engine));
    // The hard flag alone moves the expectations: the 4X case differs from the regular one only in
    // its progress type and must look the same in every check below.
    struct Case {
        std::string name;
        MissionProgressType progress;
        bool hard;
        bool hardShown;
    };
    for (const Case& c : std::vector<Case>{{"regular", MissionProgressType::Regular, false, false},
                                           {"hard", MissionProgressType::Regular, true, true},
                                           {"4X: no number", MissionProgressType::FourXMap, false, false}}) {
        // Names the case in a failure message, since all three run through the same lines.
        SCOPED_TRACE(c.name);
        auto props = std::make_shared<LoadOutScreenProperties>(6, 10, c.hard, true, c.progress);
        props->CurrentRankPoint = 1500;
        auto* screen = dynamic_cast<LoadOutScreen*>(frame->Open(typeid(LoadOutScreen), props));
        // Ends the whole test, not just this case, because every later line dereferences the
        // screen. The cast also gives null if the frame opened a screen of another type.
        ASSERT_NE(screen, nullptr);
        hud.Step(3);
        EXPECT_EQ(screen->hardText->activeSelf(), c.hardShown);
        EXPECT_EQ(screen->tokenImageContainer->sprite(),
                  c.hard ? screen->hadLevelTokenSprite.Get() : screen->regularTokenSprite.Get());
        EXPECT_FALSE(screen->body->text().empty());
        EXPECT_FALSE(screen->rankPointText->text().empty());
        ASSERT_NE(screen->CombinedFreeLoadOutButton(), nullptr);
        ASSERT_NE(screen->BiggerSupplyButton(), nullptr);
        EXPECT_EQ(screen->BiggerSupplyButton()->AdsPlacement(),
                  Pellan::PellanKeltaIntegration::EAdsPlacementType::LoadOutBiggerSupplyTorpedo);
        EXPECT_EQ(screen->GenerousSupplyButton()->AdsPlacement(),
                  Pellan::PellanKeltaIntegration::EAdsPlacementType::LoadOutGenerousSupplyTorpedo);
        if (c.hard) {
            EXPECT_FALSE(screen->smallTitleText->text().empty()) << "the mission number moves down";
        } else {
            EXPECT_TRUE(screen->smallTitleText->text().empty());
        }
        // The next case opens the same screen type in the same frame, so this one is closed and
        // the loop stepped first.
        frame->Close(typeid(LoadOutScreen));
        hud.Step(3);
    }
}

} // namespace
} // namespace Game::Core::UI::LoadOutScreen_test
