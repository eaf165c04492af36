#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DataCheck.h"

// Follows every identifier the shipped files and the code's tables name;
// prints one line per one that names nothing and exits 1 when there is any.
//   data_check --assets DIR
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 2 || args[0] != "--assets") {
        std::fputs("usage: data_check --assets DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path assets(args[1]);
    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "data_check: %s is no folder\n", args[1].c_str());
        return 2;
    }
    const std::vector<std::string> dangling = app::DataCheck(assets).Run();
    for (const std::string& line : dangling) {
        std::printf("%s\n", line.c_str());
    }
    if (!dangling.empty()) {
        std::printf("%zu identifiers name nothing\n", dangling.size());
        return 1;
    }
    std::printf("Every identifier of the shipped data names what it should\n");
    return 0;
}
