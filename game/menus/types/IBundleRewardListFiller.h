#pragma once

#include <memory>
#include <vector>

#include "game/meta/shop/types/ShopFwd.h"

namespace engine {
class GameObject;
}

namespace Game::Menus {

// Fills a menu's placeholder with a bundle's list of rewards. The list view
// belongs to the shop, above the menus, which answers this.
class IBundleRewardListFiller {
public:
    using RewardList = std::vector<std::shared_ptr<Meta::Shop::RewardData>>;

    virtual ~IBundleRewardListFiller() = default;

    // Shows the rewards under `placeholder`, making the list there on first use.
    virtual void Fill(engine::GameObject& placeholder, const RewardList& rewards) = 0;

protected:
    IBundleRewardListFiller() = default;
    IBundleRewardListFiller(const IBundleRewardListFiller&) = default;
    IBundleRewardListFiller& operator=(const IBundleRewardListFiller&) = default;
};

} // namespace Game::Menus
