/*
 * Rebuilds a list of row objects under one parent from the contents of an offer. Initialize clears
 * the old rows, then appends new ones in passes, and each object is recorded in _lines as it is
 * made, so Lines returns them in display order. Pictures and names come from the shop's
 * rewardables and the vehicle attribute assets, and either may be absent: a reward without a
 * rewardable still gets a row with its count, while an attribute without an asset gets no row.
 */
#include "game/meta/shop/rewardlists/MetaRewardListView.h"

#include "engine/scene/Transform.h"
#include "game/battle/player/attributes/VehicleAttributeAssetsContainer.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/PlayerVehicleBlueprintData.h"
#include "game/battle/player/types/VehicleAttribute.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardType.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "game/meta/shop/types/VehicleReward.h"

namespace Game::Meta::Shop {

int64_t MetaRewardListView::RowAmount(const RewardData& reward) {
    return reward.Amount;
}

// Copies the row template under rewardsParent, switches the copy on and records it. The result is
// null when the template or the parent is not set, or when the copy has no row component, so
// callers test it before use.
RewardItemInfiniteOffer* MetaRewardListView::AddRow() {
    if (!rewardItemTemplate || !rewardsParent) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(rewardItemTemplate->gameObject(), rewardsParent.Get());
    copy->SetActive(true);
    _lines->emplace_back(copy);
    return copy->GetComponent<RewardItemInfiniteOffer>();
}

// Empties rewardsParent by walking its children rather than _lines, so objects put there by other
// means go too. The two templates are spared if they sit under the same parent.
void MetaRewardListView::ClearRows() {
    if (rewardsParent) {
        // The children are gathered first, so the destroying loop does not index into a child list
        // that may change under it.
        std::vector<engine::GameObject*> children;
        for (int i = 0; i < rewardsParent->childCount(); ++i) {
            children.push_back(rewardsParent->GetChild(i)->gameObject());
        }
        for (engine::GameObject* child : children) {
            const bool isTemplate = (rewardItemTemplate && child == rewardItemTemplate->gameObject()) ||
                                    (descriptionTemplate && child == descriptionTemplate->gameObject());
            if (!isTemplate) {
                // Hidden before it is destroyed, so an old row does not show beside the new ones
                // should its removal take effect later.
                child->SetActive(false);
                engine::Object::Destroy(child);
            }
        }
    }
    _lines->clear();
}

void MetaRewardListView::Initialize(const RewardList& rewards, const std::vector<AdditionalReward>* additional,
                                    const std::string* description) {
    ClearRows();
    const IRewardableContainer* container = ShopCard::Rewardables();
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (!reward || reward->RewardType() == RewardType::Submarine) {
            continue;
        }
        const IRewardable* rewardable = container ? container->GetByIdentifier(reward->RewardIdentifier()) : nullptr;
        RewardItemInfiniteOffer* row = AddRow();
        if (row) {
            row->Initialize(rewardable ? rewardable->RewardsSprites().RewardCardSprite : std::string(),
                            rewardable ? Core::LocaHelper::GetText(rewardable->RewardCardNameLocKey()) : std::string(),
                            std::optional<int64_t>(RowAmount(*reward)));
        }
    }
    // Starts as null and is tested below in place of the call's result: without a handler the
    // attribute rows are skipped and the rest of the list is still built.
    Weapons::VehicleHandler* vehicles = nullptr;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Latest, vehicles);
    if (vehicles) {
        const std::shared_ptr<Player::VehicleAttributeAssetsContainer> assets =
            Player::VehicleAttributeAssetsContainer::GetInstance();
        // A second pass over the same rewards, so the attributes follow the last reward row
        // wherever the vehicle stood in the list. The cast gives null for a null reward as well as
        // for the other kinds.
        for (const std::shared_ptr<RewardData>& reward : rewards) {
            const auto* vehicle = dynamic_cast<const VehicleReward*>(reward.get());
            Player::PlayerVehicleBlueprint* blueprint = nullptr;
            if (!vehicle || !vehicles->TryGetBlueprint(vehicle->Identifier, blueprint) || !blueprint) {
                continue;
            }
            const Player::PlayerVehicleBlueprintData& data = blueprint->ObjectData();
            if (!data.VehicleAttributes || !assets) {
                continue;
            }
            for (const std::shared_ptr<Player::VehicleAttribute>& attribute : *data.VehicleAttributes) {
                const Player::VehicleAttributeAsset* asset =
                    attribute ? assets->GetAttributeAssets(attribute->AttributeType()) : nullptr;
                if (!asset) {
                    continue;
                }
                if (RewardItemInfiniteOffer* row = AddRow()) {
                    // The empty optional hides the count, as an attribute has no amount.
                    row->Initialize(asset->Icon, asset->AttributeName(), std::optional<int64_t>());
                }
            }
        }
    }
    if (additional) {
        for (const AdditionalReward& extra : *additional) {
            if (RewardItemInfiniteOffer* row = AddRow()) {
                row->Initialize(extra.Sprite, Core::LocaHelper::GetText(extra.LocKey), std::optional<int64_t>());
            }
        }
    }
    // The line is a copy of a plain text and not of a reward row, so it is made and recorded here
    // instead of through AddRow.
    if (description && !description->empty() && descriptionTemplate && rewardsParent) {
        engine::GameObject* line =
            engine::Object::Instantiate(descriptionTemplate->gameObject(), rewardsParent.Get());
        line->SetActive(true);
        if (auto* text = line->GetComponent<engine::Text>()) {
            text->SetText(*description);
        }
        _lines->emplace_back(line);
    }
}

std::vector<engine::GameObject*> MetaRewardListView::Lines() const {
    std::vector<engine::GameObject*> lines;
    for (const engine::Ref<engine::GameObject>& line : *_lines) {
        // References that no longer hold an object are passed over, so the result can be shorter
        // than _lines.
        if (line) {
            lines.push_back(line.Get());
        }
    }
    return lines;
}

void MetaRewardListView::OnDestroy() {
    _lines->clear();
}

} // namespace Game::Meta::Shop
