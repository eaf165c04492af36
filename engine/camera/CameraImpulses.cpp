/*
 * Puts each raised jolt both in the list that feeds the offsets and in the bounded journal. Ended
 * jolts leave that list only when OffsetAt or ActiveCount runs, as both expire it before reading.
 */
#include "engine/camera/CameraImpulses.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

void CameraImpulses::Raise(const CameraImpulseDefinition& definition, Vector3 position, Vector3 velocity) {
    const kit::TimeState& time = _loop.GetTime();
    CameraImpulseEvent event{definition, position, velocity, time.time, time.frameCount};
    _active.push_back(event);
    if (_journal.size() >= kJournalCapacity) {
        _journal.pop_front();
    }
    _journal.push_back(event);
}

void CameraImpulses::Expire() {
    const double now = _loop.GetTime().time;
    // A jolt of duration 0.5 raised at 2.0 goes once game time reaches 2.5; its journal entry
    // stays.
    std::erase_if(_active, [now](const CameraImpulseEvent& e) {
        return now - e.startTime >= static_cast<double>(e.definition.duration);
    });
}

Vector3 CameraImpulses::OffsetAt(Vector3 listener) {
    Expire();
    const double now = _loop.GetTime().time;
    Vector3 sum(0.0f);
    for (const CameraImpulseEvent& e : _active) {
        const float t = static_cast<float>(now - e.startTime);
        sum += e.velocity * e.definition.SignalAt(t, glm::distance(listener, e.position));
    }
    return sum;
}

size_t CameraImpulses::ActiveCount() {
    Expire();
    return _active.size();
}

} // namespace engine
