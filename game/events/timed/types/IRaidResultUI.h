#pragma once

#include <cstdint>

namespace Game::Events {

// The raid score block of a won raid mission's result screen. The screen
// finds it among the components of its raid object.
class IRaidResultUI {
public:
    virtual ~IRaidResultUI() = default;
    virtual void Show(int32_t score) = 0;
    // Counts the score from `from` to `to` in 0.5 s.
    virtual void AnimateScore(int32_t from, int32_t to) = 0;

protected:
    IRaidResultUI() = default;
    IRaidResultUI(const IRaidResultUI&) = default;
    IRaidResultUI& operator=(const IRaidResultUI&) = default;
};

} // namespace Game::Events
