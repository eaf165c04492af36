#include "game/battle/hud/standins/StandInScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/hud/standins/DebugInformationScreenStandIn.h"
#include "game/battle/hud/standins/JoystickPanelStandIn.h"
#include "game/battle/hud/standins/PanGesturePanelStandIn.h"
#include "game/battle/hud/standins/UnitSelectionScreenStandIn.h"
#include "game/battle/hud/types/IAirstrikePanel.h"
#include "game/battle/hud/types/IDebugInformationScreen.h"
#include "game/battle/hud/types/IGiveUpPanel.h"
#include "game/battle/hud/types/IGuidedMissileScreen.h"
#include "game/battle/hud/types/IJoystickPanel.h"
#include "game/battle/hud/types/ILiteLoseScreen.h"
#include "game/battle/hud/types/ILiteWinScreen.h"
#include "game/battle/hud/types/ILoseScreen.h"
#include "game/battle/hud/types/IPanGesturePanel.h"
#include "game/battle/hud/types/IUnitSelectionScreen.h"
#include "game/battle/hud/types/IWinScreen.h"
#include "game/battle/hud/types/UnitSelectionScreenProperties.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Core::UI {
namespace {

// The project container with the shipped UI layers and the stand-ins.
struct Rig {
    engine::Engine engine;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = GameUISettings::Create();
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    UIManager* ui = nullptr;

    Rig() {
        StandInScreens::Register(engine, *settings);
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
        kit::SignalBusInstaller::Install(*project);
        ProjectSignals::DeclareSignals(*project);
        project->BindInstance(*frame);
        project->BindInterfacesAndSelfTo<UIManager>().AsSingle().NonLazy();
        project->Start();
        ui = &project->Resolve<UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        Step();
    }
    void Step(int frames = 1) { engine.Run(frames, 1.0f / 60.0f); }

    template <class T>
    void OpenAndClose(kit::LogCapture& log, const std::string& name) {
        ASSERT_NE(ui->Open<T>(), nullptr) << name;
        Step();
        EXPECT_TRUE(ui->IsOpen<T>()) << name;
        ui->Close<T>();
        ui->Open<T>();
        Step();
        ui->Close<T>();
        Step();
        EXPECT_EQ(log.CountContaining(name + " is a stand-in: the real screen is not built yet"), 1u) << name;
    }
};

TEST(StandInScreens, EachOpensUnderItsInterfaceAndSaysOnceThatItIsAStandIn) {
    Rig rig;
    kit::LogCapture log;
    rig.OpenAndClose<IJoystickPanel>(log, "IJoystickPanel");
    rig.OpenAndClose<IPanGesturePanel>(log, "IPanGesturePanel");
    rig.OpenAndClose<IAirstrikePanel>(log, "IAirstrikePanel");
    rig.OpenAndClose<IGuidedMissileScreen>(log, "IGuidedMissileScreen");
    rig.OpenAndClose<IGiveUpPanel>(log, "IGiveUpPanel");
    rig.OpenAndClose<ILiteWinScreen>(log, "ILiteWinScreen");
    rig.OpenAndClose<IWinScreen>(log, "IWinScreen");
    rig.OpenAndClose<ILiteLoseScreen>(log, "ILiteLoseScreen");
    rig.OpenAndClose<ILoseScreen>(log, "ILoseScreen");
    rig.OpenAndClose<IUnitSelectionScreen>(log, "IUnitSelectionScreen");
    rig.OpenAndClose<IDebugInformationScreen>(log, "IDebugInformationScreen");
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST(StandInScreens, TheBattleCanCallThemAsItWillTheRealOnes) {
    Rig rig;
    auto* stick = rig.ui->Open<IJoystickPanel>();
    EXPECT_EQ(stick->Input(), engine::Vector2(0.0f));
    dynamic_cast<JoystickPanelStandIn*>(stick)->SetInput({2.0f, -0.5f});
    EXPECT_EQ(stick->Input(), engine::Vector2(1.0f, -0.5f));

    auto* pan = rig.ui->Open<IPanGesturePanel>();
    engine::Vector2 panned(0.0f);
    kit::Disposable listening = pan->OnPan().Subscribe([&panned](engine::Vector2 d) { panned += d; });
    dynamic_cast<PanGesturePanelStandIn*>(pan)->Pan({3.0f, 4.0f});
    EXPECT_EQ(panned, engine::Vector2(3.0f, 4.0f));

    // The debug panel shows the text of its latest open, in its label.
    auto* debug = dynamic_cast<DebugInformationScreenStandIn*>(rig.ui->Open<IDebugInformationScreen>(
        std::make_shared<DebugInformationScreenProperties>("[difficultyRating:4\nHpScaleRatio:1.5]")));
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->Text(), "[difficultyRating:4\nHpScaleRatio:1.5]");
    rig.ui->Close<IDebugInformationScreen>();
    rig.Step();
    debug = dynamic_cast<DebugInformationScreenStandIn*>(
        rig.ui->Open<IDebugInformationScreen>(std::make_shared<DebugInformationScreenProperties>("[]")));
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->Text(), "[]");
}

