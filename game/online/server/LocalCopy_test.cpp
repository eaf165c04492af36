#include "game/online/server/LocalCopy.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/DiskQueue.h"
#include "engine/device/Files.h"
#include "game/online/server/Base64.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/testing/TempDir.h"

namespace Game::Online::LocalCopy_test {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

std::string ValueOf(const LocalCopy& copy, const std::string& key) {
    return copy.Read(key).value;
}

TEST(LocalCopy, OneSaveIsOneCommitThatTheNextStartFinishesWhenARunStoppedHalfway) {
    kit::testing::TempDir dir;
    const std::string folder = dir / "cloud_device-0001";
    {
        const LocalCopy copy(folder);
        ASSERT_TRUE(copy.WriteCommit({{"CurrencyData", R"({"gold":0})"}, {"ProgressData", R"({"level":0})"}})
                        .notWritten.empty());
        copy.EndCommit();
    }
    EXPECT_FALSE(engine::Files::Exists(folder + "/save.commit")) << "ended";

    // The mission's save: its commit is made, then the run stops after the
    // first key's own file (the rewards without the counted mission).
    const Values mission = {{"CurrencyData", R"({"gold":360})"}, {"ProgressData", R"({"level":1})"}};
    {
        const LocalCopy copy(folder);
        ASSERT_TRUE(copy.WriteCommit(mission).notWritten.empty());
        ASSERT_TRUE(engine::Files::WriteAllText(folder + "/ProgressData.data", Base64::Encode(R"({"level":0})")));
    }
    kit::LogCapture log;
    const LocalCopy next(folder);
    EXPECT_EQ(ValueOf(next, "CurrencyData"), R"({"gold":360})");
    EXPECT_EQ(ValueOf(next, "ProgressData"), R"({"level":1})") << "the whole save, never half of it";
    EXPECT_EQ(next.Recovered().written, (std::vector<std::string>{"CurrencyData", "ProgressData"}));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "The device copy's last save was cut short after it was made; it "
                                                     "is finished now (CurrencyData, ProgressData)"));
    EXPECT_FALSE(engine::Files::Exists(folder + "/save.commit"));
}

// The files a block of work replaced or deleted, from the disk layer's trace.
class DiskChanges {
public:
    DiskChanges() { engine::Files::StopProcessAtChange(0, true); }
    ~DiskChanges() { engine::Files::StopProcessAtChange(0, false); }
    DiskChanges(const DiskChanges&) = delete;
    DiskChanges& operator=(const DiskChanges&) = delete;

    std::vector<std::string> Since() {
        std::vector<std::string> changes;
        for (const kit::LogEntry& entry : _log.Entries()) {
            const std::string prefix = "[FileFault] change ";
            if (entry.message.rfind(prefix, 0) == 0) {
                changes.push_back(entry.message.substr(entry.message.find(": ") + 2));
            }
        }
        _log.Clear();
        return changes;
    }
    std::vector<std::string> Saved() const {
        std::vector<std::string> keys;
        for (const kit::LogEntry& entry : _log.Entries()) {
            if (entry.message.rfind("Saved to local: ", 0) == 0) {
                keys.push_back(entry.message.substr(16));
            }
        }
        return keys;
    }

private:
    kit::LogCapture _log;
};

