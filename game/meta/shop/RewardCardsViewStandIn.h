#pragma once

#include <string_view>

#include "engine/core/CoreFwd.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/shop/types/IRewardCardsView.h"

namespace Game::Meta::Shop {

// Stands in for the reward cards view until it is built: a popup that keeps
// its card list, shows nothing, and closes when asked (its claim button would
// call UI_Close). Says once per engine that it is a stand-in.
class RewardCardsViewStandIn final : public Lumarth::UIFramework::UIScreen<RewardCardsViewProperties>,
                                     public IRewardCardsView {
public:
    static constexpr std::string_view TemplateName = "RewardCardsView";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

protected:
    void OnOpening() override;
};

} // namespace Game::Meta::Shop
