#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/shop/zeradov/IFreeZeradovScreen.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class Engine;
class Text;
} // namespace engine

namespace Game::Meta::Shop {

// The popup of the one free gift of skipits: the amount, and a claim button
// that closes it. The gift itself is given by whoever opened it, at its close.
class FreeZeradovScreen final : public Lumarth::UIFramework::UIScreen<FreeZeradovScreenProperties>,
                                public IFreeZeradovScreen {
public:
    static constexpr std::string_view TemplateName = "FreeZeradovScreen";

    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Text> _amountText;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    engine::Transient<kit::Disposable> _claim;
};

} // namespace Game::Meta::Shop
