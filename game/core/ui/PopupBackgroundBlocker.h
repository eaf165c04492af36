#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiFwd.h"
#include "kit/tween/Tweener.h"

namespace Lumarth::UIFramework {

class PopupBackgroundBlockerPool;

// The dimming image below a popup, stretched over its layer. It catches the
// pointers that would reach the screens below. A press on it is announced;
// the framework itself does nothing with it.
class PopupBackgroundBlocker final : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    PopupBackgroundBlocker() = default;
    PopupBackgroundBlocker(const PopupBackgroundBlocker& other) = default;

    engine::Image* Image() const { return _image.Get(); }
    [[nodiscard]] kit::Disposable SubscribeBackgroundBlockerClick(std::function<void()> handler);

    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    friend class PopupBackgroundBlockerPool;

    engine::Ref<engine::Image> _image;
    engine::Transient<kit::Tweener> _anim;
    engine::Transient<engine::Event<PopupBackgroundBlocker>> _onBackgroundBlockerClick;
};

} // namespace Lumarth::UIFramework