TEST(LocalCopy, ASaveWritesOnlyTheKeysWhoseValueChanged) {
    kit::testing::TempDir dir;
    const std::string folder = dir / "cloud_device-0001";
    using Changes = std::vector<std::string>;
    const LocalCopy copy(folder);
    DiskChanges disk;
    ASSERT_TRUE(copy.WriteCommit({{"CurrencyData", R"({"gold":0})"}, {"ProgressData", R"({"level":0})"},
                                  {"SettingsData", R"({"sound":true})"}})
                    .notWritten.empty());
    copy.EndCommit();
    EXPECT_EQ(disk.Saved(), (Changes{"CurrencyData", "ProgressData", "SettingsData"}));
    EXPECT_EQ(disk.Since(), (Changes{"create folder cloud_device-0001", "rename save.commit", "rename CurrencyData.data",
                                     "rename ProgressData.data", "rename SettingsData.data", "delete save.commit"}));

    // A scene change after a currency changed: one file, a commit of its own.
    ASSERT_TRUE(copy.WriteCommit({{"CurrencyData", R"({"gold":5})"}, {"ProgressData", R"({"level":0})"},
                                  {"SettingsData", R"({"sound":true})"}})
                    .notWritten.empty());
    copy.EndCommit();
    EXPECT_EQ(disk.Saved(), (Changes{"CurrencyData", "ProgressData", "SettingsData"})) << "each key of the save is "
                                                                                          "saved, as always";
    EXPECT_EQ(disk.Since(), (Changes{"rename CurrencyData.data"}));

    // Two changed keys are one commit again; the unchanged one stays.
    ASSERT_TRUE(copy.WriteCommit({{"CurrencyData", R"({"gold":365})"}, {"ProgressData", R"({"level":1})"},
                                  {"SettingsData", R"({"sound":true})"}})
                    .notWritten.empty());
    copy.EndCommit();
    EXPECT_EQ(disk.Since(), (Changes{"rename save.commit", "rename CurrencyData.data", "rename ProgressData.data",
                                     "delete save.commit"}));
    ASSERT_TRUE(copy.WriteCommit({{"CurrencyData", R"({"gold":365})"}}).notWritten.empty());
    EXPECT_EQ(disk.Since(), Changes{});

    // The next start knows a file by reading it.
    const LocalCopy next(folder);
    EXPECT_EQ(ValueOf(next, "CurrencyData"), R"({"gold":365})");
    EXPECT_EQ(ValueOf(next, "ProgressData"), R"({"level":1})");
    EXPECT_EQ(ValueOf(next, "SettingsData"), R"({"sound":true})");
    disk.Since();
    ASSERT_TRUE(next.WriteCommit({{"CurrencyData", R"({"gold":365})"}, {"ProgressData", R"({"level":2})"},
                                  {"SettingsData", R"({"sound":false})"}})
                    .notWritten.empty());
    next.EndCommit();
    EXPECT_EQ(disk.Since(), (Changes{"rename save.commit", "rename ProgressData.data", "rename SettingsData.data",
                                     "delete save.commit"}));
    // A key whose file was not read yet is written: nothing says it holds the value.
    const LocalCopy third(folder);
    ASSERT_TRUE(third.Write("ProgressData", R"({"level":2})"));
    EXPECT_EQ(disk.Since(), (Changes{"rename ProgressData.data"}));
    // After the copy was deleted every key is written again.
    ASSERT_TRUE(third.DeleteAll());
    disk.Since();
    ASSERT_TRUE(third.Write("ProgressData", R"({"level":2})"));
    EXPECT_EQ(disk.Since(), (Changes{"create folder cloud_device-0001", "rename ProgressData.data"}));
}

TEST(LocalCopy, ACommitThatCannotBeReadLeavesTheSaveBeforeItAndIsKeptAside) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{\"format\": 1, \"values\": {\"CurrencyData\": \"eyJn"},
        {"a key that leaves the folder", R"({"format": 1, "values": {"../prefs": "e30="}})"},
        {"an unknown format", R"({"format": 9, "values": {}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir dir;
        const std::string folder = dir / "cloud_device-0001";
        {
            const LocalCopy copy(folder);
            ASSERT_TRUE(copy.Write("CurrencyData", R"({"gold":5})"));
        }
        ASSERT_TRUE(engine::Files::WriteAllText(folder + "/save.commit", c.text));
        kit::LogCapture log;
        const LocalCopy next(folder);
        EXPECT_EQ(ValueOf(next, "CurrencyData"), R"({"gold":5})");
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "The device copy's last save record is damaged"));
        EXPECT_TRUE(engine::Files::Exists(folder + "/save.commit.damaged"));
        EXPECT_FALSE(engine::Files::Exists(dir / "prefs.data"));
    }
}

TEST(LocalCopy, AKeyWhoseFileCannotBeWrittenIsNamedAndTheOthersAreWritten) {
    kit::testing::TempDir dir;
    const std::string folder = dir / "cloud_device-0001";
    const LocalCopy copy(folder);
    ASSERT_TRUE(copy.Write("CurrencyData", R"({"gold":5})"));
    // Something holds the place of the key's temporary file.
    ASSERT_TRUE(engine::Files::CreateDirectory(engine::Files::TemporaryPathOf(copy.PathOf("CurrencyData")) + "/x"));
    const LocalCopy::CommitResult result =
        copy.WriteCommit({{"CurrencyData", R"({"gold":9})"}, {"ProgressData", R"({"level":2})"}});
    EXPECT_EQ(result.notWritten, std::vector<std::string>{"CurrencyData"});
    EXPECT_EQ(ValueOf(copy, "CurrencyData"), R"({"gold":5})") << "the old file stays";
    EXPECT_EQ(ValueOf(copy, "ProgressData"), R"({"level":2})");
}

