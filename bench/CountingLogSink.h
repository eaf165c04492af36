#pragma once

#include <cstdint>

#include "kit/core/Log.h"

namespace bench {

// Keeps the game's log out of a benchmark's timing while still counting the
// errors it writes, for a counter.
class CountingLogSink final : public kit::ILogSink {
public:
    void Write(const kit::LogEntry& entry) override {
        if (entry.level == kit::LogLevel::Error) {
            ++errors;
        }
    }
    int64_t errors = 0;
};

} // namespace bench
