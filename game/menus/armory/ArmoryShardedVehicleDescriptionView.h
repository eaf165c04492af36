#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Game::Menus {

// The description page of the sharded armory's info panel: the vehicle's
// text and the display-only extras that come with it.
class ArmoryShardedVehicleDescriptionView : public engine::MonoBehaviour {
public:
    // Fills the extras' list (the shop's reward list, which the menus cannot
    // name) on `list`; it shows itself when it has a row.
    using BundleFill = void (*)(engine::GameObject& list, const std::vector<Meta::Shop::AdditionalReward>& rewards);

    // Editor fields.
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::GameObject> _bundle;
    BundleFill _fillBundle = nullptr;

    void InitView(const std::string& vesselDesc, const std::vector<Meta::Shop::AdditionalReward>& additionalRewards);
};

} // namespace Game::Menus
