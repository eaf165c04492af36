#pragma once

namespace Game::Core {

// Small identifiers unique for the whole process (playing sounds use them).
// They are never reset, not even by a reload of the game.
class IdGenerator {
public:
    // 1 the first time, then 2, 3, ...
    static int GetNewId();
};

} // namespace Game::Core
