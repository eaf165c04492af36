#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "kit/core/MainLoop.h"

namespace engine {

// What the audio sources of one engine did, in order: the record that stands
// in for sound. Tests and the runner read it; the oldest entries go once it
// holds `kCapacity`.
class AudioJournal : public kit::LoopService {
public:
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause, Finished };
    struct Entry {
        int64_t frame = 0;
        Kind kind = Kind::Play;
        std::string source;
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };
    static constexpr size_t kCapacity = 4096;

    explicit AudioJournal(kit::MainLoop& loop) : _loop(loop) {}

    void Record(Kind kind, std::string source, std::string clip, float volume, float pitch, bool loop);
    const std::deque<Entry>& Entries() const { return _entries; }
    size_t Count(Kind kind) const;
    void Clear() { _entries.clear(); }

    static const char* KindName(Kind kind);

private:
    kit::MainLoop& _loop;
    std::deque<Entry> _entries;
};

} // namespace engine
