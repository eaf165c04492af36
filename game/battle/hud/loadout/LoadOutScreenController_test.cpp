/*
 * Runs the real controller against a real UIManager, with a fake popup registered in place of
 * LoadOutScreen. The fixture builds the project, the supply list and the controller once per test;
 * Mission makes a level, Open starts TryOpen and steps a few frames, and Screen tells whether the
 * popup is up. The tests then press the fake's buttons, step frames and read the level's
 * AdditionalTorpedoCount. Frames must be stepped after each action, as the controller moves on
 * only while its tasks are run.
 */
#include "game/battle/hud/loadout/LoadOutScreenController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"
#include "game/battle/hud/loadout/CombinedPurchaseButtonBase.h"
#include "game/battle/hud/types/ILoadOutScreen.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "game/data/config/sections/lootbox/LoadOutEconomyConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/menus/common/testing/SpendDesk.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Core::UI::LoadOutScreenController_test {
namespace {

using namespace Pellan::PellanKeltaIntegration::Load;

// The load-out with real buttons; a purchase always goes through.
class FakeLoadOutScreen final : public Lumarth::UIFramework::UIScreen<LoadOutScreenProperties>, public ILoadOutScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }
    CombinedPurchaseButtonBase* CombinedFreeLoadOutButton() override { return free; }
    CombinedModePurchaseButton* BiggerSupplyButton() override { return bigger; }
    CombinedModePurchaseButton* GenerousSupplyButton() override { return generous; }
    void SetUpgradePoint(int64_t value) override { points = value; }

    FreeLoadOutButton* free = nullptr;
    CombinedModePurchaseButton* bigger = nullptr;
    CombinedModePurchaseButton* generous = nullptr;
    int64_t points = -1;

protected:
    void OnCreated() override {
        // This button gets no engine button, so the tests call Click() directly, which raises the
        // same counter a real press would.
        free = Child("Free")->AddComponent<FreeLoadOutButton>();
        bigger = Supply("Bigger");
        generous = Supply("Generous");
    }

private:
    engine::GameObject* Child(const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(transform(), false);
        return child;
    }
    // Sets only the ad and currency parts, through which the tests pay by ReportResult or OnClick.
    // The text and icon fields stay empty.
    CombinedModePurchaseButton* Supply(const std::string& name) {
        engine::GameObject* object = Child(name);
        auto* button = object->AddComponent<CombinedModePurchaseButton>();
        button->adsButton = object->AddComponent<AdsButton>();
        button->purchaseButtonPoints = object->AddComponent<PurchaseButtonCurrency>();
        return button;
    }
};

