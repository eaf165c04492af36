#include "game/battle/hud/standins/StandInScreens.h"

#include "game/battle/hud/tutorials/TutorialFingerScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/hud/types/ITutorialFingerScreen.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Core::UI::StandInScreens_test {
namespace {

// The project container with the shipped UI layers and the stand-ins.
struct Rig {
    // Declared first and so destroyed last, after the container and the settings.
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
};

TEST(StandInScreens, TheTutorialFingerOpensUnderItsInterfaceAsTheRealScreen) {
    Rig rig;
    // Made after the rig, so the counts below leave out its setup.
    kit::LogCapture log;
    auto* finger = rig.ui->Open<ITutorialFingerScreen>();
    ASSERT_NE(dynamic_cast<TutorialFingerScreen*>(finger), nullptr);
    rig.Step(30);
    EXPECT_TRUE(rig.ui->IsOpen<ITutorialFingerScreen>());
    rig.ui->Close<ITutorialFingerScreen>();
    rig.Step(30);
    EXPECT_FALSE(rig.ui->IsOpen<ITutorialFingerScreen>());
    // StandInNotices puts these words in its notice.
    EXPECT_EQ(log.CountContaining("is a stand-in"), 0u);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Game::Core::UI::StandInScreens_test
