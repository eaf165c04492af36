/*
 * Writes files through POSIX calls and does the other folder work with std::filesystem, turning
 * error codes into a log line and a plain result. Both ways of writing go through Replace, which
 * fills a temporary file and renames it over the target. Creating, replacing, moving and deleting
 * announce themselves to BeforeChange just before they touch the target, which is where a crash
 * test can end the process. The temporary name carries the writer's pid; WriterOf reads it back
 * later, so that RemoveStaleTemporaryFiles can tell leftovers from writes still under way.
 */
#include "engine/device/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// The crash tests' stop: process-wide on purpose, since what it ends is the
// process. Both stay 0 / false unless StopProcessAtChange was called.
std::atomic<int64_t> g_stopAtChange{0};
// Counts changes since the last StopProcessAtChange, and stands still while neither a stop nor the
// trace is on.
std::atomic<int64_t> g_changes{0};
std::atomic<bool> g_trace{false};

// Called right before each change to the disk.
void BeforeChange(const char* what, const std::string& path) {
    if (g_stopAtChange.load() == 0 && !g_trace.load()) {
        return;
    }
    // The number is taken once and kept, so a change made on another thread cannot alter it
    // between the trace line and the comparison. The first change gets 1, which is why a stop
    // number of 0 never matches.
    const int64_t change = ++g_changes;
    if (g_trace.load()) {
        // The file's name only: a folder of the path may be named after the
        // device id.
        kit::Log::Info("[FileFault] change " + std::to_string(change) + ": " + what + " " +
                       fs::path(path).filename().string());
    }
    if (change == g_stopAtChange.load()) {
        ::_exit(Files::FaultExitStatus);
    }
}

// "<name>.<pid>.tmp": the pid, or 0 when the name is not of that form.
pid_t WriterOf(const std::string& name) {
    constexpr std::string_view Suffix = ".tmp";
    if (name.size() <= Suffix.size() || !name.ends_with(Suffix)) {
        return 0;
    }
    const std::string stem = name.substr(0, name.size() - Suffix.size());
    const size_t dot = stem.find_last_of('.');
    // At most nine digits are accepted, so the largest value, 999999999, fits a 32-bit pid. For
    // "prefs.json.1234.tmp" the stem is "prefs.json.1234", its last dot is at 10 and 15 - 10 - 1
    // leaves four digits. A stem with nothing before or after that dot is refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size() || stem.size() - dot - 1 > 9) {
        return 0;
    }
    pid_t pid = 0;
    for (size_t i = dot + 1; i < stem.size(); ++i) {
        if (stem[i] < '0' || stem[i] > '9') {
            return 0;
        }
        pid = pid * 10 + (stem[i] - '0');
    }
    return pid;
}

