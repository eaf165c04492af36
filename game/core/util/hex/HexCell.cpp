/*
 * Turns a cell's column and row into a world position and into the coordinates around it, both
 * built on odd rows being shifted by half a cell.
 */
#include "game/core/util/hex/HexCell.h"

namespace Utils::Hex {

engine::Vector3 HexCell::Position() const {
    const float outer = HexMetrics.OuterRadius();
    const float inner = HexMetrics.InnerRadius();
    // Y / 2 truncates, as the shift of odd rows wants.
    const float column = static_cast<float>(X) + 0.5f * static_cast<float>(Y) - static_cast<float>(Y / 2);
    // With outer radius 1, cell (2, 3) has column 2 + 1.5 - 1 = 2.5, so it lies 4.330127 along X
    // and 4.5 along Z from Offset.
    return engine::Vector3(Offset.x + 2.0f * inner * column, Offset.y,
                           Offset.z + 1.5f * outer * static_cast<float>(Y));
}

std::vector<engine::Vector2Int> HexCell::Neighbours() const {
    // The shift moves an odd row's diagonal neighbours one column on: (1, 1) touches columns 1 and
    // 2 of the next row, (1, 2) columns 0 and 1.
    const int32_t a = Y % 2 == 0 ? 0 : 1;
    const engine::Vector2Int candidates[] = {{X - 1, Y},         {X + 1, Y},     {X + a - 1, Y + 1},
                                             {X + a, Y + 1},     {X + a - 1, Y - 1}, {X + a, Y - 1}};
    std::vector<engine::Vector2Int> inside;
    inside.reserve(6);
    for (const engine::Vector2Int& candidate : candidates) {
        if (TestBoundaries(candidate)) {
            inside.push_back(candidate);
        }
    }
    return inside;
}

bool HexCell::TestBoundaries(engine::Vector2Int coordinates) const {
    return coordinates.x >= 0 && coordinates.x < MaxX && coordinates.y >= 0 && coordinates.y < MaxY;
}

} // namespace Utils::Hex
