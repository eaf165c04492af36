#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kit/core/Log.h"
#include "kit/core/LogHold.h"
#include "kit/core/MainLoop.h"

namespace engine {

// One writer thread for the player's files, so that the game thread hands a
// write over and goes on with its frame instead of waiting for the disk.
//
// Writes run one after the other in the order they were handed over: every
// write of player data goes through the one queue, so what is on the disk
// after a power cut is a prefix of what the game asked for. A write's work
// runs on the writer thread and touches files only (the log is the game
// thread's): it returns its outcome, and the outcome comes back to the game
// thread through ApplyFinished, which a frame boundary calls, or Drain. There
// the write's `done` runs, in the same order, to log and to take the result
// in (a file that could not be written stays the game's to write again).
//
// Drain waits for every write handed over and applies them all: tests drive
// the queue with it, so that what they see does not depend on the disk's
// speed. The destructor finishes every write handed over (player data is
// never dropped) and applies nothing. Without a thread (none could be
// started) a write runs where it is handed over; its outcome still comes back
// through ApplyFinished.
//
// A write's log lines (a file that could not be written, the crash tests'
// change trace) are kept on the writer thread and written on the game thread
// just before its `done`.
//
// As the loop's service, the queue takes the finished writes in at the end of
// every frame. By default it waits there for the frame's writes, so that a
// run of fixed frames (the runner's fast-forward, tests) logs the same lines
// on the same frames however fast the disk is; a game played in real time
// sets WaitAtFrameEnd(false) and takes in only what has finished.
class DiskQueue : public kit::LoopService {
public:
    struct Outcome {
        bool ok = true;
        // For the game thread's log; empty when ok.
        std::string failure;
    };
    using Work = std::function<Outcome()>;
    using Done = std::function<void(const Outcome&)>;

    // After the loop's own end-of-frame work.
    static constexpr int FrameEndOrder = 1000;

    DiskQueue();
    explicit DiskQueue(kit::MainLoop& loop);
    ~DiskQueue() override;
    DiskQueue(const DiskQueue&) = delete;
    DiskQueue& operator=(const DiskQueue&) = delete;

    void Submit(Work work, Done done = {});
    // The outcomes of the writes finished so far, up to the first one still
    // under way, each to its `done`, in order. Game thread only.
    void ApplyFinished();
    // Waits for every write handed over, then applies them all.
    void Drain();
    // Handed over and not applied yet.
    size_t Pending() const;
    bool Threaded() const { return _thread.joinable(); }
    void SetWaitAtFrameEnd(bool wait) { _waitAtFrameEnd = wait; }
    bool WaitsAtFrameEnd() const { return _waitAtFrameEnd; }

private:
    struct Job {
        Work work;
        Done done;
        Outcome outcome;
        std::vector<kit::LogEntry> lines;
        bool finished = false;
    };
    static Outcome Run(const Work& work, std::vector<kit::LogEntry>& lines);
    void FrameEnded();
    void WriterLoop();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    // Handed over, in order; the front ones may be finished and not applied.
    std::deque<std::shared_ptr<Job>> _jobs;
    size_t _started = 0;
    bool _stopping = false;
    bool _waitAtFrameEnd = true;
    kit::PhaseHook _frameEnd;
    std::thread _thread;
};

} // namespace engine
