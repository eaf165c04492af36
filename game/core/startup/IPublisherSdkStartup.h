#pragma once

#include <functional>

#include "kit/core/Disposable.h"

namespace Game::Core {

// What the game needs of the publisher SDK's start-up: to hear that it has
// finished. The SDK reports a result, but start-up goes on whatever it says.
// Bound in the project container by the installer that picks the SDK (the
// local stand-in, or a scripted one in tests).
class IPublisherSdkStartup {
public:
    virtual ~IPublisherSdkStartup() = default;

    // Whether the start-up has already finished, for a listener that comes
    // late: the finished event is raised only once.
    virtual bool IsInitialized() const = 0;
    // Raised once, with whether the SDK started successfully.
    [[nodiscard]] virtual kit::Disposable OnInitializationFinished(std::function<void(bool success)> handler) = 0;
};

} // namespace Game::Core
