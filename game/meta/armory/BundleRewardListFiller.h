#pragma once

#include "game/menus/types/IBundleRewardListFiller.h"

namespace Game::Meta::Armory {

// Fills the menus' reward-list placeholders with the shop's bundle list: the
// list is made under the placeholder the first time, with one item to copy.
class BundleRewardListFiller final : public Menus::IBundleRewardListFiller {
public:
    void Fill(engine::GameObject& placeholder, const RewardList& rewards) override;
};

} // namespace Game::Meta::Armory
