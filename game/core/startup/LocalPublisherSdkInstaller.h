#pragma once

#include "game/core/containers/MonoInstaller.h"
#include "game/core/startup/LocalPublisherSdkStartup.h"

namespace Game::Core {

// Picks the publisher SDK for a headless run: binds IPublisherSdkStartup to
// the local stand-in with these settings. Sits on the project context.
class LocalPublisherSdkInstaller final : public MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;

    LocalPublisherSdkStartup::Settings settings;
};

} // namespace Game::Core
