#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "kit/di/IDisposable.h"

namespace Pellan::Morsk::DB {

class SqlCipherConnection;

// A row class of the database: its table is named by TableName.
template <class T>
concept DatabaseTable = requires {
    { T::TableName } -> std::convertible_to<std::string_view>;
};

// The data layer over one encrypted database file.
class IDatabaseProvider : public kit::IDisposable {
public:
    ~IDatabaseProvider() override = default;

    virtual SqlCipherConnection* Connection() = 0;
    virtual bool IsConnectionOpen() = 0;
    virtual void SetDatabaseInfo(std::string_view databaseName, std::string_view passPhrase, bool usedFullDbPath,
                                 bool copyFromApp) = 0;
    virtual std::string DatabaseFilePath() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool BackupDatabase(std::string_view backupName) = 0;
    virtual bool RestoreDatabaseFromBackup(std::string_view backupName) = 0;
    // The highest Id of a table with an Id column, 0 when it has no rows.
    virtual int GetLastTableId(std::string_view tableName) = 0;
    virtual bool TableExists(std::string_view tableName) = 0;

    template <DatabaseTable T> int GetLastTableId() { return GetLastTableId(T::TableName); }
    template <DatabaseTable T> bool TableExists() { return TableExists(T::TableName); }
};

} // namespace Pellan::Morsk::DB
