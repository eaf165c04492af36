#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File and folder work for player data and caches. Failures write one log line
// and return false / nothing; nothing here throws.
class Files {
public:
    static std::string Combine(std::string_view folder, std::string_view name);

    static bool Exists(const std::string& path);          // a file
    static bool DirectoryExists(const std::string& path); // a folder
    // Creates the folder with its missing parents; true when it exists afterwards.
    static bool CreateDirectory(const std::string& path);

    // Replaces the file as a whole or not at all: the text goes to a temporary
    // file beside it, is flushed to the disk, then renamed over the target, so
    // a crash leaves either the old file or the new one. The folder must exist.
    static bool WriteAllText(const std::string& path, std::string_view text);
    // The same replace without waiting for the disk: no flush of the file or
    // of its folder. A crash of the game still leaves the old file or the new
    // one; only a power cut may lose it. For files that a flushed record
    // already holds (the keys of a device copy's commit).
    static bool WriteAllTextUnflushed(const std::string& path, std::string_view text);
    static std::optional<std::string> ReadAllText(const std::string& path);

    // Missing targets count as deleted.
    static bool DeleteFile(const std::string& path);
    static bool DeleteDirectory(const std::string& path); // with everything in it
    // Moves a file or folder; the target must not exist.
    static bool Move(const std::string& from, const std::string& to);

    // Where a damaged file is kept aside instead of being overwritten or
    // deleted: the first of path + ".damaged", ".damaged.1", ".damaged.2", ...
    // that names nothing yet. Only the name; nothing is moved or logged.
    static std::string SetAsidePath(const std::string& path);

    // Full paths, sorted by byte order so listings repeat across machines.
    static std::vector<std::string> GetFiles(const std::string& folder, bool recursive = false);
    static std::vector<std::string> GetDirectories(const std::string& folder);

    // The temporary files ("<name>.<pid>.tmp") of writes cut short with their
    // process, anywhere under `folder`: removed, with one log line naming
    // them. A file of a process that still runs, this one included, is left
    // alone. Returns how many were removed.
    static int RemoveStaleTemporaryFiles(const std::string& folder);
    // The temporary file WriteAllText writes `path` through.
    static std::string TemporaryPathOf(const std::string& path);

    // Crash tests only. Ends the process (_exit with FaultExitStatus, nothing
    // flushed) right before the `change`-th change this layer is about to
    // make to the disk, counted from this call: a rename that completes a
    // write (its temporary file written and flushed), a move, a deletion, a
    // new folder. 0: never. With `trace`, every change is one log line
    // "[FileFault] change <n>: <what> <file name>". Nothing turns it on but a
    // test host (the runner's environment); the game never does.
    static void StopProcessAtChange(int64_t change, bool trace);
    static constexpr int FaultExitStatus = 75;

private:
    static bool Replace(const std::string& path, std::string_view text, bool flush);
};

} // namespace engine
