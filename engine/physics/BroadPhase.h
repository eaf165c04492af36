#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

// Finds the boxes that overlap by sorting them along the ground axis on which
// they spread the most and sweeping (sort and sweep): the cost grows with the
// number of boxes times the few neighbours each has along that axis, not with
// the square of the count. On a sea that grows with the fleet one sweep would
// keep about the square root of the count open at a time, so the other ground
// axis is cut into bands a few boxes wide, each with its own open list: a box
// sweeps in the bands it spans, and a pair is told only in the band where the
// later of its two starts along that axis lies. Keeps its buffers, and the
// last step's order along the sweep axis, between steps.
class BroadPhase {
public:
    // Every pair (i < j) of overlapping boxes of which at least one is marked
    // `moving`, in ascending order.
    void FindPairs(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& moving,
                   std::vector<std::pair<int, int>>& pairs);

private:
    // Sorts _order by start along the axis, from the last step's order when
    // the boxes and the axis are the same as then.
    void SortAlongSweep(int sweep);

    // A box open in a band: where it ends along the sweep axis, and the first
    // band it spans.
    struct Open {
        float end;
        int box;
        int firstBand;
    };

    // (start along the sweep axis, box).
    std::vector<std::pair<float, int>> _order;
    int _lastSweep = -1;
    std::vector<std::vector<Open>> _bands;
    std::vector<Vector3> _min;
    std::vector<Vector3> _max;
};

} // namespace engine
