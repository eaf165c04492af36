#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"

namespace Game::Core {

// The registry of debug-drawing callbacks. The headless game has no scene
// view, so nothing calls DrawGizmos on its own; a debug tool may.
class GizmosDrawer : public engine::MonoBehaviour {
public:
    // The drawer of the loaded scenes, or a new "GizmosDrawer" object kept
    // across scene loads.
    static GizmosDrawer* Instance();

    // Dropping the handle unregisters the callback.
    [[nodiscard]] kit::Disposable Register(std::function<void()> callback);
    // Every registered callback, in registration order.
    void DrawGizmos();
    size_t Count() const { return _drawCallbacks->Count(); }

private:
    // A copy of the drawer starts with no callbacks of its own.
    engine::Transient<kit::CallbackList<>> _drawCallbacks;
};

} // namespace Game::Core
