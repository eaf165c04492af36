#include "game/data/storage/SqlCipherDataService.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/device/Application.h"
#include "engine/device/ApplicationService.h"
#include "game/data/storage/SqlCipherConnection.h"
#include "game/data/storage/SqlCipherError.h"
#include "kit/core/Log.h"

namespace Pellan::Morsk::DB {

namespace fs = std::filesystem;

namespace {

// SQLite keeps a file's unfinished work beside it. It usually settles these
// while trying the file, but one left next to a new file of the same name
// would be played back into it, so whatever is left travels with the file it
// belongs to.
constexpr std::string_view SideFileSuffixes[] = {"-journal", "-wal", "-shm"};

bool PathTaken(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Copies through a temporary file that is flushed to the disk and renamed
// over the target, so the target is always either the old file or the copy.
bool CopyThroughTemporary(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    // The process id keeps two game instances on one data folder apart.
    std::string temporary = to + ".tmp." + std::to_string(::getpid());
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    int fd = ::open(temporary.c_str(), O_RDONLY);
    bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!synced) {
        error = "the copy could not be flushed to the disk";
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, to, ec);
    if (ec) {
        error = ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace

SqlCipherDataService::SqlCipherDataService(std::string databaseName, std::string passPhrase, bool usedFullDbPath,
                                           bool copyFromApp)
    : _databaseName(std::move(databaseName)), _passPhrase(std::move(passPhrase)), _usedFullDbPath(usedFullDbPath),
      _copyFromApp(copyFromApp), _path(ResolvePath(_databaseName, _usedFullDbPath)) {}

SqlCipherDataService::~SqlCipherDataService() = default;

std::string SqlCipherDataService::ResolvePath(std::string_view databaseName, bool usedFullDbPath) {
    if (usedFullDbPath) {
        return std::string(databaseName);
    }
    return (fs::path(engine::Application::persistentDataPath()) / fs::path(databaseName)).string();
}

bool SqlCipherDataService::Open() {
    _damagedFileKeptAs.clear();
    if (IsConnectionOpen()) {
        return true;
    }
    std::error_code ec;
    fs::path folder = fs::path(_path).parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (!fs::is_directory(folder)) {
            kit::Log::Error("Database file '" + _path + "' cannot be opened: its folder cannot be created (" +
                            (ec ? ec.message() : std::string("a file is in the way")) + ")");
            return false;
        }
    }
    if (_copyFromApp && !PathTaken(_path)) {
        auto& app = kit::MainLoop::Require().Service<engine::ApplicationService>();
        std::string shipped = (fs::path(app.AssetsPath()) / fs::path(_databaseName)).string();
        std::string error;
        if (fs::is_regular_file(shipped, ec) && !CopyThroughTemporary(shipped, _path, error)) {
            kit::Log::Error("Database file '" + _path + "' cannot be copied from '" + shipped + "' (" + error +
                            "); starting with a new database");
        }
    }

    std::string error;
    if (OpenConnection(error)) {
        return true;
    }
    if (error.empty()) {
        return false; // refused for a reason that is already logged
    }
    if (!SetAside(error)) {
        return false;
    }
    if (OpenConnection(error)) {
        return true;
    }
    if (!error.empty()) {
        kit::Log::Error("Database file '" + _path + "' cannot be opened (" + error + ")");
    }
    return false;
}

// True when open. False with an error text when the file does not open with
// the pass phrase (the caller may set it aside); false without one when it
// failed otherwise, which is logged here.
void SqlCipherDataService::UsePreparedConnection(std::unique_ptr<SqlCipherConnection> connection) {
    _prepared = std::move(connection);
}

bool SqlCipherDataService::OpenConnection(std::string& error) {
    error.clear();
    if (_prepared) {
        std::unique_ptr<SqlCipherConnection> prepared = std::move(_prepared);
        if (prepared->IsOpen() && prepared->Path() == _path) {
            _connection = std::move(prepared);
            return true;
        }
    }
    auto connection = std::make_unique<SqlCipherConnection>();
    try {
        connection->Open(_path, _passPhrase);
    } catch (const SqlCipherError& e) {
        if (e.GetKind() == SqlCipherError::Kind::NotADatabase) {
            error = e.what();
        } else {
            kit::Log::Error("Database file '" + _path + "' cannot be opened (" + e.what() + ")");
        }
        return false;
    }
    _connection = std::move(connection);
    return true;
}

bool SqlCipherDataService::SetAside(const std::string& reason) {
    std::string aside = _path + ".damaged";
    auto taken = [](const std::string& candidate) {
        for (std::string_view suffix : SideFileSuffixes) {
            if (PathTaken(candidate + std::string(suffix))) {
                return true;
            }
        }
        return PathTaken(candidate);
    };
    for (int n = 1; taken(aside); ++n) {
        aside = _path + ".damaged." + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(_path, aside, ec);
    if (ec) {
        kit::Log::Error("Database file '" + _path + "' does not open with its pass phrase (" + reason +
                        ") and cannot be moved aside (" + ec.message() + "); the database stays closed");
        return false;
    }
    for (std::string_view suffix : SideFileSuffixes) {
        std::string side = _path + std::string(suffix);
        if (PathTaken(side)) {
            fs::rename(side, aside + std::string(suffix), ec);
            if (ec) {
                // Opening a new file beside a stray journal would replay it into the new file.
                kit::Log::Error("Database file '" + _path + "' does not open with its pass phrase (" + reason +
                                "); it was kept as '" + aside + "', but its '" + std::string(suffix) +
                                "' file cannot be moved (" + ec.message() + "); the database stays closed");
                _damagedFileKeptAs = aside;
                return false;
            }
        }
    }
    _damagedFileKeptAs = aside;
    kit::Log::Error("Database file '" + _path + "' does not open with its pass phrase (" + reason + "); kept as '" +
                    aside + "', starting with a new database");
    return true;
}

void SqlCipherDataService::Close() {
    _connection.reset();
}

bool SqlCipherDataService::IsConnectionOpen() const {
    return _connection && _connection->IsOpen();
}

SqlCipherConnection* SqlCipherDataService::Connection() {
    return IsConnectionOpen() ? _connection.get() : nullptr;
}

bool SqlCipherDataService::BackupDatabase(std::string_view backupName) {
    std::string target = ResolvePath(backupName, _usedFullDbPath);
    if (!PathTaken(_path)) {
        kit::Log::Error("Database file '" + _path + "' cannot be backed up: it does not exist");
        return false;
    }
    std::error_code ec;
    fs::path folder = fs::path(target).parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
    }
    if (IsConnectionOpen()) {
        try {
            _connection->Checkpoint();
        } catch (const SqlCipherError& e) {
            kit::Log::Error("Database file '" + _path + "' cannot be backed up (" + e.what() + ")");
            return false;
        }
    } else if (PathTaken(_path + "-wal")) {
        // Commits of an earlier run still wait in the log; a copy of the file
        // alone would miss them.
        kit::Log::Error("Database file '" + _path +
                        "' cannot be backed up while closed: its log holds unsaved commits");
        return false;
    }
    std::string error;
    if (!CopyThroughTemporary(_path, target, error)) {
        kit::Log::Error("Database file '" + _path + "' cannot be backed up to '" + target + "' (" + error + ")");
        return false;
    }
    return true;
}

bool SqlCipherDataService::RestoreDatabaseFromBackup(std::string_view backupName) {
    std::string source = ResolvePath(backupName, _usedFullDbPath);
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        kit::Log::Error("Database file '" + _path + "' cannot be restored: there is no backup '" + source + "'");
        return false;
    }
    bool wasOpen = IsConnectionOpen();
    Close();
    if (PathTaken(_path + "-wal")) {
        // Another connection holds the file; its log would be played into the copy.
        kit::Log::Error("Database file '" + _path + "' cannot be restored while it is in use elsewhere");
        if (wasOpen) {
            Open();
        }
        return false;
    }
    std::string error;
    bool copied = CopyThroughTemporary(source, _path, error);
    if (!copied) {
        kit::Log::Error("Database file '" + _path + "' cannot be restored from '" + source + "' (" + error + ")");
    }
    if (wasOpen && !Open()) {
        return false;
    }
    return copied;
}

} // namespace Pellan::Morsk::DB