bool IsRunning(pid_t pid) {
    // Signal 0 sends nothing and only asks whether the process exists. A refusal for lack of
    // permission still means that it does, so only ESRCH counts as gone.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

bool WriteFully(int fd, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        // One call may take only part of the text: if 65536 of 100000 bytes are written, the loop
        // goes on with the remaining 34464.
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// The rename is durable only once the folder's entry is on the disk too.
void SyncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    // A folder that cannot be opened or flushed is passed over without a word: the rename has
    // already happened and the new file is in place.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string Files::Combine(std::string_view folder, std::string_view name) {
    // An empty side gives back the other one unchanged; joining "saves" with an empty name through
    // fs::path would give "saves/". An absolute `name` replaces the folder altogether, as fs::path
    // does.
    if (folder.empty()) {
        return std::string(name);
    }
    if (name.empty()) {
        return std::string(folder);
    }
    return (fs::path(folder) / fs::path(name)).string();
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string Files::SetAsidePath(const std::string& path) {
    const auto taken = [](const std::string& candidate) {
        std::error_code ec;
        // The link itself is looked at, not its target, so a dangling link also counts as a taken
        // name.
        return fs::exists(fs::symlink_status(candidate, ec));
    };
    std::string candidate = path + ".damaged";
    // With ".damaged" and ".damaged.1" both taken, the loop tries each in turn and stops at
    // ".damaged.2".
    for (int n = 1; taken(candidate); ++n) {
        candidate = path + ".damaged." + std::to_string(n);
    }
    return candidate;
}

bool Files::CreateDirectory(const std::string& path) {
    std::error_code ec;
    // A folder that already exists is no change and takes no number; a missing one takes a single
    // number, however many parents are created with it.
    if (!fs::is_directory(path, ec)) {
        BeforeChange("create folder", path);
    }
    fs::create_directories(path, ec);
    if (fs::is_directory(path)) {
        return true;
    }
    kit::Log::Error("Cannot create the folder '" + path + "': " + (ec ? ec.message() : "a file is in the way"));
    return false;
}

std::string Files::TemporaryPathOf(const std::string& path) {
    // The process id keeps two game instances sharing a data folder from
    // writing through each other's temporary file, and tells at the next
    // start whether the file's writer is gone.
    return path + "." + std::to_string(::getpid()) + ".tmp";
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return Replace(path, text, true);
}

bool Files::WriteAllTextUnflushed(const std::string& path, std::string_view text) {
    return Replace(path, text, false);
}

bool Files::Replace(const std::string& path, std::string_view text, bool flush) {
    const std::string temp = TemporaryPathOf(path);
    // O_TRUNC empties a temporary file left under the same name, so none of its old bytes can end
    // up behind a shorter text.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        kit::Log::Error("Cannot write '" + path + "': " + ErrnoText());
        return false;
    }
    bool ok = WriteFully(fd, text);
    // The text is taken at once, since the close and unlink that follow may overwrite errno.
    std::string failure = ok ? "" : ErrnoText();
    if (ok && flush && ::fsync(fd) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    // The descriptor is closed whether or not the write succeeded. An error from close counts only
    // when nothing failed before, so the log names the first failure.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = ErrnoText();
    }
    if (ok) {
        BeforeChange("rename", path);
    }
    // The temporary file lies in the target's own folder, so the rename normally stays within one
    // file system and swaps the file in a single step.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        kit::Log::Error("Cannot write '" + path + "': " + failure + "; the previous file is unchanged");
        return false;
    }
    if (flush) {
        SyncFolderOf(path);
    }
    return true;
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    if (!Exists(path)) {
        kit::Log::Error("Cannot read '" + path + "': no such file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        kit::Log::Error("Cannot read '" + path + "': " + ErrnoText());
        return std::nullopt;
    }
    std::ostringstream buffer;
    // An empty file inserts no characters, which marks `buffer` as failed but leaves its text
    // empty, so the caller gets an empty string and not nullopt.
    buffer << in.rdbuf();
    if (in.bad()) {
        kit::Log::Error("Cannot read '" + path + "': read error");
        return std::nullopt;
    }
    return std::move(buffer).str();
}

bool Files::DeleteFile(const std::string& path) {
    std::error_code ec;
    // fs::remove would also delete an empty folder, so folders are turned away first.
    if (fs::is_directory(path, ec)) {
        kit::Log::Error("Cannot delete the file '" + path + "': it is a folder");
        return false;
    }
    if (fs::exists(fs::symlink_status(path, ec))) {
        BeforeChange("delete", path);
    }
    // For a missing path remove returns false without setting `ec`, which is how an absent file
    // passes as deleted.
    fs::remove(path, ec);
    if (ec) {
        kit::Log::Error("Cannot delete '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

bool Files::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) {
        return true;
    }
    // The status is that of the path itself, so a link to a folder is refused and what it points
    // to is left alone.
    if (!fs::is_directory(fs::symlink_status(path, ec))) {
        kit::Log::Error("Cannot delete the folder '" + path + "': it is not a folder");
        return false;
    }
    BeforeChange("delete folder", path);
    fs::remove_all(path, ec);
    if (ec) {
        kit::Log::Error("Cannot delete the folder '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

bool Files::Move(const std::string& from, const std::string& to) {
    std::error_code ec;
    // This check comes first because a rename would silently replace an existing file.
    if (fs::exists(fs::symlink_status(to, ec))) {
        kit::Log::Error("Cannot move '" + from + "' to '" + to + "': the target exists");
        return false;
    }
    BeforeChange("move", from);
    fs::rename(from, to, ec);
    if (ec) {
        kit::Log::Error("Cannot move '" + from + "' to '" + to + "': " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> Files::GetFiles(const std::string& folder, bool recursive) {
    std::vector<std::string> result;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        kit::Log::Error("Cannot list '" + folder + "': no such folder");
        return result;
    }
    if (recursive) {
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (it->is_regular_file(ec)) {
                result.push_back(it->path().string());
            }
        }
    } else {
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) {
                result.push_back(it->path().string());
            }
        }
    }
    // What was found before the error is still sorted and returned, so a short list may come with
    // this log line.
    if (ec) {
        kit::Log::Error("Listing '" + folder + "' stopped early: " + ec.message());
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::vector<std::string> Files::GetDirectories(const std::string& folder) {
    std::vector<std::string> result;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        kit::Log::Error("Cannot list '" + folder + "': no such folder");
        return result;
    }
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec)) {
            result.push_back(it->path().string());
        }
    }
    if (ec) {
        kit::Log::Error("Listing '" + folder + "' stopped early: " + ec.message());
    }
    std::sort(result.begin(), result.end());
    return result;
}

int Files::RemoveStaleTemporaryFiles(const std::string& folder) {
    // The paths are gathered before anything is removed, so the walk never runs over a tree that
    // is changing under it.
    std::vector<std::string> stale;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return 0;
    }
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // The entry's own error is kept apart from `ec`, which the loop condition tests; an entry
        // that cannot be examined is just skipped.
        std::error_code kind;
        if (!it->is_regular_file(kind)) {
            continue;
        }
        const pid_t writer = WriterOf(it->path().filename().string());
        if (writer > 0 && !IsRunning(writer)) {
            stale.push_back(it->path().string());
        }
    }
    std::sort(stale.begin(), stale.end());
    std::string names;
    int removed = 0;
    for (const std::string& path : stale) {
        std::error_code gone;
        // A file that has vanished meanwhile or cannot be removed is neither counted nor named.
        if (fs::remove(path, gone)) {
            ++removed;
            names += (names.empty() ? "" : ", ") + fs::path(path).filename().string();
        }
    }
    if (removed > 0) {
        // File names only: a folder on the way may be named after the device id.
        kit::Log::Info("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                       " of writes cut short: " + names);
    }
    return removed;
}

void Files::StopProcessAtChange(int64_t change, bool trace) {
    // Starts the numbering again, so the next counted change is number 1.
    g_changes = 0;
    g_stopAtChange = change;
    g_trace = trace;
}

} // namespace engine
