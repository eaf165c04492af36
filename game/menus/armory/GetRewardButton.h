#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace Game::Menus {

// The armory's offer of a big amount of upgrade points, shown only while the
// configuration offers it, with the amount it gives.
class GetRewardButton : public engine::MonoBehaviour {
public:
    // Editor field.
    engine::Ref<engine::Text> _rewardLabel;

    static bool IsAvailable();
    static int32_t GetReward();

protected:
    void Start() override;
};

} // namespace Game::Menus
