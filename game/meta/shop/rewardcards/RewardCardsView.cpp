/*
 * Runs one showing of the reward cards as a single coroutine, from opening to close. OnOpened
 * starts ShowCards in the task group; it builds the cards hidden, awaits Reveal, waits for a tap,
 * awaits Hide and closes the view. Reveal and Hide each put their motion on one tween sequence
 * whose target is the view, so that closing or destroying the view can end it. The cards are held
 * as references in _cards, and code that runs after a wait reads them again through Cards or
 * checks its reference.
 */
#include "game/meta/shop/rewardcards/RewardCardsView.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ui/UITransition.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/rewardcards/RewardCardTemplates.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "kit/core/Disposable.h"
#include "kit/core/Log.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Sequence.h"
#include "kit/tween/TweenTasks.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {

namespace {

// Distance between the centres of neighbouring cards.
constexpr float CardSpacing = 320.0f;

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) {
        engine::Color color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

// Keeps x and z, so the background opens and closes in height alone. The transform must not be
// null; the callers test it first.
engine::Vector3 WithY(const engine::Transform* transform, float y) {
    engine::Vector3 scale = transform->localScale();
    scale.y = y;
    return scale;
}

} // namespace

Lumarth::UIFramework::ScreenInfo RewardCardsView::RegisterTemplate(engine::Engine& engine) {
    // The card templates go in together with the view's, since MakeCard relies on at least the
    // plain one being there.
    RewardCardTemplates::Register(engine);
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* view = root.AddComponent<RewardCardsView>();
        view->_dimmer = engine::UiFactory::CreateImage("_dimmer", rect);
        view->_dimmer->rectTransform()->SetSizeDelta({4000.0f, 4000.0f});
        // Starts clear. ShowCards fades it in when the properties ask for a dimmer.
        view->_dimmer->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        // Lets taps through to the background button, which is just as large and counts as a
        // claim.
        view->_dimmer->raycastTarget = false;
        engine::Button* background = engine::UiFactory::CreateButton("_bgButton", rect);
        background->GetComponent<engine::RectTransform>()->SetSizeDelta({4000.0f, 4000.0f});
        view->_bgButton = background;
        view->_cardsBg = engine::UiFactory::CreateRect("_cardsBg", rect);
        view->_cardsBg->SetSizeDelta({1080.0f, 600.0f});
        // A child of the cards' background, so it is flattened too while that one's height is
        // scaled to 0.
        view->_cardsGlowImage = engine::UiFactory::CreateImage("_cardsGlowImage", view->_cardsBg.Get());
        view->_cardsGlowImage->raycastTarget = false;
        view->_cardParent = engine::UiFactory::CreateRect("_cardParent", rect);
        engine::Button* claim = engine::UiFactory::CreateButton("_claimButton", rect, "Claim");
        claim->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -560.0f});
        claim->GetComponent<engine::RectTransform>()->SetSizeDelta({400.0f, 120.0f});
        claim->gameObject()->SetActive(false);
        view->_claimButton = claim;
        engine::RectTransform* particle = engine::UiFactory::CreateRect("_newParticle", rect);
        particle->gameObject()->SetActive(false);
        view->_newParticle = particle->gameObject();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void RewardCardsView::OnCreated() {
    *_tasks = std::make_unique<kit::TaskGroup>();
}

void RewardCardsView::OnOpened() {
    // The particle is switched on at the first opening and not touched by later ones.
    if (!_started) {
        _started = true;
        if (_newParticle) {
            _newParticle->SetActive(true);
        }
    }
    if (!Properties) {
        kit::Log::Error("RewardCardsView: opened without cards; it closes");
        UI_Close();
        return;
    }
    (*_tasks)->Run(ShowCards(Properties), "RewardCardsView.ShowCards");
}

// Leaves out cards that have been destroyed. The pointers are for use at once; across a wait, ask
// again or keep a reference.
std::vector<RewardCard*> RewardCardsView::Cards() const {
    std::vector<RewardCard*> cards;
    for (const engine::Ref<RewardCard>& card : *_cards) {
        if (card) {
            cards.push_back(card.Get());
        }
    }
    return cards;
}

