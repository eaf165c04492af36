#pragma once

#include <string>

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiFwd.h"

namespace engine {

// Pointer hits on the graphics of the canvas on its object (not those of a
// nested canvas: that one needs a caster of its own). Its enabled flag is the
// switch for all pointer input to the canvas.
class GraphicRaycaster : public BaseRaycaster, public IUiDescribable {
public:
    // Graphics turned away from the screen are not hit.
    bool ignoreReversedGraphics = true;

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int sortOrderPriority() const override;
    Canvas* canvas() const;

    void DescribeForDump(std::string& out) const override;
};

} // namespace engine
