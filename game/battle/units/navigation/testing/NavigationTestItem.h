/*
 * Supplies an item that simply stores what a quadtree asks of it, and helpers that look into a
 * tree of such items. One helper walks down from the root to the cell holding a point; the others
 * turn cell lists into rectangles or count nodes through the tree's own walk. The helpers return
 * cells by plain pointer and own none of them, so a result is good only while the tree keeps that
 * cell.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "game/battle/units/navigation/IQuadTreeObject.h"
#include "game/battle/units/navigation/QuadTree.h"
#include "game/battle/units/navigation/RotatedRect.h"

namespace Game::Navigation::Testing {

// A plain quadtree item for tests and benchmarks, standing in for a unit's item.
class NavigationTestItem : public IQuadTreeObject {
public:
    NavigationTestItem() = default;
    // The position starts at the centre of the bounds: Rect(0, 0, 10, 10) gives (5, 5).
    NavigationTestItem(const engine::Rect& bounds, bool blocker, std::string guid = {})
        : _guid(std::move(guid)), _position(bounds.center()), _bounds(bounds), _blocker(blocker) {}

    const std::string& Guid() const override { return _guid; }
    void SetGuid(std::string guid) override { _guid = std::move(guid); }
    engine::Vector2 Position() const override { return _position; }
    void SetPosition(engine::Vector2 position) override { _position = position; }
    engine::Rect Bounds() const override { return _bounds; }
    // Leaves the position as it was; a test that moves an item must set both.
    void SetBounds(const engine::Rect& bounds) override { _bounds = bounds; }
    bool Blocker() const override { return _blocker; }
    void SetBlocker(bool blocker) override { _blocker = blocker; }

    // Its bounds as an unturned footprint.
    RotatedRect Footprint() const { return RotatedRect(_bounds, 0.0f); }

private:
    std::string _guid;
    engine::Vector2 _position{0.0f, 0.0f};
    engine::Rect _bounds;
    bool _blocker = false;
};

using TestTree = QuadTree<NavigationTestItem>;

// The leaf whose cell holds the point (half-open), or null outside the root.
inline TestTree* LeafAt(TestTree& tree, engine::Vector2 point) {
    if (!tree.Bounds().Contains(point)) {
        return nullptr;
    }
    TestTree* node = &tree;
    // Goes down one level per pass and ends at a node without children, which is the root itself
    // in an undivided tree.
    while (node->HasChildren()) {
        TestTree* next = nullptr;
        for (const ChildLocation c : {ChildLocation::NW, ChildLocation::NE, ChildLocation::SW, ChildLocation::SE}) {
            if (node->Cell(c)->Bounds().Contains(point)) {
                next = node->Cell(c);
                break;
            }
        }
        // With no child cell holding the point, the inner node is the answer, so the result can
        // have children.
        if (next == nullptr) {
            return node;
        }
        node = next;
    }
    return node;
}

// The cells' rectangles, for comparing paths and neighbour lists.
inline std::vector<engine::Rect> BoundsOf(const TestTree::NodeList& cells) {
    // Keeps the order and any repeats of the list, so two paths compare equal only step by step.
    std::vector<engine::Rect> bounds;
    for (const TestTree* cell : cells) {
        bounds.push_back(cell->Bounds());
    }
    return bounds;
}

inline int CountLeaves(TestTree& tree) {
    int leaves = 0;
    // Inner nodes add 0, so the walk may pass through them without changing the count.
    tree.CellsForEach([&](TestTree& node) { leaves += node.HasChildren() ? 0 : 1; });
    return leaves;
}

inline int CountNodes(TestTree& tree) {
    int nodes = 0;
    tree.CellsForEach([&](TestTree&) { ++nodes; });
    return nodes;
}

} // namespace Game::Navigation::Testing
