/*
 * Checks the log mostly through captures attached for part of a test, and the file sink by reading
 * its output back. The log's state is shared by the whole process, so each test takes its sinks
 * and redactions out again before it ends.
 */
#include "kit/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kit/testing/TempDir.h"

namespace kit::Log_test {
namespace {

TEST(Log, CaptureKeepsExactTextsAndLevels) {
    LogCapture capture;
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("Scene not found");

    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[2].message, "Scene not found");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "careful"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "careful"));
}

TEST(Log, CaptureSeesOnlyItsLifetime) {
    Log::Info("before");
    LogCapture capture;
    {
        // Attached second, so "both" reaches the two captures, while "outer only" is written after
        // this one has detached.
        LogCapture inner;
        Log::Info("both");
        EXPECT_EQ(inner.Entries().size(), 1u);
    }
    Log::Info("outer only");
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_FALSE(capture.Contains("before"));
}

TEST(Log, ARedactionHidesItsTextInEveryLineWhileItLives) {
    LogCapture capture;
    {
        LogRedaction redaction("dev-1234567890", "dev-xx");
        // The text stands once inside a path and once alone, so a match must need no word boundary
        // and the search must go on after the first replacement.
        Log::Error("Cannot write '/data/cloud_dev-1234567890/a.data': dev-1234567890 twice");
        LogRedaction none("", "never");
        Log::Info("nothing to hide");
    }
    Log::Info("after dev-1234567890");
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[0].message, "Cannot write '/data/cloud_dev-xx/a.data': dev-xx twice");
    EXPECT_EQ(capture.Entries()[1].message, "nothing to hide");
    EXPECT_EQ(capture.Entries()[2].message, "after dev-1234567890") << "gone with its owner";
}

TEST(Log, SinkRemovedWhileWritingIsSafe) {
    struct SelfRemoving : ILogSink {
        int writes = 0;
        void Write(const LogEntry&) override {
            ++writes;
            Log::RemoveSink(this);
        }
    } sink;
    LogCapture capture;
    Log::AddSink(&sink);
    Log::Info("one");
    Log::Info("two");
    // The sink detaches while handling "one", so "two" reaches the capture alone.
    EXPECT_EQ(sink.writes, 1);
    EXPECT_EQ(capture.Entries().size(), 2u);
}

TEST(Log, FileSinkWritesFormattedLinesAboveMinimum) {
    kit::testing::TempDir dir;
    auto path = dir / "game.log";
    {
        StreamLogSink sink(path, LogLevel::Warning);
        ASSERT_TRUE(sink.Ok());
        Log::AddSink(&sink);
        Log::Info("hidden");
        Log::Warning("shown");
        Log::RemoveSink(&sink);
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // No main loop is alive in this test, so the frame stamp is 0.
    EXPECT_EQ(text.str(), "[0] WARN shown\n");
}

} // namespace
} // namespace kit::Log_test
