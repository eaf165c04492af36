#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "game/battle/units/navigation/QuadTree.h"
#include "game/battle/units/navigation/RotatedRect.h"
#include "kit/core/Log.h"

namespace Game::Navigation {

// A best-first search over the leaves of the tree, bounded by an expansion
// cap. When it stops before entering the target cell the chain leads to the
// best cell it closed. All state lives in the tree (its shared store and the
// nodes' From and Heuristic), so one search at a time per tree, and the tree
// must not change during it except through the search's own markers.
//
// A path is the chain of cells after the start cell up to the last one; empty
// when start and target share a cell; no value when the start or the target
// is not in the tree (a point outside the root) or the cap is below 1.
template <QuadTreeItem T> struct QuadTree<T>::AStar {
    using Path = std::optional<NodeList>;

    // Square markers of the given sides at both points; both are gone again
    // when the call returns.
    Path FindPath(engine::Vector2 startPos, engine::Vector2 targetPos, QuadTree& quadTree, float targetSize,
                  float startSize, std::span<T* const> nonBlockingUnits, int maxIterations) const {
        T target{};
        InsertMarker(target, targetPos, targetSize, quadTree);
        T start{};
        InsertMarker(start, startPos, startSize, quadTree);
        Path path = FindPath(start, target, quadTree, nonBlockingUnits, maxIterations);
        quadTree.Remove(target);
        quadTree.Remove(start);
        return path;
    }

    // From an item already in the tree; only the target marker is temporary.
    Path FindPath(T& unit, engine::Vector2 targetPos, QuadTree& quadTree, float targetSize,
                  std::span<T* const> nonBlockingUnits, int maxIterations) const {
        T target{};
        InsertMarker(target, targetPos, targetSize, quadTree);
        Path path = FindPath(unit, target, quadTree, nonBlockingUnits, maxIterations);
        quadTree.Remove(target);
        return path;
    }

    // Between two items already in the tree.
    Path FindPath(T& unit, T& targetUnit, QuadTree& quadTree, std::span<T* const> nonBlockingUnits,
                  int maxIterations) const {
        if (maxIterations < 1) {
            // The fallback needs at least the start cell closed.
            kit::Log::Error("Path search needs at least one iteration, got " + std::to_string(maxIterations));
            return std::nullopt;
        }
        Recycle& recycle = quadTree.GetRecycle();
        recycle.UnitCells.clear();
        quadTree.GetLeafCellsWithObject(unit, recycle.UnitCells);
        recycle.TargetCells.clear();
        quadTree.GetLeafCellsWithObject(targetUnit, recycle.TargetCells);
        if (recycle.UnitCells.empty() || recycle.TargetCells.empty()) {
            return std::nullopt;
        }
        QuadTree* const startCell = recycle.UnitCells.front();
        QuadTree* const targetCell = recycle.TargetCells.front();

        kit::HashSet<QuadTree*>& closed = recycle.ClosedNodes;
        kit::Dictionary<QuadTree*, float>& open = recycle.OpenSet;
        closed.Clear();
        open.Clear();
        startCell->From = nullptr;
        startCell->Heuristic = startCell->CalcHeuristic(nullptr, *targetCell);
        open.Add(startCell, startCell->Heuristic);

        for (int iteration = 0;;) {
            if (iteration >= maxIterations || open.Empty()) {
                return GetPathForNode(FindLowestHeuristic(closed));
            }
            QuadTree* const current = FindLowestHeuristic(open);
            open.Remove(current);
            if (current == targetCell) {
                return GetPathForNode(targetCell);
            }
            closed.Add(current);
            ++iteration;

            for (QuadTree* const neighbor : current->GetAllNeighbors()) {
                if (closed.Contains(neighbor)) {
                    continue;
                }
                const float heuristic = neighbor->CalcHeuristic(current, *targetCell);
                if (open.ContainsKey(neighbor)) {
                    // The stored value stays what it was on entry; selection
                    // reads that, the chain reads the improved predecessor.
                    if (heuristic < neighbor->Heuristic) {
                        neighbor->From = current;
                        neighbor->Heuristic = heuristic;
                    }
                } else if (neighbor->IsBlockedForObject(&unit, nonBlockingUnits)) {
                    // Closed at +inf: never entered and never the fallback.
                    neighbor->From = nullptr;
                    neighbor->Heuristic = std::numeric_limits<float>::infinity();
                    closed.Add(neighbor);
                } else {
                    neighbor->From = current;
                    neighbor->Heuristic = heuristic;
                    open.Add(neighbor, heuristic);
                }
            }
        }
    }

    // The lowest stored value; of equal ones the first in slot order.
    static QuadTree* FindLowestHeuristic(const kit::Dictionary<QuadTree*, float>& openSet) {
        QuadTree* best = nullptr;
        float bestValue = 0.0f;
        for (const auto& entry : openSet) {
            if (best == nullptr || entry.Value < bestValue) {
                best = entry.Key;
                bestValue = entry.Value;
            }
        }
        return best;
    }

    // The lowest Heuristic; of equal ones the first closed.
    static QuadTree* FindLowestHeuristic(const kit::HashSet<QuadTree*>& closedSet) {
        QuadTree* best = nullptr;
        for (QuadTree* const node : closedSet) {
            if (best == nullptr || node->Heuristic < best->Heuristic) {
                best = node;
            }
        }
        return best;
    }

    // Follows From back to the start cell, which is left out. The chain is
    // counted first so that the path is one allocation.
    static NodeList GetPathForNode(QuadTree* node) {
        size_t length = 0;
        for (const QuadTree* cell = node; cell != nullptr && cell->From != nullptr; cell = cell->From) {
            ++length;
        }
        NodeList path(length);
        for (QuadTree* cell = node; length > 0; cell = cell->From) {
            path[--length] = cell;
        }
        return path;
    }

private:
    static void InsertMarker(T& marker, engine::Vector2 position, float size, QuadTree& quadTree) {
        marker.SetPosition(position);
        marker.SetBlocker(false);
        marker.SetBounds(engine::Rect(position.x - size / 2.0f, position.y - size / 2.0f, size, size));
        const engine::Rect bounds = marker.Bounds();
        const engine::Rect footprint(position.x - bounds.width / 2.0f, position.y - bounds.height / 2.0f, bounds.width,
                                     bounds.height);
        quadTree.Insert(marker, RotatedRect(footprint, 0.0f));
    }
};

} // namespace Game::Navigation
