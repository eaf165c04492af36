#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "game/battle/units/navigation/ChildLocation.h"
#include "game/battle/units/navigation/Direction.h"
#include "game/battle/units/navigation/IQuadTreeObject.h"
#include "game/battle/units/navigation/RotatedRect.h"
#include "game/core/pools/Pool.h"
#include "game/core/util/math/PolygonUtils.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/dotnet/HashSet.h"

namespace Game::Navigation {

// The path search makes its start and target markers with T{}.
template <class T>
concept QuadTreeItem = std::derived_from<T, IQuadTreeObject> && std::default_initializable<T>;

// The navigation map of a level: a region quadtree over the ground plane whose
// leaves record which items touch them. A cell splits into four pooled
// quadrants, down to the maximum depth, wherever an item touches it without
// covering it, so the map is fine around items and coarse in open water.
//
// Items are held by reference: their owners (the units, the path search for
// its markers) keep them alive while they are in the tree and remove them
// before they go. Sets and maps keyed by pointer iterate in slot order, never
// in address order, so no answer depends on where things live in memory.
//
// Main thread only; one neighbour query or path search at a time per tree,
// since all nodes share one working store.
template <QuadTreeItem T> class QuadTree {
public:
    using NodeList = std::vector<QuadTree*>;
    struct AStar; // the path search, in AStar.h

    // The working store shared by every node of a tree, created by the root, so
    // that queries and searches reuse their lists instead of allocating.
    class Recycle {
    public:
        Recycle() : ClosedNodes(2000), OpenSet(2000), NeighborsCache(100), FixedFootprints(32) {
            UnitCells.reserve(20);
            TargetCells.reserve(20);
            Candidates.reserve(100);
        }
        Recycle(const Recycle&) = delete;
        Recycle& operator=(const Recycle&) = delete;

        NodeList UnitCells;
        NodeList TargetCells;
        kit::HashSet<QuadTree*> ClosedNodes;
        kit::Dictionary<QuadTree*, float> OpenSet;
        NodeList Candidates;
        // Lists owned by this store; see TakeNeighborList.
        kit::Dictionary<QuadTree*, NodeList*> NeighborsCache;
        // The footprints of the items put in for good (InsertFixed).
        kit::Dictionary<T*, RotatedRect> FixedFootprints;

        // An empty list for the cache. The tree keeps its own spare lists
        // rather than a shared list pool: every split drops the whole cache, and
        // a pool that kept only a few lists would free and rebuild the rest at
        // every navigation update.
        NodeList& TakeNeighborList() {
            if (_spareNeighborLists.empty()) {
                _neighborLists.push_back(std::make_unique<NodeList>());
                return *_neighborLists.back();
            }
            NodeList* list = _spareNeighborLists.back();
            _spareNeighborLists.pop_back();
            return *list;
        }

        void ClearNeighborsCache() {
            if (NeighborsCache.Empty()) {
                return;
            }
            for (auto& entry : NeighborsCache) {
                entry.Value->clear();
                _spareNeighborLists.push_back(entry.Value);
            }
            NeighborsCache.Clear();
        }

    private:
        std::vector<std::unique_ptr<NodeList>> _neighborLists;
        std::vector<NodeList*> _spareNeighborLists;
    };

    // Spare nodes of one tree, last in, first out; a node handed back while the
    // store already holds the maximum is dropped.
    //
    // A dropped node is destroyed only at the next split (or ClearPool): a path
    // search removes its markers before it returns, and the path it returns may
    // run through cells the markers made, which callers read right after the
    // call. So the cells of a path stay readable until the tree next splits,
    // like the spare nodes that a split reuses.
    class QuadTreePool : public Utils::Pool<std::unique_ptr<QuadTree>> {
        using Base = Utils::Pool<std::unique_ptr<QuadTree>>;

    public:
        explicit QuadTreePool(int maxPoolSize) : Base(maxPoolSize) {}

        std::unique_ptr<QuadTree> Get(int depth, const engine::Rect& bounds, QuadTree& parent) {
            _dropped.clear();
            return Base::Get(
                [&] {
                    ++_createdCount;
                    return std::make_unique<QuadTree>(parent._maxDepth, depth, bounds, this->MaxPoolSize(), &parent,
                                                      this, parent._recycle);
                },
                [&](std::unique_ptr<QuadTree>& node) { node->ReInit(parent._maxDepth, depth, bounds, &parent); });
        }

        void Return(std::unique_ptr<QuadTree> node) {
            if (this->Count() >= this->MaxPoolSize()) {
                _dropped.push_back(std::move(node));
                return;
            }
            Base::Return(std::move(node));
        }

        void Clear() {
            _dropped.clear();
            Base::Clear();
        }

        // Nodes built because the store was empty; a tree in a steady state
        // stops adding to it.
        int CreatedCount() const { return _createdCount; }

    private:
        int _createdCount = 0;
        std::vector<std::unique_ptr<QuadTree>> _dropped;
    };

    // Path-search state of this cell, overwritten by each search on the cells
    // it touches and never read before it is written.
    QuadTree* From = nullptr;
    float Heuristic = 0.0f;

    // A root is built without parent, pool and store; it then owns both.
    QuadTree(int maxDepth, int depth, const engine::Rect& bounds, int maxPoolSize, QuadTree* parent = nullptr,
             QuadTreePool* pool = nullptr, Recycle* recycle = nullptr)
        : _storedObjects(5), _pool(pool), _recycle(recycle) {
        if (_recycle == nullptr) {
            _ownedRecycle = std::make_unique<Recycle>();
            _recycle = _ownedRecycle.get();
        }
        if (_pool == nullptr) {
            _ownedPool = std::make_unique<QuadTreePool>(maxPoolSize);
            _pool = _ownedPool.get();
        }
        ReInit(maxDepth, depth, bounds, parent);
    }
    QuadTree(const QuadTree&) = delete;
    QuadTree& operator=(const QuadTree&) = delete;

    void ReInit(int maxDepth, int depth, const engine::Rect& bounds, QuadTree* parent) {
        _maxDepth = maxDepth;
        _depth = depth;
        _bounds = bounds;
        _parent = parent;
        _storedObjects.Clear();
    }

    // Items already in a leaf when it splits stay only in the split node's set:
    // the new children do not hold them, so they no longer block there until
    // they are inserted again. Ships re-insert at every navigation update and
    // so come back. Items put in with InsertFixed are the exception.
    void Insert(T& item, const RotatedRect& footprint) {
        _storedObjects.Add(&item);
        if (HasChildren()) {
            InsertIntoChildren(item, footprint);
            return;
        }
        if (_depth >= _maxDepth) {
            return;
        }
        // Half-open: an item whose bounds equal the cell does not cover it.
        if (Core::PolygonUtils::Contains(item.Bounds(), _bounds)) {
            return;
        }
        Split();
        HandFixedItemsToChildren(item);
        InsertIntoChildren(item, footprint);
    }

    // An item that is put in once for the whole level and never moved (an
    // island, a port, a mine): the tree keeps its footprint, and a cell it is
    // in that splits later for a ship or a path marker hands it on to the new
    // quadrants it touches. Otherwise it would stop blocking there, and paths
    // would run across it. It stays until it is removed or the tree cleared.
    void InsertFixed(T& item, const RotatedRect& footprint) {
        _recycle->FixedFootprints.Set(&item, footprint);
        Insert(item, footprint);
    }

    void Remove(T& item) {
        if (IsRoot()) {
            _recycle->FixedFootprints.Remove(&item);
        }
        if (!_storedObjects.Remove(&item)) {
            return;
        }
        if (_storedObjects.Empty()) {
            ClearCells();
            return;
        }
        if (HasChildren()) {
            for (auto& cell : _cells) {
                cell->Remove(item);
            }
        }
    }

    bool ZoneIntersects(const T& /*item*/, const RotatedRect& footprint) const { return footprint.Intersects(_bounds); }

    // Depth first: NW, NE, SW, SE.
    void GetLeafCellsWithObject(const T& item, NodeList& list) {
        if (!_storedObjects.Contains(const_cast<T*>(&item))) {
            return;
        }
        if (!HasChildren()) {
            list.push_back(this);
            return;
        }
        for (auto& cell : _cells) {
            cell->GetLeafCellsWithObject(item, list);
        }
    }

    // A split node is never blocked; a leaf is blocked by a stored blocker that
    // is not exempted. The mover is not consulted.
    bool IsBlockedForObject(const T* /*mover*/, std::span<T* const> nonBlockingUnits = {}) const {
        if (HasChildren()) {
            return false;
        }
        for (T* item : _storedObjects) {
            if (item->Blocker() &&
                std::find(nonBlockingUnits.begin(), nonBlockingUnits.end(), item) == nonBlockingUnits.end()) {
                return true;
            }
        }
        return false;
    }

    // The bordering node of the same or a greater size, or null (always null
    // for the root).
    QuadTree* GetNeighborOfGreaterOrEqualSize(Direction direction) const {
        if (_parent == nullptr) {
            return nullptr;
        }
        const NeighborStep& step = NeighborSteps[Index(direction)][Index(_parent->LocationOf(*this))];
        if (step.sibling) {
            return _parent->Cell(step.cell);
        }
        QuadTree* outer = _parent->GetNeighborOfGreaterOrEqualSize(step.parentDirection);
        if (outer == nullptr || !outer->HasChildren()) {
            return outer;
        }
        return outer->Cell(step.cell);
    }

    // Expands a neighbour into the leaves that touch this node, breadth first.
    void FindNeighborsOfSmallerSize(QuadTree* neighbor, Direction direction, NodeList& list) const {
        NodeList& candidates = _recycle->Candidates;
        candidates.clear();
        if (neighbor != nullptr) {
            candidates.push_back(neighbor);
        }
        const FacingChildren& facing = FacingChildrenOf[Index(direction)];
        // Walking with an index instead of taking entries off the front keeps
        // the same breadth-first order without shifting the list.
        for (size_t i = 0; i < candidates.size(); ++i) {
            QuadTree* candidate = candidates[i];
            if (!candidate->HasChildren()) {
                list.push_back(candidate);
                continue;
            }
            for (int c = 0; c < facing.count; ++c) {
                candidates.push_back(candidate->Cell(facing.cells[static_cast<size_t>(c)]));
            }
        }
        candidates.clear();
    }

    void GetNeighbors(Direction direction, NodeList& list) const {
        FindNeighborsOfSmallerSize(GetNeighborOfGreaterOrEqualSize(direction), direction, list);
    }

    // The leaves around this node for S, N, E, W, NW, NE, SE, SW in that order;
    // a cell bordering on a side and at a corner is listed twice. Cached until
    // the next structural change anywhere in the tree: the reference is valid
    // until then.
    const NodeList& GetAllNeighbors() {
        NodeList* list = nullptr;
        if (NodeList** cached = _recycle->NeighborsCache.Find(this)) {
            if (!(*cached)->empty()) {
                return **cached;
            }
            list = *cached;
        } else {
            list = &_recycle->TakeNeighborList();
        }
        for (const Direction direction : AllNeighborDirections) {
            GetNeighbors(direction, *list);
        }
        _recycle->NeighborsCache.Set(this, list);
        return *list;
    }

    engine::Vector2 Position() const { return _bounds.center(); }
    const engine::Rect& Bounds() const { return _bounds; }

    // Hands every node below back to the pool.
    void ClearCells() {
        if (!HasChildren()) {
            return;
        }
        for (auto& cell : _cells) {
            cell->Clear();
            _pool->Return(std::move(cell));
            cell.reset();
        }
        _recycle->ClearNeighborsCache();
    }

    void Clear() {
        if (IsRoot()) {
            _recycle->FixedFootprints.Clear();
        }
        _storedObjects.Clear();
        _parent = nullptr;
        ClearCells();
    }

    void ClearPool() {
        if (_ownedPool == nullptr) {
            throw std::logic_error("Pool can be cleared only from root node!");
        }
        _pool->Clear();
    }

    // Strict overlap: an area that only touches a cell's edge leaves it out.
    void RetrieveCellsInArea(const engine::Rect& area, NodeList& list) {
        if (!area.Overlaps(_bounds)) {
            return;
        }
        if (!HasChildren()) {
            list.push_back(this);
            return;
        }
        for (auto& cell : _cells) {
            if (area.Overlaps(cell->_bounds)) {
                cell->RetrieveCellsInArea(area, list);
            }
        }
    }

    // An item is listed once for every level of the tree that stores it.
    void RetrieveObjectsInAreaNoAlloc(const engine::Rect& area, std::vector<T*>& list) const {
        if (!area.Overlaps(_bounds)) {
            return;
        }
        for (T* item : _storedObjects) {
            if (area.Contains(item->Position())) {
                list.push_back(item);
            }
        }
        if (HasChildren()) {
            for (auto& cell : _cells) {
                cell->RetrieveObjectsInAreaNoAlloc(area, list);
            }
        }
    }

    std::vector<T*> RetrieveObjectsInArea(const engine::Rect& area) const {
        std::vector<T*> list;
        RetrieveObjectsInAreaNoAlloc(area, list);
        return list;
    }

    // Children first (NW, NE, SW, SE, recursively), then the node itself.
    template <class Action> void CellsForEach(Action&& action) {
        if (HasChildren()) {
            for (auto& cell : _cells) {
                cell->CellsForEach(action);
            }
        }
        action(*this);
    }

    // 3·|c(this) − c(target)| + |c(this) − c(from)|, the second term 0 without
    // a predecessor. The cost does not add up along the chain, so the search
    // strongly prefers cells near the target.
    float CalcHeuristic(const QuadTree* fromNode, const QuadTree& target) const {
        const float toTarget = 3.0f * glm::length(Position() - target.Position());
        return fromNode == nullptr ? toTarget : toTarget + glm::length(Position() - fromNode->Position());
    }

    bool HasChildren() const { return _cells[0] != nullptr; }
    QuadTree* Cell(ChildLocation location) const { return _cells[static_cast<size_t>(location)].get(); }
    QuadTree* Parent() const { return _parent; }
    int Depth() const { return _depth; }
    int MaxDepth() const { return _maxDepth; }
    const kit::HashSet<T*>& StoredObjects() const { return _storedObjects; }
    QuadTreePool& Pool() const { return *_pool; }
    Recycle& GetRecycle() const { return *_recycle; }

private:
    struct NeighborStep {
        bool sibling;
        Direction parentDirection; // when not a sibling
        ChildLocation cell;        // the sibling, or the child of the parent's neighbour
    };
    struct FacingChildren {
        int count;
        std::array<ChildLocation, 2> cells;
    };

    static constexpr size_t Index(Direction d) { return static_cast<size_t>(d); }
    static constexpr size_t Index(ChildLocation c) { return static_cast<size_t>(c); }

    static constexpr NeighborStep Sibling(ChildLocation c) { return {true, Direction::N, c}; }
    static constexpr NeighborStep Via(Direction d, ChildLocation c) { return {false, d, c}; }

    // [direction][this node's location]: a sibling, or which neighbour of the
    // parent to ask and which of its children borders this node.
    static constexpr std::array<std::array<NeighborStep, 4>, 8> NeighborSteps = {{
        // NW: from NW, NE, SW, SE
        {{Via(Direction::NW, ChildLocation::SE), Via(Direction::N, ChildLocation::SW),
          Via(Direction::W, ChildLocation::NE), Sibling(ChildLocation::NW)}},
        // NE
        {{Via(Direction::N, ChildLocation::SE), Via(Direction::NE, ChildLocation::SW), Sibling(ChildLocation::NE),
          Via(Direction::E, ChildLocation::NW)}},
        // SW
        {{Via(Direction::W, ChildLocation::SE), Sibling(ChildLocation::SW), Via(Direction::SW, ChildLocation::NE),
          Via(Direction::S, ChildLocation::NW)}},
        // SE
        {{Sibling(ChildLocation::SE), Via(Direction::E, ChildLocation::SW), Via(Direction::S, ChildLocation::NE),
          Via(Direction::SE, ChildLocation::NW)}},
        // N
        {{Via(Direction::N, ChildLocation::SW), Via(Direction::N, ChildLocation::SE), Sibling(ChildLocation::NW),
          Sibling(ChildLocation::NE)}},
        // S
        {{Sibling(ChildLocation::SW), Sibling(ChildLocation::SE), Via(Direction::S, ChildLocation::NW),
          Via(Direction::S, ChildLocation::NE)}},
        // W
        {{Via(Direction::W, ChildLocation::NE), Sibling(ChildLocation::NW), Via(Direction::W, ChildLocation::SE),
          Sibling(ChildLocation::SW)}},
        // E
        {{Sibling(ChildLocation::NE), Via(Direction::E, ChildLocation::NW), Sibling(ChildLocation::SE),
          Via(Direction::E, ChildLocation::SW)}},
    }};

    // [direction]: the children of a neighbour in that direction that face
    // this node, in the order they are expanded.
    static constexpr std::array<FacingChildren, 8> FacingChildrenOf = {{
        {1, {ChildLocation::SE, ChildLocation::SE}}, // NW
        {1, {ChildLocation::SW, ChildLocation::SW}}, // NE
        {1, {ChildLocation::NE, ChildLocation::NE}}, // SW
        {1, {ChildLocation::NW, ChildLocation::NW}}, // SE
        {2, {ChildLocation::SW, ChildLocation::SE}}, // N
        {2, {ChildLocation::NW, ChildLocation::NE}}, // S
        {2, {ChildLocation::NE, ChildLocation::SE}}, // W
        {2, {ChildLocation::NW, ChildLocation::SW}}, // E
    }};

    static constexpr std::array<Direction, 8> AllNeighborDirections = {
        Direction::S,  Direction::N,  Direction::E,  Direction::W,
        Direction::NW, Direction::NE, Direction::SE, Direction::SW,
    };

    ChildLocation LocationOf(const QuadTree& child) const {
        for (size_t i = 0; i < _cells.size(); ++i) {
            if (_cells[i].get() == &child) {
                return static_cast<ChildLocation>(i);
            }
        }
        throw std::logic_error("QuadTree node is not a child of its parent");
    }

    void Split() {
        const float halfWidth = _bounds.width / 2.0f;
        const float halfHeight = _bounds.height / 2.0f;
        const float x = _bounds.x;
        const float y = _bounds.y;
        const int depth = _depth + 1;
        _cells[Index(ChildLocation::NW)] = _pool->Get(depth, engine::Rect(x, y, halfWidth, halfHeight), *this);
        _cells[Index(ChildLocation::NE)] =
            _pool->Get(depth, engine::Rect(x + halfWidth, y, halfWidth, halfHeight), *this);
        _cells[Index(ChildLocation::SW)] =
            _pool->Get(depth, engine::Rect(x, y + halfHeight, halfWidth, halfHeight), *this);
        _cells[Index(ChildLocation::SE)] =
            _pool->Get(depth, engine::Rect(x + halfWidth, y + halfHeight, halfWidth, halfHeight), *this);
        _recycle->ClearNeighborsCache();
    }

    // The root owns the store; pooled nodes only borrow it.
    bool IsRoot() const { return _ownedRecycle != nullptr; }

    // After a split: the fixed items this leaf held go on into its new
    // quadrants, before the item that caused the split.
    void HandFixedItemsToChildren(const T& splitter) {
        if (_recycle->FixedFootprints.Empty()) {
            return;
        }
        for (T* stored : _storedObjects) {
            if (stored == &splitter) {
                continue;
            }
            if (const RotatedRect* fixed = _recycle->FixedFootprints.Find(stored)) {
                const RotatedRect footprint = *fixed;
                InsertIntoChildren(*stored, footprint);
            }
        }
    }

    void InsertIntoChildren(T& item, const RotatedRect& footprint) {
        for (auto& cell : _cells) {
            if (cell->ZoneIntersects(item, footprint)) {
                cell->Insert(item, footprint);
            }
        }
    }

    int _maxDepth = 0;
    int _depth = 0;
    std::array<std::unique_ptr<QuadTree>, 4> _cells;
    QuadTree* _parent = nullptr;
    kit::HashSet<T*> _storedObjects;
    engine::Rect _bounds;
    QuadTreePool* _pool;
    Recycle* _recycle;
    // Only the root owns these. They are destroyed before the live nodes
    // above, which never touch them on the way out.
    std::unique_ptr<Recycle> _ownedRecycle;
    std::unique_ptr<QuadTreePool> _ownedPool;
};

} // namespace Game::Navigation

#include "game/battle/units/navigation/AStar.h"
