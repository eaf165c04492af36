/*
 * Keeps a clip's events sorted by time and sends those within a stretch of play time to the
 * target's receivers, in the order AddEvent maintains.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

void Send(GameObject& target, const AnimationEvent& event) {
    for (IAnimationEventReceiver* receiver : target.GetComponents<IAnimationEventReceiver>()) {
        receiver->OnAnimationEvent(event);
    }
}

} // namespace

AnimationClip::AnimationClip(std::string name, float length_, WrapMode wrapMode_)
    : length(length_), wrapMode(wrapMode_) {
    SetName(std::move(name));
}

AnimationClip* AnimationClip::Create(std::string name, float length, WrapMode wrapMode) {
    return Object::Create<AnimationClip>(std::move(name), length, wrapMode);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places a new event after those of equal time, so they are sent in the order they
    // were added.
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
}

void AnimationClip::SendEvents(GameObject& target, float from, float to, bool includeStart) const {
    if (_events.empty() || to < from) {
        return;
    }
    if (!isLooping() || length <= 0.0f) {
        for (const AnimationEvent& e : _events) {
            // The start is left out and the end included, so adjoining ranges send an event on
            // their border once.
            if ((e.time > from && e.time <= to) || (includeStart && e.time == from)) {
                Send(target, e);
            }
        }
        return;
    }
    // Walk the loops the play head crossed, one cycle at a time.
    const double cycleLength = length;
    // With length 2, going from 3.5 to 4.5 visits cycles 1 and 2. An event at 0.5 falls at 2.5,
    // which is skipped, and at 4.5, which is sent.
    long long cycle = static_cast<long long>(std::floor(from / cycleLength));
    const long long lastCycle = static_cast<long long>(std::floor(to / cycleLength));
    for (; cycle <= lastCycle; ++cycle) {
        const double base = static_cast<double>(cycle) * cycleLength;
        for (const AnimationEvent& e : _events) {
            const double at = base + e.time;
            if ((at > from && at <= to) || (includeStart && at == from)) {
                Send(target, e);
            }
        }
    }
}

} // namespace engine
