#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"
#include "kit/core/CallbackList.h"

namespace Game::Core::UI {

// Calls its listeners when a pointer goes down on its graphic; a pointer
// going up does nothing.
class PointerHandler : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    kit::CallbackList<>& OnDown() { return *_onDown; }

    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    engine::Transient<kit::CallbackList<>> _onDown;
};

} // namespace Game::Core::UI
