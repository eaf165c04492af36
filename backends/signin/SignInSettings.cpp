/*
 * Takes the time from the injected clock if one is set, otherwise from the system clock in whole
 * seconds.
 */
#include "backends/signin/SignInSettings.h"

#include <chrono>

namespace backends {

int64_t SignInSettings::Now() const {
    if (clock) {
        return clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace backends
