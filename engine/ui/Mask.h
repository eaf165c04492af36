#pragma once

#include <string>

#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips everything below it to its rectangle: pointers outside it miss the
// children, and children outside it are not visible. The mask's own graphic
// is drawn only with showMaskGraphic.
class Mask : public UIBehaviour, public ICanvasRaycastFilter, public IUiDescribable {
public:
    bool showMaskGraphic = true;

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void DescribeForDump(std::string& out) const override;
};

} // namespace engine
