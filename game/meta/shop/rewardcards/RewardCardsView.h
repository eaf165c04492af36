#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/shop/rewardcards/RewardCard.h"
#include "game/meta/shop/types/IRewardCardsView.h"
#include "kit/tasks/Task.h"

namespace kit {
class TaskGroup;
}

namespace Game::Meta::Shop {

// The popup that reveals granted rewards as a row of cards: the cards slam
// in one after another, a tap on the claim button (or anywhere behind) claims
// them, they shrink away and the view closes. Each reward is drawn by its
// rewardable's card template; a reward without one, or whose template cannot
// show it, gets the plain card (logged), so every showing ends in a close.
class RewardCardsView final : public Lumarth::UIFramework::UIScreen<RewardCardsViewProperties>,
                              public IRewardCardsView {
public:
    static constexpr std::string_view TemplateName = "RewardCardsView";

    // The reveal: the background opens at RevealStart, card i follows
    // CardStagger later than card i-1 and takes CardRevealTime.
    static constexpr float RevealStart = 1.0f;
    static constexpr float CardStagger = 0.15f;
    static constexpr float CardRevealTime = 0.35f;
    static constexpr float ClaimButtonDelay = 0.1f;
    static constexpr float ClaimButtonGrowTime = 0.25f;
    static constexpr float FlashDelay = 0.4f;
    // The hide: card i starts at HideStart + HideStagger * i.
    static constexpr float HideStart = 0.15f;
    static constexpr float HideStagger = 0.025f;
    static constexpr float DimmerAlpha = 0.93f;
    static constexpr float DimmerFadeTime = 0.3f;
    static constexpr float CardStartScale = 3.0f;

    engine::Ref<engine::RectTransform> _cardParent;
    engine::Ref<engine::RectTransform> _cardsBg;
    engine::Ref<engine::Image> _cardsGlowImage;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Button> _bgButton;
    engine::Ref<engine::Image> _dimmer;
    engine::Ref<engine::GameObject> _newParticle;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }

    // The cards of the current showing, in order.
    std::vector<RewardCard*> Cards() const;

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    kit::Task<> ShowCards(std::shared_ptr<RewardCardsViewProperties> properties);
    void BuildCards(const RewardCardsViewProperties& properties);
    RewardCard* MakeCard(const RewardCardEntry& entry);
    kit::Task<> Reveal();
    kit::Task<> Hide();
    void DestroyCards();

    bool _started = false;
    bool _closingFromSequence = false;
    engine::Transient<std::unique_ptr<kit::TaskGroup>> _tasks;
    engine::Transient<std::vector<engine::Ref<RewardCard>>> _cards;
};

} // namespace Game::Meta::Shop
