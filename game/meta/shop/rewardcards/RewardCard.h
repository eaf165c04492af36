#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "kit/tween/Sequence.h"

namespace Game::Meta::Shop {

// One granted reward on a card of the reward cards view: its name, its
// amount and its picture, with a light streak over it when it has landed and
// a burst when it is claimed. The card kinds fill more of it.
class RewardCard : public engine::MonoBehaviour {
public:
    using RewardPtr = std::shared_ptr<RewardData>;
    using RewardList = std::vector<RewardPtr>;

    // The streak's start and end height, its run and its fade.
    static constexpr float FlashStartY = 500.0f;
    static constexpr float FlashEndY = -400.0f;
    static constexpr float FlashMoveTime = 0.8f;
    static constexpr float FlashFadeTime = 1.0f;

    engine::Ref<engine::Text> _nameTxt;
    engine::Ref<engine::Text> _countTxt;
    engine::Ref<engine::Image> _rewardImage;
    // The streak's rectangle; optional.
    engine::Ref<engine::RectTransform> _flashTransform;
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<engine::GameObject> _rewardClaimParticle;
    engine::Ref<engine::FeedbackPlayer> _feedbacks;
    // Fades the whole card.
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // `rewardable` may be null (a reward nothing presents): the card then
    // shows only the amount.
    virtual void InitializeCard(const RewardPtr& reward, const IRewardable* rewardable, const RewardList& bundle);
    virtual void PlayClaimParticle();
    virtual void OnRevealStarted();
    virtual void OnRevealCompleted(float delay);

    // The reward's card name in the current language.
    static std::string GetRewardCardLocalizedName(const IRewardable& rewardable);
    // What the count text reads: "- " for nothing, else the rewardable's
    // amount text.
    static std::string CountText(const RewardData& reward, const IRewardable* rewardable);

    engine::Image* FlashImage() const { return _flashImage.Get(); }

protected:
    void FillNameAndCount(const RewardData& reward, const IRewardable* rewardable);
    void ShowSprite(engine::Image* image, const std::string& name);
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> _flashImage;
    engine::Transient<kit::Sequence> _flashSeq;
    engine::Transient<std::vector<engine::Ref<engine::Sprite>>> _sprites;
};

} // namespace Game::Meta::Shop
