#pragma once

#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "kit/core/MainLoop.h"

namespace engine {
class Engine;
}

namespace Game::Core::UI {

// The boosters section the pre-level screens read, before they exist (the
// variant choice asks it of the screens' templates) and when they are made:
// a section set on this engine (a test, a scripted run), else the started
// remote configuration's, else the section's defaults. Per engine, so two
// games in one process read apart.
class BoosterScreensConfiguration : public kit::LoopService {
public:
    explicit BoosterScreensConfiguration(kit::MainLoop&) {}

    // The caller keeps the section alive while it is used; null forgets it.
    void Use(Pellan::PellanKeltaIntegration::Load::BoostersConfiguration* configuration) {
        _configuration = configuration;
    }

    static Pellan::PellanKeltaIntegration::Load::BoostersConfiguration& Current(engine::Engine& engine);

private:
    Pellan::PellanKeltaIntegration::Load::BoostersConfiguration* _configuration = nullptr;
    Pellan::PellanKeltaIntegration::Load::BoostersConfiguration _defaults;
};

} // namespace Game::Core::UI