RewardCard* RewardCardsView::MakeCard(const RewardCardEntry& entry) {
    const std::shared_ptr<RewardData>& reward = entry.first;
    const IRewardableContainer* container = ShopCard::Rewardables();
    // Stays null when there is no container, no reward or no look for it. All three end in an
    // empty template name and so on the plain card.
    const IRewardable* rewardable =
        container && reward ? container->GetByIdentifier(reward->RewardIdentifier()) : nullptr;
    engine::PrefabRegistry& prefabs = gameObject()->engine().Prefabs();
    std::string templateName = rewardable ? rewardable->GetRewardCard() : std::string();
    const std::string what = reward ? reward->RewardIdentifier().ToString() : std::string("a missing reward");
    if (templateName.empty() || !prefabs.Contains(templateName)) {
        kit::Log::Error("RewardCardsView: " + what + " has no card template" +
                        (templateName.empty() ? std::string() : " \"" + templateName + "\"") +
                        "; it is shown on the plain card");
        templateName = std::string(RewardCardTemplates::Plain);
    }
    engine::InstantiateParams params;
    params.parent = _cardParent.Get();
    // Stands in for a missing bundle. It is declared outside the try block because the reference
    // to it is used again by the fallback below.
    const RewardCard::RewardList none;
    const RewardCard::RewardList& bundle = entry.second ? *entry.second : none;
    RewardCard* card = prefabs.Instantiate<RewardCard>(templateName, params);
    try {
        // A null card is not an error here: it is returned as it is, and BuildCards skips it.
        if (card) {
            card->InitializeCard(reward, rewardable, bundle);
        }
    } catch (const std::exception& error) {
        kit::Log::Error("RewardCardsView: the card of " + what + " could not be filled (" + error.what() +
                        "); it is shown on the plain card");
        // The card may be half filled when the exception arrives, so it is thrown away and a fresh
        // plain one is filled with the same reward.
        engine::Object::Destroy(card->gameObject());
        card = prefabs.Instantiate<RewardCard>(RewardCardTemplates::Plain, params);
        if (card) {
            card->InitializeCard(reward, rewardable, bundle);
        }
    }
    return card;
}

void RewardCardsView::BuildCards(const RewardCardsViewProperties& properties) {
    // Clears what an earlier showing may have left, so that its cards do not mix with the new
    // ones.
    DestroyCards();
    const size_t count = properties.Rewards.size();
    for (size_t i = 0; i < count; ++i) {
        RewardCard* card = MakeCard(properties.Rewards[i]);
        if (!card) {
            continue;
        }
        engine::GameObject* object = card->gameObject();
        // Inactive, three times too large and transparent: this is the state from which Reveal
        // brings the card in.
        object->SetActive(false);
        card->transform()->SetLocalScale({CardStartScale, CardStartScale, CardStartScale});
        if (card->canvasGroup) {
            card->canvasGroup->SetAlpha(0.0f);
        }
        if (auto* rect = object->GetComponent<engine::RectTransform>()) {
            // Centres the row on 0. Three cards stand at -320, 0 and 320, two at -160 and 160. The
            // place comes from the index in the rewards, so a card that could not be made leaves a
            // gap.
            const float offset = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * CardSpacing;
            rect->SetAnchoredPosition({offset, 0.0f});
        }
        _cards->emplace_back(card);
    }
}

