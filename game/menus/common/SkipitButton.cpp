/*
 * Shows the ticket count and runs the ticket effect in its required order: poses stored, reset,
 * scaled to nothing, popped in.
 */
#include "game/menus/common/SkipitButton.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/menus/common/SkipItFX.h"
#include "kit/tasks/Task.h"

namespace Game::Menus {

void SkipitButton::OnEnable() {
    if (SkipItFX* fx = _skipItFX.Get()) {
        fx->SetUp();
        fx->ResetParameters();
        fx->PrepareShowFX();
        fx->ShowFX();
    }
}

void SkipitButton::UpdateSkipitCount(int64_t count) {
    if (count <= 0) {
        return;
    }
    if (engine::Text* label = _ticketsNumber.Get()) {
        label->SetText(std::to_string(count));
    }
}

kit::Task<> SkipitButton::PlaySkipitAnimation() {
    engine::Ref<SkipItFX> fx = _skipItFX;
    if (!fx) {
        co_return;
    }
    // The ticket stays in its used look until this task ends.
    kit::Task<> use = fx->UseFX();
    co_await use;
    // The effect is asked for again because it may have gone during the wait.
    if (SkipItFX* live = fx.Get()) {
        live->ResetParameters();
        live->PrepareShowFX();
        live->ShowFX();
    }
}

} // namespace Game::Menus