// The loop's disk queue with its writer held on a first write until Free:
// what the game thread sees before the disk has the save.
class HeldDisk {
public:
    HeldDisk() : _queue(_loop.Service<engine::DiskQueue>()) {
        std::shared_future<void> free = _free.get_future().share();
        _queue.Submit([free] {
            free.wait();
            return engine::DiskQueue::Outcome{};
        });
    }
    ~HeldDisk() { Free(); }
    HeldDisk(const HeldDisk&) = delete;
    HeldDisk& operator=(const HeldDisk&) = delete;

    kit::MainLoop& Loop() { return _loop; }
    void Free() {
        if (!_freed) {
            _freed = true;
            _free.set_value();
        }
    }
    void Drain() {
        Free();
        _queue.Drain();
    }

private:
    kit::MainLoop _loop;
    engine::DiskQueue& _queue;
    std::promise<void> _free;
    bool _freed = false;
};

std::optional<std::string> FileValue(const std::string& folder, const std::string& key) {
    const auto text = engine::Files::ReadAllText(folder + "/" + key + ".data");
    return text ? Base64::Decode(*text) : std::nullopt;
}

TEST(LocalCopy, AHandedOverSaveIsTheCopysValueAtOnceAndTheDisksWhenTheWriterIsDone) {
    kit::testing::TempDir dir;
    const std::string folder = dir / "cloud_device-0001";
    HeldDisk disk;
    LocalCopy copy(folder, &disk.Loop());
    ASSERT_TRUE(copy.Queued());
    kit::LogCapture log;
    std::vector<std::vector<std::string>> results;
    const auto collect = [&results](const LocalCopy::CommitResult& result) { results.push_back(result.notWritten); };
    copy.HandOverCommit({{"CurrencyData", R"({"gold":5})"}, {"ProgressData", R"({"level":1})"}}, collect);
    copy.EndWholeCommit();

    // Nothing is on the disk yet, and the game goes on with the save's values.
    EXPECT_FALSE(engine::Files::DirectoryExists(folder));
    EXPECT_EQ(ValueOf(copy, "CurrencyData"), R"({"gold":5})");
    EXPECT_EQ(copy.Peek("ProgressData"), R"({"level":1})");
    EXPECT_EQ(copy.Keys(), (std::vector<std::string>{"CurrencyData", "ProgressData"}));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Info, "Saved to local: ProgressData"));
    // A second save of the same values before the first is on the disk
    // writes nothing more; one that changes a key is handed over after it.
    copy.HandOverCommit({{"CurrencyData", R"({"gold":5})"}, {"ProgressData", R"({"level":1})"}}, collect);
    copy.HandOverCommit({{"CurrencyData", R"({"gold":7})"}, {"ProgressData", R"({"level":1})"}}, collect);
    copy.EndWholeCommit();
    EXPECT_EQ(ValueOf(copy, "CurrencyData"), R"({"gold":7})");
    EXPECT_TRUE(results.size() == 1 && results[0].empty()) << "the unchanged save is done at once";

    disk.Drain();
    EXPECT_EQ(results, (std::vector<std::vector<std::string>>{{}, {}, {}}));
    EXPECT_EQ(FileValue(folder, "CurrencyData"), R"({"gold":7})");
    EXPECT_EQ(FileValue(folder, "ProgressData"), R"({"level":1})");
    EXPECT_FALSE(engine::Files::Exists(copy.CommitPath()));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

