#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "backends/gameserver/GameServerRecords.h"
#include "backends/gameserver/ServerStatus.h"
#include "backends/signin/SignInToken.h"
#include "kit/core/MainLoop.h"

namespace backends {

// The answer of one call: a value, or the error that took its place.
template <typename T> struct ServerResult {
    std::optional<T> value;
    ServerError error;

    bool Ok() const { return value.has_value(); }
    const T& Value() const { return *value; }
};

// The value of calls that answer nothing but success.
struct ServerNone {};

struct GameServerClientSettings {
    std::string baseUrl;         // "http://127.0.0.1:7350"
    double timeoutSeconds = 5.0; // per call unless the call names its own; loop real time
    // Sent as basic authentication on the authenticate and refresh calls.
    std::string serverKey = "defaultkey";
};

struct ServerCallOptions {
    double timeoutSeconds = -1.0; // below 0: the client's default; 0: none
};

using ServerCallId = uint64_t;

// A client of the game server, signed in as at most one user at a time. Every
// call is asynchronous: it returns at once and its callback runs exactly once
// on the main loop (during the update phase of a later frame), unless the
// client goes first. Failures come back as ServerError: the server's status
// code and message, or a transport failure, time-out or cancellation.
//
// The client must not outlive the main loop it was made with.
class GameServerClient {
public:
    template <typename T> using Callback = std::function<void(const ServerResult<T>&)>;

    GameServerClient(kit::MainLoop& loop, GameServerClientSettings settings);
    ~GameServerClient();
    GameServerClient(const GameServerClient&) = delete;
    GameServerClient& operator=(const GameServerClient&) = delete;

    const std::string& BaseUrl() const;

    // The signed-in user. Authentication sets it; a merge that keeps the other
    // account switches it; deleting the account clears it.
    bool HasSession() const;
    const AuthSession& Session() const;
    const std::string& UserId() const; // empty without a session
    void SetSession(AuthSession session);
    void ClearSession();

    // Accounts, in the open game-server engine's forms. `create` false
    // refuses unknown identities with NotFound.
    ServerCallId AuthenticateDevice(const std::string& deviceId, bool create, Callback<AuthSession> callback,
                                    ServerCallOptions options = {});
    // `create` unset lets the server create the account (its default).
    ServerCallId AuthenticateProvider(IdentityProvider provider, const std::string& token, std::optional<bool> create,
                                      Callback<AuthSession> callback, ServerCallOptions options = {});
    // An e-mail account: the e-mail and its password (never logged). `create`
    // unset lets the server create the account (its default); a known e-mail
    // with another password is refused with Unauthenticated.
    ServerCallId AuthenticateEmail(const std::string& email, const std::string& password, std::optional<bool> create,
                                   Callback<AuthSession> callback, ServerCallOptions options = {});
    // A new session token (and refresh token) for the session's refresh
    // token; the session becomes the new one. Unauthenticated when the
    // refresh token has expired or was used already.
    ServerCallId RefreshSession(Callback<AuthSession> callback, ServerCallOptions options = {});
    ServerCallId GetAccount(Callback<ServerAccount> callback, ServerCallOptions options = {});
    ServerCallId DeleteAccount(Callback<ServerNone> callback, ServerCallOptions options = {});
    // An identity that belongs to another account is refused with
    // AlreadyExists (code 6).
    ServerCallId LinkProvider(IdentityProvider provider, const std::string& token, Callback<ServerNone> callback,
                              ServerCallOptions options = {});
    // An empty token unlinks whatever identity of the provider is linked.
    ServerCallId UnlinkProvider(IdentityProvider provider, const std::string& token, Callback<ServerNone> callback,
                                ServerCallOptions options = {});
    // The e-mail account's identity on this account; an e-mail that belongs
    // to another account is refused with AlreadyExists (code 6). Unlinking
    // needs the password too.
    ServerCallId LinkEmail(const std::string& email, const std::string& password, Callback<ServerNone> callback,
                           ServerCallOptions options = {});
    ServerCallId UnlinkEmail(const std::string& email, const std::string& password, Callback<ServerNone> callback,
                             ServerCallOptions options = {});
    // Merges the account of `other` (a session of the account that owns the
    // identity) with this client's: KeepCurrent keeps this account and takes
    // over the other's identities; KeepOther moves this account's identities
    // to the other one and continues as it. The losing account and its data
    // are deleted. Cancel is refused with InvalidArgument without a call.
    ServerCallId MergeAccounts(const AuthSession& other, AccountMergeOption keep, Callback<AuthSession> callback,
                               ServerCallOptions options = {});

    // Storage. Another user's object comes back only when it is public; a
    // missing or private one is simply absent. A stale version refuses the
    // whole batch with InvalidArgument (code 3): ServerError::IsVersionMismatch.
    ServerCallId ReadStorageObjects(std::vector<StorageObjectId> ids, Callback<std::vector<StorageObject>> callback,
                                    ServerCallOptions options = {});
    ServerCallId WriteStorageObjects(std::vector<StorageObjectWrite> writes,
                                     Callback<std::vector<StorageObjectAck>> callback, ServerCallOptions options = {});
    ServerCallId DeleteStorageObjects(std::vector<StorageObjectDelete> deletes, Callback<ServerNone> callback,
                                      ServerCallOptions options = {});
    // A page of a collection: `userId`'s objects (empty: every player's
    // public ones), from `cursor` (empty: the first page).
    ServerCallId ListStorageObjects(const std::string& collection, const std::string& userId, int limit,
                                    const std::string& cursor, Callback<StorageObjectList> callback,
                                    ServerCallOptions options = {});

    // Leaderboards keep each owner's best score; records rank best first. A
    // query's offset goes as the stand-in's cursor: an engine cluster pages
    // only by the cursors it gave (LeaderboardRecordList::nextCursor).
    ServerCallId WriteLeaderboardRecord(const std::string& leaderboardId, int64_t score,
                                        Callback<LeaderboardRecord> callback, ServerCallOptions options = {});
    ServerCallId ListLeaderboardRecords(const std::string& leaderboardId, const LeaderboardQuery& query,
                                        Callback<LeaderboardRecordList> callback, ServerCallOptions options = {});

    ServerCallId CheckForUpdate(const UpdateCheckRequest& request, Callback<UpdateCheckResponse> callback,
                                ServerCallOptions options = {});
    // Unix seconds; needs no session.
    ServerCallId GetServerTime(Callback<int64_t> callback, ServerCallOptions options = {});

    // Ends a pending call: its callback runs at once, inside Cancel, with a
    // Cancelled error, and never again. The server may still apply a write
    // that already left. Unknown or finished ids are ignored.
    void Cancel(ServerCallId id);
    size_t PendingCalls() const;

    // Test side: answers that arrive are handed over this many frames later
    // (latency counted in frames, so tests stay exact).
    void SetAnswerDelayFrames(int frames);
    // Answers that have arrived and wait for their frame.
    size_t HeldAnswers() const;

private:
    // An authentication's answer: the session it opened, now this client's.
    AuthSession SignedIn(const nlohmann::json& answer);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace backends
