#include "game/core/util/hex/HexGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/math/testing/ExpectVector.h"

namespace Utils::Hex::HexGrid_test {
namespace {

using engine::Vector2Int;
using engine::Vector3;
using engine::testing::ExpectNear;
using Path = HexGrid::Path;

HexGrid Grid(int32_t height, int32_t width, Vector3 origin = Vector3(0.0f)) {
    HexGrid grid;
    grid.InitGrid(height, width, 1.0f, origin);
    return grid;
}

// The length walked along a path from the start's centre.
float LengthOf(HexGrid& grid, Vector2Int start, const Path& path) {
    float length = 0.0f;
    Vector2Int from = start;
    for (const Vector2Int& step : path) {
        length += HexGrid::AStar::Distance(from, step, grid);
        from = step;
    }
    return length;
}

// Every step of a path goes to a neighbour of the cell before it.
void ExpectConnected(HexGrid& grid, Vector2Int start, const Path& path) {
    Vector2Int from = start;
    for (const Vector2Int& step : path) {
        const std::vector<Vector2Int> around = grid(from.x, from.y).Neighbours();
        EXPECT_NE(std::find(around.begin(), around.end(), step), around.end())
            << "(" << step.x << ", " << step.y << ") is no neighbour of (" << from.x << ", " << from.y << ")";
        from = step;
    }
}

TEST(HexMetrics, CornersFollowTheOuterRadius) {
    HexMetrics metrics;
    metrics.SetOuterRadius(2.0f);
    EXPECT_FLOAT_EQ(metrics.OuterRadius(), 2.0f);
    EXPECT_FLOAT_EQ(metrics.InnerRadius(), 1.7320508f);
    const float r = metrics.InnerRadius();
    const Vector3 expected[6] = {{0, 0, 2}, {r, 0, 1}, {r, 0, -1}, {0, 0, -2}, {-r, 0, -1}, {-r, 0, 1}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(metrics.Corners()[i], expected[i]) << "corner " << i;
    }
}

TEST(HexGrid, InitGridMakesEveryCell) {
    const Vector3 origin(5, 1, -2);
    HexGrid grid = Grid(3, 4, origin);
    EXPECT_EQ(grid.Height, 3);
    EXPECT_EQ(grid.Width, 4);
    EXPECT_FLOAT_EQ(grid.HexMetrics().InnerRadius(), 0.8660254f);
    for (int32_t x = 0; x < 3; ++x) {
        for (int32_t y = 0; y < 4; ++y) {
            const HexCell& cell = grid(x, y);
            EXPECT_EQ(cell.X, x);
            EXPECT_EQ(cell.Y, y);
            EXPECT_FALSE(cell.Blocked);
            EXPECT_EQ(cell.MaxX, 3);
            EXPECT_EQ(cell.MaxY, 4);
            EXPECT_EQ(cell.Offset, origin);
            EXPECT_EQ(cell.HexMetrics.OuterRadius(), 1.0f);
        }
    }
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{3, 0}, {0, 4}, {-1, 0}, {0, -1}}) {
        EXPECT_THROW(grid(x, y), std::out_of_range) << x << ", " << y;
    }
    // The indexer checks the cells, not the writable sizes.
    grid.Height = 10;
    EXPECT_THROW(grid(5, 0), std::out_of_range);
    EXPECT_THROW(HexGrid()(0, 0), std::out_of_range);
}

TEST(HexGrid, CellsChangeInPlaceAndCopiesShareThem) {
    HexGrid grid = Grid(3, 4);
    const HexGrid copy = grid;
    grid(1, 2).Blocked = true;
    grid(2, 3).Blocked = true;
    EXPECT_TRUE(copy(1, 2).Blocked);
    grid.ClearBlocked();
    for (int32_t x = 0; x < 3; ++x) {
        for (int32_t y = 0; y < 4; ++y) {
            EXPECT_FALSE(copy(x, y).Blocked);
        }
    }
}

struct PositionCase {
    Vector2Int cell;
    float x;
    float z;
};

void PrintTo(const PositionCase& c, std::ostream* out) {
    *out << "[" << c.cell.x << ", " << c.cell.y << "]";
}

class HexPositions : public ::testing::TestWithParam<PositionCase> {};

// Odd rows sit half a cell (r = 0.8660254) towards +X; rows are 1.5 R apart.
TEST_P(HexPositions, PlaceCellsAndFindThemAgain) {
    const PositionCase& c = GetParam();
    const Vector3 origin(10, 2, -3);
    HexGrid grid = Grid(3, 4, origin);
    const Vector3 position = grid(c.cell.x, c.cell.y).Position();
    ExpectNear(position, origin + Vector3(c.x, 0, c.z), 1e-5f);
    const HexCell found = grid.GetCellForPosition(position);
    EXPECT_EQ(found.X, c.cell.x);
    EXPECT_EQ(found.Y, c.cell.y);
    // Anywhere well inside the hexagon finds it too.
    const HexCell near = grid.GetCellForPosition(position + Vector3(0.3f, 0, -0.4f));
    EXPECT_EQ(Vector2Int(near.X, near.Y), c.cell);
}

INSTANTIATE_TEST_SUITE_P(Cases, HexPositions,
                         ::testing::Values(PositionCase{{0, 0}, 0.0f, 0.0f}, PositionCase{{2, 0}, 3.4641016f, 0.0f},
                                           PositionCase{{0, 1}, 0.8660254f, 1.5f},
                                           PositionCase{{1, 2}, 1.7320508f, 3.0f},
                                           PositionCase{{2, 3}, 4.330127f, 4.5f}));

