// One frame of a mission being played, in process, with the player's
// torpedoes in flight: the whole game as the runner starts it (a new data
// folder, the embedded game server), the first mission of a new player, the
// aim turned away from the ships so that every torpedo runs its full course,
// and a torpedo fired whenever the launcher is ready. Fixed 1/60 s frames.
// The budget of a frame at 60 frames a second is 16.7 ms; the battle's own
// target is a tenth of it, 167 µs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "app/GameSession.h"
#include "engine/scene/Object.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/hud/results/JoystickThumb.h"
#include "game/battle/hud/types/IJoystickPanel.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/testing/TempDir.h"

namespace {

using Game::Core::PKSceneContext;
using Game::Core::SceneContextType;

constexpr float FrameTime = 1.0f / 60.0f;
// The launcher's shot delay and reload with a margin.
constexpr int FramesBetweenShots = 130;

template <class T> T* Find(SceneContextType type) {
    T* found = nullptr;
    PKSceneContext::TryResolveUsingDi(type, found);
    return found;
}

// The game's log is kept out of the timing; errors still count.
class CountingSink final : public kit::ILogSink {
public:
    void Write(const kit::LogEntry& entry) override {
        if (entry.level == kit::LogLevel::Error) {
            ++errors;
        }
    }
    int64_t errors = 0;
};

float AimYaw() {
    auto* guns = Find<Game::Weapons::PlayerGunSystemsManager>(SceneContextType::Mission);
    Game::Weapons::IGunController* current = guns ? guns->Current() : nullptr;
    if (current == nullptr || current->ControlledGun()->Barrels().empty() ||
        current->ControlledGun()->Barrels()[0].Get() == nullptr) {
        return 0.0f;
    }
    const engine::Vector3 forward = current->ControlledGun()->Barrels()[0].Get()->forward();
    return std::atan2(forward.x, forward.z) * 57.29578f;
}

// A thumb on the HUD's joystick, as a player steers.
void Stick(Game::Core::UI::JoystickThumb& thumb, float x) {
    auto* ui = Find<Game::Core::UIManager>(SceneContextType::Project);
    Game::Core::UI::IJoystickPanel* panel = nullptr;
    if (ui != nullptr && ui->IsOpen<Game::Core::UI::IJoystickPanel>() && ui->TryGetScreen(panel)) {
        thumb.Hold(panel, engine::Vector2(x, 0.0f));
    } else {
        thumb.Lift();
    }
}

void Fire() {
    if (auto* bus = Find<kit::SignalBus>(SceneContextType::Mission)) {
        bus->Fire(Game::Weapons::FireButtonStateChangedSignal{true});
        bus->Fire(Game::Weapons::FireButtonStateChangedSignal{false});
    }
}

bool Ongoing() {
    auto* mission = Find<Game::MissionManager>(SceneContextType::Mission);
    return mission != nullptr && mission->CurrentMissionState == Game::MissionState::Ongoing;
}

void BM_BattleFrameWithTorpedoesInFlight(benchmark::State& state) {
    CountingSink sink;
    kit::Log::AddSink(&sink);
    kit::testing::TempDir folder;
    app::GameSessionSettings settings;
    settings.dataDir = folder.Path().string();
    settings.assetsDir = PK_ASSETS_DIR;
    auto session = std::make_unique<app::GameSession>(settings);
    if (!session->Start()) {
        state.SkipWithError("the game did not start");
        kit::Log::RemoveSink(&sink);
        return;
    }
    int frame = 0;
    while (frame < 3000 && !(session->ReachedTitleScene() && frame > session->TitleSceneFrame() + 60)) {
        session->Step(FrameTime);
        ++frame;
    }
    if (auto* bus = Find<kit::SignalBus>(SceneContextType::Project)) {
        bus->AbstractFire(
            Game::Core::StartMissionButtonPressedSignal(Game::Core::MissionGameplayType::FirstPersonBattle));
    }
    for (int i = 0; i < 1200 && !Ongoing(); ++i) {
        session->Step(FrameTime);
    }
    if (!Ongoing()) {
        state.SkipWithError("no mission is played");
        kit::Log::RemoveSink(&sink);
        return;
    }
    // Enough torpedoes for the whole run; turned well away from the ships.
    if (auto* data = Find<Game::Data::DataManager>(SceneContextType::Project)) {
        if (auto* inventory = data->Find<Game::Data::PlayerAmmoInventoryData>()) {
            inventory->AddToInventory("BasicTorpedo", 100000, Pellan::PellanKeltaIntegration::AnalyticsPlacement());
        }
    }
    session->Step(FrameTime);
    Game::Core::UI::JoystickThumb thumb;
    for (int i = 0; i < 600 && AimYaw() < 70.0f; ++i) {
        Stick(thumb, 1.0f);
        session->Step(FrameTime);
    }
    Stick(thumb, 0.0f);
    // Fill the water: a torpedo a shot delay until several are under way.
    for (int i = 0; i < FramesBetweenShots * 6; ++i) {
        if (i % FramesBetweenShots == 0) {
            Fire();
        }
        session->Step(FrameTime);
    }

    int64_t frames = 0;
    int64_t inFlight = 0;
    int64_t samples = 0;
    for (auto _ : state) {
        if (frames % FramesBetweenShots == 0) {
            state.PauseTiming();
            Fire();
            inFlight += static_cast<int64_t>(engine::Object::FindObjectsOfType<Game::Weapons::Torpedo>().size());
            ++samples;
            state.ResumeTiming();
        }
        session->Step(FrameTime);
        ++frames;
    }
    state.counters["ongoing"] = benchmark::Counter(Ongoing() ? 1.0 : 0.0);
    state.counters["aim_deg"] = benchmark::Counter(AimYaw());
    state.counters["torpedoes_in_flight"] =
        benchmark::Counter(samples > 0 ? static_cast<double>(inFlight) / static_cast<double>(samples) : 0.0);
    state.counters["errors"] = benchmark::Counter(static_cast<double>(sink.errors));
    session.reset();
    kit::Log::RemoveSink(&sink);
}
BENCHMARK(BM_BattleFrameWithTorpedoesInFlight)->Unit(benchmark::kMicrosecond);

} // namespace
