#pragma once

#include <cstdint>

#include "game/data/player/DataContainer.h"

namespace Game::Data {

// The raid event's saved state. Only the losing streak lives here so far,
// which the battle's streak counters raise on every lost raid level; the
// rest of the raid (its run, score, health and level) joins this container
// with the event itself, under the same key. Saved as "RaidEventData"; dirty
// after a change until a save reaches the game server.
class RaidEventData final : public DataContainer {
public:
    // Raid levels failed in a row.
    int32_t LosingStreak() const { return _losingStreak; }
    // One more loss in a row; stays at the int maximum.
    void AddLosingStreak();

    void OnAfterSave(bool cloudWriteSuccess) override;

    static void Describe(kit::TypeBuilder<RaidEventData>& type);

private:
    int32_t _losingStreak = 0;
};

} // namespace Game::Data
