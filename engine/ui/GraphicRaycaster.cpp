/*
 * Turns a pointer position into hits on one canvas by walking the UI system's draw order
 * backwards, so what is drawn last is reported first. Cheap tests on the draw item run before the
 * graphic's own test, which climbs its parents. Hits are appended to the caller's list, and a
 * missing, inactive or world-space canvas adds none.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return gameObject()->GetComponent<Canvas>(); }

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    // Screen UI is drawn over the world, so its hits come first.
    return c && c->renderMode() != RenderMode::WorldSpace ? INT_MAX : 0;
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled() || own->renderMode() == RenderMode::WorldSpace) {
        return;
    }
    const auto& order = Ui().DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const DrawItem& item = *it;
        if (item.canvas != own || !item.graphic->raycastTarget) {
            continue;
        }
        const Rect& box = item.bounds;
        const Vector2 p = eventData.position;
        // The edges count as inside. This only weeds out items; the graphic's own test further
        // down has the final word.
        if (p.x < box.xMin() || p.x > box.xMax() || p.y < box.yMin() || p.y > box.yMax()) {
            continue;
        }
        if (ignoreReversedGraphics) {
            // Turns the forward axis by the graphic's rotation: a half turn about y gives z = -1,
            // and an edge-on graphic gives 0, so both are skipped.
            const Vector3 facing = item.graphic->transform()->rotation() * Vector3(0.0f, 0.0f, 1.0f);
            if (facing.z <= 0.0f) {
                continue;
            }
        }
        if (!item.graphic->Raycast(eventData.position)) {
            continue;
        }
        RaycastResult hit;
        hit.gameObject = item.graphic->gameObject();
        hit.module = this;
        // The draw index serves as depth, so a graphic drawn later gets the larger value.
        hit.depth = item.drawIndex;
        hit.sortingLayer = item.sortingLayerValue;
        hit.sortingOrder = item.sortingOrder;
        hit.screenPosition = eventData.position;
        hit.worldPosition = Vector3(eventData.position, item.graphic->transform()->position().z);
        results.push_back(hit);
    }
}

void GraphicRaycaster::DescribeForDump(std::string& out) const {
    if (!enabled()) {
        out += " input-off";
    }
}

} // namespace engine
