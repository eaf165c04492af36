#include "game/data/storage/SqlCipherPreparedOpen.h"

#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "game/data/storage/SqlCipherConnection.h"
#include "game/data/storage/SqlCipherError.h"

namespace Pellan::Morsk::DB {

namespace fs = std::filesystem;

SqlCipherPreparedOpen::SqlCipherPreparedOpen(std::string path, std::string passPhrase, Preparation prepareNewFile,
                                             std::function<void()> beforeOpen)
    : _path(std::move(path)), _passPhrase(std::move(passPhrase)), _prepareNewFile(std::move(prepareNewFile)),
      _beforeOpen(std::move(beforeOpen)) {
    std::error_code ec;
    _existed = fs::exists(fs::symlink_status(_path, ec));
    // The ordinary open makes the folder too; one that cannot be made, or a
    // path that names something other than a file, is left to it to report.
    const fs::path folder = fs::path(_path).parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
    }
    const bool openable =
        (folder.empty() || fs::is_directory(folder, ec)) && (!_existed || fs::is_regular_file(_path, ec));
    if (!openable || _passPhrase.empty()) {
        _done.store(true, std::memory_order_release);
        return;
    }
    try {
        _worker = std::thread([this] {
            Run();
            _done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // No thread to be had: Init opens the file itself, as it did before.
        _done.store(true, std::memory_order_release);
    }
}

// The worker's whole work; nothing here may log or throw past it.
void SqlCipherPreparedOpen::Run() {
    if (_beforeOpen) {
        try {
            _beforeOpen();
        } catch (...) {
        }
    }
    auto connection = std::make_unique<SqlCipherConnection>();
    try {
        connection->Open(_path, _passPhrase);
    } catch (const SqlCipherError&) {
        return; // the game thread's own open meets it again and says so
    } catch (...) {
        return;
    }
    if (!_existed && _prepareNewFile) {
        try {
            _prepareNewFile(*connection);
            _prepared = true;
        } catch (...) {
            // Left to the game thread's own first write.
        }
    }
    _connection = std::move(connection);
}

SqlCipherPreparedOpen::~SqlCipherPreparedOpen() {
    Join();
}

void SqlCipherPreparedOpen::Join() {
    if (_worker.joinable()) {
        _worker.join();
    }
}

std::unique_ptr<SqlCipherConnection> SqlCipherPreparedOpen::Take(const std::string& path, std::string_view passPhrase) {
    Join();
    if (path != _path || passPhrase != _passPhrase) {
        _connection.reset();
        return nullptr;
    }
    return std::move(_connection);
}

void SqlCipherPreparedOpen::Abandon() {
    Join();
    _connection.reset();
    if (_existed) {
        return;
    }
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        fs::remove(_path + suffix, ec);
    }
}

} // namespace Pellan::Morsk::DB
