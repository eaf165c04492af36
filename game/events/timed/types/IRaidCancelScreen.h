#pragma once

#include <functional>
#include <utility>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Events {

// What the loss screen hands the raid's cancel confirmation: what giving the
// raid up does, run only when the player confirms.
struct RaidCancelScreenProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    std::function<void()> OnAbort;

    RaidCancelScreenProperties() = default;
    explicit RaidCancelScreenProperties(std::function<void()> onAbort) : OnAbort(std::move(onAbort)) {}
};

// The popup that asks whether a lost raid mission is given up.
class IRaidCancelScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IRaidCancelScreen() = default;
};

} // namespace Game::Events
