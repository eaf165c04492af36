/*
 * Tests the sale from button press to counted purchase, with a real UIManager and a fake popup
 * that the test answers by hand. The fixture puts the popup into the popup layer before the
 * project starts, then builds the handler over the rig's bus and inventory and a price table of
 * its own. Buy() presses, steps the frames the coroutine needs, reads the offered price and
 * answers. Pause requests are recorded in order, so a test can check that each pause is followed
 * by its release.
 */
#include "game/battle/player/ammo/CoreAmmoPurchaseHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/types/ICoreAmmoPurchaseScreen.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/sections/ammopurchase/CoreAmmoPurchaseConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player::CoreAmmoPurchaseHandler_test {
namespace {

using namespace Pellan::PellanKeltaIntegration::Load;

// The popup: what it was opened with; the test buys or closes.
class FakeAmmoPopup final : public Lumarth::UIFramework::UIScreen<Core::UI::CoreAmmoPurchaseScreenProps>,
                            public Core::UI::ICoreAmmoPurchaseScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }
    // Answers first and closes second, so the handler also sees a close after a real answer and
    // must keep the answer.
    void Answer(bool bought) {
        Properties->OnCompleted.OnNext(bought);
        UI_Close();
    }
};

// The setup order matters: the project's extra bindings are set before the rig starts, and the
// signal is declared before the handler subscribes to it.
class AmmoPurchase : public ::testing::Test {
protected:
    AmmoPurchase() {
        rig.projectExtras = [this](kit::DiContainer& project) {
            std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
            for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
                if (layer.Name == Core::GameUISettings::PopupLayer) {
                    // The popup is built from a registered prefab that carries the fake screen,
                    // and is found through the interface the handler opens.
                    rig.engine.Prefabs().Register("Fake.AmmoPopup", [](engine::GameObject& root) {
                        root.AddComponent<engine::RectTransform>();
                        root.AddComponent<FakeAmmoPopup>();
                    });
                    Lumarth::UIFramework::ScreenInfo info;
                    info.Template = rig.engine.Prefabs().Get("Fake.AmmoPopup");
                    info.LoadOnDemand = true;
                    layer.Screens.push_back(info);
                }
            }
            // Built after the loop, so the frame already knows the fake popup.
            Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
            engine::Object::DontDestroyOnLoad(frame->gameObject());
            Core::ProjectSignals::DeclareSignals(project);
            project.BindInstance(*frame);
            project.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
            data.Use({&rig.inventory}, {});
            project.BindInstance(data);
        };
        rig.Start();
        // The handler subscribes to this signal in UseInventory and the first test fires it, so
        // the mission container has to know it.
        kit::DeclareSignal<MissionStartedSignal>(*rig.mission);
        ui = &rig.project.Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        AmmoPurchasePriceConfig torpedo;
        torpedo.AmmoType = "BasicTorpedo";
        torpedo.Amount = 5;
        // Three steps for the torpedo and a single one for the shells: enough to see the price
        // climb, hold at its end, and stay separate for each ammunition.
        torpedo._prices = {100, 200, 400};
        AmmoPurchasePriceConfig shells;
        shells.AmmoType = "7.62x51mmShell";
        shells.Amount = 50;
        shells._prices = {30};
        config.GetDeserialized().AmmoPrices = {torpedo, shells};
        handler = std::make_unique<CoreAmmoPurchaseHandler>(
            rig.Bus(), rig.mission->Resolve<Weapons::Arsenal>().AmmoHandler(), ui, &config);
        // Only the unlock is asked here. The inventory's own test also needs an ammunition
        // section, which this rig does not start.
        handler->UseInventory(rig.inventory, [this](const std::string& id) { return rig.inventory.IsUnlocked(id); });
        // Listens for the interface type; the handler fires its concrete signal through
        // AbstractFire, which is how it gets here.
        pauses = rig.Bus().Subscribe<ILevelPauseStateChangeRequestSignal>(
            [this](const ILevelPauseStateChangeRequestSignal& s) { paused.push_back(s.IsPaused()); });
    }

    FakeAmmoPopup* Popup() {
        Core::UI::ICoreAmmoPurchaseScreen* screen = nullptr;
        // A closed popup counts as none, so a test can use null to show that nothing opened.
        if (!ui->IsOpen<Core::UI::ICoreAmmoPurchaseScreen>() || !ui->TryGetScreen(screen)) {
            return nullptr;
        }
        return dynamic_cast<FakeAmmoPopup*>(screen);
    }
    // Opens the popup for `ammo`, answers it, and returns the price it showed.
    int32_t Buy(const std::string& ammo, bool bought = true) {
        handler->OnAddButtonPressed(ammo);
        // The popup is opened by a task, so some frames must pass before it can be found.
        rig.Step(3);
        FakeAmmoPopup* popup = Popup();
        EXPECT_NE(popup, nullptr) << ammo;
        // The function returns a value, so a fatal assertion cannot be used. The -1 matches no
        // configured price and makes the caller's check fail as well.
        if (popup == nullptr) {
            return -1;
        }
        // Read before the answer, which closes the popup.
        const int32_t price = popup->Properties->Price;
        popup->Answer(bought);
        // Gives the waiting coroutine frames to see the answer, count the purchase and release the
        // pause.
        rig.Step(3);
        return price;
    }

    Weapons::Testing::PlayerMissionRig rig;
    Data::DataManager data;
    Core::UIManager* ui = nullptr;
    CoreAmmoPurchaseConfiguration config;
    // Declared after the rig and the configuration it points to, so it is destroyed before them.
    std::unique_ptr<CoreAmmoPurchaseHandler> handler;
    std::vector<bool> paused;
    kit::Disposable pauses;
};