// Expects the cards as BuildCards leaves them and the claim button hidden at scale 0. It returns
// as the button starts to grow, so taps are heard from that moment on.
kit::Task<> RewardCardsView::Reveal() {
    if (_cardsBg) {
        _cardsBg->SetLocalScale(WithY(_cardsBg.Get(), 0.0f));
    }
    SetAlpha(_cardsGlowImage.Get(), 0.0f);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetUpdate(true);
    // The handle by which OnClosed and OnDestroyed end the sequence.
    seq.SetTarget(this);
    if (_cardsBg) {
        seq.Insert(RevealStart, engine::TransformTweens::DOScale(_cardsBg.Get(), WithY(_cardsBg.Get(), 1.0f), 0.25f)
                                    .SetEase(kit::Ease::OutBack));
    }
    if (_cardsGlowImage) {
        seq.Insert(RevealStart,
                   engine::UiTweens::DOFade(_cardsGlowImage.Get(), 1.0f, 0.15f).SetEase(kit::Ease::OutQuad));
    }
    const std::vector<RewardCard*> cards = Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        // The first card starts at 1.0 s. The tenth starts at 1.0 + 9 * 0.15 = 2.35 s and has
        // landed at 2.7 s.
        const float at = RevealStart + CardStagger * static_cast<float>(i);
        // The callbacks fire later and may find the card destroyed, so they hold a reference and
        // not the plain pointer.
        engine::Ref<RewardCard> card(cards[i]);
        seq.InsertCallback(at, [card] {
            if (card) {
                // Active first, so that the feedbacks start on a card that is showing.
                card->gameObject()->SetActive(true);
                card->OnRevealStarted();
            }
        });
        seq.Insert(at, engine::TransformTweens::DOScale(cards[i]->transform(), 1.0f, CardRevealTime)
                           .SetEase(kit::Ease::OutQuint));
        // A card without a canvas group gets a tween of the same length that changes nothing. It
        // is needed for its completion, which starts the light streak.
        kit::Tweener fade = cards[i]->canvasGroup
                                ? engine::UiTweens::DOFade(cards[i]->canvasGroup.Get(), 1.0f, CardRevealTime)
                                : kit::Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, CardRevealTime);
        fade.SetEase(kit::Ease::OutQuint).OnComplete([card] {
            if (card) {
                // The streak is a sequence of the card's own and the reveal does not wait for it.
                // A lone card lands at 1.35 s, the claim button appears at 1.45 s and the streak
                // starts at 1.75 s.
                card->OnRevealCompleted(FlashDelay);
            }
        });
        seq.Insert(at, fade);
    }
    co_await kit::WaitForTween(seq);
    // Unscaled, so that a changed game speed does not stretch the pause.
    co_await kit::Delay(ClaimButtonDelay, kit::DelayType::Unscaled);
    if (_claimButton) {
        _claimButton->gameObject()->SetActive(true);
        engine::TransformTweens::DOScale(_claimButton->transform(), 1.0f, ClaimButtonGrowTime)
            .SetEase(kit::Ease::OutBack)
            .SetUpdate(true);
    }
}

kit::Task<> RewardCardsView::Hide() {
    const std::vector<RewardCard*> cards = Cards();
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetUpdate(true);
    seq.SetTarget(this);
    for (size_t i = 0; i < cards.size(); ++i) {
        // Card 0 starts at 0.15 s and card 9 at 0.15 + 9 * 0.025 = 0.375 s.
        const float at = HideStart + HideStagger * static_cast<float>(i);
        seq.Insert(at, engine::TransformTweens::DOScale(cards[i]->transform(), 0.0f, 0.25f).SetEase(kit::Ease::InBack));
        if (cards[i]->canvasGroup) {
            // The fade is 0.1 s shorter than the shrinking, so a card is already invisible when it
            // reaches scale 0.
            seq.Insert(at, engine::UiTweens::DOFade(cards[i]->canvasGroup.Get(), 0.0f, 0.15f)
                               .SetEase(kit::Ease::OutQuad));
        }
    }
    if (_cardsGlowImage) {
        // Appended, so it waits for the last card to finish. With one card the glow fades from 0.4
        // to 0.55 s and the background closes by 0.75 s.
        seq.Append(engine::UiTweens::DOFade(_cardsGlowImage.Get(), 0.0f, 0.15f).SetEase(kit::Ease::OutQuad));
    }
    if (_cardsBg) {
        seq.Append(engine::TransformTweens::DOScale(_cardsBg.Get(), WithY(_cardsBg.Get(), 0.0f), 0.2f)
                       .SetEase(kit::Ease::OutQuad));
    }
    co_await kit::WaitForTween(seq);
}

