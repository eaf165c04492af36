#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips everything below it to its rectangle, shrunk by the padding (left,
// bottom, right, top), without needing a graphic of its own.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter, public IUiDescribable {
public:
    Vector4 padding{0.0f};

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void DescribeForDump(std::string& out) const override;
};

} // namespace engine
