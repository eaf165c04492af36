/*
 * Checks that jobs finish inside Schedule, in index order, and that a failing or refused job is
 * reported through the log rather than through its handle or an exception.
 */
#include "engine/device/BatchJobs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "kit/core/Log.h"

namespace engine::BatchJobs_test {
namespace {

// Each index writes its own slot, as a trail-size job does.
struct SquareJob : IJobParallelFor {
    std::vector<int> input;
    std::vector<int> output;
    // Recorded separately because the squares would come out the same in whatever order the
    // indices ran.
    std::vector<int> order;
    void Execute(int index) override {
        order.push_back(index);
        output[static_cast<size_t>(index)] = input[static_cast<size_t>(index)] * input[static_cast<size_t>(index)];
    }
};

TEST(BatchJobs, RunsEveryIndexInOrderAndIsCompleteOnReturn) {
    SquareJob job;
    job.input = {1, 2, 3, 4, 5};
    // Sized beforehand, since Execute writes by index and does not grow the vector.
    job.output.assign(5, 0);
    JobHandle handle = BatchJobs::Schedule(job, 5, 2);
    EXPECT_TRUE(handle.IsCompleted());
    EXPECT_EQ(job.output, (std::vector<int>{1, 4, 9, 16, 25}));
    EXPECT_EQ(job.order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(BatchJobs, AFailingOrMalformedJobIsLoggedAndStillCompletes) {
    kit::LogCapture log;
    std::vector<int> ran;
    JobHandle failed = BatchJobs::Schedule(5, 1, [&](int i) {
        if (i == 2) {
            throw std::runtime_error("bad trail");
        }
        ran.push_back(i);
    });
    // The offsets of 100 and 200 would reveal which of these two jobs had run an index by mistake.
    JobHandle negative = BatchJobs::Schedule(-1, 1, [&](int i) { ran.push_back(100 + i); });
    JobHandle empty = BatchJobs::Schedule(0, 1, [&](int i) { ran.push_back(200 + i); });

    EXPECT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(negative.IsCompleted());
    EXPECT_TRUE(empty.IsCompleted());
    // Indices 0 and 1 finished before the throw at 2, and 3 and 4 were not tried.
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    // One error is for the exception and one for the negative length; the empty job logs none.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Batch job stopped at index 2: bad trail"));
}

} // namespace
} // namespace engine::BatchJobs_test
