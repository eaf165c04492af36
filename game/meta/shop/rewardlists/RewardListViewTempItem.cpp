/*
 * Extends the list item so that the kind of reward decides which of two images is visible: the
 * base image for currency, AmmoRewardImage for ammunition, and neither for other kinds. The
 * ammunition image has a second sprite, owned here beside the one the base class keeps.
 */
#include "game/meta/shop/rewardlists/RewardListViewTempItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardType.h"
#include "game/meta/shop/types/RewardsSprites.h"

namespace Game::Meta::Shop {

void RewardListViewTempItem::Initialize(std::shared_ptr<RewardData> reward) {
    // Runs first because it sets _rewardable, which is read below. The pointer is passed as a
    // copy, since the reward is still needed afterwards.
    RewardListViewItem::Initialize(reward);
    if (!reward) {
        return;
    }
    if (_image) {
        _image->gameObject()->SetActive(reward->RewardType() == RewardType::Currency);
    }
    if (AmmoRewardImage) {
        const bool ammo = reward->RewardType() == RewardType::Ammo;
        AmmoRewardImage->gameObject()->SetActive(ammo);
        if (ammo && _rewardable) {
            const std::string& name = _rewardable->RewardsSprites().ShopSprite;
            if (!_ammoSprite || _ammoSprite->name() != name) {
                if (_ammoSprite) {
                    engine::Object::Destroy(_ammoSprite.Get());
                }
                _ammoSprite = engine::Object::Create<engine::Sprite>(name);
            }
            AmmoRewardImage->SetSprite(_ammoSprite.Get());
        }
    }
}

void RewardListViewTempItem::OnDestroy() {
    // The base destroys only its own sprite, so _ammoSprite is destroyed separately.
    RewardListViewItem::OnDestroy();
    if (_ammoSprite) {
        engine::Object::Destroy(_ammoSprite.Get());
    }
}

} // namespace Game::Meta::Shop
