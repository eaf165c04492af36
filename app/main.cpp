#include <cstdio>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "app/RunnerOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseRunnerOptions(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "game_runner: %s\n%s", parsed.error.c_str(), app::RunnerUsage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::RunnerUsage().c_str(), stdout);
        return 0;
    }
    return app::Runner(parsed.options).Run();
}
