#pragma once

#include "kit/di/DiFwd.h"

namespace backends {
class LiveOpsClient;
class LiveOpsModelRegistry;
struct LiveOpsConfiguration;
} // namespace backends

namespace Game::Meta::Shop {

// The entry of the game's live-ops models: registers them, so that the
// content's records are made as the game's classes and their lists fill when
// the content loads, then starts the service.
class Main {
public:
    static void RegisterModels(backends::LiveOpsModelRegistry& models);
    static void Init(backends::LiveOpsClient& client, backends::LiveOpsConfiguration configuration);
};

} // namespace Game::Meta::Shop
