#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace engine {

void BroadPhase::FindPairs(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& moving,
                           std::vector<std::pair<int, int>>& pairs) {
    pairs.clear();
    const int count = static_cast<int>(boxes.size());
    if (count < 2) {
        return;
    }
    _min.resize(boxes.size());
    _max.resize(boxes.size());
    double sum[3] = {0.0, 0.0, 0.0};
    double sumSquares[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < count; ++i) {
        const Bounds& b = boxes[static_cast<size_t>(i)];
        _min[static_cast<size_t>(i)] = b.min();
        _max[static_cast<size_t>(i)] = b.max();
        for (int axis : {0, 2}) {
            sum[axis] += b.center[axis];
            sumSquares[axis] += static_cast<double>(b.center[axis]) * b.center[axis];
        }
    }
    // Units move on the sea's x-z plane; sweep along the wider of the two.
    const double spreadX = sumSquares[0] - sum[0] * sum[0] / count;
    const double spreadZ = sumSquares[2] - sum[2] * sum[2] / count;
    const int sweep = spreadZ > spreadX ? 2 : 0;
    const int other1 = 1;
    const int other2 = sweep == 0 ? 2 : 0;

    SortAlongSweep(sweep);

    _active.clear();
    for (const auto& [start, item] : _order) {
        const Vector3& lo = _min[static_cast<size_t>(item)];
        const Vector3& hi = _max[static_cast<size_t>(item)];
        // Drop the boxes that end before this one starts.
        size_t keep = 0;
        for (size_t k = 0; k < _active.size(); ++k) {
            if (_active[k].first >= start) {
                _active[keep++] = _active[k];
            }
        }
        _active.resize(keep);
        const bool itemMoving = moving[static_cast<size_t>(item)] != 0;
        for (const auto& [end, a] : _active) {
            if (!itemMoving && moving[static_cast<size_t>(a)] == 0) {
                continue;
            }
            const Vector3& alo = _min[static_cast<size_t>(a)];
            const Vector3& ahi = _max[static_cast<size_t>(a)];
            if (alo[other1] <= hi[other1] && ahi[other1] >= lo[other1] && alo[other2] <= hi[other2] &&
                ahi[other2] >= lo[other2]) {
                pairs.emplace_back(std::min(a, item), std::max(a, item));
            }
        }
        _active.emplace_back(hi[sweep], item);
    }
    std::sort(pairs.begin(), pairs.end());
}

void BroadPhase::SortAlongSweep(int sweep) {
    const size_t count = _min.size();
    // Keys next to the indices, so that sorting and sweeping stay in cache.
    // Ties go by index, so the order is one and the same however it was
    // reached, and with it the pairs.
    if (sweep != _lastSweep || _order.size() != count) {
        _order.resize(count);
        for (size_t i = 0; i < count; ++i) {
            _order[i] = {_min[i][sweep], static_cast<int>(i)};
        }
        std::sort(_order.begin(), _order.end());
        _lastSweep = sweep;
        return;
    }
    // Units move little in a step: the last step's order is nearly right, and
    // an insertion sort puts it right in about one pass.
    for (auto& [start, item] : _order) {
        start = _min[static_cast<size_t>(item)][sweep];
    }
    // A step that scrambled the order (boxes placed anew) would make the
    // insertions quadratic: past a few moves a box, a full sort is cheaper.
    const size_t budget = 8 * count + 64;
    size_t moves = 0;
    for (size_t i = 1; i < count; ++i) {
        const std::pair<float, int> entry = _order[i];
        size_t j = i;
        while (j > 0 && entry < _order[j - 1]) {
            _order[j] = _order[j - 1];
            --j;
        }
        moves += i - j;
        _order[j] = entry;
        if (moves > budget) {
            std::sort(_order.begin(), _order.end());
            return;
        }
    }
}

} // namespace engine
