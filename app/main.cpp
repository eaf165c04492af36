#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/device/Files.h"

namespace {

// A whole number of at most 12 digits, or 0.
int64_t CountFrom(const char* text) {
    const std::string digits = text ? text : "";
    if (digits.empty() || digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    return std::stoll(digits);
}

} // namespace

int main(int argc, char** argv) {
    // The crash tests' stop (engine::Files::StopProcessAtChange): only this
    // executable's environment turns it on, never the game or its data.
    const int64_t stopAt = CountFrom(std::getenv("PK_STOP_AT_FILE_CHANGE"));
    const bool trace = CountFrom(std::getenv("PK_TRACE_FILE_CHANGES")) != 0;
    if (stopAt > 0 || trace) {
        engine::Files::StopProcessAtChange(stopAt, trace);
    }
    return app::RunnerMain(std::vector<std::string>(argv + 1, argv + argc));
}
