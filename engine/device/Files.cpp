#include "engine/device/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

bool WriteFully(int fd, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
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
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string Files::Combine(std::string_view folder, std::string_view name) {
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
        return fs::exists(fs::symlink_status(candidate, ec));
    };
    std::string candidate = path + ".damaged";
    for (int n = 1; taken(candidate); ++n) {
        candidate = path + ".damaged." + std::to_string(n);
    }
    return candidate;
}

bool Files::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (fs::is_directory(path)) {
        return true;
    }
    kit::Log::Error("Cannot create the folder '" + path + "': " + (ec ? ec.message() : "a file is in the way"));
    return false;
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    // The process id keeps two game instances sharing a data folder from
    // writing through each other's temporary file.
    const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        kit::Log::Error("Cannot write '" + path + "': " + ErrnoText());
        return false;
    }
    bool ok = WriteFully(fd, text);
    std::string failure = ok ? "" : ErrnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        kit::Log::Error("Cannot write '" + path + "': " + failure + "; the previous file is unchanged");
        return false;
    }
    SyncFolderOf(path);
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
    buffer << in.rdbuf();
    if (in.bad()) {
        kit::Log::Error("Cannot read '" + path + "': read error");
        return std::nullopt;
    }
    return std::move(buffer).str();
}

bool Files::DeleteFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        kit::Log::Error("Cannot delete the file '" + path + "': it is a folder");
        return false;
    }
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
    if (!fs::is_directory(fs::symlink_status(path, ec))) {
        kit::Log::Error("Cannot delete the folder '" + path + "': it is not a folder");
        return false;
    }
    fs::remove_all(path, ec);
    if (ec) {
        kit::Log::Error("Cannot delete the folder '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

bool Files::Move(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        kit::Log::Error("Cannot move '" + from + "' to '" + to + "': the target exists");
        return false;
    }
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

} // namespace engine
