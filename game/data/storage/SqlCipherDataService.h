#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Pellan::Morsk::DB {

class SqlCipherConnection;

// One encrypted database file of the game, by name: where it lives, opening
// and closing it, and copies of it. Failures to open are logged here, once,
// and leave the connection closed; statements on a closed connection then
// fail with SqlCipherError.
class SqlCipherDataService {
public:
    // usedFullDbPath: the name is the file's full path; otherwise it is a path
    // under the application's persistent data folder. copyFromApp: a missing
    // file starts as a copy of the one shipped under the same name in the
    // application's assets.
    SqlCipherDataService(std::string databaseName, std::string passPhrase, bool usedFullDbPath, bool copyFromApp);
    ~SqlCipherDataService();
    SqlCipherDataService(const SqlCipherDataService&) = delete;
    SqlCipherDataService& operator=(const SqlCipherDataService&) = delete;

    // The file a database name stands for.
    static std::string ResolvePath(std::string_view databaseName, bool usedFullDbPath);

    // Creates the file's folder and opens the file. A file that does not open
    // with the pass phrase (another pass phrase, damage, not a database) is
    // never written over: it is moved aside as "<file>.damaged" (".damaged.1",
    // ".damaged.2", ... when taken), with what is left of its journal, one error is
    // logged, and a new, empty file takes its place. True when open.
    bool Open();
    // A connection to this very file, opened and keyed elsewhere
    // (SqlCipherPreparedOpen): the next Open takes it instead of opening the
    // file again.
    void UsePreparedConnection(std::unique_ptr<SqlCipherConnection> connection);
    void Close();
    bool IsConnectionOpen() const;
    // The resolved file, also while closed.
    const std::string& DatabasePath() const { return _path; }
    // The open connection; null while closed.
    SqlCipherConnection* Connection();
    // Where the last Open moved a file that would not open; empty when it did not.
    const std::string& DamagedFileKeptAs() const { return _damagedFileKeptAs; }

    // A copy of the file, or the file replaced by a copy, under a name resolved
    // like the database's. Both write through a temporary file and a rename, so
    // a crash leaves the old file or the new one. Restoring reopens the file
    // when it was open. False, with one logged error, when it could not be done.
    bool BackupDatabase(std::string_view backupName);
    bool RestoreDatabaseFromBackup(std::string_view backupName);

private:
    bool OpenConnection(std::string& error);
    bool SetAside(const std::string& reason);

    std::string _databaseName;
    std::string _passPhrase;
    bool _usedFullDbPath;
    bool _copyFromApp;
    std::string _path;
    std::string _damagedFileKeptAs;
    std::unique_ptr<SqlCipherConnection> _connection;
    std::unique_ptr<SqlCipherConnection> _prepared;
};

} // namespace Pellan::Morsk::DB
