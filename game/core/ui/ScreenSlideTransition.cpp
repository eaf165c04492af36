#include "game/core/ui/ScreenSlideTransition.h"

#include <utility>

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/util/GameLog.h"
#include "kit/tween/Tweens.h"

namespace Lumarth::UIFramework {
namespace {

engine::RectTransform* RequireRect(engine::Transform* target) {
    engine::RectTransform* rect = engine::RectTransform::Of(target);
    if (!rect) {
        Game::Core::GameLog::LogError("UIFrame", "ScreenSlideTransition needs a rect transform to slide");
    }
    return rect;
}

} // namespace

engine::Vector2 ScreenSlideTransition::Offset(const engine::RectTransform& target, Direction direction) {
    const engine::Vector2 size = target.rect().size();
    switch (direction) {
    case Direction::Left:
        return {-size.x, 0.0f};
    case Direction::Right:
        return {size.x, 0.0f};
    case Direction::Top:
        return {0.0f, size.y};
    case Direction::Bottom:
        return {0.0f, -size.y};
    }
    return {0.0f, 0.0f};
}

void ScreenSlideTransition::AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) {
    engine::RectTransform* rect = RequireRect(target);
    if (!rect) {
        if (onTransitionCompleteCallback) {
            onTransitionCompleteCallback();
        }
        return;
    }
    const engine::Vector2 end = rect->anchoredPosition();
    kit::Tweens::Kill(rect, true);
    rect->SetAnchoredPosition(end + Offset(*rect, openDirection));
    *_currentTransition = engine::UiTweens::DOAnchorPos(rect, end, openDuration)
                              .SetEase(openEase)
                              .SetUpdate(true)
                              .OnComplete([done = std::move(onTransitionCompleteCallback)] {
                                  if (done) {
                                      done();
                                  }
                              });
}

void ScreenSlideTransition::AnimateClose(engine::Transform* target,
                                         std::function<void()> onTransitionCompleteCallback) {
    engine::RectTransform* rect = RequireRect(target);
    if (!rect) {
        if (onTransitionCompleteCallback) {
            onTransitionCompleteCallback();
        }
        return;
    }
    const engine::Vector2 home = rect->anchoredPosition();
    const engine::Vector2 offset = Offset(*rect, closeDirection);
    kit::Tweens::Kill(rect, true);
    engine::Ref<engine::RectTransform> moved(rect);
    *_currentTransition = engine::UiTweens::DOAnchorPos(rect, home + offset, closeDuration)
                              .SetEase(closeEase)
                              .SetUpdate(true)
                              .OnComplete([moved, home, done = std::move(onTransitionCompleteCallback)] {
                                  if (engine::RectTransform* back = moved.Get()) {
                                      back->SetAnchoredPosition(home);
                                  }
                                  if (done) {
                                      done();
                                  }
                              });
}

void ScreenSlideTransition::Abort() {
    _currentTransition->Kill(true);
}

} // namespace Lumarth::UIFramework
