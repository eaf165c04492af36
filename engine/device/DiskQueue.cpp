/*
 * Keeps handed-over writes in one deque, which the game thread fills and empties while the writer
 * thread moves the `_started` index along it. A job leaves the deque only when its outcome is
 * taken for applying, so finished jobs stand in front, then at most one running, then the waiting
 * ones. The mutex guards the deque, the index and the jobs' results; with a writer thread, both
 * the work and each `done` run outside it.
 */
#include "engine/device/DiskQueue.h"

#include <exception>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

DiskQueue::DiskQueue() {
    try {
        _thread = std::thread([this] { WriterLoop(); });
    } catch (const std::system_error&) {
        // No thread: each write runs where it is handed over.
    }
}

DiskQueue::DiskQueue(kit::MainLoop& loop) : DiskQueue() {
    _frameEnd = loop.AddHook(kit::Phase::EndOfFrame, FrameEndOrder, [this] { FrameEnded(); });
}

void DiskQueue::FrameEnded() {
    if (_waitAtFrameEnd) {
        Drain();
    } else {
        ApplyFinished();
    }
}

DiskQueue::~DiskQueue() {
    _frameEnd.Reset();
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
}

DiskQueue::Outcome DiskQueue::Run(const Work& work, std::vector<kit::LogEntry>& lines) {
    if (!work) {
        return {};
    }
    kit::LogHold hold(lines);
    try {
        return work();
    } catch (const std::exception& e) {
        // An exception leaving the writer thread would end the process, so it becomes a failed
        // outcome here.
        return {false, e.what()};
    } catch (...) {
        return {false, "unknown failure"};
    }
}

void DiskQueue::Submit(Work work, Done done) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->done = std::move(done);
    if (!Threaded()) {
        job->outcome = Run(job->work, job->lines);
        job->finished = true;
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        // ApplyFinished takes one off `_started` for each job it removes, so a job run here must
        // be counted too, or the unsigned index would wrap below zero.
        ++_started;
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
}

void DiskQueue::WriterLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _started < _jobs.size() || _stopping; });
        if (_started == _jobs.size()) {
            return; // stopping, and every write handed over is done
        }
        std::shared_ptr<Job> job = _jobs[_started];
        ++_started;
        lock.unlock();
        std::vector<kit::LogEntry> lines;
        Outcome outcome = Run(job->work, lines);
        lock.lock();
        // The results are moved in under the lock and before `finished` is set, so the game thread
        // cannot take a job with half an outcome.
        job->lines = std::move(lines);
        job->outcome = std::move(outcome);
        job->finished = true;
        _changed.notify_all();
    }
}

void DiskQueue::ApplyFinished() {
    std::vector<std::shared_ptr<Job>> finished;
    {
        std::lock_guard lock(_mutex);
        while (!_jobs.empty() && _jobs.front()->finished) {
            finished.push_back(std::move(_jobs.front()));
            _jobs.pop_front();
            // Indexes shift down with each pop: with three jobs and two started, removing one
            // leaves two jobs and `_started` at 1, still the next to run.
            --_started;
        }
    }
    // Outside the lock: a `done` may hand over the next write.
    for (const auto& job : finished) {
        kit::LogHold::Replay(job->lines);
        if (job->done) {
            job->done(job->outcome);
        }
    }
}

void DiskQueue::Drain() {
    // A `done` may hand over more; those are waited for too.
    while (true) {
        {
            std::unique_lock lock(_mutex);
            // Jobs finish in order, so a finished last job means that all before it are finished
            // too.
            _changed.wait(lock, [this] { return _jobs.empty() || _jobs.back()->finished; });
            if (_jobs.empty()) {
                return;
            }
        }
        ApplyFinished();
    }
}

size_t DiskQueue::Pending() const {
    std::lock_guard lock(_mutex);
    return _jobs.size();
}

} // namespace engine