// Takes the shared pointer by value: the coroutine keeps its own copy, and the properties stay
// alive across the waits.
kit::Task<> RewardCardsView::ShowCards(std::shared_ptr<RewardCardsViewProperties> properties) {
    gameObject()->SetActive(true);
    BuildCards(*properties);
    if (_claimButton) {
        // The button's growing and shrinking are not awaited, so a tween of the last showing is
        // ended before the scale is reset.
        kit::Tweens::Kill(_claimButton->transform());
        _claimButton->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        _claimButton->gameObject()->SetActive(false);
    }
    if (_dimmer) {
        kit::Tweens::Kill(_dimmer.Get());
        SetAlpha(_dimmer.Get(), 0.0f);
        if (properties->ShowDimmer) {
            // Runs alongside the reveal and is done at 0.3 s, well before the cards start at 1.0
            // s.
            engine::UiTweens::DOFade(_dimmer.Get(), DimmerAlpha, DimmerFadeTime).SetUpdate(true);
        }
    }
    co_await Reveal();

    // Only now is a tap heard: one during the reveal claims nothing.
    kit::TaskCompletionSource<void> tapped;
    // Holds the subscriptions for as long as a tap counts.
    std::vector<kit::Disposable> taps;
    for (const engine::Ref<engine::Button>& button : {_claimButton, _bgButton}) {
        if (button) {
            // Both buttons complete the same source. The first tap wins and a second one changes
            // nothing.
            taps.push_back(button->onClick.Subscribe([tapped]() mutable { tapped.TrySetResult(); }));
        }
    }
    // Without a button nothing would complete the wait, and the showing would hang with its cards
    // up.
    if (taps.empty()) {
        kit::Log::Error("RewardCardsView: the view has no button to claim with; the cards are claimed at once");
        tapped.TrySetResult();
    }
    kit::Task<> tap = tapped.Task();
    co_await tap;
    // Unsubscribes before the hide, so further taps go unheard while the cards shrink.
    taps.clear();

    // Reads the cards afresh, as the wait for the tap can be long.
    for (RewardCard* card : Cards()) {
        card->PlayClaimParticle();
    }
    if (_claimButton) {
        // Not awaited: it takes 0.1 s and is over before the first card starts to shrink at 0.15
        // s.
        engine::TransformTweens::DOScale(_claimButton->transform(), 0.0f, 0.1f)
            .SetEase(kit::Ease::InQuad)
            .SetUpdate(true);
    }
    co_await Hide();
    if (properties->ShowDimmer && _dimmer) {
        kit::Tweener fade = engine::UiTweens::DOFade(_dimmer.Get(), 0.0f, DimmerFadeTime).SetUpdate(true);
        co_await kit::WaitForTween(fade);
    }
    // The close ends this sequence, which must not be killed from inside.
    _closingFromSequence = true;
    UI_Close();
}

// May be called repeatedly: the list is empty afterwards. Tweens on a card's transform end before
// the card is destroyed, as they would otherwise go on scaling it.
void RewardCardsView::DestroyCards() {
    for (const engine::Ref<RewardCard>& card : *_cards) {
        if (card) {
            kit::Tweens::Kill(card->transform());
            card->gameObject()->SetActive(false);
            engine::Object::Destroy(card->gameObject());
        }
    }
    _cards->clear();
}

void RewardCardsView::OnClosed() {
    // A close from elsewhere has to stop the running sequence, or it would go on working on cards
    // that are destroyed below. When the sequence closes the view itself, the flag spares it.
    if (*_tasks && !_closingFromSequence) {
        (*_tasks)->KillAll();
    }
    // Reset for the next opening; left set, it would keep a later close from stopping its
    // sequence.
    _closingFromSequence = false;
    kit::Tweens::Kill(this);
    DestroyCards();
}

void RewardCardsView::OnDestroyed() {
    // The flag is not asked here: the view is going away, and the sequence uses its members after
    // each wait.
    if (*_tasks) {
        (*_tasks)->KillAll();
    }
    kit::Tweens::Kill(this);
    DestroyCards();
}

} // namespace Game::Meta::Shop
