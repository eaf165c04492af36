#pragma once

#include <cstdint>

#include "game/data/player/DataContainer.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Game::Data {

// The raid event's saved state. Only the losing streak, which the battle's
// streak counters raise on every lost raid level, and the raid level, which
// the mission number label shows outside the regular progression, live here
// so far; the rest of the raid (its run, score and health) joins this
// container with the event itself, under the same key. Saved as
// "RaidEventData"; dirty after a change until a save reaches the game server.
class RaidEventData final : public DataContainer {
public:
    // Raid levels failed in a row.
    int32_t LosingStreak() const { return _losingStreak; }
    // One more loss in a row; stays at the int maximum.
    void AddLosingStreak();

    // The current raid level, 1 for the first mission of a raid; 0 before
    // any raid.
    int32_t Level() const { return _level.Value(); }
    const kit::IReadOnlyReactiveProperty<int32_t>& LevelReactive() const { return _level; }
    void SetLevel(int32_t level);

    void OnAfterSave(bool cloudWriteSuccess) override;

    static void Describe(kit::TypeBuilder<RaidEventData>& type);

private:
    int32_t _losingStreak = 0;
    kit::IntReactiveProperty _level{0};
};

} // namespace Game::Data
