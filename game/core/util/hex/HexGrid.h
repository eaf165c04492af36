#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/core/util/hex/HexCell.h"
#include "game/core/util/hex/HexMetrics.h"

namespace Utils::Hex {

// A grid of pointy-topped hexagons on the horizontal plane: cells by
// coordinates, cells by world position, and paths between cells. Copies of a
// grid share its cells.
class HexGrid {
public:
    using Path = std::vector<engine::Vector2Int>;

    // The path search: A* over the length walked from centre to centre, led by
    // the straight distance to the target. It holds no state.
    class AStar {
    public:
        struct PathNode {
            std::shared_ptr<PathNode> From;
            engine::Vector2Int Current{0};
            // The length of the way from the start to this cell's centre.
            float PathLengthFromStart = 0.0f;
        };

        // The cells from the step after the start to the target, or nothing when
        // every way to the target is blocked. The start may be blocked (the
        // walker stands there already); no other blocked cell is entered.
        std::optional<Path> FindPath(engine::Vector2Int start, engine::Vector2Int target, HexGrid& grid) const;
        // The straight distance between the centres of two cells.
        static float Distance(engine::Vector2Int point1, engine::Vector2Int point2, HexGrid& grid);
        // The path ending at a node, without the start node (the one with no From).
        static Path GetPathForNode(const std::shared_ptr<PathNode>& pathNode);
    };

    // Makes height x width new cells (x from 0 to height - 1 along world X,
    // y from 0 to width - 1 along world Z); copies made before keep the old ones.
    void InitGrid(int32_t height, int32_t width, float outerRadius, engine::Vector3 offset);

    // The cell itself, so changes to it stay in the grid. Coordinates outside
    // the cells made by InitGrid throw std::out_of_range.
    HexCell& operator()(int32_t x, int32_t y);
    const HexCell& operator()(int32_t x, int32_t y) const;

    ::Utils::Hex::HexMetrics HexMetrics() const { return _hexMetrics; }
    void ClearBlocked();
    // The cell under a world position; the cell [0, 0] for a position outside
    // the grid.
    HexCell GetCellForPosition(engine::Vector3 position);
    std::optional<Path> FindPath(engine::Vector2Int start, engine::Vector2Int target);

    int32_t Height = 0;
    int32_t Width = 0;

private:
    struct Cells {
        int32_t height = 0;
        int32_t width = 0;
        std::vector<HexCell> cells;
    };

    std::shared_ptr<Cells> _grid = std::make_shared<Cells>();
    ::Utils::Hex::HexMetrics _hexMetrics;
    AStar _aStar;
    engine::Vector3 _offset{0.0f};
};

} // namespace Utils::Hex
