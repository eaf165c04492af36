#pragma once

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

// The list of every configuration section class the game ships. ConfigManager
// finds its sections by base class in the type registry, and the linker only
// keeps classes that something names, so each section is named here once.
// Add a line to ConfigSections.cpp for every new section.
class ConfigSections {
public:
    // Registers them all (again is harmless).
    static void Register();
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