class LoadOut : public ::testing::Test {
protected:
    LoadOut() {
        // The hook has to be assigned before rig.Start(), and the UIManager it binds is resolved
        // only after that call.
        rig.projectExtras = [this](kit::DiContainer& project) {
            std::shared_ptr<Lumarth::UIFramework::UISettings> settings = GameUISettings::Create();
            for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
                // The fake goes into the popup layer alone, and before BuildUIFrame turns these
                // settings into a frame.
                if (layer.Name == GameUISettings::PopupLayer) {
                    rig.engine.Prefabs().Register("Fake.LoadOut", [](engine::GameObject& root) {
                        root.AddComponent<engine::RectTransform>();
                        root.AddComponent<FakeLoadOutScreen>();
                    });
                    Lumarth::UIFramework::ScreenInfo info;
                    info.Template = rig.engine.Prefabs().Get("Fake.LoadOut");
                    info.LoadOnDemand = true;
                    layer.Screens.push_back(info);
                }
            }
            Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
            engine::Object::DontDestroyOnLoad(frame->gameObject());
            ProjectSignals::DeclareSignals(project);
            CoreSignals::DeclareSignals(project);
            project.BindInstance(*frame);
            project.BindInterfacesAndSelfTo<UIManager>().AsSingle().NonLazy();
            data.Use({&rig.inventory}, {});
            project.BindInstance(data);
        };
        rig.Start();
        desk = std::make_unique<Menus::testing::SpendDesk>(rig.project);
        ui = &rig.project.Resolve<UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        // With the 10 torpedoes Mission gives, 1.5 makes a total of 15 and 2.0 a total of 20,
        // hence the extras of 5 and 10 expected below. One supply is paid by video and the other
        // by price, so both ways of paying are covered.
        LoadOutSupplyConfig bigger;
        bigger.SupplyType = LoadOutSupplyType::Bigger;
        bigger.Multiplier = 1.5f;
        bigger.RvEnabled = true;
        LoadOutSupplyConfig generous;
        generous.SupplyType = LoadOutSupplyType::Generous;
        generous.Multiplier = 2.0f;
        generous.Price = 600;
        loadOut.GetDeserialized().SupplyConfigs = {bigger, generous};
        // The null data manager makes the controller take the level from the chunk, which lets
        // Mission(playerLevel) steer the gates. The null mission manager means no level here is
        // hard. The sections are passed in directly, so no configuration is loaded.
        controller = std::make_unique<LoadOutScreenController>(rig.Bus(), ui, nullptr, nullptr, &loadOut, &boosters);
    }

    // One chunk with a base of 10 torpedoes. The player level goes into both the runtime and the
    // mission; the gates read the runtime's copy, as the fixture has no data manager in the
    // controller.
    std::shared_ptr<MissionConfig> Mission(int32_t playerLevel,
                                           Core::MissionProgressType progress = Core::MissionProgressType::Regular,
                                           LevelType type = LevelType::Regular) {
        auto runtime = std::make_shared<LevelRuntimeConfig>(LevelIdentifier(2, type), LevelConfig{});
        runtime->WithPlayerLevel(playerLevel, playerLevel + 1);
        runtime->WithBaseTorpedoCount(10);
        auto made = std::make_shared<MissionConfig>(progress, playerLevel,
                                                    std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime});
        made->SetVehicleData(std::make_shared<MissionVehicleData>(rig.blueprint, 1000, 1000));
        return made;
    }
    // Resets `ended` first, so a test that opens several missions does not see the previous one's
    // result.
    void Open(const std::shared_ptr<MissionConfig>& mission) {
        ended = false;
        // Captures nothing and takes the flag as a parameter: parameters are kept in the
        // coroutine's frame, so the task can outlive this local lambda. The flag itself is a
        // fixture member and outlasts the call.
        auto run = [](kit::Task<void> task, bool& flag) -> kit::Task<void> {
            co_await task;
            flag = true;
        };
        tasks.Run(run(controller->TryOpen(mission->GetCurrentChunk()), ended));
        // The popup opens while the tasks run, so a few frames pass before a test looks for it.
        rig.Step(3);
    }
    // Null stands for a closed popup, which the tests compare against. The cast gives access to
    // the fake's own button pointers, which the interface lacks.
    FakeLoadOutScreen* Screen() {
        ILoadOutScreen* screen = nullptr;
        if (!ui->IsOpen<ILoadOutScreen>() || !ui->TryGetScreen(screen)) {
            return nullptr;
        }
        return dynamic_cast<FakeLoadOutScreen*>(screen);
    }

    Weapons::Testing::PlayerMissionRig rig;
    // Every spend is answered yes.
    std::unique_ptr<Menus::testing::SpendDesk> desk;
    Data::DataManager data;
    UIManager* ui = nullptr;
    // The controller keeps raw pointers to both sections; being declared before it, they are
    // destroyed after it.
    LoadOutEconomyConfiguration loadOut;
    BoostersConfiguration boosters;
    std::unique_ptr<LoadOutScreenController> controller;
    // Declared after the controller and so destroyed before it, since a TryOpen task still waiting
    // here uses the controller's members.
    kit::TaskGroup tasks;
    bool ended = false;
};

