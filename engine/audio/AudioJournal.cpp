/*
 * Keeps a bounded list of sound events in the order they were recorded, each stamped with the
 * loop's current frame, and answers how many of a kind it still holds.
 */
#include "engine/audio/AudioJournal.h"

#include <algorithm>

namespace engine {

void AudioJournal::Record(Kind kind, std::string source, std::string clip, float volume, float pitch, bool loop) {
    // A full journal drops its oldest entry first, so Count misses events older than the last
    // 4096.
    if (_entries.size() >= kCapacity) {
        _entries.pop_front();
    }
    _entries.push_back({_loop.GetTime().frameCount, kind, std::move(source), std::move(clip), volume, pitch, loop});
}

size_t AudioJournal::Count(Kind kind) const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.kind == kind; }));
}

const char* AudioJournal::KindName(Kind kind) {
    switch (kind) {
    case Kind::Play: return "Play";
    case Kind::PlayOneShot: return "PlayOneShot";
    case Kind::Stop: return "Stop";
    case Kind::Pause: return "Pause";
    case Kind::UnPause: return "UnPause";
    case Kind::Finished: return "Finished";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

} // namespace engine
