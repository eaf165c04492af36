/*
 * Checks the cycling order of the queue and its behaviour when empty, where the Try methods return
 * false and the others throw.
 */
#include "game/core/util/collections/CircularQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Core::CircularQueue_test {
namespace {

TEST(CircularQueue, DequeueCyclesThroughTheItems) {
    CircularQueue<std::string> queue(std::vector<std::string>{"a", "b", "c"});
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        seen += queue.Dequeue();
    }
    // From abc the queue turns to bca, cab, abc and again bca, so the fourth item is a and b is
    // left in front.
    EXPECT_EQ(seen, "abca");
    EXPECT_EQ(queue.Peek(), "b");
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_EQ(std::vector<std::string>(queue.begin(), queue.end()), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(CircularQueue, AnEmptyQueueRefusesToHandOut) {
    CircularQueue<int> queue(4);
    int value = 7;
    EXPECT_FALSE(queue.TryDequeue(value));
    EXPECT_FALSE(queue.TryPeek(value));
    // A failed try must leave the caller's variable as it was.
    EXPECT_EQ(value, 7);
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
    EXPECT_THROW(queue.Peek(), std::logic_error);
    queue.Enqueue(5);
    EXPECT_TRUE(queue.TryDequeue(value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(queue.Count(), 1) << "the item went back to the end";
}

} // namespace
} // namespace Game::Core::CircularQueue_test
