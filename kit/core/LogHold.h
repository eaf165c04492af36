#pragma once

#include <vector>

#include "kit/core/Log.h"

namespace kit {

// While it lives, entries written on the thread that made it are kept in
// `into` instead of going to the sinks. The log belongs to the game thread:
// work on another thread (a disk writer) keeps its lines this way, and the
// game thread writes them later with Replay, stamped with its own frame.
class LogHold {
public:
    explicit LogHold(std::vector<LogEntry>& into);
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    static void Replay(const std::vector<LogEntry>& entries);

private:
    std::vector<LogEntry>* _previous;
};

} // namespace kit
