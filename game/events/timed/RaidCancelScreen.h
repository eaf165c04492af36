#pragma once

#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/events/timed/types/IRaidCancelScreen.h"

namespace Game::Events {

// Asks whether a lost raid mission is given up: back closes it and the loss
// screen stays; cancel runs the properties' OnAbort, then closes it. The
// raid level's possible rewards are not shown until the raid event exists
// (it says so once).
class RaidCancelScreen final : public Lumarth::UIFramework::UIScreen<RaidCancelScreenProperties>,
                               public IRaidCancelScreen {
public:
    static constexpr std::string_view TemplateName = "RaidCancelScreen";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    // Template data.
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _cancelButton;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    void OnCancel();
};

} // namespace Game::Events
