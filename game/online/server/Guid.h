#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Game::Online {

// Random (version 4) GUIDs in their usual text form,
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case.
class Guid {
public:
    // From the operating system's random source.
    static std::string NewGuid();
    // From the given source of 64-bit words (tests pass a seeded one).
    static std::string FromWords(uint64_t high, uint64_t low);
};

} // namespace Game::Online
