/*
 * Opens the popup in a HUD rig and checks both ways out of it, buying and closing. The fixture
 * stands in for the spending side with a desk that records each amount and grants it, and collects
 * the popup's answers in a list, so the tests can compare money, rounds and answers separately.
 */
#include "game/battle/hud/ammo/CoreAmmoPurchaseScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/testing/HudRig.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/core/ui/UIFrame.h"
#include "game/data/player/DataManager.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/menus/common/testing/SpendDesk.h"

namespace Game::Core::UI::CoreAmmoPurchaseScreen_test {
namespace {

class AmmoPopup : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Start so that the data manager is bound by the time the screen asks the
        // container for it.
        hud.projectExtras = [this](kit::DiContainer& project) {
            data.Use({&hud.rig.inventory}, {});
            project.BindInstance(data);
        };
        hud.Start();
        // A purchase always goes through here: the balance is not the screen's.
        desk = std::make_unique<Menus::testing::SpendDesk>(
            hud.rig.project, [this](const Meta::Shop::CurrencySpendRequestSignal& request) {
                // Returning true grants the spend whatever the balance, so the tests need no
                // currency set up.
                spent.push_back(request.Amount);
                return true;
            });
        frame = hud.ScreenFrame(CoreAmmoPurchaseScreen::RegisterTemplate(hud.rig.engine));
        ASSERT_TRUE(hud.rig.mission->Resolve<Weapons::Arsenal>().AmmoHandler().TryGetBlueprint("BasicTorpedo", ammo));
    }
    // Subscribes before opening, so that no answer can be missed. The fatal assertion leaves only
    // this helper, not the test that called it.
    void Open(int32_t amount, int32_t price) {
        props = std::make_shared<CoreAmmoPurchaseScreenProps>(ammo, amount, price);
        answers = props->OnCompleted.Subscribe([this](bool bought) { answered.push_back(bought); });
        screen = dynamic_cast<CoreAmmoPurchaseScreen*>(frame->Open(typeid(CoreAmmoPurchaseScreen), props));
        ASSERT_NE(screen, nullptr);
        hud.Step(3);
    }

    // Declared before the rig and so destroyed after it, as the rig's project container is bound
    // to this object.
    Data::DataManager data;
    Testing::HudRig hud;
    Lumarth::UIFramework::UIFrame* frame = nullptr;
    Weapons::AmmoBlueprint* ammo = nullptr;
    std::shared_ptr<CoreAmmoPurchaseScreenProps> props;
    CoreAmmoPurchaseScreen* screen = nullptr;
    std::vector<bool> answered;
    std::vector<int64_t> spent;
    kit::Disposable answers;
    std::unique_ptr<Menus::testing::SpendDesk> desk;
};

TEST_F(AmmoPopup, BuyingAddsTheRoundsAndAnswersOnce) {
    // The stock is compared with its value before the purchase, so the test does not depend on how
    // many rounds the rig starts with.
    const int32_t before = hud.rig.inventory.GetInventoryFor("BasicTorpedo");
    Open(5, 200);
    EXPECT_EQ(screen->_countText->text(), "x5");
    EXPECT_EQ(screen->_purchaseButton->Price(), 200);
    // One click runs the whole chain: the desk is asked for 200 and agrees, the button reports
    // completion, and the screen adds 5 rounds and answers true.
    screen->_purchaseButton->OnClick();
    EXPECT_EQ(spent, std::vector<int64_t>{200});
    EXPECT_EQ(hud.rig.inventory.GetInventoryFor("BasicTorpedo"), before + 5);
    EXPECT_EQ(answered, std::vector<bool>{true});
    EXPECT_FALSE(screen->_purchaseButton->Interactable());
    EXPECT_FALSE(screen->_closeButton->interactable());
    // A second click and the close button arrive too late.
    screen->_purchaseButton->OnClick();
    // Called directly, which bypasses the disabled button and so tests the _answered guard itself.
    screen->OnCloseClicked();
    EXPECT_EQ(answered, std::vector<bool>{true});
    EXPECT_EQ(hud.rig.inventory.GetInventoryFor("BasicTorpedo"), before + 5);
}

TEST_F(AmmoPopup, ClosingBuysNothing) {
    const int32_t before = hud.rig.inventory.GetInventoryFor("BasicTorpedo");
    Open(5, 100);
    screen->OnCloseClicked();
    hud.Step(3);
    EXPECT_EQ(answered, std::vector<bool>{false});
    // An empty list shows that closing never even asked for the 100 to be spent.
    EXPECT_TRUE(spent.empty());
    EXPECT_EQ(hud.rig.inventory.GetInventoryFor("BasicTorpedo"), before);
}

} // namespace
} // namespace Game::Core::UI::CoreAmmoPurchaseScreen_test