TEST(HexGrid, PositionsOutsideTheGridGiveTheFirstCell) {
    HexGrid grid = Grid(3, 4);
    for (const Vector3& outside : {Vector3(-2, 0, 0), Vector3(0, 0, -2), Vector3(6, 0, 0), Vector3(0, 0, 7),
                                   Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0)}) {
        const HexCell cell = grid.GetCellForPosition(outside);
        EXPECT_EQ(Vector2Int(cell.X, cell.Y), Vector2Int(0, 0)) << outside.x << ", " << outside.z;
    }
}

struct NeighbourCase {
    Vector2Int cell;
    std::vector<Vector2Int> around;
};

void PrintTo(const NeighbourCase& c, std::ostream* out) {
    *out << "[" << c.cell.x << ", " << c.cell.y << "]";
}

class HexNeighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(HexNeighbours, StayInsideTheGridInTheirOrder) {
    HexGrid grid = Grid(3, 4);
    grid(1, 1).Blocked = true; // plays no part
    EXPECT_EQ(grid(GetParam().cell.x, GetParam().cell.y).Neighbours(), GetParam().around);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexNeighbours,
    ::testing::Values(NeighbourCase{{0, 0}, {{1, 0}, {0, 1}}}, NeighbourCase{{2, 1}, {{1, 1}, {2, 2}, {2, 0}}},
                      NeighbourCase{{1, 1}, {{0, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 0}, {2, 0}}},
                      NeighbourCase{{1, 2}, {{0, 2}, {2, 2}, {0, 3}, {1, 3}, {0, 1}, {1, 1}}},
                      NeighbourCase{{0, 3}, {{1, 3}, {0, 2}, {1, 2}}}, NeighbourCase{{2, 3}, {{1, 3}, {2, 2}}}));

TEST(HexCell, TestBoundaries) {
    HexGrid grid = Grid(3, 4);
    const HexCell& cell = grid(0, 0);
    EXPECT_FALSE(cell.TestBoundaries({3, 0}));
    EXPECT_FALSE(cell.TestBoundaries({0, 4}));
    EXPECT_FALSE(cell.TestBoundaries({-1, 2}));
    EXPECT_TRUE(cell.TestBoundaries({2, 3}));
}

TEST(HexGrid, FindPathSmallCases) {
    HexGrid grid = Grid(3, 4);
    EXPECT_EQ(grid.FindPath({1, 1}, {1, 1}), Path{});
    EXPECT_EQ(grid.FindPath({0, 0}, {1, 0}), (Path{{1, 0}}));
    EXPECT_EQ(grid.FindPath({0, 0}, {0, 1}), (Path{{0, 1}}));
    EXPECT_THROW(grid.FindPath({0, 0}, {3, 0}), std::out_of_range);
}

TEST(HexGrid, FindPathTakesTheShortestWay) {
    // Across an open 10 x 10 grid the path is as long as the best way along
    // neighbours: straight along a row is 9 steps of 2r.
    HexGrid grid = Grid(10, 10);
    const std::optional<Path> row = grid.FindPath({0, 4}, {9, 4});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->size(), 9u);
    EXPECT_NEAR(LengthOf(grid, {0, 4}, *row), 9 * 1.7320508f, 1e-4f);
    ExpectConnected(grid, {0, 4}, *row);

    // Diagonally: every step is one neighbour apart (2r), and a hex way from
    // (0,0) to (5,9) needs 10 steps; a search that scores every neighbour
    // alike wanders further.
    const std::optional<Path> diagonal = grid.FindPath({0, 0}, {5, 9});
    ASSERT_TRUE(diagonal);
    EXPECT_EQ(diagonal->size(), 10u);
    EXPECT_EQ(diagonal->back(), Vector2Int(5, 9));
    ExpectConnected(grid, {0, 0}, *diagonal);
}

TEST(HexGrid, FindPathGoesAroundAWall) {
    // A wall across row 3 with one gap at its right end.
    HexGrid grid = Grid(8, 7);
    for (int32_t x = 0; x < 7; ++x) {
        grid(x, 3).Blocked = true;
    }
    const std::optional<Path> path = grid.FindPath({1, 0}, {1, 6});
    ASSERT_TRUE(path);
    ExpectConnected(grid, {1, 0}, *path);
    for (const Vector2Int& step : *path) {
        EXPECT_FALSE(grid(step.x, step.y).Blocked) << "(" << step.x << ", " << step.y << ") is blocked";
    }
    EXPECT_NE(std::find(path->begin(), path->end(), Vector2Int(7, 3)), path->end()) << "the way is through the gap";
    EXPECT_EQ(path->back(), Vector2Int(1, 6));
    // Every step is 2r long, so the shortest way has the fewest steps. From
    // (1,0) to the gap (7,3) is 3 rows up and 13 half cells along X: a step
    // up a row moves half a cell, a step along the row a whole one, so 8
    // steps; from the gap to (1,6) as many again.
    EXPECT_EQ(path->size(), 16u);

    // Closing the gap walls the target off.
    grid(7, 3).Blocked = true;
    EXPECT_FALSE(grid.FindPath({1, 0}, {1, 6}));
    // A blocked target is never reached; a blocked start may be left.
    grid.ClearBlocked();
    grid(4, 4).Blocked = true;
    EXPECT_FALSE(grid.FindPath({0, 0}, {4, 4}));
    EXPECT_EQ(grid.FindPath({4, 4}, {5, 4}), (Path{{5, 4}}));
}

} // namespace
} // namespace Utils::Hex::HexGrid_test
