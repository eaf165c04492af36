#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

// Finds the boxes that overlap by putting them in a grid on the sea's x-z
// plane, its cells twice the median box's width: a box meets only the boxes
// of the few cells it covers, so the cost grows with the number of boxes, not
// with the square of it (a sweep along one axis grows faster on a level that
// grows with its fleet). A box that would cover many cells (the terrain, a
// far-flung trigger) is tested against every box instead. Keeps its buffers
// between steps.
class BroadPhase {
public:
    // Every pair (i < j) of overlapping boxes of which at least one is marked
    // `moving`, in ascending order. Boxes that only touch overlap.
    void FindPairs(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& moving,
                   std::vector<std::pair<int, int>>& pairs);

private:
    struct Entry {
        int64_t cell;
        int box;
        bool operator<(const Entry& other) const {
            return cell != other.cell ? cell < other.cell : box < other.box;
        }
    };
    bool Overlap(int a, int b) const;

    std::vector<Vector3> _min;
    std::vector<Vector3> _max;
    std::vector<float> _widths;
    // A box's first cell; the pair of two boxes is counted in the first cell
    // they share.
    std::vector<std::pair<int32_t, int32_t>> _firstCell;
    std::vector<uint8_t> _large;
    std::vector<int> _largeBoxes;
    std::vector<Entry> _entries;
};

} // namespace engine
