/*
 * Lends out dimming images for a popup layer, fading them in and out, and reuses them instead of
 * building one per popup. Show takes a blocker from the pooled stack, or creates one, and puts it
 * on the active stack; Hide takes the newest active one and returns it to the pool when its
 * fade-out completes. The shared state lets that late callback find out whether the pool still
 * exists.
 */
#include "game/core/ui/PopupBackgroundBlockerPool.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ui/PopupBackgroundBlocker.h"

namespace Lumarth::UIFramework {
namespace {

engine::Color Transparent(engine::Color colour) {
    colour.a = 0.0f;
    return colour;
}

} // namespace

struct PopupBackgroundBlockerPool::State {
    engine::Ref<engine::Transform> parent;
    engine::Color color;
    std::vector<engine::Ref<PopupBackgroundBlocker>> pooledBlockers; // a stack
    std::vector<engine::Ref<PopupBackgroundBlocker>> activeBlockers; // the most recently shown last
};

PopupBackgroundBlockerPool::PopupBackgroundBlockerPool(engine::Transform* parent, engine::Color color)
    : _state(std::make_shared<State>()) {
    _state->parent = parent;
    _state->color = color;
    // Create gives null when the parent is gone, and then the pool starts empty.
    if (PopupBackgroundBlocker* first = Create()) {
        _state->pooledBlockers.emplace_back(first);
    }
}

PopupBackgroundBlockerPool::~PopupBackgroundBlockerPool() = default;

PopupBackgroundBlocker* PopupBackgroundBlockerPool::Create() {
    engine::Transform* parent = _state->parent.Get();
    if (!parent) {
        return nullptr;
    }
    engine::RectTransform* rect = engine::UiFactory::CreateStretched("BackgroundBlocker", parent);
    engine::GameObject* object = rect->gameObject();
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(_state->color);
    auto* blocker = object->AddComponent<PopupBackgroundBlocker>();
    blocker->_image = image;
    object->SetActive(false);
    return blocker;
}

PopupBackgroundBlocker* PopupBackgroundBlockerPool::Show(engine::Color color) {
    PopupBackgroundBlocker* blocker = nullptr;
    // References whose blocker no longer exists are dropped on the way to a usable one.
    while (!blocker && !_state->pooledBlockers.empty()) {
        blocker = _state->pooledBlockers.back().Get();
        _state->pooledBlockers.pop_back();
    }
    if (!blocker) {
        blocker = Create();
    }
    if (!blocker) {
        return nullptr;
    }
    blocker->transform()->SetAsLastSibling();
    blocker->_anim->Kill();
    engine::Image* image = blocker->_image.Get();
    // Starts at alpha 0 and fades to the requested alpha; a colour with alpha 0.75 goes from 0 to
    // 0.75.
    image->SetColor(Transparent(color));
    blocker->gameObject()->SetActive(true);
    *blocker->_anim = engine::UiTweens::DOFade(image, color.a, FadeInDuration);
    _state->activeBlockers.emplace_back(blocker);
    return blocker;
}

void PopupBackgroundBlockerPool::Hide() {
    PopupBackgroundBlocker* blocker = nullptr;
    while (!blocker && !_state->activeBlockers.empty()) {
        blocker = _state->activeBlockers.back().Get();
        _state->activeBlockers.pop_back();
    }
    if (!blocker) {
        return;
    }
    blocker->_anim->Kill();
    // A weak pointer, since a strong one held by the tween would keep the state alive after the
    // pool is destroyed.
    std::weak_ptr<State> weakState = _state;
    engine::Ref<PopupBackgroundBlocker> hidden(blocker);
    *blocker->_anim = engine::UiTweens::DOFade(blocker->_image.Get(), 0.0f, FadeOutDuration)
                          .SetDelay(FadeOutDelay)
                          .OnComplete([weakState, hidden] {
                              PopupBackgroundBlocker* done = hidden.Get();
                              auto state = weakState.lock();
                              if (!done || !state) {
                                  return;
                              }
                              done->gameObject()->SetActive(false);
                              // Back in the pool only after 0.1 + 0.3 = 0.4 s; a Show before then
                              // cannot pick this blocker and uses another.
                              state->pooledBlockers.emplace_back(done);
                          });
}

// Blockers fading out are in neither list, so both counts leave them out.
size_t PopupBackgroundBlockerPool::ActiveCount() const {
    return _state->activeBlockers.size();
}
size_t PopupBackgroundBlockerPool::PooledCount() const {
    return _state->pooledBlockers.size();
}

} // namespace Lumarth::UIFramework
