#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/camera/CameraImpulseDefinition.h"
#include "engine/math/MathTypes.h"
#include "kit/core/MainLoop.h"

namespace engine {

// One jolt raised by a source or the game's shake service.
struct CameraImpulseEvent {
    CameraImpulseDefinition definition;
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    // Game time when it was raised, and the frame.
    double startTime = 0.0;
    int64_t frame = 0;
};

// The camera jolts of one engine: what has been raised (kept in a journal of
// the last `kJournalCapacity` for tests and the runner) and what a listener
// at a place feels now. Jolts run in game time and end after their duration.
class CameraImpulses : public kit::LoopService {
public:
    static constexpr size_t kJournalCapacity = 1024;

    explicit CameraImpulses(kit::MainLoop& loop) : _loop(loop) {}

    void Raise(const CameraImpulseDefinition& definition, Vector3 position, Vector3 velocity);
    // The sum of the live jolts' offsets felt at `listener`.
    Vector3 OffsetAt(Vector3 listener);
    size_t ActiveCount();
    const std::deque<CameraImpulseEvent>& Journal() const { return _journal; }
    void ClearJournal() { _journal.clear(); }

private:
    void Expire();

    kit::MainLoop& _loop;
    std::vector<CameraImpulseEvent> _active;
    std::deque<CameraImpulseEvent> _journal;
};

} // namespace engine