TEST(StandInScreens, TheUnitSelectionPicksUnderItsOpenersRulesAndReportsEachChange) {
    Rig rig;
    const auto unit = [](const char* name, Units::UnitBehaviour behaviour) {
        auto* made = engine::GameObject::Create(name)->AddComponent<Units::CoreGameUnit>();
        made->SetEnabled(false);
        made->SetAuthoredValues(::Game::UnitType::Destroyer, behaviour, Units::UnitNavigationSpace::Naval, false);
        return made;
    };
    Units::CoreGameUnit* first = unit("First", Units::UnitBehaviour::Enemy);
    Units::CoreGameUnit* second = unit("Second", Units::UnitBehaviour::Enemy);
    Units::CoreGameUnit* friendly = unit("Friendly", Units::UnitBehaviour::Friendly);
    std::vector<std::pair<Units::CoreGameUnit*, bool>> changes;
    const auto open = [&](bool multiple, bool enabled) {
        changes.clear();
        rig.ui->TryClose<IUnitSelectionScreen>();
        auto* screen = rig.ui->Open<IUnitSelectionScreen>(std::make_shared<UnitSelectionScreenProperties>(
            [](Units::CoreGameUnit* u) { return u->GetUnitBehaviour() == Units::UnitBehaviour::Enemy; },
            [](Units::CoreGameUnit*) { return true; },
            [&changes](Units::CoreGameUnit* u, bool selected) { changes.emplace_back(u, selected); }, multiple,
            enabled));
        return dynamic_cast<UnitSelectionScreenStandIn*>(screen);
    };

    UnitSelectionScreenStandIn* single = open(false, true);
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->IsInitialized());
    EXPECT_FALSE(single->Select(friendly)) << "not selectable";
    EXPECT_TRUE(single->Select(first));
    EXPECT_TRUE(single->Select(second));
    EXPECT_EQ(single->SelectedUnits(), std::vector{second});
    EXPECT_TRUE(single->Deselect(second));
    EXPECT_FALSE(single->Deselect(second));
    using Change = std::pair<Units::CoreGameUnit*, bool>;
    EXPECT_EQ(changes, (std::vector<Change>{{first, true}, {first, false}, {second, true}, {second, false}}));

    UnitSelectionScreenStandIn* multiple = open(true, true);
    EXPECT_TRUE(multiple->Select(first));
    EXPECT_TRUE(multiple->Select(second));
    EXPECT_EQ(multiple->SelectedUnits(), (std::vector{first, second}));
    rig.ui->Close<IUnitSelectionScreen>();
    rig.Step();
    EXPECT_FALSE(multiple->IsInitialized());
    EXPECT_TRUE(multiple->SelectedUnits().empty()) << "a close forgets, without reporting";
    EXPECT_EQ(changes.size(), 2u);

    UnitSelectionScreenStandIn* off = open(false, false);
    EXPECT_FALSE(off->Select(first)) << "picking is off";
    EXPECT_TRUE(changes.empty());
}

} // namespace
} // namespace Game::Core::UI
