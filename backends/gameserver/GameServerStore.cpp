/*
 * Keeps accounts, identities, tokens, storage objects and leaderboards in one SQLite file, which
 * Open must have opened before the other calls can work. A call that changes several rows runs in
 * one transaction; leaving it early, by a return or an exception, rolls it back. Refusals meant
 * for the client are thrown as ApiFailure. An SqliteError passes through the inner helpers to the
 * calling method, where StorageFailure logs it, remembers damage and throws a general internal
 * error. Object versions and the order of equal scores come from counters in the meta table, drawn
 * inside the transaction that uses them.
 */
#include "backends/gameserver/GameServerStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "backends/gameserver/SqliteDatabase.h"
#include "backends/gameserver/TokenSource.h"
#include "backends/signin/Sha256.h"

namespace backends {
namespace {

// Run at every open, on new and existing files alike, hence IF NOT EXISTS throughout. Rows that
// belong to a user cascade from the users table, and passwords cascade from identities, so
// deleting one users row clears everything the account had. The primary key of identities gives an
// identity one owner at most. The unique index on usernames lets several NULLs stand side by side,
// which an upgraded file needs until its users are named.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, create_time INTEGER NOT NULL, username TEXT);
CREATE UNIQUE INDEX IF NOT EXISTS users_by_username ON users(username);
CREATE TABLE IF NOT EXISTS identities (
    provider TEXT NOT NULL,
    subject TEXT NOT NULL,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    PRIMARY KEY (provider, subject));
CREATE INDEX IF NOT EXISTS identities_by_user ON identities(user_id, provider);
CREATE TABLE IF NOT EXISTS passwords (
    provider TEXT NOT NULL,
    subject TEXT NOT NULL,
    salt TEXT NOT NULL,
    hash TEXT NOT NULL,
    iterations INTEGER NOT NULL,
    PRIMARY KEY (provider, subject),
    FOREIGN KEY (provider, subject) REFERENCES identities(provider, subject) ON DELETE CASCADE ON UPDATE CASCADE);
CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions(user_id);
CREATE TABLE IF NOT EXISTS refresh_tokens (
    token_hash TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS refresh_tokens_by_user ON refresh_tokens(user_id);
CREATE TABLE IF NOT EXISTS signing_keys (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS storage (
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    collection TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    version TEXT NOT NULL,
    permission_read INTEGER NOT NULL,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL,
    permission_write INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (user_id, collection, key));
CREATE TABLE IF NOT EXISTS leaderboard_records (
    leaderboard_id TEXT NOT NULL,
    owner_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    score INTEGER NOT NULL,
    sequence INTEGER NOT NULL,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL,
    num_score INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (leaderboard_id, owner_id));
CREATE INDEX IF NOT EXISTS leaderboard_by_rank ON leaderboard_records(leaderboard_id, score, sequence);
CREATE INDEX IF NOT EXISTS leaderboard_by_owner ON leaderboard_records(owner_id);
)sql";

// What version 2 (usernames, refresh tokens, signing keys, write permissions,
// score counts) adds to a version 1 file; the new tables and indexes come
// from the schema itself once these columns exist.
constexpr const char* UpgradeFrom1 = R"sql(
ALTER TABLE users ADD COLUMN username TEXT;
ALTER TABLE storage ADD COLUMN permission_write INTEGER NOT NULL DEFAULT 1;
ALTER TABLE leaderboard_records ADD COLUMN num_score INTEGER NOT NULL DEFAULT 1;
)sql";

// The engine's own refusals, word for word: clients match on them.
constexpr const char* StorageWriteVersionRejected = "Storage write rejected - version check failed.";
constexpr const char* StorageWritePermissionDenied = "Storage write rejected - permission denied.";
constexpr const char* StorageDeleteVersionRejected = "Storage delete rejected - version check failed.";
constexpr const char* StorageDeletePermissionDenied = "Storage delete rejected - permission denied.";

// The same answer for an unknown e-mail and a wrong password would be kinder
// to privacy, but the client must tell "no such account" (create one?) from
// "wrong password"; what is never said is which part of a known pair is wrong.
constexpr const char* WrongPassword = "The e-mail and password do not match";

// The result depends on the salt and the count as much as on the password, so both must be stored
// beside the hash or it can never be checked again.
std::string PasswordHash(const std::string& password, const std::string& salt, uint32_t iterations) {
    return Sha256::ToHex(Sha256::Pbkdf2(password, salt, iterations));
}

} // namespace

// Creates the database object only; no file is touched before Open.
GameServerStore::GameServerStore(TokenSource& tokens, LogError logError)
    : _tokens(tokens), _logError(std::move(logError)), _db(std::make_unique<SqliteDatabase>()) {}

// Defined here because deleting through the unique_ptr needs the complete SqliteDatabase type.
GameServerStore::~GameServerStore() = default;

bool GameServerStore::Open(const std::string& path, std::string& error, bool* damaged) {
    if (damaged) {
        *damaged = false;
    }
    // SQLite takes an empty file for a new database; here it is one whose
    // accounts were lost, which the owner must hear of. Beside a journal it is
    // a first start cut short before its first commit, which SQLite rolls
    // back to nothing: a new database, not a damaged one.
    std::error_code ec;
    const bool journal = std::filesystem::exists(path + "-journal", ec) || std::filesystem::exists(path + "-wal", ec);
    // A path with no file yet is not a regular file, so it passes this test and is left to the
    // open below.
    if (!journal && std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec) {
        error = "the file is empty";
        if (damaged) {
            *damaged = true;
        }
        return false;
    }
    try {
        _db->Open(path);
        // A damaged or foreign file fails here, before anything is written to
        // it; the quick check reads every page, so damage in the middle of
        // the file is found now, not by some later call.
        {
            // Opening alone does not read the file; SQLite first looks at its contents when a
            // statement runs. The block ends the statement before the next step.
            SqliteStatement probe(*_db, "SELECT count(*) FROM sqlite_master");
            probe.Step();
        }
        {
            // The argument 1 stops the check at the first problem. A sound file gives a single row
            // reading "ok", and any other text goes into the error.
            SqliteStatement check(*_db, "PRAGMA quick_check(1)");
            const std::string verdict = check.Step() ? check.Text(0) : std::string("no answer");
            if (verdict != "ok") {
                throw SqliteError::Damaged("the quick check found " + verdict);
            }
        }
        bool hasMeta = false;
        {
            // Without a meta table there is no version to check, and the file is set up as a new
            // one.
            SqliteStatement meta(*_db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
            meta.Step();
            hasMeta = meta.Int(0) > 0;
        }
        if (hasMeta) {
            int64_t found = 0;
            {
                // The block ends the read before the file may be closed or its journal mode
                // changed; a statement still open would stand in the way of both.
                SqliteStatement version(*_db, "SELECT value FROM meta WHERE name = 'schema_version'");
                found = version.Step() ? version.Int(0) : 0;
            }
            // Only the current version and version 1 can be handled. A meta table with no version
            // row counts as 0 and is refused like a file from a newer server. Nothing has been
            // written by this point, so the file stays as it was.
            if (found != SchemaVersion && found != 1) {
                error = "the file holds schema version " + std::to_string(found) + ", this server knows " +
                        std::to_string(SchemaVersion);
                _db->Close();
                return false;
            }
            // 0 means that no upgrade is needed; the steps below test for 1.
            _upgradedFrom = found == SchemaVersion ? 0 : static_cast<int>(found);
        } else {
            _upgradedFrom = 0;
        }
        _db->Exec("PRAGMA foreign_keys = ON");
        // Write-ahead logging with normal syncing: a crash never corrupts the
        // file, and a commit costs one sync instead of several, which the
        // two-device tests feel on every call.
        _db->Exec("PRAGMA journal_mode = WAL");
        _db->Exec("PRAGMA synchronous = NORMAL");
        // Upgrade, schema and counters succeed together. If any step fails, a version 1 file is
        // still a whole version 1 file and can be upgraded at the next open.
        SqliteTransaction tx(*_db);
        // The columns must come before the schema: CREATE TABLE IF NOT EXISTS adds none to a table
        // that exists, and the index on users(username) would fail without its column.
        if (_upgradedFrom == 1) {
            _db->Exec(UpgradeFrom1);
        }
        _db->Exec(Schema);
        if (_upgradedFrom == 1) {
            // Accounts of a version 1 file have no username yet: each gets
            // one, as a new account would.
            std::vector<std::string> unnamed;
            {
                // The ids are collected first, so the rows are not changed while the query that
                // looks for them is still running.
                SqliteStatement find(*_db, "SELECT id FROM users WHERE username IS NULL ORDER BY create_time, id");
                while (find.Step()) {
                    unnamed.push_back(find.Text(0));
                }
            }
            for (const auto& id : unnamed) {
                SqliteStatement name(*_db, "UPDATE users SET username = ? WHERE id = ?");
                name.Bind(1, FreeUsername()).Bind(2, id).Run();
            }
            // An explicit update, because the INSERT OR IGNORE below leaves an existing version
            // row alone and the file would be upgraded again at the next open.
            SqliteStatement version(*_db, "UPDATE meta SET value = ? WHERE name = 'schema_version'");
            version.Bind(1, int64_t{SchemaVersion}).Run();
        }
        // Each row is added only if it is missing. For the counters this is vital: setting
        // next_version back to 1 on a later open would hand out versions that clients have already
        // seen.
        SqliteStatement init(*_db, "INSERT OR IGNORE INTO meta (name, value) VALUES (?, ?)");
        init.Bind(1, "schema_version").Bind(2, int64_t{SchemaVersion}).Run();
        // A statement that has run must be reset before it takes new values.
        init.Reset();
        init.Bind(1, "next_version").Bind(2, int64_t{1}).Run();
        init.Reset();
        init.Bind(1, "next_sequence").Bind(2, int64_t{1}).Run();
        tx.Commit();
        return true;
    } catch (const SqliteError& e) {
        error = e.what();
        if (damaged) {
            *damaged = e.IsDamage();
        }
        // By now the exception has left the try block, so the transaction has rolled back before
        // the file is closed, and no upgrade has taken place.
        _upgradedFrom = 0;
        _db->Close();
        return false;
    }
}

std::string GameServerStore::FreeUsername() {
    // Ten letters, as the engine's own are: 26^10 names, so a clash is rare
    // and simply draws again.
    for (;;) {
        const std::string hex = _tokens.Hex(10);
        std::string name;
        for (size_t i = 0; i < 10; ++i) {
            // Two hex digits make one byte, so the ten letters use up twenty digits. Byte 1b is
            // 27, and 27 % 26 is 1, which gives 'B' in first place and 'b' after it.
            const int byte = std::stoi(hex.substr(i * 2, 2), nullptr, 16);
            name.push_back(static_cast<char>((i == 0 ? 'A' : 'a') + byte % 26));
        }
        // Asked before the name is used, as the unique index would otherwise refuse the row and
        // fail the whole call. The caller's transaction covers both this look and the write that
        // follows.
        SqliteStatement taken(*_db, "SELECT count(*) FROM users WHERE username = ?");
        taken.Bind(1, name);
        taken.Step();
        if (taken.Int(0) == 0) {
            return name;
        }
    }
}

void GameServerStore::Close() {
    _db->Close();
}

// Hands over the remembered damage and forgets it, so one incident is reported once. Empty text
// means there is none.
std::string GameServerStore::TakeDamage() {
    return std::exchange(_damage, std::string());
}

// Never returns: it ends in a throw in every case, which is why the handlers that call it need no
// return value after it. The full reason goes to the log, if there is one, while the client is
// told only that the call failed.
void GameServerStore::StorageFailure(const std::exception& e) {
    if (_logError) {
        _logError(std::string("Storage failure: ") + e.what());
    }
    // The first damage is kept until TakeDamage collects it; later ones are often mere
    // consequences and do not replace it.
    if (const auto* sqlite = dynamic_cast<const SqliteError*>(&e); sqlite && sqlite->IsDamage() && _damage.empty()) {
        _damage = sqlite->what();
    }
    throw ApiFailure(ServerStatus::Internal, "The server could not complete the call");
}

// Returns the value as it was and stores the next: a counter at 7 gives 7 and leaves 8. It must
// run inside the caller's transaction, so that the read and the raise are one step and a rollback
// undoes the raise together with the write that used the number.
int64_t GameServerStore::Counter(const char* name) {
    SqliteStatement read(*_db, "SELECT value FROM meta WHERE name = ?");
    read.Bind(1, name);
    if (!read.Step()) {
        // Open creates both counters, so a missing row is treated as a storage failure and not as
        // a start from zero.
        throw SqliteError(std::string("missing counter ") + name);
    }
    const int64_t value = read.Int(0);
    SqliteStatement bump(*_db, "UPDATE meta SET value = value + 1 WHERE name = ?");
    bump.Bind(1, name).Run();
    return value;
}

// Versions only need to differ from every earlier one of the same object; a
// server-wide counter does that even across a delete and a re-create.
std::string GameServerStore::NextVersion() {
    return std::to_string(Counter("next_version"));
}

// A smaller sequence means an earlier score; this is what decides between equal scores.
int64_t GameServerStore::NextSequence() {
    return Counter("next_sequence");
}

// No value means that nobody has this identity. There is at most one row, as provider and subject
// are the table's primary key.
std::optional<std::string> GameServerStore::OwnerOf(const std::string& provider, const std::string& subject) {
    SqliteStatement find(*_db, "SELECT user_id FROM identities WHERE provider = ? AND subject = ?");
    find.Bind(1, provider).Bind(2, subject);
    if (!find.Step()) {
        return std::nullopt;
    }
    return find.Text(0);
}

// Adds a user and its first identity, and relies on the caller's transaction: without one, a
// failure at the second insert would leave an account that nothing can sign in to. With create
// false an unknown identity ends as NotFound. An empty username asks for a drawn one.
GameServerStore::Authenticated GameServerStore::CreateUserWith(const std::string& provider, const std::string& subject,
                                                               bool create, int64_t now, const std::string& username) {
    if (!create) {
        throw ApiFailure(ServerStatus::NotFound, "No account is linked to this " + provider + " identity");
    }
    Authenticated created{_tokens.Uuid(), true, username};
    if (username.empty()) {
        created.username = FreeUsername();
    } else {
        // Looked up first so the client gets a clear AlreadyExists; the unique index alone would
        // end in a general internal error.
        SqliteStatement taken(*_db, "SELECT count(*) FROM users WHERE username = ?");
        taken.Bind(1, username);
        taken.Step();
        if (taken.Int(0) > 0) {
            throw ApiFailure(ServerStatus::AlreadyExists, "Username is already in use.");
        }
    }
    // The user comes first because the identity row refers to it by foreign key.
    SqliteStatement user(*_db, "INSERT INTO users (id, create_time, username) VALUES (?, ?, ?)");
    user.Bind(1, created.userId).Bind(2, now).Bind(3, created.username).Run();
    SqliteStatement identity(*_db, "INSERT INTO identities (provider, subject, user_id) VALUES (?, ?, ?)");
    identity.Bind(1, provider).Bind(2, subject).Bind(3, created.userId).Run();
    return created;
}

// True means a row was added and the caller has something to commit. False means this user has the
// very same identity already and nothing was written. An identity held by someone else is refused,
// never moved. The transaction is the caller's.
bool GameServerStore::LinkIdentity(const std::string& userId, const std::string& provider, const std::string& subject) {
    if (const std::optional<std::string> owner = OwnerOf(provider, subject)) {
        if (*owner == userId) {
            return false; // linked already: nothing to do
        }
        throw ApiFailure(ServerStatus::AlreadyExists, "This " + provider + " identity belongs to another account");
    }
    SqliteStatement mine(*_db, "SELECT count(*) FROM identities WHERE user_id = ? AND provider = ?");
    mine.Bind(1, userId).Bind(2, provider);
    mine.Step();
    if (mine.Int(0) > 0) {
        throw ApiFailure(ServerStatus::FailedPrecondition,
                         "The account is linked to another " + provider + " identity already");
    }
    SqliteStatement insert(*_db, "INSERT INTO identities (provider, subject, user_id) VALUES (?, ?, ?)");
    insert.Bind(1, provider).Bind(2, subject).Bind(3, userId).Run();
    return true;
}

// Signs in to the account an identity belongs to, or creates one. The create flag and the username
// matter only for an unknown identity: a known one signs in whatever they say and keeps its own
// name.
GameServerStore::Authenticated GameServerStore::Authenticate(const std::string& provider, const std::string& subject,
                                                             bool create, int64_t now, const std::string& username) {
    try {
        SqliteTransaction tx(*_db);
        if (std::optional<std::string> owner = OwnerOf(provider, subject)) {
            // Returning without a commit is fine here, since nothing has been written.
            return Authenticated{*owner, false, UsernameOf(*owner)};
        }
        Authenticated created = CreateUserWith(provider, subject, create, now, username);
        tx.Commit();
        return created;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// The identity must be in the table already, because a passwords row refers to it. A fresh salt
// for each save makes the same password hash differently every time, and replacing the row changes
// salt, hash and count together.
void GameServerStore::SavePassword(const std::string& email, const std::string& password) {
    const std::string salt = _tokens.Hex(16);
    SqliteStatement save(*_db,
                         "INSERT OR REPLACE INTO passwords (provider, subject, salt, hash, iterations) VALUES (?, ?, ?, ?, ?)");
    save.Bind(1, EmailProvider)
        .Bind(2, email)
        .Bind(3, salt)
        .Bind(4, PasswordHash(password, salt, _passwordIterations))
        .Bind(5, int64_t{_passwordIterations})
        .Run();
}

// False covers both a wrong password and an e-mail with no password row, so a caller that must
// tell them apart has to ask OwnerOf first.
bool GameServerStore::PasswordMatches(const std::string& email, const std::string& password) {
    SqliteStatement find(*_db, "SELECT salt, hash, iterations FROM passwords WHERE provider = ? AND subject = ?");
    find.Bind(1, EmailProvider).Bind(2, email);
    if (!find.Step()) {
        return false;
    }
    // Hashed with the count it was saved with, so raising the count keeps
    // older passwords working.
    const auto iterations = static_cast<uint32_t>(find.Int(2));
    // Compares without stopping at the first difference, so the time taken does not tell how much
    // of the hash was right.
    return Sha256::ConstantTimeEquals(PasswordHash(password, find.Text(0), iterations), find.Text(1));
}

// As Authenticate, with a password. A known e-mail must match its password even when create is
// set, so a mistyped password ends in a refusal and never in a second account.
GameServerStore::Authenticated GameServerStore::AuthenticateEmail(const std::string& email, const std::string& password,
                                                                  bool create, int64_t now,
                                                                  const std::string& username) {
    try {
        SqliteTransaction tx(*_db);
        if (std::optional<std::string> owner = OwnerOf(EmailProvider, email)) {
            if (!PasswordMatches(email, password)) {
                throw ApiFailure(ServerStatus::Unauthenticated, WrongPassword);
            }
            return Authenticated{*owner, false, UsernameOf(*owner)};
        }
        // The account comes before the password, whose row refers to the new identity. One commit
        // covers both, so there is never an e-mail account without a password.
        Authenticated created = CreateUserWith(EmailProvider, email, create, now, username);
        SavePassword(email, password);
        tx.Commit();
        return created;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Adds an e-mail and its password to an existing account. Linking the same pair again succeeds
// without a change; the same e-mail with another password is refused, so this call cannot be used
// to change a password.
void GameServerStore::LinkEmail(const std::string& userId, const std::string& email, const std::string& password) {
    try {
        SqliteTransaction tx(*_db);
        // An e-mail that nobody owns gives an empty optional, which equals no user id, and goes on
        // to be linked.
        if (OwnerOf(EmailProvider, email) == userId) {
            // Linked already; the password still has to be the one it has.
            if (!PasswordMatches(email, password)) {
                throw ApiFailure(ServerStatus::Unauthenticated, WrongPassword);
            }
            return;
        }
        // An e-mail of another account makes this throw before any password is saved.
        if (LinkIdentity(userId, EmailProvider, email)) {
            SavePassword(email, password);
        }
        tx.Commit();
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Answers in this order: nothing linked is a success, another e-mail is NotFound, and a wrong
// password is Unauthenticated. Unlink then has its own say and still refuses to remove the last
// identity. No transaction is opened here because Unlink opens one, and SQLite does not nest them.
void GameServerStore::UnlinkEmail(const std::string& userId, const std::string& email, const std::string& password) {
    try {
        {
            // The block ends this read before Unlink starts to write.
            SqliteStatement linked(*_db, "SELECT subject FROM identities WHERE user_id = ? AND provider = ?");
            linked.Bind(1, userId).Bind(2, EmailProvider);
            if (!linked.Step()) {
                return; // nothing linked: unlinking is done already
            }
            if (linked.Text(0) != email) {
                throw ApiFailure(ServerStatus::NotFound,
                                 std::string("This ") + EmailProvider + " identity is not linked to the account");
            }
        }
        // Unlinking takes a way into the account away: only its owner may.
        if (!PasswordMatches(email, password)) {
            throw ApiFailure(ServerStatus::Unauthenticated, WrongPassword);
        }
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
    // The password goes with the identity (the passwords table cascades).
    Unlink(userId, EmailProvider, email);
}

void GameServerStore::SetPasswordIterations(uint32_t iterations) {
    // Zero is raised to one. The count applies to passwords saved from now on; stored ones keep
    // theirs.
    _passwordIterations = iterations == 0 ? 1 : iterations;
}

// The two token tables have one shape; their names are ours, never a client's.
void GameServerStore::AddToken(const char* table, const std::string& tokenHash, const std::string& userId,
                               int64_t expiresAt) {
    try {
        // SQL cannot bind a table name as a parameter, so it goes into the text, while the values
        // are bound. A userId without a users row breaks the foreign key and ends as an internal
        // error.
        SqliteStatement insert(*_db, std::string("INSERT INTO ") + table +
                                         " (token_hash, user_id, expires_at) VALUES (?, ?, ?)");
        insert.Bind(1, tokenHash).Bind(2, userId).Bind(3, expiresAt).Run();
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Dropping a token that is not there matches no row and is no error, so it may be repeated.
void GameServerStore::DropToken(const char* table, const std::string& tokenHash) {
    try {
        SqliteStatement drop(*_db, std::string("DELETE FROM ") + table + " WHERE token_hash = ?");
        drop.Bind(1, tokenHash).Run();
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

void GameServerStore::AddSession(const std::string& tokenHash, const std::string& userId, int64_t expiresAt) {
    AddToken("sessions", tokenHash, userId, expiresAt);
}

// Sets userId only when the answer is Valid; otherwise the caller's text is left alone. An expired
// row is reported but not removed here.
GameServerStore::SessionState GameServerStore::FindSession(const std::string& tokenHash, int64_t now,
                                                           std::string& userId) {
    try {
        SqliteStatement find(*_db, "SELECT user_id, expires_at FROM sessions WHERE token_hash = ?");
        find.Bind(1, tokenHash);
        if (!find.Step()) {
            return SessionState::Unknown;
        }
        // The expiry second itself is already too late: with an expiry of 1000 the session is
        // valid at 999 and expired at 1000.
        if (find.Int(1) <= now) {
            return SessionState::Expired;
        }
        userId = find.Text(0);
        return SessionState::Valid;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

void GameServerStore::DropSession(const std::string& tokenHash) {
    DropToken("sessions", tokenHash);
}

void GameServerStore::AddRefreshToken(const std::string& tokenHash, const std::string& userId, int64_t expiresAt) {
    AddToken("refresh_tokens", tokenHash, userId, expiresAt);
}

// Looks up a refresh token and uses it up in one transaction, so the same token cannot be found
// twice. As in FindSession, userId is set only for Valid.
GameServerStore::SessionState GameServerStore::TakeRefreshToken(const std::string& tokenHash, int64_t now,
                                                                std::string& userId) {
    try {
        SqliteTransaction tx(*_db);
        SqliteStatement find(*_db, "SELECT user_id, expires_at FROM refresh_tokens WHERE token_hash = ?");
        find.Bind(1, tokenHash);
        if (!find.Step()) {
            return SessionState::Unknown;
        }
        // Both values are copied out before the row they come from is deleted.
        const bool expired = find.Int(1) <= now;
        const std::string owner = find.Text(0);
        // Used once: a copy of a refresh token that was used already buys nothing.
        SqliteStatement drop(*_db, "DELETE FROM refresh_tokens WHERE token_hash = ?");
        drop.Bind(1, tokenHash).Run();
        // Committed before the expiry is judged, so an expired token is removed as well. A return
        // ahead of this line would roll the delete back.
        tx.Commit();
        if (expired) {
            return SessionState::Expired;
        }
        userId = owner;
        return SessionState::Valid;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

void GameServerStore::DropRefreshToken(const std::string& tokenHash) {
    DropToken("refresh_tokens", tokenHash);
}

// Gives the key kept under this name and makes one the first time it is asked for. It must be
// stored and not drawn at each start, or nothing signed before a restart could be checked after
// it. Look-up and insert share a transaction, so one name never gets two keys.
std::string GameServerStore::SigningKey(const std::string& name) {
    try {
        SqliteTransaction tx(*_db);
        SqliteStatement find(*_db, "SELECT value FROM signing_keys WHERE name = ?");
        find.Bind(1, name);
        if (find.Step()) {
            return find.Text(0);
        }
        std::string key = _tokens.Hex(32);
        SqliteStatement insert(*_db, "INSERT INTO signing_keys (name, value) VALUES (?, ?)");
        insert.Bind(1, name).Bind(2, key).Run();
        tx.Commit();
        return key;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// For use inside another method's transaction: it lets an SqliteError through to that method. A
// missing user and a user without a name both give empty text; Username is the one that tells them
// apart.
std::string GameServerStore::UsernameOf(const std::string& userId) {
    SqliteStatement find(*_db, "SELECT username FROM users WHERE id = ?");
    find.Bind(1, userId);
    if (!find.Step() || find.IsNull(0)) {
        return {};
    }
    return find.Text(0);
}

// No value means there is no such user; empty text means the user exists but has no name.
std::optional<std::string> GameServerStore::Username(const std::string& userId) {
    try {
        SqliteStatement find(*_db, "SELECT username FROM users WHERE id = ?");
        find.Bind(1, userId);
        if (!find.Step()) {
            return std::nullopt;
        }
        return find.IsNull(0) ? std::string() : find.Text(0);
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

ServerAccount GameServerStore::Account(const std::string& userId) {
    try {
        ServerAccount account;
        SqliteStatement user(*_db, "SELECT create_time, username FROM users WHERE id = ?");
        user.Bind(1, userId);
        // Checked before the identities, since a missing account would otherwise look like one
        // with nothing linked.
        if (!user.Step()) {
            throw ApiFailure(ServerStatus::NotFound, "Account not found");
        }
        account.userId = userId;
        account.createTime = user.Int(0);
        account.username = user.IsNull(1) ? std::string() : user.Text(1);
        // The order makes the device ids come out sorted by text, the same at every call.
        SqliteStatement ids(*_db,
                            "SELECT provider, subject FROM identities WHERE user_id = ? ORDER BY provider, subject");
        ids.Bind(1, userId);
        while (ids.Step()) {
            const std::string provider = ids.Text(0);
            std::string subject = ids.Text(1);
            // Devices are gathered in a list, while the others have room for a single id. A
            // provider not named here is passed over and does not show in the account.
            if (provider == DeviceProvider) {
                account.deviceIds.push_back(std::move(subject));
            } else if (provider == "apple") {
                account.appleId = std::move(subject);
            } else if (provider == "google") {
                account.googleId = std::move(subject);
            } else if (provider == "facebook") {
                account.facebookId = std::move(subject);
            } else if (provider == EmailProvider) {
                account.email = std::move(subject);
            } else if (provider == CustomProvider) {
                account.customId = std::move(subject);
            }
        }
        return account;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Only the users row is deleted by name; identities, passwords, tokens, storage and leaderboard
// records follow by cascade. An unknown id deletes nothing and still succeeds.
void GameServerStore::DeleteUser(const std::string& userId) {
    try {
        SqliteTransaction tx(*_db);
        SqliteStatement drop(*_db, "DELETE FROM users WHERE id = ?");
        drop.Bind(1, userId).Run();
        tx.Commit();
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

void GameServerStore::Link(const std::string& userId, const std::string& provider, const std::string& subject) {
    try {
        SqliteTransaction tx(*_db);
        // Without a new row there is nothing to commit, and the transaction simply ends.
        if (LinkIdentity(userId, provider, subject)) {
            tx.Commit();
        }
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Removes one identity, or with an empty subject every identity the account has with this
// provider. Nothing linked counts as done, a subject that is not linked is NotFound, and a removal
// that would leave the account without any identity is refused.
void GameServerStore::Unlink(const std::string& userId, const std::string& provider, const std::string& subject) {
    try {
        SqliteTransaction tx(*_db);
        // A user has several device ids but one identity of each provider:
        // a subject names the one to remove.
        SqliteStatement linked(*_db, "SELECT count(*), sum(subject = ?) FROM identities WHERE user_id = ? AND provider = ?");
        // The first value belongs to the sum, which adds 1 for the row that has this subject. Over
        // no rows the sum is NULL, so the count is looked at first.
        linked.Bind(1, subject).Bind(2, userId).Bind(3, provider);
        linked.Step();
        if (linked.Int(0) == 0) {
            return; // nothing linked: unlinking is done already
        }
        if (!subject.empty() && linked.Int(1) == 0) {
            throw ApiFailure(ServerStatus::NotFound, "This " + provider + " identity is not linked to the account");
        }
        SqliteStatement count(*_db, "SELECT count(*) FROM identities WHERE user_id = ?");
        count.Bind(1, userId);
        count.Step();
        // With two devices and one Apple identity, an empty subject for devices removes 2 of 3 and
        // leaves 1, which is allowed. With the two devices alone, 2 - 2 leaves 0 and the call is
        // refused.
        const int64_t leaving = subject.empty() ? linked.Int(0) : 1;
        if (count.Int(0) - leaving < 1) {
            throw ApiFailure(ServerStatus::FailedPrecondition,
                             "The account's last identity cannot be unlinked: nothing could sign in to it");
        }
        SqliteStatement drop(*_db, subject.empty()
                                       ? "DELETE FROM identities WHERE user_id = ? AND provider = ?"
                                       : "DELETE FROM identities WHERE user_id = ? AND provider = ? AND subject = ?");
        drop.Bind(1, userId).Bind(2, provider);
        // The third placeholder exists only in the statement that names a subject.
        if (!subject.empty()) {
            drop.Bind(3, subject);
        }
        drop.Run();
        tx.Commit();
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Moves the loser's ways of signing in to the winner and then deletes the loser, so the two must
// be different accounts. All devices move. Another provider moves only if the winner has none of
// it: if both have Google and the loser also has Apple, Apple moves and the loser's Google
// identity goes with its account. An e-mail that moves keeps its password, as passwords hang on
// the identity and not on the user.
void GameServerStore::Merge(const std::string& winnerId, const std::string& loserId) {
    try {
        SqliteTransaction tx(*_db);
        SqliteStatement devices(*_db, "UPDATE identities SET user_id = ? WHERE user_id = ? AND provider = ?");
        devices.Bind(1, winnerId).Bind(2, loserId).Bind(3, DeviceProvider).Run();
        SqliteStatement providers(*_db, "SELECT provider FROM identities WHERE user_id = ?");
        providers.Bind(1, loserId);
        // The list is read to its end before any of the same rows are changed.
        std::vector<std::string> loserProviders;
        while (providers.Step()) {
            loserProviders.push_back(providers.Text(0));
        }
        for (const auto& provider : loserProviders) {
            SqliteStatement has(*_db, "SELECT count(*) FROM identities WHERE user_id = ? AND provider = ?");
            has.Bind(1, winnerId).Bind(2, provider);
            has.Step();
            // What the winner already has wins; the loser's identity is left where it is for the
            // delete below.
            if (has.Int(0) == 0) {
                SqliteStatement move(*_db, "UPDATE identities SET user_id = ? WHERE user_id = ? AND provider = ?");
                move.Bind(1, winnerId).Bind(2, loserId).Bind(3, provider).Run();
            }
        }
        // Must come last: the cascade removes whatever still belongs to the loser, including
        // storage, tokens and leaderboard records, and would take the identities too if they had
        // not moved yet.
        SqliteStatement drop(*_db, "DELETE FROM users WHERE id = ?");
        drop.Bind(1, loserId).Run();
        tx.Commit();
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Returns the objects it may show, in the order asked. The result can be shorter than the request,
// with nothing said about what was left out, so a caller must match by collection, key and owner
// and not by position.
std::vector<StorageObject> GameServerStore::Read(const std::string& callerId, const std::vector<StorageObjectId>& ids) {
    try {
        std::vector<StorageObject> out;
        SqliteStatement find(*_db, "SELECT value, version, permission_read, create_time, update_time, permission_write "
                                   "FROM storage WHERE user_id = ? AND collection = ? AND key = ?");
        for (const auto& id : ids) {
            const std::string& owner = id.userId.empty() ? callerId : id.userId;
            // The statement is reused for each id and must be reset before it takes new values.
            find.Reset();
            find.Bind(1, owner).Bind(2, id.collection).Bind(3, id.key);
            if (!find.Step()) {
                continue;
            }
            const auto permission = static_cast<StoragePermissionRead>(find.Int(2));
            // Another player's private object reads exactly like a missing
            // one; an unreadable one too, even to its owner.
            if ((owner != callerId && permission != StoragePermissionRead::PublicRead) ||
                permission == StoragePermissionRead::NoRead) {
                continue;
            }
            out.push_back({id.collection, id.key, owner, find.Text(0), find.Text(1), permission, find.Int(3), find.Int(4),
                           static_cast<StoragePermissionWrite>(find.Int(5))});
        }
        return out;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Writes a batch for the caller as a whole or not at all. Each object is checked first for its
// write permission and then for its version. The same key twice in one batch works in order: the
// second write sees the version the first has just given it.
std::vector<StorageObjectAck> GameServerStore::Write(const std::string& callerId,
                                                     const std::vector<StorageObjectWrite>& writes, int64_t now) {
    try {
        SqliteTransaction tx(*_db);
        std::vector<StorageObjectAck> acks;
        for (const auto& write : writes) {
            SqliteStatement current(*_db, "SELECT version, create_time, permission_write FROM storage "
                                          "WHERE user_id = ? AND collection = ? AND key = ?");
            current.Bind(1, callerId).Bind(2, write.collection).Bind(3, write.key);
            const bool exists = current.Step();
            // A missing object has the empty version, which makes one comparison serve both rules
            // below. With "7" stored, an expected "7" passes while "6" and empty text are refused.
            // With nothing stored, empty text passes and "7" is refused. An unset version is not
            // compared.
            const std::string currentVersion = exists ? current.Text(0) : std::string();
            const int64_t createTime = exists ? current.Int(1) : now;
            // The whole batch goes back on either refusal: the transaction
            // rolls back what was written before this object.
            if (exists && current.Int(2) == static_cast<int64_t>(StoragePermissionWrite::NoWrite)) {
                throw ApiFailure(ServerStatus::InvalidArgument, StorageWritePermissionDenied);
            }
            if (write.version && *write.version != currentVersion) {
                throw ApiFailure(ServerStatus::InvalidArgument, StorageWriteVersionRejected);
            }
            // Every write draws a new version, even if the value stays the same.
            const std::string version = NextVersion();
            if (exists) {
                // create_time is left out on purpose of the columns set here: it stays that of the
                // first write, and the ack below reports that older time.
                SqliteStatement update(*_db, "UPDATE storage SET value = ?, version = ?, permission_read = ?, "
                                             "update_time = ?, permission_write = ? "
                                             "WHERE user_id = ? AND collection = ? AND key = ?");
                update.Bind(1, write.value)
                    .Bind(2, version)
                    .Bind(3, static_cast<int64_t>(write.permissionRead))
                    .Bind(4, now)
                    .Bind(5, static_cast<int64_t>(write.permissionWrite))
                    .Bind(6, callerId)
                    .Bind(7, write.collection)
                    .Bind(8, write.key)
                    .Run();
            } else {
                SqliteStatement insert(*_db,
                                       "INSERT INTO storage (user_id, collection, key, value, version, permission_read, "
                                       "create_time, update_time, permission_write) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
                insert.Bind(1, callerId)
                    .Bind(2, write.collection)
                    .Bind(3, write.key)
                    .Bind(4, write.value)
                    .Bind(5, version)
                    .Bind(6, static_cast<int64_t>(write.permissionRead))
                    .Bind(7, now)
                    .Bind(8, now)
                    .Bind(9, static_cast<int64_t>(write.permissionWrite))
                    .Run();
            }
            // The ack carries the new version, which the client needs as its expected version for
            // the next write.
            acks.push_back({write.collection, write.key, callerId, version, createTime, now});
        }
        tx.Commit();
        return acks;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Deletes a batch as a whole or not at all, with the same two checks as Write.
void GameServerStore::Delete(const std::string& callerId, const std::vector<StorageObjectDelete>& deletes) {
    try {
        SqliteTransaction tx(*_db);
        for (const auto& d : deletes) {
            SqliteStatement current(*_db, "SELECT version, permission_write FROM storage "
                                          "WHERE user_id = ? AND collection = ? AND key = ?");
            current.Bind(1, callerId).Bind(2, d.collection).Bind(3, d.key);
            const bool exists = current.Step();
            const std::string currentVersion = exists ? current.Text(0) : std::string();
            if (exists && current.Int(1) == static_cast<int64_t>(StoragePermissionWrite::NoWrite)) {
                throw ApiFailure(ServerStatus::InvalidArgument, StorageDeletePermissionDenied);
            }
            // A missing object counts as having the empty version. Deleting it with no version or
            // with empty text succeeds quietly, while a version such as "7" is refused and takes
            // the whole batch back.
            if (d.version && *d.version != currentVersion) {
                throw ApiFailure(ServerStatus::InvalidArgument, StorageDeleteVersionRejected);
            }
            SqliteStatement drop(*_db, "DELETE FROM storage WHERE user_id = ? AND collection = ? AND key = ?");
            drop.Bind(1, callerId).Bind(2, d.collection).Bind(3, d.key).Run();
        }
        tx.Commit();
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Gives one page of a collection. The cursor is the offset of the next page written as text, so
// the caller turns it back into the offset for the next call.
StorageObjectList GameServerStore::List(const std::string& callerId, const std::string& collection,
                                        const std::string& userId, int limit, int offset) {
    try {
        StorageObjectList list;
        // Another player's objects (or everyone's, without a user) only when
        // public; the caller's own whenever they are readable at all.
        const bool own = userId == callerId;
        std::string sql = "SELECT user_id, key, value, version, permission_read, create_time, update_time, "
                          "permission_write FROM storage WHERE collection = ?";
        // Without a user there is no such condition, and the page runs over all owners.
        sql += userId.empty() ? "" : " AND user_id = ?";
        // The numbers are those of StoragePermissionRead: from 1 up the owner may read, and 2 is
        // open to everyone. Objects with 0 appear in neither case.
        sql += own ? " AND permission_read >= 1" : " AND permission_read = 2";
        // Pages by offset need a fixed order, or an object could turn up twice or be skipped.
        // Owner and key are unique within one collection, so the order has no ties.
        sql += " ORDER BY user_id, key LIMIT ? OFFSET ?";
        SqliteStatement page(*_db, sql);
        // The number of placeholders depends on the user condition, so the positions are counted
        // along.
        int column = 1;
        page.Bind(column++, collection);
        if (!userId.empty()) {
            page.Bind(column++, userId);
        }
        // One more than asked tells whether another page follows.
        page.Bind(column, int64_t{limit} + 1);
        page.Bind(column + 1, int64_t{offset});
        while (page.Step()) {
            // With limit 10 and offset 20 the query asks for 11 rows. An eleventh row is not
            // returned but sets the cursor to "30"; with ten rows or fewer the cursor stays empty
            // and the page is the last.
            if (static_cast<int>(list.objects.size()) == limit) {
                list.cursor = std::to_string(offset + limit);
                break;
            }
            list.objects.push_back({collection, page.Text(1), page.Text(0), page.Text(2), page.Text(3),
                                    static_cast<StoragePermissionRead>(page.Int(4)), page.Int(5), page.Int(6),
                                    static_cast<StoragePermissionWrite>(page.Int(7))});
        }
        return list;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Finds one owner's record and works out its rank on the whole board. No value means the owner has
// no record there.
std::optional<LeaderboardRecord> GameServerStore::FindRecord(const std::string& leaderboardId,
                                                             const std::string& ownerId) {
    SqliteStatement find(*_db, "SELECT r.score, r.sequence, r.update_time, u.username, r.create_time, r.num_score "
                               "FROM leaderboard_records r JOIN users u ON u.id = r.owner_id "
                               "WHERE r.leaderboard_id = ? AND r.owner_id = ?");
    find.Bind(1, leaderboardId).Bind(2, ownerId);
    if (!find.Step()) {
        return std::nullopt;
    }
    const int64_t score = find.Int(0);
    const int64_t sequence = find.Int(1);
    // Ahead are all higher scores and the equal ones reached earlier, and the rank is their number
    // plus one. With 90, 80 (sequence 2) and 80 (sequence 5), the last has two ahead and ranks
    // third.
    SqliteStatement ahead(*_db, "SELECT count(*) FROM leaderboard_records WHERE leaderboard_id = ? AND "
                                "(score > ? OR (score = ? AND sequence < ?))");
    ahead.Bind(1, leaderboardId).Bind(2, score).Bind(3, score).Bind(4, sequence);
    ahead.Step();
    return LeaderboardRecord{leaderboardId,
                             ownerId,
                             score,
                             ahead.Int(0) + 1,
                             find.Int(2),
                             find.IsNull(3) ? std::string() : find.Text(3),
                             find.Int(4),
                             find.Int(5)};
}

// Keeps an owner's best score and counts every submission. After 50, 40 and 50 again the record
// still holds the first 50 with its old sequence, so it does not fall behind others who reached 50
// in between, and num_score is 3.
LeaderboardRecord GameServerStore::WriteRecord(const std::string& leaderboardId, const std::string& ownerId,
                                               int64_t score, int64_t now) {
    try {
        SqliteTransaction tx(*_db);
        SqliteStatement find(*_db, "SELECT score FROM leaderboard_records WHERE leaderboard_id = ? AND owner_id = ?");
        find.Bind(1, leaderboardId).Bind(2, ownerId);
        if (!find.Step()) {
            // num_score is not named here: its default of 1 counts this first submission.
            SqliteStatement insert(*_db, "INSERT INTO leaderboard_records (leaderboard_id, owner_id, score, sequence, "
                                         "create_time, update_time) VALUES (?, ?, ?, ?, ?, ?)");
            insert.Bind(1, leaderboardId)
                .Bind(2, ownerId)
                .Bind(3, score)
                .Bind(4, NextSequence())
                .Bind(5, now)
                .Bind(6, now)
                .Run();
        } else if (score > find.Int(0)) {
            // The sequence marks when this score was reached, for ties.
            SqliteStatement update(*_db, "UPDATE leaderboard_records SET score = ?, sequence = ?, update_time = ?, "
                                         "num_score = num_score + 1 WHERE leaderboard_id = ? AND owner_id = ?");
            update.Bind(1, score).Bind(2, NextSequence()).Bind(3, now).Bind(4, leaderboardId).Bind(5, ownerId).Run();
        } else {
            // A score that is equal or lower only raises the count; update_time and sequence stay
            // those of the best score.
            SqliteStatement count(*_db, "UPDATE leaderboard_records SET num_score = num_score + 1 "
                                        "WHERE leaderboard_id = ? AND owner_id = ?");
            count.Bind(1, leaderboardId).Bind(2, ownerId).Run();
        }
        // Read after the write but within the same transaction, so the rank fits the score just
        // stored. The record is there in every case, which is why it can be dereferenced below.
        auto record = FindRecord(leaderboardId, ownerId);
        tx.Commit();
        return *record;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

// Gives one page of a board, the size of the whole board, and the records of the owners asked for,
// wherever they rank.
LeaderboardRecordList GameServerStore::ListRecords(const std::string& leaderboardId, const LeaderboardQuery& query) {
    try {
        LeaderboardRecordList list;
        SqliteStatement total(*_db, "SELECT count(*) FROM leaderboard_records WHERE leaderboard_id = ?");
        total.Bind(1, leaderboardId);
        total.Step();
        const int64_t count = total.Int(0);
        const bool ascending = query.order == LeaderboardOrder::Ascending;
        // Both sort keys are turned round together, which makes ascending the exact reverse of
        // descending, ties included. The rank calculation below depends on that.
        SqliteStatement page(*_db,
                             ascending ? "SELECT r.owner_id, r.score, r.update_time, u.username, r.create_time, "
                                         "r.num_score FROM leaderboard_records r JOIN users u ON u.id = r.owner_id "
                                         "WHERE r.leaderboard_id = ? ORDER BY r.score ASC, r.sequence DESC "
                                         "LIMIT ? OFFSET ?"
                                       : "SELECT r.owner_id, r.score, r.update_time, u.username, r.create_time, "
                                         "r.num_score FROM leaderboard_records r JOIN users u ON u.id = r.owner_id "
                                         "WHERE r.leaderboard_id = ? ORDER BY r.score DESC, r.sequence ASC "
                                         "LIMIT ? OFFSET ?");
        page.Bind(1, leaderboardId).Bind(2, int64_t{query.limit}).Bind(3, int64_t{query.offset});
        // Starts at the offset, so ranks are those of the board and not of the page.
        int64_t position = query.offset;
        while (page.Step()) {
            // Rank 1 is the best score in either order. On a board of 5, ascending from offset 0
            // begins with 5 - 0 = 5 and then 4; descending begins with 0 + 1 = 1 and then 2.
            const int64_t rank = ascending ? count - position : position + 1;
            list.records.push_back({leaderboardId, page.Text(0), page.Int(1), rank, page.Int(2),
                                    page.IsNull(3) ? std::string() : page.Text(3), page.Int(4), page.Int(5)});
            ++position;
        }
        list.rankCount = count;
        // An owner asked for twice is answered once, in the place of the first mention.
        std::vector<std::string> seen;
        for (const auto& owner : query.ownerIds) {
            if (std::find(seen.begin(), seen.end(), owner) != seen.end()) {
                continue;
            }
            seen.push_back(owner);
            // Owners without a record on this board are left out, so this list can be shorter than
            // the one asked for.
            if (auto record = FindRecord(leaderboardId, owner)) {
                list.ownerRecords.push_back(*record);
            }
        }
        return list;
    } catch (const SqliteError& e) {
        StorageFailure(e);
    }
}

} // namespace backends
