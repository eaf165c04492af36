#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/battle/units/navigation/AStar.h"
#include "game/battle/units/navigation/testing/NavigationTestItem.h"
#include "kit/dotnet/SeededRandom.h"

namespace {

using engine::Rect;
using engine::Vector2;
using Game::Navigation::RotatedRect;
using Game::Navigation::Testing::CountNodes;
using Game::Navigation::Testing::NavigationTestItem;
using Game::Navigation::Testing::TestTree;

constexpr float DegToRad = 0.017453292f;

// A level as the battle builds it: the move points' box grown by 150 on each
// side (here 1200 x 1200), maximum depth 6 (cells down to 18.75), a pool of
// 150 spare nodes, the 87.5 blocker around the starting view and 19 islands,
// then 50 ships of 12 x 60 sailing circles.
struct Level {
    static constexpr int Ships = 50;

    struct Ship {
        NavigationTestItem item;
        Vector2 centre;
        float radius = 0.0f;
        float angle = 0.0f; // position on the circle, radians
    };

    TestTree tree{6, 0, Rect(-600, -600, 1200, 1200), 150};
    std::vector<std::unique_ptr<NavigationTestItem>> blockers;
    std::vector<Ship> ships;

    Level() {
        kit::SeededRandom random(20240101);
        auto draw = [&](int lo, int hi) { return static_cast<float>(random.Next(lo, hi)); };
        blockers.push_back(std::make_unique<NavigationTestItem>(Rect(-43.75f, -343.75f, 87.5f, 87.5f), true));
        for (int i = 0; i < 19; ++i) {
            const float size = draw(20, 80);
            blockers.push_back(
                std::make_unique<NavigationTestItem>(Rect(draw(-550, 470), draw(-550, 470), size, size * 0.7f), true));
        }
        for (auto& blocker : blockers) {
            tree.Insert(*blocker, blocker->Footprint());
        }
        ships.resize(Ships);
        for (Ship& ship : ships) {
            ship.centre = Vector2(draw(-400, 400), draw(-400, 400));
            ship.radius = draw(40, 150);
            ship.angle = draw(0, 628) / 100.0f;
            ship.item.SetBlocker(true);
            Place(ship);
            Insert(ship);
        }
    }

    // The ship's item at its place on the circle.
    static void Place(Ship& ship) {
        const Vector2 position = ship.centre + ship.radius * Vector2(std::cos(ship.angle), std::sin(ship.angle));
        ship.item.SetPosition(position);
        ship.item.SetBounds(Rect(position.x - 6, position.y - 30, 12, 60));
    }

    // What the movement system does at every navigation update: out, then in
    // with the footprint turned to the heading.
    void Insert(Ship& ship) {
        const float yawDegrees = 90.0f - ship.angle / DegToRad; // along the circle
        tree.Insert(ship.item, RotatedRect(ship.item.Bounds(), -yawDegrees * DegToRad));
    }
    void Reinsert(Ship& ship, float step) {
        tree.Remove(ship.item);
        ship.angle += step;
        Place(ship);
        Insert(ship);
    }
};

void ReportNodes(benchmark::State& state, Level& level, int builtBefore, double perWhat) {
    const int built = level.tree.Pool().CreatedCount() - builtBefore;
    state.counters["nodes_built_per_op"] = benchmark::Counter(static_cast<double>(built) / perWhat);
    state.counters["tree_nodes"] = CountNodes(level.tree);
    state.counters["spare_nodes"] = level.tree.Pool().Count();
}

// One navigation update of all 50 ships. Arg 0: every ship in place (nothing
// may be built); arg 1: every ship moved a little along its circle.
void BM_QuadTreeReinsertShips(benchmark::State& state) {
    Level level;
    const float step = state.range(0) == 0 ? 0.0f : 0.02f;
    // Warm up: one lap of updates, so the pool has settled.
    for (int i = 0; i < 400; ++i) {
        for (auto& ship : level.ships) {
            level.Reinsert(ship, step);
        }
    }
    const int builtBefore = level.tree.Pool().CreatedCount();
    for (auto _ : state) {
        for (auto& ship : level.ships) {
            level.Reinsert(ship, step);
        }
    }
    ReportNodes(state, level, builtBefore, static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * Level::Ships);
}
BENCHMARK(BM_QuadTreeReinsertShips)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One ship's path request as the movement system makes it: markers of side
// 0.1, the ship's own item exempted, at most 100 expansions, to a point across
// the level. Ships take turns.
void BM_QuadTreeCappedSearch(benchmark::State& state) {
    Level level;
    const TestTree::AStar aStar;
    int turn = 0;
    double cells = 0;
    int found = 0;
    auto search = [&] {
        Level::Ship& ship = level.ships[static_cast<size_t>(turn % Level::Ships)];
        ++turn;
        const Vector2 from = ship.item.Position();
        const Vector2 to(-from.x * 0.8f + 7.3f, -from.y * 0.8f - 3.1f);
        NavigationTestItem* own[] = {&ship.item};
        return aStar.FindPath(from, to, level.tree, 0.1f, 0.1f, own, 100);
    };
    for (int i = 0; i < Level::Ships; ++i) {
        (void)search();
    }
    const int builtBefore = level.tree.Pool().CreatedCount();
    for (auto _ : state) {
        const auto path = search();
        if (path) {
            ++found;
            cells += static_cast<double>(path->size());
        }
        benchmark::DoNotOptimize(path);
    }
    ReportNodes(state, level, builtBefore, static_cast<double>(state.iterations()));
    state.counters["path_cells"] = found > 0 ? cells / found : 0.0;
}
BENCHMARK(BM_QuadTreeCappedSearch)->Unit(benchmark::kMicrosecond);

} // namespace
