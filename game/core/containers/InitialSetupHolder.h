#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"

namespace Game::Core {

// The shipped list of set-up objects that the project installs as copies in
// the current scene at start.
class InitialSetupHolder {
public:
    InitialSetupHolder() = default;
    explicit InitialSetupHolder(const std::vector<engine::GameObject*>& setupHolders);

    const std::vector<engine::Ref<engine::GameObject>>& SetupHolders() const { return _setupHolders; }

private:
    std::vector<engine::Ref<engine::GameObject>> _setupHolders;
};

} // namespace Game::Core
