#pragma once

namespace kit {

// The value of a stream that only says "it happened" (a button press, a tick).
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

} // namespace kit
