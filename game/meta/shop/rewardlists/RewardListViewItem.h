#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace Game::Meta::Shop {

// One reward in a list: its shop picture, card name and "x<amount>".
class RewardListViewItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _countText;

    // The rewardable of the last reward shown; none for an unknown one.
    const IRewardable* Rewardable() const { return _rewardable; }

    virtual void Initialize(std::shared_ptr<RewardData> reward);

protected:
    void OnDestroy() override;
    void ShowSprite(engine::Image* image, const std::string& name);

    const IRewardable* _rewardable = nullptr;

private:
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Meta::Shop
