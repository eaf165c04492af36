/*
 * Shows a raid score with its sprite tag and counts it up in a task group made on first use. A new
 * count kills the running one, so two never write the label together.
 */
#include "game/events/timed/RaidResultUI.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/util/ui/UIExtensions.h"

namespace Game::Events {

void RaidResultUI::Show(int32_t score) {
    gameObject()->SetActive(true);
    if (_scoreLabel) {
        _scoreLabel->SetText(std::to_string(score) + ScoreTag);
    }
}

// The helper takes a difference: 100 to 250 passes 150, widened first so the subtraction cannot
// overflow.
void RaidResultUI::AnimateScore(int32_t from, int32_t to) {
    if (!_scoreLabel) {
        return;
    }
    if (!*_countUp) {
        *_countUp = std::make_unique<kit::TaskGroup>();
    }
    (*_countUp)->KillAll();
    (*_countUp)->Run(Core::UIExtensions::AddPointsSlowlyWithIcon(
                         _scoreLabel.Get(), from, static_cast<int64_t>(to) - from, ScoreTag, CountUpSeconds),
                     "RaidResultUI.AnimateScore");
}

void RaidResultUI::OnDestroy() {
    if (*_countUp) {
        (*_countUp)->KillAll();
    }
}

} // namespace Game::Events
