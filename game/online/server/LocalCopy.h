#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class DiskQueue;
}
namespace kit {
class MainLoop;
}

namespace Game::Online {

// The device copy of the stored objects: one file per key, "<key>.data" in
// the copy's folder, holding the Base64 text of the value's UTF-8 bytes.
//
// A file is replaced whole or not at all (temporary file, flush, rename). A
// file that does not decode, or whose text is not a JSON document, is damaged:
// it is never handed out as a value; it is moved aside as
// "<key>.data.damaged" (".damaged.N" when that exists) and the log says so
// once, so that nothing writes over it.
//
// The keys of one save are one commit (WriteCommit): their texts go first
// into the one file "save.commit", whose rename is the moment the save
// happened, and only then into the keys' own files. A run cut short between
// the two leaves the commit file, and the next start (the constructor)
// finishes it before anything reads the copy; one cut short before that
// rename leaves only a temporary file (removed at the next start), so the
// copy is the last save's, whole. Files of an older version (no commit file)
// read as they always did.
//
// A commit waits for the disk once: its record is flushed (with its folder
// entry) before its rename; the keys' own files are replaced after it without
// flushes of their own, since until the record goes the next start can write
// them again from it. A key whose file already holds the value (read or
// written by this copy) is not written again: a save after a scene change
// changes a few containers, not all of them.
//
// With a loop, the files are written on the loop's DiskQueue, on its writer thread, in the order
// the saves hand them over, and the game thread never waits for the disk: a
// key handed over is the copy's value from then on (Read answers it), and the
// outcome comes back through the queue. The copy's end waits for its writes.
class LocalCopy {
public:
    static constexpr std::string_view CommitFileName = "save.commit";

    enum class State { Missing, Damaged, Ok };
    struct Entry {
        State state = State::Missing;
        std::string value;
    };
    // What the constructor did with a commit an earlier run left behind.
    struct Recovery {
        std::vector<std::string> written;
        // Their own file could not be written: the file is older than the
        // last save.
        std::vector<std::string> notWritten;
    };
    struct CommitResult {
        // The keys whose own file could not be written (the old one stays).
        std::vector<std::string> notWritten;
    };

    // What a handed-over commit did, once the writer is done with it.
    using CommitDone = std::function<void(const CommitResult&)>;

    // Finishes a commit that an earlier run left behind. Without a loop (or
    // once its queue is gone) every write waits for the disk where it is
    // asked for.
    explicit LocalCopy(std::string folder, kit::MainLoop* loop = nullptr);
    ~LocalCopy();
    LocalCopy(const LocalCopy&) = delete;
    LocalCopy& operator=(const LocalCopy&) = delete;

    bool Queued() const { return Queue() != nullptr; }

    const std::string& Folder() const { return _folder; }
    std::string PathOf(std::string_view key) const;
    std::string CommitPath() const;
    const Recovery& Recovered() const { return _recovered; }

    Entry Read(const std::string& key) const;
    // The value, without logging or setting a damaged file aside: for
    // questions about the copy rather than loads.
    std::optional<std::string> Peek(const std::string& key) const;
    // One key; false (logged) when the file could not be written; the old one stays.
    bool Write(const std::string& key, std::string_view value) const;
    // The values of several keys (key, value) as one commit. The commit file
    // stays until EndCommit, so that the caller can first note which keys
    // are behind: a run cut short before EndCommit writes them again at its
    // next start.
    CommitResult WriteCommit(const std::vector<std::pair<std::string, std::string>>& values) const;
    void EndCommit() const;
    // WriteCommit on the queue: `done` gets the result on the game thread.
    // The commit file stays until EndCommit or EndWholeCommit.
    void HandOverCommit(const std::vector<std::pair<std::string, std::string>>& values, CommitDone done);
    // The commit file goes after everything handed over so far, unless a
    // commit handed over left a key unwritten: that file stays, through later
    // saves too, until the caller has marked the key (then EndCommit). A
    // later save meanwhile writes its own commit file holding the kept
    // values under its own, whatever the number of keys it changes.
    void EndWholeCommit();
    // Keys that have a file.
    std::vector<std::string> Keys() const;
    bool DeleteAll() const;

private:
    struct Handed {
        std::string value;
        uint64_t ticket = 0;
    };
    struct CommitWork;
    struct KeptRecord;

    void FinishLeftCommit();
    bool Holds(const std::string& key, std::string_view value) const;
    const Handed* FindHanded(std::string_view key) const;
    engine::DiskQueue* Queue() const;

    std::string _folder;
    kit::MainLoop* _loop = nullptr;
    // Keys handed over to the queue and not back yet: the newest value of each.
    std::map<std::string, Handed, std::less<>> _handed;
    uint64_t _nextTicket = 0;
    size_t _writesUnderWay = 0;
    // Whether the last commit handed over wrote every key, read by the writer
    // at EndWholeCommit.
    std::shared_ptr<bool> _lastCommitWhole;
    // The commit file kept for keys not written, known to the writer only.
    std::shared_ptr<KeptRecord> _keptRecords;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    // What each key's file holds, as far as this copy read or wrote it.
    mutable std::map<std::string, std::string, std::less<>> _held;
    Recovery _recovered;
};

} // namespace Game::Online
