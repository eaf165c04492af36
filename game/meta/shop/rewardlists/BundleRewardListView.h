#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Sprite.h"
#include "game/meta/shop/rewardlists/BundleRewardListViewItem.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace Game::Meta::Shop {

// The contents of a bundle as a list of pictures and texts: its rewards
// (vehicles left out: the card shows them itself), then any extras listed
// with the vehicle. Shown only with at least one entry.
class BundleRewardListView : public engine::MonoBehaviour {
public:
    using RewardList = std::vector<std::shared_ptr<RewardData>>;
    struct Entry {
        std::string Sprite;
        std::string Text;
    };

    // At least one in the template: the first is copied when more are needed.
    std::vector<engine::Ref<BundleRewardListViewItem>> _items;

    // The description is accepted and not shown.
    void Initialize(const RewardList& rewards, const std::vector<AdditionalReward>* additional,
                    const std::string& description = {});
    void Initialize(const std::vector<AdditionalReward>& additional);

    static Entry GetInfoFromReward(const RewardData& reward, const IRewardableContainer* container);
    static std::string GetRewardText(const RewardData& reward);

protected:
    void OnDestroy() override;

private:
    void Show(const std::vector<Entry>& entries);

    engine::Transient<std::vector<engine::Ref<engine::Sprite>>> _sprites;
};

} // namespace Game::Meta::Shop
