#pragma once

#include <climits>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Finds what a pointer hits for the event system. While enabled it takes
// part in every cast; switching it off takes its objects out of pointer input.
class BaseRaycaster : public UIBehaviour {
public:
    // Appends what the pointer hits, in any order (the event system sorts).
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // Casters with a higher priority have their hits above every hit of a
    // lower one (screen UI above the 3D world).
    virtual int sortOrderPriority() const { return INT_MIN; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
