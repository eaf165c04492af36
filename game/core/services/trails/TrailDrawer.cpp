/*
 * Collects a trail's parts and its original size on waking, then joins the trail handler while
 * enabled and leaves it when disabled.
 */
#include "game/core/services/trails/TrailDrawer.h"

#include "engine/scene/GameObject.h"
#include "game/core/services/trails/TrailHandler.h"
#include "kit/core/Log.h"

namespace Game::Core {

void TrailDrawer::Awake() {
    if (!TrailRenderer) {
        TrailRenderer = GetComponent<engine::TrailRenderer>();
    }
    if (!Rigidbody) {
        Rigidbody = GetComponentInParent<engine::Rigidbody>(true);
    }
    if (!Transform) {
        Transform = transform();
    }
    if (TrailRenderer) {
        // Read before the handler writes scaled widths into startWidth; read later, a scaled width
        // would become the base.
        DefaultWidth = TrailRenderer->startWidth;
    } else {
        kit::Log::Error("TrailDrawer on " + gameObject()->name() + " has no TrailRenderer; only its scale follows the camera");
    }
    DefaultScale = Transform->localScale();
}

void TrailDrawer::OnEnable() { TrailHandler::Register(this); }

void TrailDrawer::OnDisable() {
    TrailHandler::UnRegister(this);
    if (TrailRenderer) {
        TrailRenderer->Clear();
    }
}

} // namespace Game::Core
