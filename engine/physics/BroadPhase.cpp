#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// More cells than this and a box is tested against every box.
constexpr double MaxCellsOfABox = 16.0;
// Cell indices stay well inside 32 bits.
constexpr double MaxCellIndex = 1.0e9;

int64_t CellKey(int32_t x, int32_t z) {
    return (static_cast<int64_t>(x) << 32) | static_cast<int64_t>(static_cast<uint32_t>(z));
}

} // namespace

bool BroadPhase::Overlap(int a, int b) const {
    const Vector3& alo = _min[static_cast<size_t>(a)];
    const Vector3& ahi = _max[static_cast<size_t>(a)];
    const Vector3& blo = _min[static_cast<size_t>(b)];
    const Vector3& bhi = _max[static_cast<size_t>(b)];
    return alo.x <= bhi.x && ahi.x >= blo.x && alo.y <= bhi.y && ahi.y >= blo.y && alo.z <= bhi.z && ahi.z >= blo.z;
}

void BroadPhase::FindPairs(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& moving,
                           std::vector<std::pair<int, int>>& pairs) {
    pairs.clear();
    const int count = static_cast<int>(boxes.size());
    if (count < 2) {
        return;
    }
    _min.resize(boxes.size());
    _max.resize(boxes.size());
    _widths.clear();
    for (int i = 0; i < count; ++i) {
        const Bounds& b = boxes[static_cast<size_t>(i)];
        _min[static_cast<size_t>(i)] = b.min();
        _max[static_cast<size_t>(i)] = b.max();
        const float width = std::max(b.extents.x, b.extents.z) * 2.0f;
        if (std::isfinite(width)) {
            _widths.push_back(width);
        }
    }
    float cell = 1.0f;
    if (!_widths.empty()) {
        auto middle = _widths.begin() + static_cast<std::ptrdiff_t>(_widths.size() / 2);
        std::nth_element(_widths.begin(), middle, _widths.end());
        if (*middle > 1.0e-3f) {
            cell = *middle * 2.0f;
        }
    }
    const double perCell = 1.0 / static_cast<double>(cell);

    _entries.clear();
    _largeBoxes.clear();
    _large.assign(boxes.size(), 0);
    _firstCell.resize(boxes.size());
    for (int i = 0; i < count; ++i) {
        const Vector3& lo = _min[static_cast<size_t>(i)];
        const Vector3& hi = _max[static_cast<size_t>(i)];
        const double x0 = std::floor(lo.x * perCell);
        const double x1 = std::floor(hi.x * perCell);
        const double z0 = std::floor(lo.z * perCell);
        const double z1 = std::floor(hi.z * perCell);
        const bool inGrid = std::isfinite(x0) && std::isfinite(x1) && std::isfinite(z0) && std::isfinite(z1) &&
                            std::abs(x0) <= MaxCellIndex && std::abs(x1) <= MaxCellIndex &&
                            std::abs(z0) <= MaxCellIndex && std::abs(z1) <= MaxCellIndex && x1 >= x0 && z1 >= z0 &&
                            (x1 - x0 + 1.0) * (z1 - z0 + 1.0) <= MaxCellsOfABox;
        if (!inGrid) {
            _large[static_cast<size_t>(i)] = 1;
            _largeBoxes.push_back(i);
            continue;
        }
        _firstCell[static_cast<size_t>(i)] = {static_cast<int32_t>(x0), static_cast<int32_t>(z0)};
        for (auto x = static_cast<int32_t>(x0); x <= static_cast<int32_t>(x1); ++x) {
            for (auto z = static_cast<int32_t>(z0); z <= static_cast<int32_t>(z1); ++z) {
                _entries.push_back({CellKey(x, z), i});
            }
        }
    }
    std::sort(_entries.begin(), _entries.end());

    for (size_t begin = 0; begin < _entries.size();) {
        size_t end = begin + 1;
        while (end < _entries.size() && _entries[end].cell == _entries[begin].cell) {
            ++end;
        }
        const auto cellX = static_cast<int32_t>(_entries[begin].cell >> 32);
        const auto cellZ = static_cast<int32_t>(static_cast<uint32_t>(_entries[begin].cell & 0xffffffff));
        for (size_t p = begin; p < end; ++p) {
            const int a = _entries[p].box;
            const bool aMoving = moving[static_cast<size_t>(a)] != 0;
            const auto& [ax, az] = _firstCell[static_cast<size_t>(a)];
            for (size_t q = p + 1; q < end; ++q) {
                const int b = _entries[q].box;
                if (!aMoving && moving[static_cast<size_t>(b)] == 0) {
                    continue;
                }
                const auto& [bx, bz] = _firstCell[static_cast<size_t>(b)];
                if (std::max(ax, bx) != cellX || std::max(az, bz) != cellZ) {
                    continue; // counted in an earlier cell of the two
                }
                if (Overlap(a, b)) {
                    pairs.emplace_back(a, b);
                }
            }
        }
        begin = end;
    }

    for (const int a : _largeBoxes) {
        const bool aMoving = moving[static_cast<size_t>(a)] != 0;
        for (int b = 0; b < count; ++b) {
            if (b == a || (_large[static_cast<size_t>(b)] && b < a)) {
                continue; // two large boxes are met once
            }
            if (!aMoving && moving[static_cast<size_t>(b)] == 0) {
                continue;
            }
            if (Overlap(a, b)) {
                pairs.emplace_back(std::min(a, b), std::max(a, b));
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
}

} // namespace engine
