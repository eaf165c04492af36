/*
 * Times loading a generated level from disk into a running battle world. FortyUnitLevel makes the
 * file's text once, and each iteration reads it back, wraps it in a mission and fires the load
 * request on the rig's signal bus. MissionRig listens on that bus for the completion signal, which
 * tells the untimed part when the level may be unloaded. Each pass has to end with the unload, so
 * that the next one loads into an emptied world.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/world/testing/MissionWorldRig.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/testing/TempDir.h"

namespace {

using namespace Game;

constexpr float Dt = 1.0f / 60.0f;

// A level file of 40 sailing units of the shipped models, two move points
// each, written the way the level files are.
std::string FortyUnitLevel() {
    const UnitType types[] = {UnitType::Tanker,   UnitType::Tanker2,   UnitType::Bulker,
                              UnitType::Bulker2,  UnitType::Transport, UnitType::Destroyer,
                              UnitType::Hospital, UnitType::TankerCargo};
    kit::SeededRandom random(40);
    LevelConfig level;
    level.DesignId = 40;
    level.LevelType = LevelType::Regular;
    level.EnvironmentType = LevelEnvironmentType::Regular;
    level.UnitSpeedModifier = 1.0f;
    level.InitialCameraPosition = {0.0f, 0.0f, -300.0f};
    for (int i = 0; i < 40; ++i) {
        LevelUnitConfig unit;
        // Cycles through the eight types, which makes five units of each; the 8 has to match the
        // length of the array.
        unit.Type = types[i % 8];
        const engine::Vector3 start(static_cast<float>(random.Next(-500, 500)), 0.0f,
                                    static_cast<float>(random.Next(0, 900)));
        unit.TransformData = LevelSystem::TransformData(start, engine::Vector3(0.0f, 90.0f, 0.0f));
        // The second point differs from the first in x alone: a start of (100, 0, 300) with a draw
        // of -250 gives (-150, 0, 300).
        unit.MovePoints = {start, start + engine::Vector3(static_cast<float>(random.Next(-400, 400)), 0.0f, 0.0f)};
        level.Units.push_back(unit);
    }
    return LevelConfigContainer::Serialize(level);
}

// Hears the level's announcement.
struct MissionRig : Units::testing::MissionWorldRig {
    kit::CompositeDisposable listening;
    bool completed = false;

    MissionRig() {
        // The handler captures this, so the rig has to stay where it was built. The flag only goes
        // up here; the benchmark lowers it before each request.
        listening.Add(bus->Subscribe<LevelLoadCompleteSignal>([this](const LevelLoadCompleteSignal&) { completed = true; }));
    }
};

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Timed: reading the level file, the load request with its spawning, and the
// first frame, in which the units enter the level's world. Not timed: the
// frames of the fixed 0.2 s of game time before the level is announced, and
// the unload after it.
void BM_LoadFortyUnitLevel(benchmark::State& state) {
    kit::testing::TempDir folder;
    const std::string path = folder / "Level_40.json";
    // The temporary stream closes at the end of this statement, so the text is fully written
    // before the first read.
    std::ofstream(path, std::ios::binary) << FortyUnitLevel();
    MissionRig rig;
    auto models = Units::UnitPrefabContainer::GetInstance();
    int64_t waitFrames = 0;
    for (auto _ : state) {
        std::optional<LevelConfig> level = LevelConfigContainer::Deserialize(ReadFile(path), *models, path);
        if (!level || level->Units.size() != 40) {
            state.SkipWithError("the level file did not read back");
            return;
        }
        // Taken before the level is moved into the runtime config on the next line, after which it
        // could no longer be relied on.
        const LevelIdentifier id = level->Identifier();
        auto runtime = std::make_shared<LevelRuntimeConfig>(id, std::move(*level));
        auto mission = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 5,
                                                       std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime});
        // Still true from the previous iteration; left so, the wait below would end at once and
        // the unload would come too early.
        rig.completed = false;
        rig.bus->Fire(LevelLoadRequestSignal(mission->GetCurrentChunk(), false));
        rig.engine.Tick(Dt);

        state.PauseTiming();
        // The count runs on over all iterations, so the limit of a million frames is for the whole
        // run and keeps a level that never completes from hanging it.
        while (!rig.completed && waitFrames < 1'000'000) {
            rig.engine.Tick(Dt);
            ++waitFrames;
        }
        rig.bus->Fire(LevelUnloadRequestSignal(false));
        rig.engine.Tick(Dt);
        state.ResumeTiming();
        if (!rig.completed) {
            state.SkipWithError("the level never completed");
            return;
        }
    }
    // Averaged over the iterations: 0.2 s at 1/60 s a frame comes to about 12.
    state.counters["wait_frames"] =
        benchmark::Counter(static_cast<double>(waitFrames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadFortyUnitLevel)->Unit(benchmark::kMillisecond);

} // namespace
