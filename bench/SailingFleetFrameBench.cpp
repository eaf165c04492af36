// One battle frame with a level of 40, 100 or 200 sailing units of the shipped
// models: the level's world as the mission builds it (the units' scene
// components, both movement groups, the physics of every hull, the path
// searches as their staggered requests come due), in fixed 1/60 s frames.
// Each run is 1,200 frames (20 s of game time, ten navigation updates), so
// every run does the same work. The battle's target is a tenth of a 60 fps
// frame, 167 µs; the frame should grow with the number of ships, no faster.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/world/testing/MissionWorldRig.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/signals/SignalBus.h"

int64_t PkBenchAllocationCount();

namespace {

using namespace Game;

constexpr float Dt = 1.0f / 60.0f;

// The shipped models, each sailing between two points; the area grows with
// the fleet so that every level is as crowded as the 40-unit one.
LevelConfig SailingLevel(int units) {
    const UnitType types[] = {UnitType::Tanker,   UnitType::Tanker2,   UnitType::Bulker,
                              UnitType::Bulker2,  UnitType::Transport, UnitType::Destroyer,
                              UnitType::Hospital, UnitType::TankerCargo};
    const float spread = std::sqrt(static_cast<float>(units) / 40.0f);
    const int halfWidth = static_cast<int>(500.0f * spread);
    const int depth = static_cast<int>(900.0f * spread);
    kit::SeededRandom random(units);
    LevelConfig level;
    level.DesignId = 9000 + units;
    level.LevelType = LevelType::Regular;
    level.EnvironmentType = LevelEnvironmentType::Regular;
    level.UnitSpeedModifier = 1.0f;
    level.InitialCameraPosition = {0.0f, 0.0f, -300.0f};
    for (int i = 0; i < units; ++i) {
        LevelUnitConfig unit;
        unit.Type = types[i % 8];
        const engine::Vector3 start(static_cast<float>(random.Next(-halfWidth, halfWidth)), 0.0f,
                                    static_cast<float>(random.Next(0, depth)));
        unit.TransformData = LevelSystem::TransformData(start, engine::Vector3(0.0f, 90.0f, 0.0f));
        unit.MovePoints = {start, start + engine::Vector3(static_cast<float>(random.Next(-400, 400)), 0.0f, 0.0f)};
        level.Units.push_back(unit);
    }
    return level;
}

struct FleetRig : Units::testing::MissionWorldRig {
    kit::CompositeDisposable listening;
    bool completed = false;

    FleetRig() {
        listening.Add(
            bus->Subscribe<LevelLoadCompleteSignal>([this](const LevelLoadCompleteSignal&) { completed = true; }));
    }
};

// The game's log is kept out of the timing; errors still count.
class ErrorCounter final : public kit::ILogSink {
public:
    void Write(const kit::LogEntry& entry) override {
        if (entry.level == kit::LogLevel::Error) {
            ++errors;
        }
    }
    int64_t errors = 0;
};

void BM_BattleFrameOfSailingShips(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    ErrorCounter errors;
    kit::Log::AddSink(&errors);
    {
        FleetRig rig;
        LevelConfig level = SailingLevel(units);
        const LevelIdentifier id = level.Identifier();
        auto runtime = std::make_shared<LevelRuntimeConfig>(id, std::move(level));
        auto mission = std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 5,
                                                       std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime});
        rig.bus->Fire(LevelLoadRequestSignal(mission->GetCurrentChunk(), false));
        for (int i = 0; i < 600 && !rig.completed; ++i) {
            rig.engine.Tick(Dt);
        }
        auto& container = rig.mission->Resolve<Units::IUnitsContainer>();
        if (!rig.completed || static_cast<int>(container.AllUnits().size()) != units) {
            state.SkipWithError("the level did not load");
            kit::Log::RemoveSink(&errors);
            return;
        }
        // Past the first navigation updates: every ship has had its path.
        for (int i = 0; i < 60 * 12; ++i) {
            rig.engine.Tick(Dt);
        }
        std::vector<engine::Vector3> starts;
        for (Units::CoreGameUnit* ship : container.AllUnits()) {
            starts.push_back(ship->transform()->position());
        }
        const int64_t allocationsBefore = PkBenchAllocationCount();
        for (auto _ : state) {
            rig.engine.Tick(Dt);
        }
        const int64_t allocations = PkBenchAllocationCount() - allocationsBefore;
        double travelled = 0.0;
        size_t index = 0;
        for (Units::CoreGameUnit* ship : container.AllUnits()) {
            const engine::Vector3 delta = ship->transform()->position() - starts[index++];
            travelled += std::sqrt(static_cast<double>(delta.x * delta.x + delta.z * delta.z));
        }
        state.counters["ships"] = static_cast<double>(units);
        state.counters["allocs/frame"] =
            static_cast<double>(allocations) / static_cast<double>(state.iterations());
        state.counters["mean_travel_m"] = travelled / static_cast<double>(units);
        state.counters["errors"] = static_cast<double>(errors.errors);
    }
    kit::Log::RemoveSink(&errors);
}
BENCHMARK(BM_BattleFrameOfSailingShips)->Arg(40)->Arg(100)->Arg(200)->Iterations(1200)->Unit(benchmark::kMicrosecond);

} // namespace
