#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    int64_t frame = 0;
    std::string message;
};

// Receives every entry written while it is attached to the log.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The process-wide log: errors, warnings and plain messages, stamped with the
// frame they were written on. Message texts are stored exactly as given, since
// callers (and tests) match on them.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);

    // The engine tells the log which frame it is on; without one, entries carry 0.
    using FrameSource = std::function<int64_t()>;
    static void SetFrameSource(FrameSource source);

    static std::string_view LevelName(LogLevel level);
    static std::string Format(const LogEntry& entry);
};

// While it lives, every entry written from then on shows `shown` wherever its
// message holds `text`. For what no log line may name even where it sits
// inside another text (a device's credential inside a file path of an error
// line); lines that name the thing on purpose use a short form of their own.
// An empty `text` hides nothing.
class LogRedaction {
public:
    LogRedaction(std::string text, std::string shown);
    ~LogRedaction();
    LogRedaction(const LogRedaction&) = delete;
    LogRedaction& operator=(const LogRedaction&) = delete;

    const std::string& Text() const { return _text; }
    const std::string& Shown() const { return _shown; }

private:
    std::string _text;
    std::string _shown;
};

// Keeps every entry written during its lifetime. Tests use it to assert on
// exact texts; the runner uses it for its summary.
class LogCapture : public ILogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    size_t CountContaining(std::string_view text) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
};

// Writes formatted entries to a stream or a file ("[frame] LEVEL message").
class StreamLogSink : public ILogSink {
public:
    explicit StreamLogSink(std::FILE* stream, LogLevel minimum = LogLevel::Info);
    // Opens (truncating) a file; Ok() tells whether that worked.
    explicit StreamLogSink(const std::string& path, LogLevel minimum = LogLevel::Info);
    ~StreamLogSink() override;
    StreamLogSink(const StreamLogSink&) = delete;
    StreamLogSink& operator=(const StreamLogSink&) = delete;

    bool Ok() const { return _stream != nullptr; }
    void Write(const LogEntry& entry) override;

private:
    std::FILE* _stream = nullptr;
    bool _owned = false;
    LogLevel _minimum;
};

} // namespace kit
