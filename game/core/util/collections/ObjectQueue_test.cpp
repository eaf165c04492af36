/*
 * Drives ObjectQueue through a subclass that logs the cursor on each hook call, covering wrapping,
 * single-object, empty and disposed queues. The queues hold pointers to strings, so Set compares
 * addresses, not text, and a null pointer stands for an empty element.
 */
#include "game/core/util/collections/ObjectQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Core::ObjectQueue_test {
namespace {

// Records the cursor at every hook call, the way the gun switch reacts.
class RecordingQueue final : public ObjectQueue<const std::string*> {
public:
    using ObjectQueue::ObjectQueue;
    std::vector<int32_t> moves;

protected:
    void OnCurrentObjectChanged() override { moves.push_back(Cursor); }
};

class ObjectQueueTest : public testing::Test {
protected:
    const std::string a = "a", b = "b", c = "c";
};

TEST_F(ObjectQueueTest, WalksAroundInBothDirectionsWithOneHookPerMove) {
    RecordingQueue queue({&a, &b, &c});
    EXPECT_EQ(queue.Cursor, 0);
    EXPECT_EQ(queue.CurrentObject, &a);

    EXPECT_TRUE(queue.Next());
    EXPECT_TRUE(queue.Next());
    EXPECT_TRUE(queue.Next());
    // Steps run 0 to 1, 1 to 2, then (2 + 1) % 3 = 0. The constructor's own move to 0 is not
    // logged, because the derived hook is not yet active there.
    EXPECT_EQ(queue.moves, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_TRUE(queue.Previous());
    EXPECT_EQ(queue.Cursor, 2);
    EXPECT_EQ(queue.CurrentObject, &c);

    EXPECT_FALSE(queue.Set(&c)) << "already current";
    EXPECT_TRUE(queue.Set(&b));
    // The refused Set added no entry; only Previous (2) and the successful Set (1) did.
    EXPECT_EQ(queue.moves, (std::vector<int32_t>{1, 2, 0, 2, 1}));
}

// Next and Previous stop because the sole object is already current, while Set refuses &a as
// current and &other as not in the list.
TEST_F(ObjectQueueTest, OneObjectNeverMoves) {
    const std::string other = "other";
    RecordingQueue queue({&a});
    EXPECT_FALSE(queue.Next());
    EXPECT_FALSE(queue.Previous());
    EXPECT_FALSE(queue.Set(&a));
    EXPECT_FALSE(queue.Set(&other));
    EXPECT_TRUE(queue.moves.empty());
}

TEST_F(ObjectQueueTest, EmptyAndDisposedQueuesStayPut) {
    RecordingQueue empty(std::vector<const std::string*>{});
    // The constructor makes its first move only when there are objects, so the cursor keeps its
    // initial -1.
    EXPECT_EQ(empty.Cursor, -1);
    EXPECT_EQ(empty.CurrentObject, nullptr);
    EXPECT_FALSE(empty.Next());
    EXPECT_FALSE(empty.Previous());

    RecordingQueue disposed({&a, &b});
    disposed.Dispose();
    EXPECT_EQ(disposed.Count(), 0);
    EXPECT_EQ(disposed.CurrentObject, nullptr);
    EXPECT_FALSE(disposed.Next());
    const std::string* element = &c;
    // Dispose clears the list but not the count stored at construction, so index 0 is turned away
    // by the check against the list's actual size.
    EXPECT_FALSE(disposed.TryGetElementAt(0, element));
}

TEST_F(ObjectQueueTest, TryGetElementAtChecksTheIndexAndTheElement) {
    // Index 1 lies inside the list but holds null, so it is reported as not found, just like the
    // out-of-range 3 and -1.
    RecordingQueue queue({&a, nullptr, &c});
    struct Case {
        int32_t index;
        bool found;
    };
    for (const Case& k : {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, false}, Case{-1, false}}) {
        const std::string* element = nullptr;
        EXPECT_EQ(queue.TryGetElementAt(k.index, element), k.found) << k.index;
    }
}

} // namespace
} // namespace Game::Core::ObjectQueue_test
