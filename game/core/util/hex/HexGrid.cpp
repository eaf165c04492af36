/*
 * Builds the cells of a hex grid, looks them up by coordinates or world position, and searches
 * paths over them. The cells sit in one shared block stored column by column, and the checked
 * indexer is the way lookups and the search reach a single cell. A search asks each cell for its
 * neighbours and measures steps between cell centres, so the cells must have been made by InitGrid
 * first.
 */
#include "game/core/util/hex/HexGrid.h"

#include <algorithm>
#include <queue>
#include <stdexcept>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>

#include "kit/dotnet/Math.h"

namespace Utils::Hex {

void HexGrid::InitGrid(int32_t height, int32_t width, float outerRadius, engine::Vector3 offset) {
    Height = height;
    Width = width;
    _offset = offset;
    _hexMetrics.SetOuterRadius(outerRadius);
    // A fresh block is filled and then swapped in, so copies of the grid that share the old block
    // are not disturbed.
    auto cells = std::make_shared<Cells>();
    cells->height = std::max(height, 0);
    cells->width = std::max(width, 0);
    cells->cells.resize(static_cast<size_t>(cells->height) * static_cast<size_t>(cells->width));
    for (int32_t x = 0; x < cells->height; ++x) {
        for (int32_t y = 0; y < cells->width; ++y) {
            // The slot is x * width + y: in a 3 x 4 grid, cell (1, 2) is at 6. The const indexer
            // and the search's slot function must use the same layout.
            HexCell& cell = cells->cells[static_cast<size_t>(x) * static_cast<size_t>(cells->width) +
                                         static_cast<size_t>(y)];
            cell.X = x;
            cell.Y = y;
            cell.Blocked = false;
            cell.MaxX = height;
            cell.MaxY = width;
            cell.Offset = offset;
            cell.HexMetrics = _hexMetrics;
        }
    }
    _grid = std::move(cells);
}

const HexCell& HexGrid::operator()(int32_t x, int32_t y) const {
    // Checked against the cells themselves, not Height and Width, which a
    // caller may have changed since InitGrid.
    if (x < 0 || x >= _grid->height || y < 0 || y >= _grid->width) {
        throw std::out_of_range("Hex cell [" + std::to_string(x) + ", " + std::to_string(y) +
                                "] is outside the grid of " + std::to_string(_grid->height) + " x " +
                                std::to_string(_grid->width));
    }
    return _grid->cells[static_cast<size_t>(x) * static_cast<size_t>(_grid->width) + static_cast<size_t>(y)];
}

// Reuses the bounds check of the const overload; the cast is valid because the shared block itself
// is not const.
HexCell& HexGrid::operator()(int32_t x, int32_t y) {
    return const_cast<HexCell&>(static_cast<const HexGrid&>(*this)(x, y));
}

void HexGrid::ClearBlocked() {
    for (HexCell& cell : _grid->cells) {
        cell.Blocked = false;
    }
}

HexCell HexGrid::GetCellForPosition(engine::Vector3 position) {
    const float outer = _hexMetrics.OuterRadius();
    const float inner = _hexMetrics.InnerRadius();
    const int32_t row = kit::Math::RoundToInt((position.z - _offset.z) / 1.5f / outer);
    // Undoes HexCell::Position. With outer radius 1 and no offset, x = 4.330127 and z = 4.5 give
    // row 3 and column 2.5 - 1.5 + 1 = 2. The row must come first, since the column depends on its
    // shift.
    const int32_t column = kit::Math::RoundToInt((position.x - _offset.x) / (2.0f * inner) -
                                                 0.5f * static_cast<float>(row) + static_cast<float>(row / 2));
    if (column < 0 || row < 0 || column >= Height || row >= Width) {
        // The result is a copy, so changing it does not alter the grid. On a grid without cells
        // this lookup throws.
        return (*this)(0, 0);
    }
    return (*this)(column, row);
}

std::optional<HexGrid::Path> HexGrid::FindPath(engine::Vector2Int start, engine::Vector2Int target) {
    return _aStar.FindPath(start, target, *this);
}

float HexGrid::AStar::Distance(engine::Vector2Int point1, engine::Vector2Int point2, HexGrid& grid) {
    return glm::distance(grid(point1.x, point1.y).Position(), grid(point2.x, point2.y).Position());
}

HexGrid::Path HexGrid::AStar::GetPathForNode(const std::shared_ptr<PathNode>& pathNode) {
    Path path;
    // Follows From back to the start and stops before adding it, so a path from a cell to itself
    // is empty. The steps come out last to first, hence the reverse.
    for (const PathNode* node = pathNode.get(); node != nullptr && node->From != nullptr; node = node->From.get()) {
        path.push_back(node->Current);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<HexGrid::Path> HexGrid::AStar::FindPath(engine::Vector2Int start, engine::Vector2Int target,
                                                      HexGrid& grid) const {
    // Both ends must be cells: the indexer throws for one outside the grid.
    grid(start.x, start.y);
    // A blocked target fails at once, unless the walker already stands on it; then the search ends
    // with an empty path.
    if (grid(target.x, target.y).Blocked && start != target) {
        return std::nullopt;
    }
    const int32_t height = grid._grid->height;
    const int32_t width = grid._grid->width;
    const auto slot = [width](engine::Vector2Int c) {
        return static_cast<size_t>(c.x) * static_cast<size_t>(width) + static_cast<size_t>(c.y);
    };
    const size_t cellCount = static_cast<size_t>(height) * static_cast<size_t>(width);
    // Holds the best node found so far for each cell, null while the cell is unreached.
    std::vector<std::shared_ptr<PathNode>> open(cellCount);
    std::vector<bool> closed(cellCount, false);
    std::vector<uint64_t> firstOpened(cellCount, 0);

    // Entries: (estimate, order first opened, cell). A node whose way was
    // shortened gets a new entry; the old one is skipped when it comes up.
    // Equal estimates go to the node open longest, so a search repeats exactly.
    using Entry = std::tuple<float, uint64_t, size_t>;
    // std::greater puts the smallest estimate on top, where the default order would give the
    // largest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    uint64_t opened = 0;
    const auto push = [&](const std::shared_ptr<PathNode>& node) {
        const size_t at = slot(node->Current);
        if (!open[at]) {
            firstOpened[at] = opened++;
        }
        open[at] = node;
        frontier.emplace(node->PathLengthFromStart + Distance(node->Current, target, grid), firstOpened[at], at);
    };
    auto first = std::make_shared<PathNode>();
    first->Current = start;
    push(first);

    while (!frontier.empty()) {
        const auto [estimate, order, at] = frontier.top();
        frontier.pop();
        const std::shared_ptr<PathNode> node = open[at];
        // The estimate is recomputed with the same expression that push used, so an exact
        // comparison tells a current entry from an outdated one.
        if (closed[at] || node->PathLengthFromStart + Distance(node->Current, target, grid) != estimate) {
            continue;
        }
        // Tested when a node is taken out, not when it is first reached, because a shorter way to
        // the target may still turn up in between.
        if (node->Current == target) {
            return GetPathForNode(node);
        }
        // A closed cell is not opened again: the straight distance never overestimates a step, so
        // the first time a cell is taken out its way is already the shortest.
        closed[at] = true;
        const HexCell& cell = grid(node->Current.x, node->Current.y);
        for (const engine::Vector2Int& next : cell.Neighbours()) {
            const size_t nextAt = slot(next);
            if (closed[nextAt] || grid(next.x, next.y).Blocked) {
                continue;
            }
            const float length = node->PathLengthFromStart + Distance(node->Current, next, grid);
            // On equal lengths the earlier node stays, which avoids needless entries and keeps the
            // result repeatable.
            if (open[nextAt] && open[nextAt]->PathLengthFromStart <= length) {
                continue;
            }
            auto reached = std::make_shared<PathNode>();
            reached->From = node;
            reached->Current = next;
            reached->PathLengthFromStart = length;
            push(reached);
        }
    }
    return std::nullopt;
}

} // namespace Utils::Hex
