/*
 * Puts one data service behind a small interface for opening, closing, backing up and querying a
 * database file. SetDatabaseInfo builds that service and has to come first, then optionally
 * UsePreparedConnection, then Open. Before it, most calls quietly do nothing or return false or an
 * empty string, while Connection logs an error and GetLastTableId throws.
 */
#include "game/data/storage/DatabaseProvider.h"

#include "game/data/storage/SqlCipherConnection.h"
#include "game/data/storage/SqlCipherDataService.h"
#include "game/data/storage/SqlCipherError.h"
#include "kit/core/Log.h"

namespace Pellan::Morsk::DB {

namespace {
// Table names cannot be bound; quoting keeps any name a name.
std::string QuoteIdentifier(std::string_view name) {
    // Doubles each quote inside the name so that it cannot end the identifier early: a"b becomes
    // "a""b".
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}
} // namespace

DatabaseProvider::DatabaseProvider() = default;

// Defined here, where SqlCipherDataService is a complete type, as destroying its unique_ptr
// requires.
DatabaseProvider::~DatabaseProvider() = default;

SqlCipherConnection* DatabaseProvider::Connection() {
    if (!_dataService) {
        kit::Log::Error("_dataService = null You should set DBInfo (SetDBInfo)");
        return nullptr;
    }
    return _dataService->Connection();
}

bool DatabaseProvider::IsConnectionOpen() {
    return _dataService && _dataService->IsConnectionOpen();
}

void DatabaseProvider::SetDatabaseInfo(std::string_view databaseName, std::string_view passPhrase, bool usedFullDbPath,
                                       bool copyFromApp) {
    _databaseName = std::string(databaseName);
    _passPhrase = std::string(passPhrase);
    _usedFullDbPath = usedFullDbPath;
    _copyFromApp = copyFromApp;
    // The old service is closed before its replacement is built. The new one is not opened here,
    // so Open must follow.
    if (_dataService) {
        _dataService->Close();
    }
    _dataService = std::make_unique<SqlCipherDataService>(_databaseName, _passPhrase, _usedFullDbPath, _copyFromApp);
}

std::string DatabaseProvider::DatabaseFilePath() {
    return _dataService ? _dataService->DatabasePath() : std::string();
}

void DatabaseProvider::Open() {
    if (!_dataService) {
        return;
    }
    if (_dataService->IsConnectionOpen()) {
        kit::Log::Error("Connection already opened");
        return;
    }
    _dataService->Open();
}

// Takes ownership either way: with no data service yet, the connection is destroyed when this call
// returns.
void DatabaseProvider::UsePreparedConnection(std::unique_ptr<SqlCipherConnection> connection) {
    if (_dataService) {
        _dataService->UsePreparedConnection(std::move(connection));
    }
}

void DatabaseProvider::Close() {
    if (_dataService) {
        _dataService->Close();
    }
}

bool DatabaseProvider::BackupDatabase(std::string_view backupName) {
    return _dataService && _dataService->BackupDatabase(backupName);
}

bool DatabaseProvider::RestoreDatabaseFromBackup(std::string_view backupName) {
    return _dataService && _dataService->RestoreDatabaseFromBackup(backupName);
}

int DatabaseProvider::GetLastTableId(std::string_view tableName) {
    SqlCipherConnection* connection = Connection();
    if (!connection) {
        throw SqlCipherError(SqlCipherError::Kind::NotOpen, "the database is not open");
    }
    // The highest Id comes first, so Ids 3, 7 and 5 give 7. An empty table gives 0.
    auto query = connection->Prepare("SELECT Id FROM " + QuoteIdentifier(tableName) + " ORDER BY Id DESC LIMIT 1");
    return query.Step() ? query.Int(0) : 0;
}

bool DatabaseProvider::TableExists(std::string_view tableName) {
    if (!IsConnectionOpen()) {
        return false;
    }
    // Here the name is a compared value, so it is bound unquoted, and the match is case-sensitive.
    auto query = _dataService->Connection()->Prepare("SELECT name FROM sqlite_master WHERE type='table' AND name=?");
    query.Bind(1, tableName);
    return query.Step();
}

void DatabaseProvider::Dispose() {
    Close();
}

std::string DatabaseProvider::DamagedFileKeptAs() const {
    return _dataService ? _dataService->DamagedFileKeptAs() : std::string();
}

} // namespace Pellan::Morsk::DB
