#pragma once

#include "backends/gameserver/GameServerRecords.h"
#include "kit/tasks/Task.h"

namespace backends {
class GameServerClient;
}

namespace Game::Online {

// Asked while linking an identity that belongs to another account: which of
// the two accounts survives. `current` is the session's client, `other` a
// client signed in as the account that owns the identity.
class IAccountMergeHook {
public:
    virtual ~IAccountMergeHook() = default;
    virtual kit::Task<backends::AccountMergeOption> MergeAccounts(backends::GameServerClient& current,
                                                                  backends::GameServerClient& other) = 0;

protected:
    IAccountMergeHook() = default;
    IAccountMergeHook(const IAccountMergeHook&) = default;
    IAccountMergeHook& operator=(const IAccountMergeHook&) = default;
};

} // namespace Game::Online
