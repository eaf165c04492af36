#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips everything below it to its rectangle, shrunk by the padding (left,
// bottom, right, top), without needing a graphic of its own. Softness fades
// the clipped edges out over that many pixels (x across, y up); it changes
// how the edge looks, never what a pointer hits.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter, public IUiDescribable {
public:
    Vector4 padding{0.0f};
    Vector2Int softness{0, 0};

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void DescribeForDump(std::string& out) const override;
};

} // namespace engine
