/*
 * Routes each log message either into the writing thread's hold buffer or, stamped with the
 * current frame and redacted, to the attached sinks. Sinks and redactions sit in one shared state
 * as raw pointers, so each must be removed before it is destroyed: captures and redactions do this
 * in their destructors, while a stream sink is detached by its user. That state has no lock, so
 * other threads write under a hold and the game thread replays their entries.
 */
#include "kit/core/Log.h"

#include "kit/core/LogHold.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kit {
namespace {

struct LogState {
    std::vector<ILogSink*> sinks;
    std::vector<const LogRedaction*> redactions;
    Log::FrameSource frameSource;
};

LogState& State() {
    static LogState state;
    return state;
}

// Null means that this thread writes straight to the sinks. Each thread has its own pointer, so a
// hold on one leaves the others alone.
thread_local std::vector<LogEntry>* t_held = nullptr;

} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (t_held) {
        // Not this thread's to write: the frame stamp and the sinks are the
        // game thread's.
        t_held->push_back({level, 0, std::string(message)});
        return;
    }
    auto& state = State();
    LogEntry entry{level, state.frameSource ? state.frameSource() : 0, std::string(message)};
    for (const LogRedaction* redaction : state.redactions) {
        const std::string& text = redaction->Text();
        // The search resumes behind the inserted text, so a replacement that itself contains the
        // hidden text can't loop forever.
        for (size_t at = entry.message.find(text); at != std::string::npos;
             at = entry.message.find(text, at + redaction->Shown().size())) {
            entry.message.replace(at, text.size(), redaction->Shown());
        }
    }
    // A sink may detach itself (or another) while writing; walk a snapshot.
    auto sinks = state.sinks;
    for (auto* sink : sinks) {
        // Skips a sink that an earlier one removed during this entry, as its pointer may no longer
        // be valid. A sink added meanwhile starts with the next entry.
        if (std::find(state.sinks.begin(), state.sinks.end(), sink) != state.sinks.end()) {
            sink->Write(entry);
        }
    }
}

void Log::AddSink(ILogSink* sink) {
    auto& sinks = State().sinks;
    if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) {
        sinks.push_back(sink);
    }
}

void Log::RemoveSink(ILogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetFrameSource(FrameSource source) { State().frameSource = std::move(source); }

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warning:
        return "WARN";
    case LogLevel::Error:
        return "ERROR";
    }
    return "?";
}

std::string Log::Format(const LogEntry& entry) {
    std::string out;
    // Of the 24 extra characters, brackets and spaces take 4 and the longest level name 5, which
    // leaves 15 for the frame number.
    out.reserve(entry.message.size() + 24);
    out += '[';
    out += std::to_string(entry.frame);
    out += "] ";
    out += LevelName(entry.level);
    out += ' ';
    out += entry.message;
    return out;
}

LogRedaction::LogRedaction(std::string text, std::string shown) : _text(std::move(text)), _shown(std::move(shown)) {
    if (!_text.empty()) {
        State().redactions.push_back(this);
    }
}

LogRedaction::~LogRedaction() {
    auto& redactions = State().redactions;
    redactions.erase(std::remove(redactions.begin(), redactions.end(), this), redactions.end());
}

// Holds nest: the inner one remembers the outer buffer and puts it back, so they must end in
// reverse order, on the thread that made them.
LogHold::LogHold(std::vector<LogEntry>& into) : _previous(t_held) { t_held = &into; }
LogHold::~LogHold() { t_held = _previous; }

// Sends the entries back through Log::Write, which replaces their stored frame with the current
// one and applies the redactions alive at that moment.
void LogHold::Replay(const std::vector<LogEntry>& entries) {
    for (const LogEntry& entry : entries) {
        Log::Write(entry.level, entry.message);
    }
}

LogCapture::LogCapture() { Log::AddSink(this); }
LogCapture::~LogCapture() { Log::RemoveSink(this); }

void LogCapture::Write(const LogEntry& entry) { _entries.push_back(entry); }

bool LogCapture::Contains(std::string_view text) const { return CountContaining(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

// Counts entries, not occurrences: a message holding the text twice adds one.
size_t LogCapture::CountContaining(std::string_view text) const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    }));
}

StreamLogSink::StreamLogSink(std::FILE* stream, LogLevel minimum) : _stream(stream), _minimum(minimum) {}

// A failed open leaves a null stream, which Write and the destructor pass over.
StreamLogSink::StreamLogSink(const std::string& path, LogLevel minimum)
    : _stream(std::fopen(path.c_str(), "w")), _owned(true), _minimum(minimum) {}

StreamLogSink::~StreamLogSink() {
    if (_owned && _stream) {
        std::fclose(_stream);
    }
}

void StreamLogSink::Write(const LogEntry& entry) {
    if (!_stream || entry.level < _minimum) {
        return;
    }
    auto line = Log::Format(entry);
    std::fputs(line.c_str(), _stream);
    std::fputc('\n', _stream);
    // Flushed after each line, so finished lines don't wait in the stream's buffer if the process
    // ends abruptly.
    std::fflush(_stream);
}

} // namespace kit
