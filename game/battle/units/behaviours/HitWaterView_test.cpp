#include "game/battle/units/behaviours/HitWaterView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Units::HitWaterView_test {
namespace {

// A cargo piece already down in the water (y -1 against a water line at 0),
// its watch looking every 15 physics steps (0.3 s) and switching the piece
// off 2 s of real time after its water entry; the mission's bus records every
// cargo loss.
struct WaterRig {
    static constexpr float Dt = 0.02f;

    engine::Engine engine;
    kit::DiContainer mission{"Mission"};
    kit::SignalBus* bus = nullptr;
    std::vector<int64_t> lost;
    kit::Disposable listening;
    engine::GameObject* piece = nullptr;
    HitWaterView* view = nullptr;
    engine::GameObject* splash = nullptr;

    explicit WaterRig(bool withBody = true) {
        kit::SignalBusInstaller::Install(mission);
        CoreSignals::DeclareSignals(mission);
        mission.Start();
        bus = &mission.Resolve<kit::SignalBus>();
        Core::PKSceneContext::InitSceneContext(mission, Core::SceneContextType::Mission);
        listening = bus->Subscribe<CoreSignals::CargoDestroyedSignal>([this] { lost.push_back(Steps()); });
        piece = engine::GameObject::Create("Cargo");
        piece->transform()->SetPosition({0.0f, -1.0f, 0.0f});
        engine::Rigidbody* body = nullptr;
        if (withBody) {
            body = piece->AddComponent<engine::Rigidbody>();
            body->SetIsKinematic(true);
        }
        splash = engine::GameObject::Create("Splash", piece->transform());
        splash->SetActive(false);
        view = piece->AddComponent<HitWaterView>();
        view->SetParts(body, splash);
        view->SetValues(0.0f, 15.0f, 2.0f);
        Step(1);
    }
    ~WaterRig() { Core::PKSceneContext::RemoveContainer(mission); }

    int64_t Steps() const { return engine.GetTime().frameCount; }
    // Frames of one physics step each.
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Tick(Dt);
        }
    }
};

// Armed, the watch finds the piece in the water at its next look (every
// 15th step) and reports it once, however long it stays there; armed again,
// it reports again. A watch never armed reports nothing.
TEST(WaterCheck, ReportsOncePerArming) {
    WaterRig rig;
    rig.Step(60);
    EXPECT_TRUE(rig.lost.empty()) << "not armed";
    rig.view->Init();
    rig.Step(15);
    ASSERT_EQ(rig.lost.size(), 1u);
    EXPECT_FALSE(rig.view->IsChecking());
    EXPECT_TRUE(rig.splash->activeSelf());
    rig.Step(60);
    EXPECT_EQ(rig.lost.size(), 1u);

    rig.view->Init();
    rig.Step(15);
    EXPECT_EQ(rig.lost.size(), 2u);
}

// The piece looks only every 15th physics step, counted from its first step
// whether armed or not: two pieces armed at once, one of them 7 steps older,
// report 7 steps apart (mod 15), each within 15 steps of the arming.
TEST(WaterCheck, LooksOnlyEverySampleRateSteps) {
    WaterRig older;
    WaterRig younger;
    older.Step(7);
    older.view->Init();
    younger.view->Init();
    older.Step(15);
    younger.Step(15);
    ASSERT_EQ(older.lost.size(), 1u);
    ASSERT_EQ(younger.lost.size(), 1u);
    const int64_t olderAfter = older.lost[0] - 8;
    const int64_t youngerAfter = younger.lost[0] - 1;
    EXPECT_GE(olderAfter, 1);
    EXPECT_LE(olderAfter, 15);
    EXPECT_GE(youngerAfter, 1);
    EXPECT_LE(youngerAfter, 15);
    EXPECT_EQ(((youngerAfter - olderAfter) % 15 + 15) % 15, 7);
}

// After its water entry the piece is switched off once the delay is over,
// unless an impact armed it again meanwhile (it is flying again then).
TEST(WaterCheck, SwitchesThePieceOffAfterTheDelayUnlessArmedAgain) {
    for (const bool armedAgain : {false, true}) {
        SCOPED_TRACE(armedAgain ? "armed again" : "left in the water");
        WaterRig rig;
        rig.view->Init();
        rig.Step(15);
        ASSERT_EQ(rig.lost.size(), 1u);
        rig.Step(50);
        EXPECT_TRUE(rig.piece->activeSelf()) << "1 s of the 2 s delay";
        if (armedAgain) {
            rig.view->Init();
            // Flying again: out of the water before its next look.
            rig.piece->transform()->SetPosition({0.0f, 10.0f, 0.0f});
        }
        rig.Step(60);
        EXPECT_EQ(rig.piece->activeSelf(), armedAgain);
    }
}

// Without its rigid body the watch reports nothing and stays armed.
TEST(WaterCheck, WithoutItsBodyReportsNothing) {
    WaterRig rig(false);
    rig.view->Init();
    rig.Step(60);
    EXPECT_TRUE(rig.lost.empty());
    EXPECT_TRUE(rig.view->IsChecking());
    EXPECT_TRUE(rig.piece->activeSelf());
}

} // namespace
} // namespace Game::Units::HitWaterView_test
