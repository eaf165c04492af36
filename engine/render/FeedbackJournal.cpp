/*
 * Logs feedback requests in order, stamped with the loop's current frame, and answers counts by
 * scanning the log. The counts therefore cover just the entries still held, not everything ever
 * recorded.
 */
#include "engine/render/FeedbackJournal.h"

#include <algorithm>

namespace engine {

void FeedbackJournal::Record(Kind kind, std::string player, Vector3 position, float intensity) {
    // Making room before the append keeps the size within kCapacity: the 4097th record pushes out
    // the first.
    if (_entries.size() >= kCapacity) {
        _entries.pop_front();
    }
    _entries.push_back({_loop.GetTime().frameCount, kind, std::move(player), position, intensity});
}

size_t FeedbackJournal::Count(Kind kind) const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [kind](const Entry& e) { return e.kind == kind; }));
}

size_t FeedbackJournal::PlaysInFrame(int64_t frame) const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [frame](const Entry& e) {
        return e.kind == Kind::Play && e.frame == frame;
    }));
}

size_t FeedbackJournal::PlaysInFrame(int64_t frame, const std::string& player) const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.kind == Kind::Play && e.frame == frame && e.player == player;
    }));
}

} // namespace engine