// Asks ShouldOpen directly for each row, so no popup opens inside the loop. Levels 5 and 6 sit on
// either side of the skip list's end, and the bonus type that blocks a regular mission lets a 4X
// mission through.
TEST_F(LoadOut, Gates) {
    struct Case {
        std::string name;
        int32_t playerLevel;
        Core::MissionProgressType progress;
        LevelType type;
        bool enabled;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{
             {"a regular mission past the skip list", 6, Core::MissionProgressType::Regular, LevelType::Regular, true,
              true},
             {"the default skip list", 5, Core::MissionProgressType::Regular, LevelType::Regular, true, false},
             {"the first mission", 0, Core::MissionProgressType::Regular, LevelType::Regular, true, false},
             {"a bonus level", 9, Core::MissionProgressType::Regular, LevelType::BonusAirplane, true, false},
             {"switched off", 9, Core::MissionProgressType::Regular, LevelType::Regular, false, false},
             {"a 4X mission skips neither the list nor bonus rule", 2, Core::MissionProgressType::FourXMap,
              LevelType::BonusAirplane, true, true},
             {"a raid mission without ShowLoadOut", 9, Core::MissionProgressType::RaidEvent, LevelType::Regular, true,
              false},
         }) {
        SCOPED_TRACE(c.name);
        loadOut.LoadOutScreenEnabled = c.enabled;
        auto mission = Mission(c.playerLevel, c.progress, c.type);
        EXPECT_EQ(controller->ShouldOpen(*mission->GetCurrentChunk()), c.opens);
    }
    // Switched on explicitly, so the refusal that follows comes from level 3 being on the skip
    // list and not from a setting the table left behind.
    loadOut.LoadOutScreenEnabled = true;
    auto skipped = Mission(3);
    Open(skipped);
    EXPECT_TRUE(ended) << "a screen that does not open ends the task at once";
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(LoadOut, TheFreeChoiceClosesTheScreenWithTheAmmunitionUnchanged) {
    auto mission = Mission(8);
    Open(mission);
    FakeLoadOutScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // The popup is given the base amount of 10, as nothing has been added to this level yet.
    EXPECT_EQ(screen->Properties->SuggestedTorpedoes, 10);
    screen->free->Click();
    // The steps must cover the frame OnClicked waits and the 0.1 second in
    // FreeLoadOutButton::OnProcessCompleted before the popup closes.
    rig.Step(10);
    EXPECT_EQ(Screen(), nullptr) << "the first process to end closes the screen";
    // TryOpen outlives the popup by 0.2 seconds, so `ended` is checked only after these further
    // frames.
    rig.Step(15);
    EXPECT_TRUE(ended);
    // The free choice fires no torpedo signal, so the count stays at zero.
    EXPECT_EQ(mission->GetCurrentChunk()->RuntimeConfig->AdditionalTorpedoCount, 0);
}

TEST_F(LoadOut, ASupplyAddsExactlyItsExtraAmountAndFirstProcessWins) {
    struct Case {
        std::string name;
        bool generous;
        int32_t extra;
    };
    for (const Case& c : std::vector<Case>{{"the bigger supply, paid by a video", false, 5},
                                           {"the generous supply, paid in points", true, 10}}) {
        SCOPED_TRACE(c.name);
        // A new mission for each case starts its additional count at zero, while the same
        // controller serves both and so has to work a second time.
        auto mission = Mission(8);
        Open(mission);
        FakeLoadOutScreen* screen = Screen();
        ASSERT_NE(screen, nullptr);
        if (c.generous) {
            // The 600 comes from the generous supply's configured price, so this also checks that
            // the price reached the button.
            EXPECT_EQ(screen->generous->purchaseButtonPoints->Price(), 600);
            screen->generous->purchaseButtonPoints->OnClick();
        } else {
            // A video without its reward keeps the screen waiting.
            screen->bigger->adsButton->ReportResult(false);
            rig.Step(3);
            ASSERT_NE(Screen(), nullptr);
            // Reported on the same button as the failed video: the process was still waiting and
            // takes the second result.
            screen->bigger->adsButton->ReportResult(true);
        }
        rig.Step(3);
        EXPECT_EQ(Screen(), nullptr);
        // The other processes were cancelled: a later click changes nothing.
        screen->free->Click();
        rig.Step(20);
        EXPECT_TRUE(ended);
        // Compares the extra and not the total. Were the signal's 15 added without subtracting the
        // initial 10, this would read 15 where 5 is expected.
        EXPECT_EQ(mission->GetCurrentChunk()->RuntimeConfig->AdditionalTorpedoCount, c.extra);
    }
}

// With no supply entries both supply processes hide their buttons and wait for cancellation. That
// the popup is still up after Open shows that neither counted as a choice.
TEST_F(LoadOut, AMissingSupplyListOffersNoSupplyButton) {
    loadOut.GetDeserialized().SupplyConfigs.clear();
    auto mission = Mission(8);
    Open(mission);
    FakeLoadOutScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->bigger->gameObject()->activeSelf());
    EXPECT_FALSE(screen->generous->gameObject()->activeSelf());
    screen->free->Click();
    // Long enough for the free choice's 0.1 second and the 0.2 seconds TryOpen waits after
    // closing; cancellation then releases both waiting supply processes.
    rig.Step(30);
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace Game::Core::UI::LoadOutScreenController_test
