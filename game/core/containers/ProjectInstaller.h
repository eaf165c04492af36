#pragma once

#include "game/core/containers/MonoInstaller.h"
#include "game/online/TimeType.h"

namespace Game::Core {

// The project container's installer: the signal bus, the project signals and
// the global services in their fixed order. Sits on the "ProjectContext"
// template. Its screen-framework settings (UISettings, the UIFrame it builds,
// xpToRankIconMap) come with the screen framework.
class ProjectInstaller final : public MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;

    // Reads "DebugTimeType" and binds the matching ITimeProvider, on use.
    static void InstallTimeProvider(kit::DiContainer& container);
    // Development builds run on the stored choice (an unknown value counts as
    // Trusted); any other build always runs on the trusted clock, whatever a
    // leftover preference says.
    static Online::TimeType ChooseTimeType(int storedValue, bool developmentBuild);

protected:
    // After installation, once the project context's object starts.
    void Start() override;
};

} // namespace Game::Core
