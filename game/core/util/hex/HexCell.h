#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/core/util/hex/HexMetrics.h"

namespace Utils::Hex {

// One cell of a HexGrid, carrying what it needs of its grid (size, origin,
// metrics) to place itself and find its neighbours. X runs along world X
// from 0 to MaxX - 1, Y is the row along world Z from 0 to MaxY - 1; odd rows
// sit half a cell towards +X.
struct HexCell {
    int32_t X = 0;
    int32_t Y = 0;
    bool Blocked = false;
    int32_t MaxX = 0;
    int32_t MaxY = 0;
    engine::Vector3 Offset{0.0f};
    ::Utils::Hex::HexMetrics HexMetrics;

    // The world position of the cell's centre.
    engine::Vector3 Position() const;
    // The cells around this one that lie inside the grid, in a fixed order:
    // left, right, the two above (+Z), the two below. Blocked cells included.
    std::vector<engine::Vector2Int> Neighbours() const;
    bool TestBoundaries(engine::Vector2Int coordinates) const;
};

} // namespace Utils::Hex
