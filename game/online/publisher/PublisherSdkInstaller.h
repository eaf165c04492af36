#pragma once

#include <optional>

#include "backends/publisher/PublisherSdkSettings.h"
#include "game/core/containers/MonoInstaller.h"

namespace Game::Core {

// Picks the publisher SDK for a headless run: binds backends::IPublisherSdk to
// the local stand-in, started as soon as the first service asks for it. Its
// behaviour comes from the shipped "Publisher/SdkSettings" and the data
// folder's override unless `settings` is set. Sits on the project context,
// before anything that resolves the SDK.
class PublisherSdkInstaller final : public MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;

    std::optional<backends::PublisherSdkSettings> settings;
};

} // namespace Game::Core
