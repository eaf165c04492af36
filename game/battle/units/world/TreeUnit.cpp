#include "game/battle/units/world/TreeUnit.h"

#include <cstdint>

#include "game/online/server/Guid.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game::Units {
namespace {

// The GUIDs of the quadtree items of one loop. Seeded, so a replay of a level
// (a test, a recorded run) names every item as the first run did; the names
// only have to differ from each other.
class TreeUnitGuids final : public kit::LoopService {
public:
    explicit TreeUnitGuids(kit::MainLoop&) {}

    std::string Next() { return Online::Guid::FromWords(Word(), Word()); }

private:
    uint64_t Word() {
        // Three draws of 31 bits cover the 64.
        uint64_t word = static_cast<uint64_t>(_random.Next());
        word = (word << 31) ^ static_cast<uint64_t>(_random.Next());
        word = (word << 31) ^ static_cast<uint64_t>(_random.Next());
        return word;
    }

    kit::SeededRandom _random{20240101};
};

} // namespace

TreeUnit::TreeUnit() : TreeUnit(*kit::MainLoop::Current()) {}

TreeUnit::TreeUnit(kit::MainLoop& loop) : _guid(loop.Service<TreeUnitGuids>().Next()) {}

} // namespace Game::Units
