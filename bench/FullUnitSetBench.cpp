// One frame of a battle with the whole unit set at once, in process: the
// game as the runner starts it (a new data folder, the embedded game
// server), the enemies' return fire switched on through the A/B layer as
// the live game gets it, and a level of 40+ units made of the shipped
// levels' own units: squads of planes (some strafing), submarines and their
// spawner, islands, mines, an iceberg and a port, destroyers that fire
// back, and the ships they escort. Nobody fires at them: the units move,
// plan their paths, fire at the player and fly their squads. Fixed 1/60 s
// frames. The battle's target is 167 µs a frame (a tenth of the frame at
// 60 frames a second).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/RunnerMissionInstaller.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/testing/TempDir.h"

namespace {

using Game::Core::PKSceneContext;
using Game::Core::SceneContextType;
using Json = nlohmann::ordered_json;

constexpr float FrameTime = 1.0f / 60.0f;

template <class T> T* Find(SceneContextType type) {
    T* found = nullptr;
    PKSceneContext::TryResolveUsingDi(type, found);
    return found;
}

class CountingSink final : public kit::ILogSink {
public:
    void Write(const kit::LogEntry& entry) override {
        if (entry.level == kit::LogLevel::Error) {
            ++errors;
        }
    }
    int64_t errors = 0;
};

Json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// A unit moved by `offset` metres over the water, its route with it.
Json Moved(Json unit, float dx, float dz) {
    auto shift = [&](Json& point) {
        point["x"] = point["x"].get<float>() + dx;
        point["z"] = point["z"].get<float>() + dz;
    };
    shift(unit["transform_data"]["position"]);
    if (unit.contains("move_points")) {
        for (Json& point : unit["move_points"]) {
            shift(point);
        }
    }
    return unit;
}

// The units of a shipped level of the given kinds, copied `copies` times
// side by side `spacing` metres apart.
void Take(Json& units, const Json& level, const std::vector<int>& kinds, int copies, float spacing) {
    for (int copy = 0; copy < copies; ++copy) {
        for (const Json& unit : level["units"]) {
            const int kind = unit["type"].get<int>();
            if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
                units.push_back(Moved(unit, spacing * static_cast<float>(copy), 60.0f * static_cast<float>(copy)));
            }
        }
    }
}

bool Ongoing() {
    auto* mission = Find<Game::MissionManager>(SceneContextType::Mission);
    return mission != nullptr && mission->CurrentMissionState == Game::MissionState::Ongoing;
}

void BM_BattleFrameFullUnitSet(benchmark::State& state) {
    CountingSink sink;
    kit::Log::AddSink(&sink);
    kit::testing::TempDir folder;
    const std::filesystem::path levels = std::filesystem::path(PK_ASSETS_DIR) / "Levels";
    Json level = Read(levels / "Level_16.json");
    const Json spawner = Read(levels / "Level_13.json");
    const Json statics = Read(levels / "Level_11.json");
    const Json destroyers = Read(levels / "Level_17.json");
    if (level.is_discarded() || spawner.is_discarded() || statics.is_discarded() || destroyers.is_discarded()) {
        state.SkipWithError("the shipped levels could not be read");
        kit::Log::RemoveSink(&sink);
        return;
    }
    Json units = Json::array();
    // Plane1 squads, and as many strafing Plane2_shootBack.
    Take(units, level, {21, 30, 7, 31}, 2, 120.0f);
    for (const Json& unit : level["units"]) {
        if (unit["type"].get<int>() == 21) {
            Json strafer = Moved(unit, -150.0f, 80.0f);
            strafer["type"] = 36;
            units.push_back(strafer);
        }
    }
    Take(units, spawner, {34, 27, 51}, 2, 200.0f);
    Take(units, statics, {43, 18, 38, 44}, 1, 0.0f);
    Take(units, destroyers, {16, 29, 31}, 3, 150.0f);
    level["units"] = units;
    level["design_id"] = 9901;
    const int unitCount = static_cast<int>(units.size());
    const std::filesystem::path levelFile = folder.Path() / "Level_9901.json";
    std::ofstream(levelFile) << level.dump(2);

    // The enemies' return fire, on through the A/B layer's override file.
    const std::filesystem::path data = folder.Path() / "data";
    const std::filesystem::path settingsFile = data / backends::LocalPublisherSdk::RemoteSettingsOverrideFile;
    std::filesystem::create_directories(settingsFile.parent_path());
    std::filesystem::copy_file(std::filesystem::path(PK_TESTDATA_DIR) / "RemoteSettings" / "LiveFeatures.json",
                               settingsFile);

    app::GameSessionSettings settings;
    settings.dataDir = data.string();
    settings.assetsDir = PK_ASSETS_DIR;
    const std::string file = levelFile.string();
    settings.addProjectInstallers = [file](engine::GameObject& root) {
        auto* installer = root.AddComponent<app::RunnerMissionInstaller>();
        installer->LevelName = "Level_9901";
        installer->LevelFile = file;
    };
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
    // The squads form up and the spawner's first submarines come out.
    for (int i = 0; i < 300; ++i) {
        session->Step(FrameTime);
    }
    auto* container = Find<Game::Units::IUnitsContainer>(SceneContextType::Mission);
    const double before = container != nullptr ? static_cast<double>(container->AllUnits().size()) : 0.0;
    for (auto _ : state) {
        session->Step(FrameTime);
    }
    container = Find<Game::Units::IUnitsContainer>(SceneContextType::Mission);
    state.counters["level_units"] = benchmark::Counter(static_cast<double>(unitCount));
    state.counters["units_live"] = benchmark::Counter(before);
    state.counters["units_live_after"] =
        benchmark::Counter(container != nullptr ? static_cast<double>(container->AllUnits().size()) : 0.0);
    state.counters["ongoing"] = benchmark::Counter(Ongoing() ? 1.0 : 0.0);
    state.counters["errors"] = benchmark::Counter(static_cast<double>(sink.errors));
    session.reset();
    kit::Log::RemoveSink(&sink);
}
BENCHMARK(BM_BattleFrameFullUnitSet)->Unit(benchmark::kMicrosecond);

} // namespace
