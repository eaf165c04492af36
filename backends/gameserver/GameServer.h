#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "backends/gameserver/GameServerFaults.h"
#include "backends/gameserver/GameServerRecords.h"
#include "backends/gameserver/UpdatePolicy.h"
#include "backends/http/LoopbackHttpListener.h"
#include "backends/signin/SignInToken.h"
#include "kit/core/Log.h"

namespace backends {

class GameServerStore;
class TokenSource;

// The server key the engine and its published clients start with.
inline constexpr std::string_view DefaultServerKey = "defaultkey";

struct GameServerSettings {
    std::string databasePath; // the SQLite file; created when missing
    int port = 0;             // on 127.0.0.1; 0 picks a free one
    // Checks the sign-in stand-ins' tokens; must match theirs. Never logged.
    // Empty: provider sign-in and linking are refused.
    std::string signInSecret;
    std::string audience = std::string(SignInToken::DefaultAudience);
    int64_t sessionLifetimeSeconds = 7 * 24 * 3600;
    int64_t refreshLifetimeSeconds = 30 * 24 * 3600;
    // The key clients send as basic authentication ("<key>:") on the
    // authenticate and refresh calls; the engine's default unless set. It
    // ships inside every client, so it tells clients of this game apart
    // rather than keeping anyone out.
    std::string serverKey = std::string(DefaultServerKey);
    // Sign session and refresh tokens (HS256). Empty: random keys made once
    // and kept in the database, so sessions outlive a restart. Never logged.
    std::string sessionKey;
    std::string refreshKey;
    std::map<UpdateCheckPlatform, UpdatePolicy> updatePolicies;
    // Unix seconds for sessions, timestamps, token expiry and the server-time
    // call; empty means the system clock. Called on server threads.
    std::function<int64_t()> clock;
    // The engine keeps JSON objects only and refuses other values; set, any
    // text is kept, so tests can plant the server copies a file of ours may
    // still hold from before (empty or damaged values) and that the game
    // must repair.
    bool acceptAnyStorageValue = false;
    // PBKDF2 rounds for a new e-mail account's password (a password keeps the
    // count it was saved with). Tests lower it: the hash is meant to be slow.
    uint32_t passwordIterations = 100000;
    // Seeds session tokens and user ids (tests only); unset draws from the
    // operating system.
    std::optional<uint64_t> randomSeed;
    // A database file that is damaged (not a database, corrupt, empty, or
    // failing the quick check at the start), or that a call finds damaged
    // later, is moved aside with its journal, write-ahead log and index as
    // "<file>.damaged[.N]", never deleted, and the server goes on with a new,
    // empty one: the embedded server of a game, whose devices hold copies of
    // their players' data and send them again. Unset, such a file stops the
    // start with a line that says so (and found later, is said once).
    bool setAsideDamagedDatabase = false;
    // Set, Start listens at once and opens the database on a thread of its
    // own, so the caller goes on while the file is made or checked; calls
    // wait for it, and a database that could not be used answers them as
    // unavailable. WaitUntilOpen says how the opening went.
    bool openDatabaseInBackground = false;
    // The server's own log, called on its threads one line at a time; empty
    // writes to stderr. The game's log is single-threaded and is never used.
    std::function<void(kit::LogLevel, const std::string&)> log;
};

// The local game server: HTTP and JSON on a loopback port, state in an SQLite
// file, run on its own threads as if it were another process. Two game
// instances pointed at one server are two devices of one player.
//
// It speaks the open game-server engine's REST API (ARCHITECTURE.md says which
// version and what is left out): authentication and session refresh need the
// server key as "Authorization: Basic base64(<key>:)", every other call but
// the server time a session token (a signed JSON Web Token) as
// "Authorization: Bearer <token>".
class GameServer {
public:
    explicit GameServer(GameServerSettings settings);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database and starts listening. False (after one logged error)
    // when the file cannot be used or the port cannot be bound. Started again
    // after Stop, it listens on the port it had.
    bool Start();
    // Stops listening, ends parked calls and closes the database.
    void Stop();
    bool IsRunning() const { return _running; }
    // Waits for a database opened in the background (at once otherwise):
    // false when it could not be used (logged).
    bool WaitUntilOpen();

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

    // Offline: the port stops listening, so calls fail to connect. Back
    // online it listens on the same port again.
    bool SetOffline(bool offline);
    bool IsOffline() const { return _offline; }
    GameServerFaults& Faults() { return _faults; }

    // The time the server reports and stamps with.
    int64_t Now() const;

private:
    struct Routes;
    bool OpenDatabase();
    // The database opened, upgraded and its keys read; false (logged) when
    // it cannot be used. Under the store's lock.
    bool OpenStore();
    // Renames the database file and its journal, write-ahead log and index
    // to the first free "<file>.damaged[.N]".
    bool MoveDatabaseAside(std::string& aside, std::string& failure);
    // After every call: a damage a call found sets the file aside (when the
    // settings allow) and goes on with a new one.
    void CheckForDamage();
    bool Listen();
    void StopListening();
    void Log(kit::LogLevel level, const std::string& message);

    GameServerSettings _settings;
    std::unique_ptr<TokenSource> _tokens;
    std::unique_ptr<GameServerStore> _store;
    std::unique_ptr<Routes> _routes;
    std::mutex _storeMutex;
    std::mutex _logMutex;
    GameServerFaults _faults;
    LoopbackHttpListener _listener;
    int _port = 0;
    std::atomic<bool> _running{false};
    std::atomic<bool> _offline{false};
    // A background opening holds the store's lock from before the port
    // listens until the database is ready.
    std::thread _opener;
    std::promise<void> _openerHoldsTheStore;
    std::atomic<bool> _storeUnusable{false};
    bool _damageReported = false;
};

} // namespace backends
