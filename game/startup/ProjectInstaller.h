#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/containers/MonoInstaller.h"
#include "game/core/ui/GameUISettings.h"
#include "game/online/time/TimeType.h"

namespace Lumarth::UIFramework {
class UIFrame;
class UISettings;
} // namespace Lumarth::UIFramework

namespace Game::Core {

// The project container's installer: the signal bus, the project signals and
// the global services in their fixed order. Sits on the "ProjectContext"
// template. xpToRankIconMap comes with the menus.
class ProjectInstaller final : public MonoInstaller {
public:
    // The screen framework's settings: the installer builds the UIFrame from
    // them, keeps it across scene loads and binds it. Unset: no frame.
    std::shared_ptr<Lumarth::UIFramework::UISettings> UISettings = GameUISettings::Create();

    void InstallBindings(kit::DiContainer& container) override;
    // The frame this installer built, while it lives.
    Lumarth::UIFramework::UIFrame* BuiltFrame() const;

    // Reads "DebugTimeType" and binds the matching ITimeProvider, on use.
    static void InstallTimeProvider(kit::DiContainer& container);
    // Development builds run on the stored choice (an unknown value counts as
    // Trusted); any other build always runs on the trusted clock, whatever a
    // leftover preference says.
    static Online::TimeType ChooseTimeType(int storedValue, bool developmentBuild);

protected:
    // After installation, once the project context's object starts.
    void Start() override;

private:
    engine::Transient<engine::Ref<Lumarth::UIFramework::UIFrame>> _uiFrame;
};

} // namespace Game::Core
