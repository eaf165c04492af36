#pragma once

#include "game/data/player/DataContainer.h"

namespace Game::Data {

// Flags that live for one run only and are never stored: nothing of it is
// written, it is never dirty and it has nothing to migrate. The game flow,
// the screen manager and the menus set and read them.
class TransientData final : public DataContainer {
public:
    // The player is in the meta scenes (menu side) rather than a mission.
    bool IsMeta = false;
    // The menu should open on the armory when it is shown next.
    bool ShowArmory = false;

    bool SyncWithRemote() const override { return false; }
    bool IsDirty() const override { return false; }

    static void Describe(kit::TypeBuilder<TransientData>& t);
};

} // namespace Game::Data
