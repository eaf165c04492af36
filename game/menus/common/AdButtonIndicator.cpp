/*
 * Switches the corner of a rewarded-video button between the skipit counter and the ad icon with
 * its spinner, where a shown counter makes availability updates pass without effect.
 */
#include "game/menus/common/AdButtonIndicator.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/menus/common/SkipitButton.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Menus {

bool AdButtonIndicator::SkipitShown() const {
    const SkipitButton* skipit = _skipitButton.Get();
    return skipit && skipit->gameObject()->activeSelf();
}

void AdButtonIndicator::SetZeradovActive(bool active) {
    if (SkipitButton* skipit = _skipitButton.Get()) {
        skipit->gameObject()->SetActive(active);
    }
    // Hiding the counter leaves the icon and spinner as they were; the caller follows with
    // UpdateRewardedState, which sets them again.
    if (!active) {
        return;
    }
    if (engine::Image* icon = _adIcon.Get()) {
        icon->SetEnabled(true);
    }
    if (engine::GameObject* spinner = _spinner.Get()) {
        spinner->SetActive(false);
    }
}

void AdButtonIndicator::UpdateSkipitCount(int64_t count) {
    if (SkipitButton* skipit = _skipitButton.Get()) {
        skipit->UpdateSkipitCount(count);
    }
}

void AdButtonIndicator::UpdateRewardedState(bool available) {
    if (SkipitShown()) {
        return;
    }
    if (engine::Image* icon = _adIcon.Get()) {
        icon->SetEnabled(available);
    }
    if (engine::GameObject* spinner = _spinner.Get()) {
        spinner->SetActive(!available);
    }
}

kit::Task<> AdButtonIndicator::PlaySkipitAnimation() {
    // Also covers a missing counter, as SkipitShown is false for null, so the call below has an
    // object.
    if (!SkipitShown()) {
        co_return;
    }
    // The counter's animation runs on by itself; the flow waits only its start.
    kit::Task<> use = _skipitButton->PlaySkipitAnimation();
    (void)use;
    // Unscaled time: a paused or slowed game does not stretch the wait.
    co_await kit::Delay(SkipitAnimationSeconds, kit::DelayType::Unscaled);
}

} // namespace Game::Menus