// The fake popup adds no rounds, so the stock stays at 0 and the same ammunition can be bought
// again and again. The fourth torpedo purchase asks for a step past the end of the list and gets
// the last price, 400.
TEST_F(AmmoPurchase, PricesClimbPerAmmunitionAndStartAgainInTheNextMission) {
    EXPECT_EQ(Buy("BasicTorpedo"), 100);
    EXPECT_EQ(Buy("BasicTorpedo"), 200);
    EXPECT_EQ(Buy("7.62x51mmShell"), 30) << "each ammunition counts its own purchases";
    EXPECT_EQ(Buy("BasicTorpedo"), 400);
    EXPECT_EQ(Buy("BasicTorpedo"), 400) << "the last price holds";
    EXPECT_EQ(handler->GetPurchasedCount("BasicTorpedo"), 4);
    EXPECT_EQ(handler->GetPurchasedCount("7.62x51mmShell"), 1);

    rig.Bus().Fire(MissionStartedSignal());
    EXPECT_EQ(handler->GetPurchasedCount("BasicTorpedo"), 0);
    EXPECT_EQ(Buy("BasicTorpedo"), 100);
}

// One request to pause while the popup is open, one to go on after it. A refusal must release the
// level just as a purchase does, but leave the count at 0.
TEST_F(AmmoPurchase, TheLevelIsPausedWhileThePopupIsOpenAndAClosedPopupRaisesNothing) {
    handler->OnAddButtonPressed("BasicTorpedo");
    rig.Step(3);
    FakeAmmoPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(paused, std::vector<bool>{true});
    EXPECT_EQ(popup->Properties->Amount, 5);
    EXPECT_EQ(popup->Properties->Ammo->Identifier(), "BasicTorpedo");
    popup->Answer(false);
    rig.Step(3);
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
    EXPECT_EQ(handler->GetPurchasedCount("BasicTorpedo"), 0);
    EXPECT_EQ(Buy("BasicTorpedo"), 100) << "closing did not raise the price";
}

// Each gate is closed on its own and opened again where a later check depends on it, so every
// refusal has a single cause.
TEST_F(AmmoPurchase, Gates) {
    const Pellan::PellanKeltaIntegration::AnalyticsPlacement placement;
    EXPECT_TRUE(handler->CanPurchase("BasicTorpedo"));

    rig.inventory.SetInventoryFor("BasicTorpedo", 2, placement);
    EXPECT_FALSE(handler->CanPurchase("BasicTorpedo")) << "stock left";
    handler->OnAddButtonPressed("BasicTorpedo");
    rig.Step(3);
    EXPECT_EQ(Popup(), nullptr) << "a press that still arrives opens nothing";
    EXPECT_TRUE(paused.empty());
    // Back to an empty stock; otherwise the checks below would be refused for the rounds left and
    // prove nothing.
    rig.inventory.SetInventoryFor("BasicTorpedo", 0, placement);

    EXPECT_FALSE(handler->CanPurchase("HeavyTorpedo")) << "locked, and no price row";
    // The handler holds a pointer to this configuration, so the change counts at the next
    // question.
    config.AmmoPurchaseEnabled = false;
    EXPECT_FALSE(handler->CanPurchase("BasicTorpedo")) << "purchase off";
    config.AmmoPurchaseEnabled = true;

    AmmoPurchasePriceConfig free;
    free.AmmoType = "BasicTorpedo";
    free.Amount = 5;
    free._prices = {0};
    // Replaces the whole table; the torpedo is still unlocked and out of stock, so only its price
    // of 0 can refuse it.
    config.GetDeserialized().AmmoPrices = {free};
    EXPECT_FALSE(handler->CanPurchase("BasicTorpedo")) << "a price of 0 sells nothing";
}

// The price list is asked three times, twice directly and once by the press. One error for all
// three shows that the report is not repeated, which matters for a question the HUD may ask often.
TEST_F(AmmoPurchase, AnEmptyPriceListIsLoggedOnceAndSellsNothing) {
    AmmoPurchasePriceConfig broken;
    broken.AmmoType = "BasicTorpedo";
    broken.Amount = 5;
    config.GetDeserialized().AmmoPrices = {broken};
    kit::LogCapture log;
    EXPECT_FALSE(handler->CanPurchase("BasicTorpedo"));
    EXPECT_FALSE(handler->CanPurchase("BasicTorpedo"));
    handler->OnAddButtonPressed("BasicTorpedo");
    rig.Step(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace Game::Player::CoreAmmoPurchaseHandler_test
