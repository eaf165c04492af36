#include "game/battle/units/navigation/QuadTree.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/units/navigation/testing/NavigationTestItem.h"

namespace Game::Navigation::QuadTree_test {
namespace {

using engine::Rect;
using engine::Vector2;
using Testing::BoundsOf;
using Testing::CountLeaves;
using Testing::CountNodes;
using Testing::LeafAt;
using Testing::NavigationTestItem;
using Testing::TestTree;
using CL = ChildLocation;

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

// Root (0, 0, 64, 64), maximum depth 6: cells of 32, 16, ... down to 1.
TEST(QuadTreeInsert, CoveredCellsStayLeavesAndTouchedCellsSplitToTheMaximumDepth) {
    struct Case {
        const char* name;
        Rect item;
        Vector2 probe;
        int leafDepth;
    };
    const Case cases[] = {
        // (0, 0, 33, 33) covers the NW quadrant (0, 0, 32, 32): one leaf.
        {"covering item, covered cell", Rect(0, 0, 33, 33), {10, 10}, 1},
        // ...and only touches the strip x 32..33 of NE: split down to 1 x 1.
        {"covering item, touched cell", Rect(0, 0, 33, 33), {32.5f, 10}, 6},
        // Equal bounds do not cover: the maximum corner (32, 32) fails the
        // half-open test, so NW splits; its NW child (0, 0, 16, 16) is covered.
        {"equal bounds, inner quadrant", Rect(0, 0, 32, 32), {10, 10}, 2},
        {"equal bounds, at the maximum corner", Rect(0, 0, 32, 32), {31.5f, 31.5f}, 6},
        // The footprint touches NE along x = 32 (touching counts), so NE splits
        // along that edge although the item does not reach into it.
        {"equal bounds, neighbour along the shared edge", Rect(0, 0, 32, 32), {32.5f, 10}, 6},
        // SE is touched at its corner (32, 32) only: it splits, and its far
        // quadrant, untouched, stays a leaf.
        {"equal bounds, far side of the corner-touched quadrant", Rect(0, 0, 32, 32), {50, 50}, 2},
    };
    for (const Case& c : cases) {
        TestTree tree(6, 0, Rect(0, 0, 64, 64), 150);
        NavigationTestItem item(c.item, true);
        tree.Insert(item, item.Footprint());

        TestTree* leaf = LeafAt(tree, c.probe);
        ASSERT_NE(leaf, nullptr) << c.name;
        EXPECT_EQ(leaf->Depth(), c.leafDepth) << c.name;
    }
}

TEST(QuadTreeInsert, ItemsAlreadyInALeafAreNotMovedIntoItsNewChildren) {
    // Maximum depth 3. The blocker A covers NW, which stays one leaf holding
    // A. The marker B then touches NW and splits it: the new children hold only
    // B (or nothing), so A no longer blocks there although it covers them.
    //
    //    0         16        32
    //  0 +----+----+---------+     +---------+
    //    | B  |    |         |     |         |
    //    +----+----+  NW.NE  |     |    A    |   before: NW is one leaf
    //    |    |    |         |     |         |   holding A (blocked)
    // 16 +----+----+---------+     |         |
    //    |  NW.SW  |  NW.SE  |     |         |
    // 32 +---------+---------+     +---------+
    TestTree tree(3, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem a(Rect(0, 0, 32.5f, 32.5f), true);
    tree.Insert(a, a.Footprint());
    TestTree* nw = tree.Cell(CL::NW);
    ASSERT_FALSE(nw->HasChildren());
    EXPECT_TRUE(nw->IsBlockedForObject(nullptr));

    NavigationTestItem b(Rect(4, 4, 1, 1), false);
    tree.Insert(b, b.Footprint());
    ASSERT_TRUE(nw->HasChildren());
    EXPECT_TRUE(nw->StoredObjects().Contains(&a));
    for (const Vector2 probe :
         {Vector2(4.5f, 4.5f), Vector2(12, 12), Vector2(24, 8), Vector2(8, 24), Vector2(24, 24)}) {
        TestTree* leaf = LeafAt(tree, probe);
        EXPECT_FALSE(leaf->StoredObjects().Contains(&a)) << probe.x << ", " << probe.y;
        EXPECT_FALSE(leaf->IsBlockedForObject(nullptr)) << probe.x << ", " << probe.y;
    }

    // Inserting A again, as ships do at every navigation update, puts it into
    // the new leaves.
    tree.Remove(a);
    tree.Insert(a, a.Footprint());
    for (const Vector2 probe :
         {Vector2(4.5f, 4.5f), Vector2(12, 12), Vector2(24, 8), Vector2(8, 24), Vector2(24, 24)}) {
        EXPECT_TRUE(LeafAt(tree, probe)->IsBlockedForObject(nullptr)) << probe.x << ", " << probe.y;
    }
}

// The same scene with A put in for good: the marker's split hands A on to
// the new quadrants it covers, so every cell under A still blocks, and
// A's footprint is forgotten once A is taken out.
TEST(QuadTreeInsert, AFixedItemBlocksEveryCellItCoversThroughLaterSplits) {
    const std::vector<Vector2> underA = {Vector2(4.5f, 4.5f), Vector2(12, 12), Vector2(24, 8), Vector2(8, 24),
                                         Vector2(24, 24), Vector2(31.9f, 31.9f)};
    TestTree tree(3, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem a(Rect(0, 0, 32.5f, 32.5f), true);
    tree.InsertFixed(a, a.Footprint());

    // Two markers, one splitting NW, the next splitting one of its children
    // again (a second generation of the same hand-over).
    NavigationTestItem b(Rect(4, 4, 1, 1), false);
    tree.Insert(b, b.Footprint());
    NavigationTestItem c(Rect(20, 20, 1, 1), false);
    tree.Insert(c, c.Footprint());
    ASSERT_TRUE(tree.Cell(CL::NW)->HasChildren());
    ASSERT_TRUE(tree.Cell(CL::NW)->Cell(CL::SE)->HasChildren());
    for (const Vector2 probe : underA) {
        TestTree* leaf = LeafAt(tree, probe);
        EXPECT_TRUE(leaf->StoredObjects().Contains(&a)) << probe.x << ", " << probe.y;
        EXPECT_TRUE(leaf->IsBlockedForObject(nullptr)) << probe.x << ", " << probe.y;
    }
    EXPECT_FALSE(LeafAt(tree, Vector2(40, 40))->IsBlockedForObject(nullptr)) << "past A nothing blocks";

    // The markers go, as a path search takes them out; A stays everywhere.
    tree.Remove(b);
    tree.Remove(c);
    for (const Vector2 probe : underA) {
        EXPECT_TRUE(LeafAt(tree, probe)->IsBlockedForObject(nullptr)) << probe.x << ", " << probe.y;
    }

    // Taken out and put back the ordinary way, A is no longer handed on.
    tree.Remove(a);
    tree.Insert(a, a.Footprint());
    NavigationTestItem d(Rect(4, 4, 1, 1), false);
    tree.Insert(d, d.Footprint());
    EXPECT_FALSE(LeafAt(tree, Vector2(12, 12))->StoredObjects().Contains(&a));
}

TEST(QuadTreeInsert, AFootprintWithAZeroSideStaysWhereInsertionStarts) {
    TestTree tree(6, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem flat(Rect(10, 10, 0, 5), true);
    tree.Insert(flat, flat.Footprint());

    EXPECT_TRUE(tree.StoredObjects().Contains(&flat));
    TestTree::NodeList leaves;
    tree.GetLeafCellsWithObject(flat, leaves);
    EXPECT_TRUE(leaves.empty());
    tree.Remove(flat);
    EXPECT_FALSE(tree.HasChildren());
}

TEST(QuadTreeRemove, TheLastItemOutReturnsEveryNodeAndThePoolKeepsAtMostItsMaximum) {
    struct Case {
        const char* name;
        Rect item;
        int nodesBuilt; // below the root
        int keptAfterRemove;
    };
    const Case cases[] = {
        // One cell per level: 4 nodes for each of the 6 splits.
        {"small item", Rect(10.25f, 10.25f, 0.5f, 0.5f), 24, 24},
        // A row across the whole root: 4 * (1 + 2 + ... + 32) nodes.
        {"row across the root", Rect(0, 32.25f, 64, 0.5f), 252, 150},
    };
    for (const Case& c : cases) {
        TestTree tree(6, 0, Rect(0, 0, 64, 64), 150);
        NavigationTestItem item(c.item, true);
        tree.Insert(item, item.Footprint());
        EXPECT_EQ(CountNodes(tree) - 1, c.nodesBuilt) << c.name;
        EXPECT_EQ(tree.Pool().CreatedCount(), c.nodesBuilt) << c.name;

        NavigationTestItem stranger(c.item, true);
        tree.Remove(stranger); // not in the tree: nothing happens
        EXPECT_EQ(CountNodes(tree) - 1, c.nodesBuilt) << c.name;

        tree.Remove(item);
        EXPECT_FALSE(tree.HasChildren()) << c.name;
        EXPECT_TRUE(tree.StoredObjects().Empty()) << c.name;
        EXPECT_EQ(tree.Pool().Count(), c.keptAfterRemove) << c.name;

        // Re-inserting takes the kept nodes first and builds only the rest.
        tree.Insert(item, item.Footprint());
        EXPECT_EQ(tree.Pool().CreatedCount(), c.nodesBuilt + (c.nodesBuilt - c.keptAfterRemove)) << c.name;
    }
}

TEST(QuadTreeRemove, ASteadyReInsertBuildsNoNode) {
    TestTree tree(6, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem island(Rect(40, 40, 10, 6), true);
    tree.Insert(island, island.Footprint());
    NavigationTestItem ship(Rect(8, 8, 6, 2), true);
    tree.Insert(ship, RotatedRect(ship.Bounds(), 0.3f));
    const int built = tree.Pool().CreatedCount();
    const int nodes = CountNodes(tree);

    for (int update = 0; update < 10; ++update) {
        tree.Remove(ship);
        tree.Insert(ship, RotatedRect(ship.Bounds(), 0.3f));
    }
    EXPECT_EQ(tree.Pool().CreatedCount(), built);
    EXPECT_EQ(CountNodes(tree), nodes);
}

TEST(QuadTreePool, ClearPoolOnlyFromTheRoot) {
    TestTree tree(2, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem item(Rect(4, 4, 1, 1), true);
    tree.Insert(item, item.Footprint()); // splits the root and NW
    NavigationTestItem other(Rect(50, 50, 1, 1), true);
    tree.Insert(other, other.Footprint()); // splits SE
    tree.Remove(other);                    // SE's four children go spare
    ASSERT_EQ(tree.Pool().Count(), 4);

    try {
        tree.Cell(CL::NW)->ClearPool();
        FAIL() << "expected an exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Pool can be cleared only from root node!");
    }
    EXPECT_EQ(tree.Pool().Count(), 4);
    tree.ClearPool();
    EXPECT_EQ(tree.Pool().Count(), 0);
    EXPECT_TRUE(tree.Cell(CL::NW)->HasChildren()); // the tree itself is untouched
}

TEST(QuadTreeBlocking, OnlyLeavesWithAStoredBlockerThatIsNotExemptedAreBlocked) {
    TestTree tree(1, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem blocker(Rect(4, 4, 4, 4), true);
    NavigationTestItem open(Rect(40, 4, 4, 4), false);
    tree.Insert(blocker, blocker.Footprint());
    tree.Insert(open, open.Footprint());
    std::vector<NavigationTestItem*> exempt{&blocker};
    std::vector<NavigationTestItem*> exemptOther{&open};

    EXPECT_FALSE(tree.IsBlockedForObject(nullptr)); // split nodes never block
    EXPECT_TRUE(tree.Cell(CL::NW)->IsBlockedForObject(nullptr));
    EXPECT_TRUE(tree.Cell(CL::NW)->IsBlockedForObject(&open, exemptOther));
    EXPECT_FALSE(tree.Cell(CL::NW)->IsBlockedForObject(nullptr, exempt));
    EXPECT_FALSE(tree.Cell(CL::NE)->IsBlockedForObject(nullptr)); // not a blocker
    EXPECT_FALSE(tree.Cell(CL::SE)->IsBlockedForObject(nullptr)); // empty
}

// Maximum depth 3. One item in NE.NW.SE splits NE and then NE.NW:
//
//    0                   32        40        48                  64
//  0 +-------------------+----+----+---------+-------------------+
//    |                   | 1  |    |         |                   |
//    |                   +----+----+         |                   |
//    |        X          | 2  |  * |         |       NE.NE       |
//    |                   +----+----+---------+                   |
//    |                   |         3         |                   |
// 32 +-------------------+-------------------+-------------------+
//    |        SW         |                   SE                  |
//
// X's east neighbour NE is expanded breadth first: NE.SW (3) before the
// smaller NE.NW.NW (1) and NE.NW.SW (2), and all after the south neighbour.
TEST(QuadTreeNeighbors, AnEastNeighbourSplitTwiceIsListedBreadthFirst) {
    TestTree tree(3, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem item(Rect(40.25f, 8.25f, 0.5f, 0.5f), true);
    tree.Insert(item, item.Footprint());
    TestTree* x = tree.Cell(CL::NW);
    TestTree* ne = tree.Cell(CL::NE);
    ASSERT_FALSE(x->HasChildren());
    ASSERT_TRUE(ne->Cell(CL::NW)->HasChildren());

    const TestTree::NodeList expected = {
        tree.Cell(CL::SW),              // S (N, W and the west corners are off the map)
        ne->Cell(CL::SW),               // E, breadth first
        ne->Cell(CL::NW)->Cell(CL::NW), //
        ne->Cell(CL::NW)->Cell(CL::SW), //
        tree.Cell(CL::SE),              // SE
    };
    EXPECT_EQ(x->GetAllNeighbors(), expected);
}

// Maximum depth 2. An item in NW.NW splits NW only; L = NW.SE borders NE on
// its east side and at its north-east corner, and SW on its south side and at
// its south-west corner, so both are listed twice.
//
//    0         16        32                  64
//  0 +---------+---------+-------------------+
//    |  NW.NW  |  NW.NE  |                   |
// 16 +---------+---------+        NE         |
//    |  NW.SW  |    L    |                   |
// 32 +---------+---------+-------------------+
//    |        SW         |        SE         |
TEST(QuadTreeNeighbors, ACellBorderingOnASideAndAtACornerIsListedTwice) {
    TestTree tree(2, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem item(Rect(4, 4, 1, 1), true);
    tree.Insert(item, item.Footprint());
    TestTree* nw = tree.Cell(CL::NW);

    const TestTree::NodeList expected = {
        tree.Cell(CL::SW), // S
        nw->Cell(CL::NE),  // N
        tree.Cell(CL::NE), // E
        nw->Cell(CL::SW),  // W
        nw->Cell(CL::NW),  // NW
        tree.Cell(CL::NE), // NE
        tree.Cell(CL::SE), // SE
        tree.Cell(CL::SW), // SW
    };
    EXPECT_EQ(nw->Cell(CL::SE)->GetAllNeighbors(), expected);
    EXPECT_EQ(tree.GetAllNeighbors(), TestTree::NodeList{}); // the root has none
}

TEST(QuadTreeNeighbors, TheCacheIsDroppedAtEverySplitAndEveryClear) {
    // Maximum depth 3; an item in NW.NW splits NW. NE's west neighbours are
    // then NW.NE and NW.SE; a second item splits NW.SE.
    TestTree tree(3, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem first(Rect(4, 4, 1, 1), true);
    tree.Insert(first, first.Footprint());
    TestTree* nw = tree.Cell(CL::NW);
    TestTree* ne = tree.Cell(CL::NE);
    const auto& recycle = tree.GetRecycle();

    const TestTree::NodeList before = {tree.Cell(CL::SE), nw->Cell(CL::NE), nw->Cell(CL::SE), tree.Cell(CL::SW)};
    const TestTree::NodeList& cached = ne->GetAllNeighbors();
    EXPECT_EQ(cached, before);
    EXPECT_EQ(&ne->GetAllNeighbors(), &cached); // served from the cache
    EXPECT_EQ(recycle.NeighborsCache.Count(), 1u);

    NavigationTestItem second(Rect(20, 20, 1, 1), true);
    tree.Insert(second, second.Footprint());
    EXPECT_EQ(recycle.NeighborsCache.Count(), 0u);
    TestTree* nwse = nw->Cell(CL::SE);
    const TestTree::NodeList split = {tree.Cell(CL::SE), nw->Cell(CL::NE), nwse->Cell(CL::NE), nwse->Cell(CL::SE),
                                      tree.Cell(CL::SW)};
    EXPECT_EQ(ne->GetAllNeighbors(), split);

    tree.Remove(second);
    EXPECT_EQ(recycle.NeighborsCache.Count(), 0u);
    EXPECT_EQ(ne->GetAllNeighbors(), before);
}

TEST(QuadTreeArea, CellsOverlapStrictlyAndItemsAreListedOncePerLevelThatStoresThem) {
    // Maximum depth 1: the root stores A and its NW child does too.
    TestTree tree(1, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem a(Rect(10, 10, 4, 4), true); // position (12, 12)
    tree.Insert(a, a.Footprint());

    struct CellCase {
        Rect area;
        std::vector<Rect> cells;
    };
    const CellCase cellCases[] = {
        {Rect(0, 0, 32, 32), {Rect(0, 0, 32, 32)}}, // touches NE and SW only along edges
        {Rect(0, 0, 32.5f, 10), {Rect(0, 0, 32, 32), Rect(32, 0, 32, 32)}},
        {Rect(64, 0, 10, 10), {}},
    };
    for (const CellCase& c : cellCases) {
        TestTree::NodeList cells;
        tree.RetrieveCellsInArea(c.area, cells);
        EXPECT_EQ(BoundsOf(cells), c.cells) << Describe(c.area);
    }

    struct ObjectCase {
        Rect area;
        size_t count;
    };
    const ObjectCase objectCases[] = {
        {Rect(0, 0, 64, 64), 2},  // root and NW
        {Rect(0, 0, 12, 12), 0},  // the position is on the maximum edges
        {Rect(12, 12, 1, 1), 2},  // ...and on the minimum edges
        {Rect(32, 0, 32, 32), 0}, // NE: the root is visited, the position is not inside
    };
    for (const ObjectCase& c : objectCases) {
        EXPECT_EQ(tree.RetrieveObjectsInArea(c.area).size(), c.count) << Describe(c.area);
    }

    std::vector<Rect> visited;
    tree.CellsForEach([&](TestTree& node) { visited.push_back(node.Bounds()); });
    EXPECT_EQ(visited, (std::vector<Rect>{Rect(0, 0, 32, 32), Rect(32, 0, 32, 32), Rect(0, 32, 32, 32),
                                          Rect(32, 32, 32, 32), Rect(0, 0, 64, 64)}));
    EXPECT_EQ(CountLeaves(tree), 4);
}

} // namespace
} // namespace Game::Navigation::QuadTree_test
