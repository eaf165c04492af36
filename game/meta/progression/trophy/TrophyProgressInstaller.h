#pragma once

#include "game/core/containers/MonoInstaller.h"

namespace Game::Meta {

// The trophy road's services in the project container: its two signals, the
// installer itself, the rewards (also as the road's ITrophyRewardsProvider)
// and the analytics, all made when the container is built. They start after
// every start-up source has finished.
class TrophyProgressInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Meta
