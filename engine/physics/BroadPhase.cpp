#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bands narrower than this many mean box widths would hand most boxes to two
// of them; much wider ones keep long open lists.
constexpr double kBandWidthInBoxes = 2.0;
// A band needs a few boxes to pay for its list.
constexpr int kBoxesPerBand = 8;
constexpr int kMaxBands = 256;

} // namespace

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
    double extent[3] = {0.0, 0.0, 0.0};
    float low[3] = {0.0f, 0.0f, 0.0f};
    float high[3] = {0.0f, 0.0f, 0.0f};
    bool finite = true;
    for (int i = 0; i < count; ++i) {
        const Bounds& b = boxes[static_cast<size_t>(i)];
        const Vector3 lo = b.min();
        const Vector3 hi = b.max();
        _min[static_cast<size_t>(i)] = lo;
        _max[static_cast<size_t>(i)] = hi;
        for (int axis : {0, 2}) {
            sum[axis] += b.center[axis];
            sumSquares[axis] += static_cast<double>(b.center[axis]) * b.center[axis];
            extent[axis] += static_cast<double>(hi[axis]) - lo[axis];
            finite = finite && std::isfinite(lo[axis]) && std::isfinite(hi[axis]);
            low[axis] = i == 0 ? lo[axis] : std::min(low[axis], lo[axis]);
            high[axis] = i == 0 ? hi[axis] : std::max(high[axis], hi[axis]);
        }
    }
    // Units move on the sea's x-z plane; sweep along the wider of the two.
    const double spreadX = sumSquares[0] - sum[0] * sum[0] / count;
    const double spreadZ = sumSquares[2] - sum[2] * sum[2] / count;
    const int sweep = spreadZ > spreadX ? 2 : 0;
    const int other1 = 1;
    const int other2 = sweep == 0 ? 2 : 0;

    SortAlongSweep(sweep);

    // The bands across the sweep. Any cut finds the same pairs; a box whose
    // place cannot be told (not finite) leaves one band for all.
    int bandCount = 1;
    const double range = static_cast<double>(high[other2]) - low[other2];
    double bandWidth = range;
    if (finite && range > 0.0) {
        const double wanted = kBandWidthInBoxes * extent[other2] / count;
        const int most = std::min(kMaxBands, count / kBoxesPerBand);
        if (wanted > 0.0 && most > 1) {
            bandCount = static_cast<int>(std::clamp(std::ceil(range / wanted), 1.0, static_cast<double>(most)));
            bandWidth = range / bandCount;
        }
    }
    const float origin = low[other2];
    const double scale = bandCount > 1 ? 1.0 / bandWidth : 0.0;
    // Never decreasing along the axis, so a box spans the bands from that of
    // its start to that of its end, and the later start of two overlapping
    // boxes lies in a band they both span.
    const auto bandOf = [&](float at) {
        if (bandCount == 1) {
            return 0;
        }
        const double place = std::floor((static_cast<double>(at) - origin) * scale);
        return static_cast<int>(std::clamp(place, 0.0, static_cast<double>(bandCount - 1)));
    };
    if (_bands.size() < static_cast<size_t>(bandCount)) {
        _bands.resize(static_cast<size_t>(bandCount));
    }
    for (int band = 0; band < bandCount; ++band) {
        _bands[static_cast<size_t>(band)].clear();
    }

    for (const auto& [start, item] : _order) {
        const Vector3& lo = _min[static_cast<size_t>(item)];
        const Vector3& hi = _max[static_cast<size_t>(item)];
        const bool itemMoving = moving[static_cast<size_t>(item)] != 0;
        const int firstBand = bandOf(lo[other2]);
        const int lastBand = bandOf(hi[other2]);
        for (int band = firstBand; band <= lastBand; ++band) {
            std::vector<Open>& open = _bands[static_cast<size_t>(band)];
            // Drop the boxes that end before this one starts.
            size_t keep = 0;
            for (size_t k = 0; k < open.size(); ++k) {
                if (open[k].end >= start) {
                    open[keep++] = open[k];
                }
            }
            open.resize(keep);
            for (const Open& other : open) {
                const int a = other.box;
                if (!itemMoving && moving[static_cast<size_t>(a)] == 0) {
                    continue;
                }
                if (std::max(firstBand, other.firstBand) != band) {
                    continue; // told in the band of the later start
                }
                const Vector3& alo = _min[static_cast<size_t>(a)];
                const Vector3& ahi = _max[static_cast<size_t>(a)];
                if (alo[other1] <= hi[other1] && ahi[other1] >= lo[other1] && alo[other2] <= hi[other2] &&
                    ahi[other2] >= lo[other2]) {
                    pairs.emplace_back(std::min(a, item), std::max(a, item));
                }
            }
            open.push_back(Open{hi[sweep], item, firstBand});
        }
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
