#pragma once

#include "game/data/player/ConflictResolutionType.h"
#include "kit/tasks/Task.h"

namespace Game::Online {

struct PublicProfile;

// The login flows' side of an account merge: which account's data to keep
// (Local = the account this device is on, Remote = the other one, None =
// cancel), and the news that a merge completed.
class IAccountMergeHandler {
public:
    virtual ~IAccountMergeHandler() = default;
    virtual kit::Task<Data::ConflictResolutionType> GetAccountMergeType(const PublicProfile& currentProfile,
                                                                        const PublicProfile& otherProfile) = 0;
    virtual void OnAccountMerged(Data::ConflictResolutionType resolution) = 0;

protected:
    IAccountMergeHandler() = default;
    IAccountMergeHandler(const IAccountMergeHandler&) = default;
    IAccountMergeHandler& operator=(const IAccountMergeHandler&) = default;
};

} // namespace Game::Online
