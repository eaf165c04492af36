/*
 * Fills a reward card and plays its small effects. InitializeCard comes first: it writes the
 * texts, creates the picture and looks up the streak's image, which OnRevealCompleted later needs
 * for its fade. The reveal hooks then run as the card appears and lands, and PlayClaimParticle
 * when it is claimed. The sprites created on the way belong to the card until OnDestroy, which
 * also ends the tweens.
 */
#include "game/meta/shop/rewardcards/RewardCard.h"

#include <string>

#include "engine/render/FeedbackPlayer.h"
#include "engine/ui/UiTweens.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

std::string RewardCard::GetRewardCardLocalizedName(const IRewardable& rewardable) {
    return Core::LocaHelper::GetText(rewardable.RewardCardNameLocKey());
}

// A zero amount is decided before the rewardable is asked, so it reads "- " with or without one.
// Without a rewardable, 7 gives "x7".
std::string RewardCard::CountText(const RewardData& reward, const IRewardable* rewardable) {
    if (reward.Amount == 0) {
        return "- ";
    }
    return rewardable ? rewardable->GetRewardCardAmountText(reward) : "x" + kit::NumberFormat::Format(reward.Amount, "N0");
}

void RewardCard::FillNameAndCount(const RewardData& reward, const IRewardable* rewardable) {
    if (_nameTxt) {
        // A key of nothing but spaces counts as no name: the text object is hidden and no lookup
        // is made.
        const bool named = rewardable && !IsBlank(rewardable->RewardCardNameLocKey());
        _nameTxt->gameObject()->SetActive(named);
        if (named) {
            _nameTxt->SetText(GetRewardCardLocalizedName(*rewardable));
        }
    }
    if (_countTxt) {
        _countTxt->SetText(CountText(reward, rewardable));
    }
}

void RewardCard::InitializeCard(const RewardPtr& reward, const IRewardable* rewardable, const RewardList& bundle) {
    static_cast<void>(bundle);
    // A null reward leaves the card as its template built it, and the streak's image is then not
    // looked up either.
    if (!reward) {
        return;
    }
    FillNameAndCount(*reward, rewardable);
    if (_rewardImage && rewardable) {
        ShowSprite(_rewardImage.Get(), rewardable->RewardsSprites().RewardCardSprite);
    }
    if (_particle) {
        _particle->SetActive(false);
    }
    _flashImage = _flashTransform ? _flashTransform->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void RewardCard::PlayClaimParticle() {
    if (_rewardClaimParticle) {
        _rewardClaimParticle->SetActive(true);
    }
}

void RewardCard::OnRevealStarted() {
    if (_feedbacks) {
        _feedbacks->Initialization();
        _feedbacks->PlayFeedbacks();
    }
}

void RewardCard::OnRevealCompleted(float delay) {
    if (!_flashTransform) {
        return;
    }
    // Ends an earlier run first, so that two sequences do not move the same streak.
    _flashSeq->Kill();
    engine::RectTransform* flash = _flashTransform.Get();
    engine::Image* image = _flashImage.Get();
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    seq.AppendInterval(delay);
    // The callback runs after the delay, when the card may be gone. The image sits on the same
    // game object as the rectangle, so one reference is checked for both.
    seq.AppendCallback([flash, image, ref = engine::Ref<engine::RectTransform>(flash)] {
        if (!ref) {
            return;
        }
        if (image) {
            // An earlier run left the alpha at 0.
            engine::Color color = image->color();
            color.a = 1.0f;
            image->SetColor(color);
        }
        engine::Vector2 position = flash->anchoredPosition();
        position.y = FlashStartY;
        flash->SetAnchoredPosition(position);
    });
    const engine::Vector2 at = flash->anchoredPosition();
    // With a delay of 0.4 s the streak moves from 0.4 to 1.2 s, and the joined fade ends at 1.4 s.
    seq.Append(engine::UiTweens::DOAnchorPos(flash, {at.x, FlashEndY}, FlashMoveTime).SetEase(kit::Ease::Linear));
    if (image) {
        seq.Join(engine::UiTweens::DOFade(image, 0.0f, FlashFadeTime).SetEase(kit::Ease::Linear));
    }
    *_flashSeq = seq;
}

// An empty name keeps the present picture. A replaced sprite stays in the list until the card is
// destroyed.
void RewardCard::ShowSprite(engine::Image* image, const std::string& name) {
    if (!image || name.empty()) {
        return;
    }
    engine::Sprite* sprite = engine::Object::Create<engine::Sprite>(name);
    _sprites->emplace_back(sprite);
    image->SetSprite(sprite);
}

void RewardCard::OnDestroy() {
    // The sequence holds plain pointers to the streak's parts, so it ends before they go.
    _flashSeq->Kill();
    kit::Tweens::Kill(this);
    for (const engine::Ref<engine::Sprite>& sprite : *_sprites) {
        if (sprite) {
            engine::Object::Destroy(sprite.Get());
        }
    }
    _sprites->clear();
}

} // namespace Game::Meta::Shop
