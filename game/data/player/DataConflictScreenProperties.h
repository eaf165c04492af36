#pragma once

#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/data/player/ConflictResolutionType.h"
#include "game/data/player/MetaDataSummary.h"
#include "kit/reactive/Subject.h"

namespace Game::Online {

// What the data-conflict screen shows and answers: the other side's profile
// (the server copy in a save conflict, the other account in an account
// merge) and this device's. The close button, shown only when CanCancel,
// answers None; the remote profile's button Remote, the current one's Local.
class DataConflictScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    DataConflictScreenProperties(Data::MetaDataSummary remoteProfile, Data::MetaDataSummary currentProfile,
                                 bool canCancel = true)
        : RemoteProfile(remoteProfile), CurrentProfile(currentProfile), CanCancel(canCancel) {}

    Data::MetaDataSummary RemoteProfile;
    Data::MetaDataSummary CurrentProfile;
    bool CanCancel = true;
    // The player's choice; the screen sends it once per choice.
    kit::Subject<Data::ConflictResolutionType> OnSelected;
};

} // namespace Game::Online
