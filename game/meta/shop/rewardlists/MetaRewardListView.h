#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/rewardlists/RewardItemInfiniteOffer.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace Game::Meta::Shop {

// A list of what an offer holds, one row each, in this order: its rewards
// (vehicles left out: the card shows them), the attributes of its vehicles,
// the vehicle's extras, then a description line.
class MetaRewardListView : public engine::MonoBehaviour {
public:
    using RewardList = std::vector<std::shared_ptr<RewardData>>;

    // Copied for each row; kept outside the rows' parent.
    engine::Ref<RewardItemInfiniteOffer> rewardItemTemplate;
    engine::Ref<engine::Transform> rewardsParent;
    engine::Ref<engine::Text> descriptionTemplate;

    void Initialize(const RewardList& rewards, const std::vector<AdditionalReward>* additional,
                    const std::string* description);

    // The rows and the description line, in order.
    std::vector<engine::GameObject*> Lines() const;

    // The amount a reward's row counts: the amount itself.
    static int64_t RowAmount(const RewardData& reward);

protected:
    void OnDestroy() override;

private:
    RewardItemInfiniteOffer* AddRow();
    void ClearRows();

    engine::Transient<std::vector<engine::Ref<engine::GameObject>>> _lines;
};

} // namespace Game::Meta::Shop
