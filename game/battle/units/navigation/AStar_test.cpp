/*
 * Runs the path search on small trees over a 64 by 64 root and compares the cells it returns, or
 * the working state it leaves, with layouts worked out by hand. Items go into a tree, a search
 * runs between points or items, and the result is turned into rectangles or followed cell by cell.
 * A path holds pointers to tree nodes, so each test reads it before that tree splits again.
 * Choosing the next cell is also tested on its own, with values set by hand.
 */
#include "game/battle/units/navigation/AStar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/units/navigation/testing/NavigationTestItem.h"
#include "kit/core/Log.h"

namespace Game::Navigation::AStar_test {
namespace {

using engine::Rect;
using engine::Vector2;
using Testing::BoundsOf;
using Testing::CountNodes;
using Testing::LeafAt;
using Testing::NavigationTestItem;
using Testing::TestTree;
using CL = ChildLocation;
using AStar = TestTree::AStar;

// At maximum depth 6 the smallest cell has side 64 / 2^6 = 1, so a marker this small covers no
// cell and splits the tree down to that depth around its point.
constexpr float MarkerSize = 0.1f; // what the naval movement searches with
// Counts cells expanded, not cells looked at: a blocked neighbour is closed without using up an
// iteration.
constexpr int Cap = 100;

// An item of side 0.5 centred on the point.
NavigationTestItem PointItem(Vector2 p, bool blocker) {
    return NavigationTestItem(Rect(p.x - 0.25f, p.y - 0.25f, 0.5f, 0.5f), blocker);
}

TEST(AStarFindPath, SameCellGivesAnEmptyPathAndAnAdjacentTargetCellIsThePath) {
    struct Case {
        const char* name;
        int maxDepth;
        Vector2 start, target;
        std::vector<Rect> path;
    };
    // With maximum depth 0 the root may not split, so both markers stay in it and the start cell
    // is the target cell. With depth 1 the cells have side 32, so x 16 and x 48 fall into NW and
    // NE, and the path is NE alone.
    const Case cases[] = {
        {"one leaf: the root never splits", 0, {10, 10}, {50, 50}, {}},
        {"same smallest cell", 6, {10.2f, 10.2f}, {10.7f, 10.6f}, {}},
        {"adjacent quadrants", 1, {16, 16}, {48, 16}, {Rect(32, 0, 32, 32)}},
        {"adjacent smallest cells", 6, {10.5f, 10.5f}, {11.5f, 10.5f}, {Rect(11, 10, 1, 1)}},
    };
    for (const Case& c : cases) {
        TestTree tree(c.maxDepth, 0, Rect(0, 0, 64, 64), 150);
        const auto path = AStar{}.FindPath(c.start, c.target, tree, MarkerSize, MarkerSize, {}, Cap);
        ASSERT_TRUE(path.has_value()) << c.name;
        EXPECT_EQ(BoundsOf(*path), c.path) << c.name;
    }
}

TEST(AStarFindPath, RoutesAroundBlockedCellsThroughNeighbouringLeaves) {
    // A wall from z 10.5 to 50.5 between start and target.
    TestTree tree(6, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem wall(Rect(30.5f, 10.5f, 3, 40), true);
    tree.Insert(wall, wall.Footprint());
    NavigationTestItem start = PointItem({10.5f, 30.5f}, false);
    NavigationTestItem target = PointItem({54.5f, 30.5f}, false);
    tree.Insert(start, start.Footprint());
    tree.Insert(target, target.Footprint());

    // Both ends are items already in the tree, so this overload adds no markers and the tree keeps
    // its shape. That is why the checks below may compare cell pointers and ask the cells for
    // their neighbours.
    const auto path = AStar{}.FindPath(start, target, tree, {}, Cap);
    ASSERT_TRUE(path.has_value());
    ASSERT_FALSE(path->empty());
    EXPECT_EQ(path->back(), LeafAt(tree, {54.5f, 30.5f}));
    // The path leaves out the start cell, so the walk has to begin from it for the first step to
    // be checked as well.
    TestTree* previous = LeafAt(tree, {10.5f, 30.5f});
    for (TestTree* cell : *path) {
        EXPECT_FALSE(cell->HasChildren());
        EXPECT_FALSE(cell->IsBlockedForObject(&start));
        EXPECT_FALSE(cell->Bounds().Overlaps(wall.Bounds()));
        const auto& neighbors = previous->GetAllNeighbors();
        EXPECT_NE(std::find(neighbors.begin(), neighbors.end(), cell), neighbors.end());
        previous = cell;
    }
}

// Maximum depth 3. The start item S sits in (0, 32, 8, 8); the target item T
// shares (32, 24, 8, 8) with a blocker (#).
//
//      0     8    16         32    40    48          64
//   0  +-----------------------+-----------+-----------+
//      |                       |           |           |
//      |          NW           |   NE.NW   |   NE.NE   |
//      |                       |           |           |
//  16  |                       +-----+-----+-----------+
//      |                       |  a  |  b  |           |
//  24  |                       +-----+-----+   NE.SE   |
//      |                       | T # |  c  |           |
//  32  +-----+-----+-----------+-----+-----+-----------+
//      |  S  |  d  |           |                       |
//  40  +-----+-----+   SW.NE   |                       |
//      |     |     |           |          SE           |
//  48  +-----+-----+-----------+                       |
//      |   SW.SW   |   SW.SE   |                       |
//  64  +-----------+-----------+-----------------------+
//
// NW enters the open map from S at 3·|(16,16)−(36,28)| + |(16,16)−(4,36)| =
// 93.30 and is improved from d to 90.37. The target is closed as blocked, the
// open map runs dry, and the chain leads to c, the closed cell with the lowest
// cost, through d: the improved predecessor of NW, not S.
class AStarBlockedTarget : public ::testing::Test {
protected:
    // The blocker lands in the leaf that already holds the target. That leaf is at the maximum
    // depth and cannot split, so the two keep sharing it and the target cell counts as blocked.
    AStarBlockedTarget() {
        tree.Insert(start, start.Footprint());
        tree.Insert(target, target.Footprint());
        tree.Insert(blocker, blocker.Footprint());
    }
    TestTree tree{3, 0, Rect(0, 0, 64, 64), 150};
    NavigationTestItem start = PointItem({3.5f, 35.5f}, false);
    NavigationTestItem target = PointItem({34.5f, 26.5f}, false);
    NavigationTestItem blocker = PointItem({34.5f, 26.5f}, true);
};

TEST_F(AStarBlockedTarget, EndsAtTheBestClosedCellByCapOrEmptyOpenMap) {
    struct Case {
        int cap;
        std::vector<Rect> path;
    };
    // With cap 5 the cells expanded are S, d, SW.NE, NW and a. The last has the lowest cost, 3·8 +
    // 20.40 = 44.40, against 63.56 for SW.NE, which was expanded but is no predecessor of a and so
    // is not in the path. With the larger cap, c follows at 3·8 + 11.31 = 35.31.
    const Case cases[] = {
        {Cap, {Rect(8, 32, 8, 8), Rect(0, 0, 32, 32), Rect(32, 16, 8, 8), Rect(40, 24, 8, 8)}},
        {5, {Rect(8, 32, 8, 8), Rect(0, 0, 32, 32), Rect(32, 16, 8, 8)}},
        {1, {}}, // only the start cell closed
    };
    // The searches can share one tree because each clears the closed set and the open map before
    // it starts, and no search here adds or removes an item.
    for (const Case& c : cases) {
        const auto path = AStar{}.FindPath(start, target, tree, {}, c.cap);
        ASSERT_TRUE(path.has_value()) << c.cap;
        EXPECT_EQ(BoundsOf(*path), c.path) << c.cap;
    }
}

TEST_F(AStarBlockedTarget, AnImprovedOpenCellKeepsItsEntryValueButReportsTheNewPredecessor) {
    (void)AStar{}.FindPath(start, target, tree, {}, 2); // S and d expanded
    TestTree* nw = tree.Cell(CL::NW);
    TestTree* d = LeafAt(tree, {12, 36});
    // The open map is cleared when a search starts, not when it ends, so the entries of the
    // stopped search can still be read here.
    const float* stored = tree.GetRecycle().OpenSet.Find(nw);
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(*stored, 93.2952f, 1e-3f);
    // Only the second term has changed: the step to NW is 23.32 long from S but 20.40 from d,
    // while three times the distance to the target stays 69.97.
    EXPECT_NEAR(nw->Heuristic, 90.3675f, 1e-3f);
    EXPECT_EQ(nw->From, d);
    EXPECT_EQ(BoundsOf(AStar::GetPathForNode(nw)), (std::vector<Rect>{Rect(8, 32, 8, 8), Rect(0, 0, 32, 32)}));
}

TEST(AStarFindLowestHeuristic, TheStoredValueDecidesAndTiesGoToTheLowerSlotOrTheFirstClosed) {
    TestTree tree(1, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem item(Rect(1, 1, 1, 1), false);
    // The item serves only to split the root, so that there are four distinct nodes to use as
    // keys.
    tree.Insert(item, item.Footprint());
    TestTree* a = tree.Cell(CL::NW);
    TestTree* b = tree.Cell(CL::NE);
    TestTree* c = tree.Cell(CL::SW);
    TestTree* d = tree.Cell(CL::SE);

    kit::Dictionary<TestTree*, float> open;
    open.Add(a, 5);
    open.Add(b, 3);
    open.Add(c, 3);
    EXPECT_EQ(AStar::FindLowestHeuristic(open), b); // slot 1 before slot 2
    open.Remove(a);
    open.Add(d, 3); // takes a's freed slot 0
    EXPECT_EQ(AStar::FindLowestHeuristic(open), d);
    d->Heuristic = 100; // improvements do not change what selection reads
    c->Heuristic = 1;
    EXPECT_EQ(AStar::FindLowestHeuristic(open), d);

    // The closed set stores no values of its own, so this overload compares the nodes' Heuristic
    // fields, which are therefore set by hand.
    kit::HashSet<TestTree*> closed;
    a->Heuristic = 2;
    b->Heuristic = 2;
    closed.Add(a);
    closed.Add(b);
    EXPECT_EQ(AStar::FindLowestHeuristic(closed), a);
    closed.Add(c);
    EXPECT_EQ(AStar::FindLowestHeuristic(closed), c);
}

TEST(AStarFindPath, TheMarkersAreGoneAfterEveryCallAndAPointOutsideTheRootGivesNoPath) {
    struct Case {
        const char* name;
        Vector2 start, target;
        bool foundWithMarkers;
        bool foundFromShip; // the ship is the start
    };
    // A marker outside the root is stored in the root but in none of its quadrants, so no leaf
    // holds it and the search has no value. At x 64.2 the marker spans 64.15 to 64.25 and just
    // misses the edge at 64. The ship search ignores the start point, so a bad one affects only
    // the marker search.
    const Case cases[] = {
        {"both inside", {5, 5}, {60, 60}, true, true},
        {"start outside the root", {-5, 5}, {60, 60}, false, true},
        {"target outside the root", {5, 5}, {60, 70}, false, false},
        {"target just beyond the east edge", {5, 5}, {64.2f, 30}, false, false},
    };
    for (const Case& c : cases) {
        TestTree tree(6, 0, Rect(0, 0, 64, 64), 150);
        NavigationTestItem rock(Rect(20, 20, 10, 10), true);
        tree.Insert(rock, rock.Footprint());
        NavigationTestItem ship(Rect(4, 40, 6, 2), true);
        tree.Insert(ship, ship.Footprint());
        const int nodes = CountNodes(tree);
        const std::vector<NavigationTestItem*> own{&ship};

        const auto markers = AStar{}.FindPath(c.start, c.target, tree, MarkerSize, MarkerSize, own, Cap);
        EXPECT_EQ(markers.has_value(), c.foundWithMarkers) << c.name;
        EXPECT_EQ(tree.StoredObjects().Count(), 2u) << c.name;
        // A node drops its children when its last item leaves. The markers inside the root fall
        // into leaves that hold neither rock nor ship, so the cells split for them go away again.
        EXPECT_EQ(CountNodes(tree), nodes) << c.name;

        const auto fromShip = AStar{}.FindPath(ship, c.target, tree, MarkerSize, own, Cap);
        EXPECT_EQ(fromShip.has_value(), c.foundFromShip) << c.name;
        EXPECT_EQ(tree.StoredObjects().Count(), 2u) << c.name;
        EXPECT_TRUE(tree.StoredObjects().Contains(&ship)) << c.name;
        EXPECT_EQ(CountNodes(tree), nodes) << c.name;
    }
}

TEST(AStarFindPath, OnlyTheExemptedOwnItemIsPassable) {
    // The ship lies across the way east; the target is beyond its bow.
    TestTree tree(6, 0, Rect(0, 0, 64, 64), 150);
    NavigationTestItem ship(Rect(10, 30, 20, 2), true);
    tree.Insert(ship, ship.Footprint());
    const Vector2 target(40.5f, 31.5f);
    auto holdsShip = [&](const TestTree* cell) { return cell->StoredObjects().Contains(&ship); };

    // The search starts in the first leaf holding the ship, depth first, which is at its west end.
    // The ship's own cells therefore lie between the start and the target, and only this list
    // makes them passable.
    const std::vector<NavigationTestItem*> own{&ship};
    const auto exempted = AStar{}.FindPath(ship, target, tree, MarkerSize, own, Cap);
    ASSERT_TRUE(exempted.has_value());
    ASSERT_FALSE(exempted->empty());
    EXPECT_TRUE(exempted->back()->Bounds().Contains(target));
    EXPECT_TRUE(std::any_of(exempted->begin(), exempted->end(), holdsShip));

    // The start cell is opened without a blocking test, so the search can leave it even though the
    // ship blocks it. The ship's other cells are closed, as being the mover exempts nothing. This
    // search splits the tree again, so the first path had to be checked before it.
    const auto blocked = AStar{}.FindPath(ship, target, tree, MarkerSize, {}, Cap);
    ASSERT_TRUE(blocked.has_value());
    ASSERT_FALSE(blocked->empty());
    EXPECT_TRUE(blocked->back()->Bounds().Contains(target));
    EXPECT_TRUE(std::none_of(blocked->begin(), blocked->end(), holdsShip));
}

TEST(AStarFindPath, ACapBelowOneIsRefused) {
    kit::LogCapture log;
    TestTree tree(6, 0, Rect(0, 0, 64, 64), 150);
    EXPECT_FALSE(AStar{}.FindPath({5, 5}, {60, 60}, tree, MarkerSize, MarkerSize, {}, 0).has_value());
    EXPECT_TRUE(log.Contains("Path search needs at least one iteration, got 0"));
    // The cap is tested only after both markers went in, so a root without children shows that
    // they are removed on refusal too.
    EXPECT_FALSE(tree.HasChildren());
}

TEST(AStarFindPath, PathsDoNotDependOnWhereNodesLiveInMemory) {
    auto search = [](TestTree& tree) {
        NavigationTestItem wall(Rect(30.5f, 10.5f, 3, 40), true);
        NavigationTestItem rock(Rect(40, 44, 8, 8), true);
        tree.Insert(wall, wall.Footprint());
        tree.Insert(rock, RotatedRect(rock.Bounds(), 0.7f));
        const auto path = AStar{}.FindPath({10, 30}, {54, 50}, tree, MarkerSize, MarkerSize, {}, Cap);
        // Removing items hands nodes back but never splits, and a cleared node keeps its bounds,
        // so the path can still be read after both removals.
        tree.Remove(rock);
        tree.Remove(wall);
        return BoundsOf(path.value());
    };
    TestTree fresh(6, 0, Rect(0, 0, 64, 64), 150);
    const std::vector<Rect> expected = search(fresh);
    // Without this, two empty paths would compare equal and prove nothing.
    ASSERT_FALSE(expected.empty());

    // A tree whose spare nodes were handed back in another order, with nodes
    // built in between.
    TestTree used(6, 0, Rect(0, 0, 64, 64), 150);
    std::vector<NavigationTestItem> clutter;
    for (int i = 0; i < 12; ++i) {
        clutter.push_back(PointItem({5.0f * static_cast<float>(i) + 2.0f, 60.0f - 4.0f * static_cast<float>(i)}, true));
    }
    // Insertion waits until the vector is complete, because the tree keeps pointers to the items
    // and a growing vector would move them.
    for (auto& item : clutter) {
        used.Insert(item, item.Footprint());
    }
    // Taking out the even items first and the odd ones afterwards changes the order in which nodes
    // return to the last in, first out store.
    for (size_t i = 0; i < clutter.size(); i += 2) {
        used.Remove(clutter[i]);
    }
    for (size_t i = 1; i < clutter.size(); i += 2) {
        used.Remove(clutter[i]);
    }
    // The used tree is back to a lone root, so both searches build the same shape, only from
    // different node objects.
    EXPECT_EQ(search(used), expected);
}

TEST(AStarFindPath, APathThroughCellsTheMarkersMadeStaysReadableWhenThePoolIsFull) {
    // A pool that keeps nothing drops every node handed back, including the
    // marker cells at both ends of the path.
    TestTree tree(6, 0, Rect(0, 0, 64, 64), 0);
    const Vector2 target(53.3f, 29.6f);
    const auto path = AStar{}.FindPath({10.4f, 30.2f}, target, tree, MarkerSize, MarkerSize, {}, Cap);
    ASSERT_TRUE(path.has_value());
    ASSERT_FALSE(path->empty());
    // Once the markers are gone the root is a leaf again, so the path's cells are no longer part
    // of the tree. They are kept until the next split, which is why nothing may be inserted before
    // the checks below.
    EXPECT_FALSE(tree.HasChildren());
    const TestTree* last = path->back();
    EXPECT_TRUE(last->Bounds().Contains(target));
    // Clearing a node resets its parent and items but not its depth or bounds, so the cell still
    // reports the smallest size.
    EXPECT_EQ(last->Depth(), 6);
}

} // namespace
} // namespace Game::Navigation::AStar_test
