#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Game::Navigation {

// An item of the navigation quadtree. Positions and rectangles are on the
// ground plane: world (x, z) as (x, y), so a rectangle's y is world z.
class IQuadTreeObject {
public:
    virtual ~IQuadTreeObject() = default;

    virtual const std::string& Guid() const = 0;
    virtual void SetGuid(std::string guid) = 0;
    virtual engine::Vector2 Position() const = 0;
    virtual void SetPosition(engine::Vector2 position) = 0;
    // Decides whether the item covers a cell (then the cell does not split).
    virtual engine::Rect Bounds() const = 0;
    virtual void SetBounds(const engine::Rect& bounds) = 0;
    // Whether the item obstructs paths through the cells that hold it.
    virtual bool Blocker() const = 0;
    virtual void SetBlocker(bool blocker) = 0;
};

} // namespace Game::Navigation