TEST(LocalCopy, AKeyTheWriterCouldNotWriteComesBackAndItsCommitStaysUntilTheCallerEndsIt) {
    kit::testing::TempDir dir;
    const std::string folder = dir / "cloud_device-0001";
    // Something takes the progress file's place, so its replace fails.
    ASSERT_TRUE(engine::Files::CreateDirectory(folder + "/ProgressData.data/in-the-way"));
    std::vector<std::string> notWritten{"none came back"};
    {
        HeldDisk disk;
        LocalCopy copy(folder, &disk.Loop());
        kit::LogCapture log;
        copy.HandOverCommit({{"CurrencyData", R"({"gold":5})"}, {"ProgressData", R"({"level":1})"}},
                            [&notWritten](const LocalCopy::CommitResult& result) { notWritten = result.notWritten; });
        copy.EndWholeCommit();
        // A later save in the same frame, before the failure is back.
        copy.HandOverCommit({{"CurrencyData", R"({"gold":5})"}, {"ProgressData", R"({"level":1})"}}, {});
        copy.EndWholeCommit();
        disk.Drain();
        EXPECT_EQ(notWritten, std::vector<std::string>{"ProgressData"});
        EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "ProgressData.data")) << "the disk layer's line comes back";
        EXPECT_EQ(FileValue(folder, "CurrencyData"), R"({"gold":5})");
        EXPECT_TRUE(engine::Files::Exists(copy.CommitPath())) << "kept: the key is not marked behind yet";
        // Not the file's value: the next save writes it again.
        EXPECT_FALSE(copy.Peek("ProgressData").has_value());
    }
    // A run stopped before it marked the key: the next start writes it from
    // the commit, so the save is not lost.
    ASSERT_TRUE(engine::Files::DeleteDirectory(folder + "/ProgressData.data"));
    {
        const LocalCopy next(folder);
        EXPECT_EQ(ValueOf(next, "ProgressData"), R"({"level":1})");
        EXPECT_EQ(next.Recovered().written, (std::vector<std::string>{"CurrencyData", "ProgressData"}));
    }
    // Marked, the commit file goes.
    ASSERT_TRUE(engine::Files::DeleteFile(folder + "/ProgressData.data"));
    ASSERT_TRUE(engine::Files::CreateDirectory(folder + "/ProgressData.data/in-the-way"));
    HeldDisk disk;
    LocalCopy copy(folder, &disk.Loop());
    copy.HandOverCommit({{"CurrencyData", R"({"gold":6})"}, {"ProgressData", R"({"level":2})"}},
                        [&copy](const LocalCopy::CommitResult& result) {
                            EXPECT_EQ(result.notWritten, std::vector<std::string>{"ProgressData"});
                            copy.EndCommit();
                        });
    copy.EndWholeCommit();
    disk.Drain();
    EXPECT_FALSE(engine::Files::Exists(copy.CommitPath()));
}

// A key not written stays in the commit file until the caller has marked it,
// at the frame's end; a later save in the same frame must not take that file's
// place with one that leaves the key out, or rewrite a key the next start then
// turns back to the older value.
TEST(LocalCopy, ASaveAfterAKeyWasNotWrittenKeepsThatKeysValueForTheNextStart) {
    struct Case {
        const char* name;
        Values later;
        // Every key's value after the run stopped before it marked the key.
        Values expected;
    };
    const Case cases[] = {
        {"a commit of two other keys",
         {{"SettingsData", R"({"sound":false})"}, {"ShopData", R"({"bought":1})"}},
         {{"CurrencyData", R"({"gold":5})"},
          {"ProgressData", R"({"level":1})"},
          {"SettingsData", R"({"sound":false})"},
          {"ShopData", R"({"bought":1})"}}},
        {"one changed key of the first save",
         {{"CurrencyData", R"({"gold":7})"}, {"ProgressData", R"({"level":1})"}},
         {{"CurrencyData", R"({"gold":7})"}, {"ProgressData", R"({"level":1})"}}},
        {"a commit that changes the key not written",
         {{"ProgressData", R"({"level":2})"}, {"ShopData", R"({"bought":1})"}},
         {{"CurrencyData", R"({"gold":5})"}, {"ProgressData", R"({"level":2})"}, {"ShopData", R"({"bought":1})"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir dir;
        const std::string folder = dir / "cloud_device-0001";
        ASSERT_TRUE(engine::Files::CreateDirectory(folder + "/ProgressData.data/in-the-way"));
        {
            HeldDisk disk;
            LocalCopy copy(folder, &disk.Loop());
            copy.HandOverCommit({{"CurrencyData", R"({"gold":5})"}, {"ProgressData", R"({"level":1})"}}, {});
            copy.EndWholeCommit();
            copy.HandOverCommit(c.later, {});
            copy.EndWholeCommit();
            disk.Drain();
            // The run stops here, before the frame's end marks the key.
        }
        ASSERT_TRUE(engine::Files::DeleteDirectory(folder + "/ProgressData.data"));
        const LocalCopy next(folder);
        for (const auto& [key, value] : c.expected) {
            EXPECT_EQ(next.Peek(key), value) << key;
        }
    }
}

TEST(LocalCopy, ItsEndWaitsForWhatItHandedOver) {
    kit::testing::TempDir dir;
    const std::string folder = dir / "cloud_device-0001";
    kit::MainLoop loop;
    {
        LocalCopy copy(folder, &loop);
        copy.HandOverCommit({{"CurrencyData", R"({"gold":5})"}, {"ProgressData", R"({"level":1})"}}, {});
        copy.EndWholeCommit();
    }
    EXPECT_EQ(FileValue(folder, "ProgressData"), R"({"level":1})") << "the next copy of the folder reads it";
    EXPECT_EQ(LocalCopy(folder).Recovered().written, std::vector<std::string>{});
}

} // namespace
} // namespace Game::Online::LocalCopy_test
