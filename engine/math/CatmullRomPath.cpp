/*
 * Builds a table of walked lengths once, in the constructor, and uses it to turn a share of the
 * path into a place on the curve. PointAt picks a curve parameter, either straight from the
 * fraction or through ParameterAtDistance, and SegmentPoint evaluates it with the neighbours that
 * Control supplies.
 */
#include "engine/math/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Curves.h"

namespace engine {

// The initialisers run in the order the members are declared, so `_closed` can count `_points`
// after the move. SegmentCount needs both.
CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, bool closed, int resolution)
    : _points(std::move(points)), _closed(closed && _points.size() > 2), _resolution(std::max(1, resolution)) {
    const size_t segments = SegmentCount();
    _distances.reserve(segments * static_cast<size_t>(_resolution) + 1);
    _distances.push_back(0.0f);
    float walked = 0.0f;
    for (size_t s = 0; s < segments; ++s) {
        Vector3 previous = SegmentPoint(s, 0.0f);
        for (int k = 1; k <= _resolution; ++k) {
            const Vector3 next = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(_resolution));
            walked += glm::distance(previous, next);
            _distances.push_back(walked);
            previous = next;
        }
    }
    _length = walked;
}

size_t CatmullRomPath::SegmentCount() const {
    if (_points.size() < 2) {
        return 0;
    }
    return _closed ? _points.size() : _points.size() - 1;
}

Vector3 CatmullRomPath::Control(long index) const {
    const long count = static_cast<long>(_points.size());
    if (_closed) {
        // C++ keeps the sign in %, hence the second step: with 4 points, -1 becomes 3.
        index = ((index % count) + count) % count;
    } else {
        // Repeats the end point as its own neighbour. Both branches need at least one point.
        index = std::clamp(index, 0L, count - 1);
    }
    return _points[static_cast<size_t>(index)];
}

Vector3 CatmullRomPath::SegmentPoint(size_t segment, float t) const {
    const long i = static_cast<long>(segment);
    return Curves::CatmullRom(Control(i - 1), Control(i), Control(i + 1), Control(i + 2), t);
}

double CatmullRomPath::ParameterAtDistance(double distance) const {
    if (_length <= 0.0f) {
        return 0.0;
    }
    // The first chord end at or past the distance.
    const auto it = std::lower_bound(_distances.begin(), _distances.end(), static_cast<float>(distance));
    // Also covers a distance of 0 or less, where there is no earlier entry to start from.
    if (it == _distances.begin()) {
        return 0.0;
    }
    if (it == _distances.end()) {
        return static_cast<double>(SegmentCount());
    }
    const size_t chord = static_cast<size_t>(it - _distances.begin()) - 1;
    const double start = _distances[chord];
    const double span = static_cast<double>(*it) - start;
    const double within = span > 0.0 ? (distance - start) / span : 0.0;
    // With resolution 10, halfway along chord 12 is 12.5 / 10 = 1.25: a quarter into the second
    // segment.
    return (static_cast<double>(chord) + within) / static_cast<double>(_resolution);
}

Vector3 CatmullRomPath::PointAt(double fraction, bool constantSpeed) const {
    if (_points.empty()) {
        return Vector3(0.0f);
    }
    const size_t segments = SegmentCount();
    if (segments == 0) {
        return _points.front();
    }
    // A NaN would pass through clamp unchanged, so non-finite fractions become 0 first.
    fraction = std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0);
    const double parameter = constantSpeed ? ParameterAtDistance(fraction * static_cast<double>(_length))
                                           : fraction * static_cast<double>(segments);
    // At the very end the parameter equals the segment count; this keeps it on the last segment,
    // with t = 1.
    const size_t segment = std::min(static_cast<size_t>(parameter), segments - 1);
    return SegmentPoint(segment, static_cast<float>(parameter - static_cast<double>(segment)));
}

} // namespace engine
