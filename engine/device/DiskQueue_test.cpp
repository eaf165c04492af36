/*
 * Checks the order of writes, outcomes and log lines without relying on the disk's speed. A work
 * that waits on a promise plays the slow disk, and the test thread decides when it goes on. Until
 * that promise is set, nothing may wait for the queue: Drain, the destructor and a waiting frame
 * end would block the very thread that has to set it.
 */
#include "engine/device/DiskQueue.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace engine::DiskQueue_test {
namespace {

// The writer's side of each case: what the work does, in order.
TEST(DiskQueue, WritesRunInOrderAndTheirOutcomesComeBackInOrderOnlyWhenApplied) {
    DiskQueue queue;
    std::vector<std::string> written; // by the writer thread, one write at a time
    std::vector<std::string> applied; // by this thread
    std::promise<void> diskFree;
    // The work is stored in a std::function, which needs a copyable callable; a shared_future can
    // be captured by copy, a plain future cannot.
    std::shared_future<void> free = diskFree.get_future().share();
    queue.Submit(
        [&written, free] {
            free.wait(); // a slow disk: the first write is still under way
            written.push_back("commit");
            return DiskQueue::Outcome{};
        },
        [&applied](const DiskQueue::Outcome& outcome) {
            applied.push_back(outcome.ok ? "commit ok" : "commit failed");
        });
    queue.Submit(
        [&written] {
            written.push_back("prefs");
            return DiskQueue::Outcome{false, "disk full"};
        },
        [&applied](const DiskQueue::Outcome& outcome) { applied.push_back("prefs: " + outcome.failure); });
    // The first write is still held, so the front job is unfinished and ApplyFinished stops at
    // once.
    queue.ApplyFinished();
    EXPECT_TRUE(applied.empty()) << "nothing comes back ahead of the write before it";
    EXPECT_EQ(queue.Pending(), 2u);

    diskFree.set_value();
    queue.Drain();
    EXPECT_EQ(written, (std::vector<std::string>{"commit", "prefs"}));
    EXPECT_EQ(applied, (std::vector<std::string>{"commit ok", "prefs: disk full"}));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(DiskQueue, AWriteThatThrowsIsAFailureAndADoneMayHandOverTheNextWrite) {
    DiskQueue queue;
    std::vector<std::string> applied;
    queue.Submit([]() -> DiskQueue::Outcome { throw std::runtime_error("no permission"); },
                 [&](const DiskQueue::Outcome& outcome) {
                     applied.push_back(outcome.failure);
                     // The sync record goes after the commit it describes.
                     queue.Submit([] { return DiskQueue::Outcome{}; },
                                  [&applied](const DiskQueue::Outcome&) { applied.push_back("record"); });
                 });
    // The first `done` submits a write while Drain is applying, so Drain has to go round again
    // before it finds the queue empty.
    queue.Drain();
    EXPECT_EQ(applied, (std::vector<std::string>{"no permission", "record"}));
}

TEST(DiskQueue, ItsEndFinishesEveryWriteHandedOver) {
    std::vector<int> written;
    std::promise<void> diskFree;
    std::shared_future<void> free = diskFree.get_future().share();
    {
        DiskQueue queue;
        for (int i = 0; i < 3; ++i) {
            queue.Submit([&written, free, i] {
                free.wait();
                written.push_back(i);
                return DiskQueue::Outcome{};
            });
        }
        // The disk is freed before the scope ends, because the destructor joins the writer thread
        // and would otherwise wait for ever.
        diskFree.set_value();
    }
    // The join has already happened, so reading `written` here cannot race with the writer.
    EXPECT_EQ(written, (std::vector<int>{0, 1, 2}));
}

TEST(DiskQueue, AWritesLogLinesComeToTheGameThreadJustBeforeItsDoneAtTheFrameEnd) {
    kit::MainLoop loop;
    auto& queue = loop.Service<DiskQueue>();
    ASSERT_TRUE(queue.WaitsAtFrameEnd());
    kit::LogCapture log;
    std::promise<void> diskFree;
    std::shared_future<void> free = diskFree.get_future().share();
    queue.Submit([free] {
        free.wait();
        kit::Log::Error("Cannot write 'prefs.json': disk full");
        // The failure text is left empty because the work has logged its own line; the queue adds
        // none for a failed outcome.
        return DiskQueue::Outcome{false, {}};
    }, [](const DiskQueue::Outcome&) { kit::Log::Info("prefs done"); });
    queue.Submit([] {
        kit::Log::Info("[FileFault] change 1: rename save.commit");
        return DiskQueue::Outcome{};
    }, [](const DiskQueue::Outcome&) { kit::Log::Info("commit done"); });

    // Playing in real time, a frame takes in only what has finished.
    queue.SetWaitAtFrameEnd(false);
    // With waiting left on, this tick would never return: the first write needs the promise that
    // is set only further down.
    loop.Tick(1.0f / 60.0f);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(queue.Pending(), 2u);

    diskFree.set_value();
    queue.SetWaitAtFrameEnd(true);
    loop.Tick(1.0f / 60.0f);
    std::vector<std::string> lines;
    for (const kit::LogEntry& entry : log.Entries()) {
        lines.push_back(entry.message);
    }
    // Drain applies nothing until the last job has finished, so both works have logged before the
    // first line is replayed. The lines still come out in pairs, each work's own line before its
    // `done`.
    EXPECT_EQ(lines, (std::vector<std::string>{"Cannot write 'prefs.json': disk full", "prefs done",
                                               "[FileFault] change 1: rename save.commit", "commit done"}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(queue.Pending(), 0u);
}

} // namespace
} // namespace engine::DiskQueue_test
