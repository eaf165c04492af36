#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/math/MathTypes.h"
#include "kit/core/MainLoop.h"

namespace engine {

// What the game-feel feedback players of one engine were asked to do, in
// order: the record that stands in for flashes, shakes and buzzes. Tests and
// the runner read it; the oldest entries go once it holds `kCapacity`.
class FeedbackJournal : public kit::LoopService {
public:
    enum class Kind { Initialization, Play, Stop };
    struct Entry {
        int64_t frame = 0;
        Kind kind = Kind::Play;
        std::string player;
        Vector3 position{0.0f};
        float intensity = 1.0f;
    };
    static constexpr size_t kCapacity = 4096;

    explicit FeedbackJournal(kit::MainLoop& loop) : _loop(loop) {}

    void Record(Kind kind, std::string player, Vector3 position, float intensity);
    const std::deque<Entry>& Entries() const { return _entries; }
    size_t Count(Kind kind) const;
    // Plays in the given frame, of every player or of the named one.
    size_t PlaysInFrame(int64_t frame) const;
    size_t PlaysInFrame(int64_t frame, const std::string& player) const;
    void Clear() { _entries.clear(); }

private:
    kit::MainLoop& _loop;
    std::deque<Entry> _entries;
};

} // namespace engine
