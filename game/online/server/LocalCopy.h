#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // Finishes a commit that an earlier run left behind.
    explicit LocalCopy(std::string folder);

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
    // Keys that have a file.
    std::vector<std::string> Keys() const;
    bool DeleteAll() const;

private:
    void FinishLeftCommit();
    bool Holds(const std::string& key, std::string_view value) const;

    std::string _folder;
    // What each key's file holds, as far as this copy read or wrote it.
    mutable std::map<std::string, std::string, std::less<>> _held;
    Recovery _recovered;
};

} // namespace Game::Online
