#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/gameserver/GameServerRecords.h"
#include "backends/gameserver/ServerStatus.h"

namespace backends {

class SqliteDatabase;
class TokenSource;

// A refusal the server answers with: a status code, an HTTP status when it is
// not the code's usual one, and a message for the client. Never carries
// secrets or tokens.
class ApiFailure : public std::runtime_error {
public:
    ApiFailure(ServerStatus status, const std::string& message, int httpStatus = 0)
        : std::runtime_error(message), _status(status), _httpStatus(httpStatus ? httpStatus : HttpStatusFor(status)) {}
    ServerStatus Status() const { return _status; }
    int HttpStatus() const { return _httpStatus; }

private:
    ServerStatus _status;
    int _httpStatus;
};

// The game server's state in one SQLite file: users (with their usernames)
// and the identities that sign them in (device and custom ids, provider
// subjects, e-mails), sessions and refresh tokens (only hashes of them), the
// keys that sign them, storage objects with versions and read and write
// permissions, and leaderboard records. Every operation is one transaction, so a failed batch
// leaves nothing half-written. Not thread-safe: the server calls it under its
// own lock. Operations throw ApiFailure for what a client did wrong and for
// storage failures (as Internal, after logging the cause).
class GameServerStore {
public:
    // 2 since usernames, refresh tokens and write permissions; a file of
    // version 1 is upgraded in place when opened (UpgradedFrom tells).
    static constexpr int SchemaVersion = 2;
    // The identity kinds of device ids and of e-mail accounts, beside the
    // sign-in providers' names.
    static constexpr const char* DeviceProvider = "device";
    static constexpr const char* EmailProvider = "email";
    static constexpr const char* CustomProvider = "custom";
    // PBKDF2-HMAC-SHA256 rounds for a new password (each password keeps the
    // count it was saved with).
    static constexpr uint32_t DefaultPasswordIterations = 100000;

    using LogError = std::function<void(const std::string&)>;

    GameServerStore(TokenSource& tokens, LogError logError);
    ~GameServerStore();

    // A call found the file damaged (SQLite reported it corrupt or not a
    // database): what it said, once; empty when none did since the last ask.
    // The owner sets the file aside (or refuses to go on with it).
    std::string TakeDamage();

    // Opens or creates the file. A file that is not a database of ours is left
    // as it is: false, with the reason in `error`; `damaged` (when given) tells
    // whether the file is broken (not a database, corrupt, or empty: nothing
    // of it can be used) rather than unusable for another reason (out of
    // reach, or a schema of another server version).
    bool Open(const std::string& path, std::string& error, bool* damaged = nullptr);
    void Close();
    // The schema version the last Open upgraded from; 0 when it did not.
    int UpgradedFrom() const { return _upgradedFrom; }

    struct Authenticated {
        std::string userId;
        bool created = false;
        std::string username;
    };
    // Finds the user an identity signs in; creates one when allowed, named
    // `username` (AlreadyExists when another has it) or a drawn name.
    Authenticated Authenticate(const std::string& provider, const std::string& subject, bool create, int64_t now,
                               const std::string& username = {});
    // E-mail accounts: the e-mail is the identity, and only a salted hash of
    // the password is kept. A known e-mail with another password is refused
    // (Unauthenticated); an unknown one creates an account when allowed.
    Authenticated AuthenticateEmail(const std::string& email, const std::string& password, bool create, int64_t now,
                                    const std::string& username = {});
    void LinkEmail(const std::string& userId, const std::string& email, const std::string& password);
    // Needs the password: unlinking takes a way into the account away.
    void UnlinkEmail(const std::string& userId, const std::string& email, const std::string& password);
    void SetPasswordIterations(uint32_t iterations);

    void AddSession(const std::string& tokenHash, const std::string& userId, int64_t expiresAt);
    enum class SessionState { Valid, Unknown, Expired };
    SessionState FindSession(const std::string& tokenHash, int64_t now, std::string& userId);
    void DropSession(const std::string& tokenHash);
    // Refresh tokens are used once: taking one removes it, valid or not.
    void AddRefreshToken(const std::string& tokenHash, const std::string& userId, int64_t expiresAt);
    SessionState TakeRefreshToken(const std::string& tokenHash, int64_t now, std::string& userId);
    void DropRefreshToken(const std::string& tokenHash);
    // A random key kept in the file under `name`, made on first use: tokens
    // signed with it stay valid across restarts of the server.
    std::string SigningKey(const std::string& name);
    // Empty when the user has none; unset when there is no such user.
    std::optional<std::string> Username(const std::string& userId);

    ServerAccount Account(const std::string& userId);
    void DeleteUser(const std::string& userId);
    void Link(const std::string& userId, const std::string& provider, const std::string& subject);
    // An empty subject removes whatever identity of that provider is linked.
    void Unlink(const std::string& userId, const std::string& provider, const std::string& subject);
    // The loser's device ids, and its provider identities the winner lacks,
    // move to the winner; then the loser goes with its data and sessions.
    void Merge(const std::string& winnerId, const std::string& loserId);

    std::vector<StorageObject> Read(const std::string& callerId, const std::vector<StorageObjectId>& ids);
    std::vector<StorageObjectAck> Write(const std::string& callerId, const std::vector<StorageObjectWrite>& writes,
                                        int64_t now);
    void Delete(const std::string& callerId, const std::vector<StorageObjectDelete>& deletes);
    // A page of a collection, by owner and key: `userId`'s objects (all the
    // caller may read of them), or everyone's public ones when it is empty.
    // The cursor is left non-empty when another page follows.
    StorageObjectList List(const std::string& callerId, const std::string& collection, const std::string& userId,
                           int limit, int offset);

    // Keeps each owner's best score.
    LeaderboardRecord WriteRecord(const std::string& leaderboardId, const std::string& ownerId, int64_t score,
                                  int64_t now);
    LeaderboardRecordList ListRecords(const std::string& leaderboardId, const LeaderboardQuery& query);

private:
    std::string NextVersion();
    int64_t NextSequence();
    int64_t Counter(const char* name);
    std::optional<LeaderboardRecord> FindRecord(const std::string& leaderboardId, const std::string& ownerId);
    [[noreturn]] void StorageFailure(const std::exception& e);
    // Inside an operation's transaction:
    std::optional<std::string> OwnerOf(const std::string& provider, const std::string& subject);
    // NotFound unless `create`.
    Authenticated CreateUserWith(const std::string& provider, const std::string& subject, bool create, int64_t now,
                                 const std::string& username);
    std::string FreeUsername();
    void AddToken(const char* table, const std::string& tokenHash, const std::string& userId, int64_t expiresAt);
    void DropToken(const char* table, const std::string& tokenHash);
    std::string UsernameOf(const std::string& userId);
    // False when the identity is the user's already; AlreadyExists when it is
    // another's, FailedPrecondition when the user has another of the kind.
    bool LinkIdentity(const std::string& userId, const std::string& provider, const std::string& subject);
    void SavePassword(const std::string& email, const std::string& password);
    bool PasswordMatches(const std::string& email, const std::string& password);

    TokenSource& _tokens;
    LogError _logError;
    std::string _damage;
    std::unique_ptr<SqliteDatabase> _db;
    uint32_t _passwordIterations = DefaultPasswordIterations;
    int _upgradedFrom = 0;
};

} // namespace backends
