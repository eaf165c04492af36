#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Game::LevelSystem {

// A check the level-editing tool runs on a level before it saves it. The
// rules themselves are the tool's; the game carries their settings and what
// a check reports.
class LevelValidationRule {
public:
    enum class Severity : int32_t {
        Disabled = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
    };

    // How severe one rule is, by its name.
    struct Config {
        std::string Name;
        LevelValidationRule::Severity Severity = Severity::Disabled;

        static void Describe(kit::TypeBuilder<Config>& type);
    };

    // What one rule said of a level.
    struct Output {
        std::string Rule;
        LevelValidationRule::Severity Severity = Severity::Disabled;
        std::vector<std::string> Messages;

        static void Describe(kit::TypeBuilder<Output>& type);
    };
};
void Describe(kit::EnumBuilder<LevelValidationRule::Severity>& e);

} // namespace Game::LevelSystem
