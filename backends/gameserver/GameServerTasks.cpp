/*
 * Turns the callback calls of GameServerClient into tasks. Each public method wraps one client
 * call in a lambda and hands it to Run, which starts the call, completes the task from its
 * callback and ties the cancellation token to the client's Cancel. A call ends in one of three
 * ways: with a value, as cancelled, or with a ServerException that holds the server error. The
 * client is used by reference throughout, so it must outlive the calls started here.
 */
#include "backends/gameserver/GameServerTasks.h"

#include <functional>
#include <memory>
#include <type_traits>

#include "kit/tasks/TaskCompletionSource.h"

namespace backends {
namespace {

// ServerNone answers become Task<void>.
template <typename T> using TaskValue = std::conditional_t<std::is_same_v<T, ServerNone>, void, T>;

// Starts one client call with the callback it is given and returns the call's id, which Run needs
// to cancel it. T can't be deduced from a lambda through std::function, so the methods below name
// it, as in Run<AuthSession>.
template <typename T> using Starter = std::function<ServerCallId(GameServerClient::Callback<T>)>;

// Invokes `start` before it returns and doesn't keep it, which is what lets the callers capture
// their parameters by reference. The local `source` and the callback's copy of it complete the
// same task.
template <typename T>
kit::Task<TaskValue<T>> Run(GameServerClient& client, const kit::CancellationToken& token, const Starter<T>& start) {
    // A token cancelled beforehand gives a cancelled task and no call is made, so the server sees
    // nothing of it.
    if (token.IsCancellationRequested()) {
        return kit::Task<TaskValue<T>>::FromCanceled(token);
    }
    kit::TaskCompletionSource<TaskValue<T>> source;
    // The registration lives as long as the call's callback, which the client
    // drops once the call has ended (or when the client itself goes).
    auto registration = std::make_shared<kit::CancellationTokenRegistration>();
    // The callback is built before the id is known, and the cancellation can only be registered
    // once it is. That is why the registration sits behind a shared pointer: it is empty when
    // captured here and filled in after `start` returns. The lambda is mutable because it
    // completes its own copy of `source`.
    const ServerCallId id = start([source, token, registration](const ServerResult<T>& result) mutable {
        // Success is tested first, so an answer that arrives despite a cancellation request still
        // completes the task with its value.
        if (result.Ok()) {
            // Has to be decided at compile time: a task without a value takes no argument here, so
            // the other branch wouldn't compile for ServerNone.
            if constexpr (std::is_same_v<T, ServerNone>) {
                source.TrySetResult();
            } else {
                source.TrySetResult(result.Value());
            }
        } else if (result.error.kind == ServerErrorKind::Cancelled && token.IsCancellationRequested()) {
            // Reached only when this token asked for the cancellation. A call that was cancelled
            // in another way goes to the branch below and ends with a ServerException.
            source.TrySetCanceled(token);
        } else {
            // Stores the exception in the task without throwing it here, inside the client's
            // callback.
            source.TrySetException(std::make_exception_ptr(ServerException(result.error)));
        }
    });
    *registration = token.Register([&client, id] { client.Cancel(id); });
    return source.Task();
}

} // namespace

// The parameters are taken by value and captured by reference. That works because Run makes the
// client call before this method returns; a Run that put off the start would leave the lambda with
// dangling references. The same holds for the methods below.
kit::Task<AuthSession> GameServerTasks::AuthenticateDevice(std::string deviceId, bool create,
                                                           kit::CancellationToken token, ServerCallOptions options) {
    return Run<AuthSession>(_client, token,
                            [&](auto cb) { return _client.AuthenticateDevice(deviceId, create, cb, options); });
}

// An unset `create` is passed on as it is, not turned into true or false here, so the choice stays
// with the client.
kit::Task<AuthSession> GameServerTasks::AuthenticateProvider(IdentityProvider provider, std::string providerToken,
                                                             std::optional<bool> create, kit::CancellationToken token,
                                                             ServerCallOptions options) {
    return Run<AuthSession>(_client, token, [&](auto cb) {
        return _client.AuthenticateProvider(provider, providerToken, create, cb, options);
    });
}

kit::Task<AuthSession> GameServerTasks::AuthenticateEmail(std::string email, std::string password,
                                                          std::optional<bool> create, kit::CancellationToken token,
                                                          ServerCallOptions options) {
    return Run<AuthSession>(_client, token, [&](auto cb) {
        return _client.AuthenticateEmail(email, password, create, cb, options);
    });
}

// Run<ServerNone> gives a task without a value: it completes when the server has agreed, and a
// refusal comes out as a ServerException.
kit::Task<> GameServerTasks::LinkEmail(std::string email, std::string password, kit::CancellationToken token,
                                       ServerCallOptions options) {
    return Run<ServerNone>(_client, token,
                           [&](auto cb) { return _client.LinkEmail(email, password, cb, options); });
}

kit::Task<> GameServerTasks::UnlinkEmail(std::string email, std::string password, kit::CancellationToken token,
                                         ServerCallOptions options) {
    return Run<ServerNone>(_client, token,
                           [&](auto cb) { return _client.UnlinkEmail(email, password, cb, options); });
}

kit::Task<ServerAccount> GameServerTasks::GetAccount(kit::CancellationToken token, ServerCallOptions options) {
    return Run<ServerAccount>(_client, token, [&](auto cb) { return _client.GetAccount(cb, options); });
}

kit::Task<> GameServerTasks::DeleteAccount(kit::CancellationToken token, ServerCallOptions options) {
    return Run<ServerNone>(_client, token, [&](auto cb) { return _client.DeleteAccount(cb, options); });
}

kit::Task<> GameServerTasks::LinkProvider(IdentityProvider provider, std::string providerToken,
                                          kit::CancellationToken token, ServerCallOptions options) {
    return Run<ServerNone>(_client, token,
                           [&](auto cb) { return _client.LinkProvider(provider, providerToken, cb, options); });
}

kit::Task<> GameServerTasks::UnlinkProvider(IdentityProvider provider, std::string providerToken,
                                            kit::CancellationToken token, ServerCallOptions options) {
    return Run<ServerNone>(_client, token,
                           [&](auto cb) { return _client.UnlinkProvider(provider, providerToken, cb, options); });
}

// Yields a session, not an empty result: the caller should go on with the one returned here, since
// `other` is only an input to the call.
kit::Task<AuthSession> GameServerTasks::MergeAccounts(AuthSession other, AccountMergeOption keep,
                                                      kit::CancellationToken token, ServerCallOptions options) {
    return Run<AuthSession>(_client, token, [&](auto cb) { return _client.MergeAccounts(other, keep, cb, options); });
}

kit::Task<std::vector<StorageObject>> GameServerTasks::ReadStorageObjects(std::vector<StorageObjectId> ids,
                                                                          kit::CancellationToken token,
                                                                          ServerCallOptions options) {
    return Run<std::vector<StorageObject>>(_client, token,
                                           [&](auto cb) { return _client.ReadStorageObjects(ids, cb, options); });
}

// The whole vector goes out as one client call, so there is one task, one cancellation and one
// error for the batch, not one for each object.
kit::Task<std::vector<StorageObjectAck>> GameServerTasks::WriteStorageObjects(std::vector<StorageObjectWrite> writes,
                                                                              kit::CancellationToken token,
                                                                              ServerCallOptions options) {
    return Run<std::vector<StorageObjectAck>>(
        _client, token, [&](auto cb) { return _client.WriteStorageObjects(writes, cb, options); });
}

kit::Task<> GameServerTasks::DeleteStorageObjects(std::vector<StorageObjectDelete> deletes,
                                                  kit::CancellationToken token, ServerCallOptions options) {
    return Run<ServerNone>(_client, token, [&](auto cb) { return _client.DeleteStorageObjects(deletes, cb, options); });
}

kit::Task<LeaderboardRecord> GameServerTasks::WriteLeaderboardRecord(std::string leaderboardId, int64_t score,
                                                                     kit::CancellationToken token,
                                                                     ServerCallOptions options) {
    return Run<LeaderboardRecord>(
        _client, token, [&](auto cb) { return _client.WriteLeaderboardRecord(leaderboardId, score, cb, options); });
}

// The query is passed on unchanged, and one call gives one list; a caller who wants more records
// has to make another call.
kit::Task<LeaderboardRecordList> GameServerTasks::ListLeaderboardRecords(std::string leaderboardId,
                                                                         LeaderboardQuery query,
                                                                         kit::CancellationToken token,
                                                                         ServerCallOptions options) {
    return Run<LeaderboardRecordList>(
        _client, token, [&](auto cb) { return _client.ListLeaderboardRecords(leaderboardId, query, cb, options); });
}

kit::Task<UpdateCheckResponse> GameServerTasks::CheckForUpdate(UpdateCheckRequest request, kit::CancellationToken token,
                                                               ServerCallOptions options) {
    return Run<UpdateCheckResponse>(_client, token,
                                    [&](auto cb) { return _client.CheckForUpdate(request, cb, options); });
}

// T is a plain integer here, so Run takes the same path as for the record types and completes the
// task with the number the client reports.
kit::Task<int64_t> GameServerTasks::GetServerTime(kit::CancellationToken token, ServerCallOptions options) {
    return Run<int64_t>(_client, token, [&](auto cb) { return _client.GetServerTime(cb, options); });
}

} // namespace backends
