#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/shop/infiniteoffer/IVeteransDayPopup.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class Engine;
} // namespace engine

namespace Game::Shop {

// The special event's popup: its close button closes it; its get button
// hands over to whoever opened it (the popup does not close itself then).
class VeteransDayPopup final : public Lumarth::UIFramework::UIScreen<VeteransDayPopupProperties>,
                               public IVeteransDayPopup {
public:
    static constexpr std::string_view TemplateName = "VeteransDayPopup";

    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Button> closeButton;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

protected:
    void OnOpening() override;
    void OnDestroyed() override;

private:
    engine::Transient<kit::Disposable> _get;
    engine::Transient<kit::Disposable> _close;
};

} // namespace Game::Shop
