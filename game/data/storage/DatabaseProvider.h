#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/storage/IDatabaseProvider.h"

namespace Pellan::Morsk::DB {

class SqlCipherConnection;
class SqlCipherDataService;

// Opens one encrypted database through the access layer and hands its
// connection out. Statements on a provider without an open connection throw
// SqlCipherError from the access layer.
class DatabaseProvider : public IDatabaseProvider {
public:
    DatabaseProvider();
    ~DatabaseProvider() override;
    DatabaseProvider(const DatabaseProvider&) = delete;
    DatabaseProvider& operator=(const DatabaseProvider&) = delete;

    using IDatabaseProvider::GetLastTableId;
    using IDatabaseProvider::TableExists;

    // Null, with the error logged, before SetDatabaseInfo.
    SqlCipherConnection* Connection() override;
    bool IsConnectionOpen() override;
    // Closes the connection of an earlier data service and makes a new one.
    void SetDatabaseInfo(std::string_view databaseName, std::string_view passPhrase, bool usedFullDbPath,
                         bool copyFromApp) override;
    std::string DatabaseFilePath() override;
    void Open() override;
    void Close() override;
    bool BackupDatabase(std::string_view backupName) override;
    bool RestoreDatabaseFromBackup(std::string_view backupName) override;
    int GetLastTableId(std::string_view tableName) override;
    bool TableExists(std::string_view tableName) override;
    void Dispose() override;

    // Hands the data service a connection to its file opened elsewhere
    // (SqlCipherPreparedOpen); the next Open uses it. Nothing before SetDatabaseInfo.
    void UsePreparedConnection(std::unique_ptr<SqlCipherConnection> connection);

    // Where the last Open moved a file that would not open; empty when it did not.
    std::string DamagedFileKeptAs() const;

private:
    std::string _databaseName = "defaultDB";
    std::string _passPhrase;
    bool _usedFullDbPath = false;
    bool _copyFromApp = false;
    std::unique_ptr<SqlCipherDataService> _dataService;
};

} // namespace Pellan::Morsk::DB
