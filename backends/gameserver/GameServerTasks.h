#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/gameserver/GameServerClient.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace backends {

// A failed game-server call, as the task forms throw it. what() is the
// error's ToString ("ApiEx (3): ..." for server answers).
class ServerException : public std::runtime_error {
public:
    explicit ServerException(ServerError error) : std::runtime_error(error.ToString()), _error(std::move(error)) {}
    const ServerError& Error() const { return _error; }
    int StatusCode() const { return _error.StatusCode(); }

private:
    ServerError _error;
};

// The client's calls as tasks. A task succeeds with the answer or faults with
// a ServerException; cancelling `token` cancels the call (the task then ends
// Canceled, and the server may still apply a write that already left); a token
// cancelled before the call starts sends nothing. Awaiters resume from the
// task scheduler on the main loop.
//
// Holds the client by reference: the client must outlive the tasks' calls
// (a client that goes first ends them without an answer; their tasks then
// stay pending).
class GameServerTasks {
public:
    explicit GameServerTasks(GameServerClient& client) : _client(client) {}

    GameServerClient& Client() const { return _client; }

    kit::Task<AuthSession> AuthenticateDevice(std::string deviceId, bool create, kit::CancellationToken token = {},
                                              ServerCallOptions options = {});
    kit::Task<AuthSession> AuthenticateProvider(IdentityProvider provider, std::string providerToken,
                                                std::optional<bool> create, kit::CancellationToken token = {},
                                                ServerCallOptions options = {});
    kit::Task<AuthSession> AuthenticateEmail(std::string email, std::string password, std::optional<bool> create,
                                             kit::CancellationToken token = {}, ServerCallOptions options = {});
    kit::Task<ServerAccount> GetAccount(kit::CancellationToken token = {}, ServerCallOptions options = {});
    kit::Task<> DeleteAccount(kit::CancellationToken token = {}, ServerCallOptions options = {});
    kit::Task<> LinkProvider(IdentityProvider provider, std::string providerToken, kit::CancellationToken token = {},
                             ServerCallOptions options = {});
    kit::Task<> UnlinkProvider(IdentityProvider provider, std::string providerToken, kit::CancellationToken token = {},
                               ServerCallOptions options = {});
    kit::Task<> LinkEmail(std::string email, std::string password, kit::CancellationToken token = {},
                          ServerCallOptions options = {});
    kit::Task<> UnlinkEmail(std::string email, std::string password, kit::CancellationToken token = {},
                            ServerCallOptions options = {});
    kit::Task<AuthSession> MergeAccounts(AuthSession other, AccountMergeOption keep, kit::CancellationToken token = {},
                                         ServerCallOptions options = {});
    kit::Task<std::vector<StorageObject>> ReadStorageObjects(std::vector<StorageObjectId> ids,
                                                             kit::CancellationToken token = {},
                                                             ServerCallOptions options = {});
    kit::Task<std::vector<StorageObjectAck>> WriteStorageObjects(std::vector<StorageObjectWrite> writes,
                                                                 kit::CancellationToken token = {},
                                                                 ServerCallOptions options = {});
    kit::Task<> DeleteStorageObjects(std::vector<StorageObjectDelete> deletes, kit::CancellationToken token = {},
                                     ServerCallOptions options = {});
    kit::Task<LeaderboardRecord> WriteLeaderboardRecord(std::string leaderboardId, int64_t score,
                                                        kit::CancellationToken token = {},
                                                        ServerCallOptions options = {});
    kit::Task<LeaderboardRecordList> ListLeaderboardRecords(std::string leaderboardId, LeaderboardQuery query,
                                                            kit::CancellationToken token = {},
                                                            ServerCallOptions options = {});
    kit::Task<UpdateCheckResponse> CheckForUpdate(UpdateCheckRequest request, kit::CancellationToken token = {},
                                                  ServerCallOptions options = {});
    kit::Task<int64_t> GetServerTime(kit::CancellationToken token = {}, ServerCallOptions options = {});

private:
    GameServerClient& _client;
};

} // namespace backends
