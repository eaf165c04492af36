#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// A Catmull-Rom curve through a list of points, open or closed, measured once
// when it is built so that it can be walked at constant speed.
//
// Segments: between each point and the next, and for a closed path from the
// last point back to the first (a closed path needs three points; with two it
// is open). Each segment is the uniform Catmull-Rom curve
// of its two ends and their neighbours; an open path's ends count as their
// own outer neighbours, so it leaves its first point towards the second and
// arrives at its last point from the one before.
//
// Resolution: each segment is cut into this many chords to measure it (the
// chords are what constant speed is true to: a segment's chords are walked in
// equal time per unit of length). Positions are always on the curve itself.
//
// Fractions are of the whole path, 0 at the first point and 1 at the end (the
// last point, or the first again when closed), clamped to [0, 1]. With
// constant speed a fraction is a share of the measured length; without it a
// share of the segments (each segment taking equal time, however long).
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    CatmullRomPath(std::vector<Vector3> points, bool closed, int resolution);

    size_t PointCount() const { return _points.size(); }
    size_t SegmentCount() const;
    bool closed() const { return _closed; }
    // The sum of the chords.
    float Length() const { return _length; }

    Vector3 PointAt(double fraction, bool constantSpeed = true) const;
    // A point on segment `segment` at its own parameter t in [0, 1].
    Vector3 SegmentPoint(size_t segment, float t) const;

private:
    Vector3 Control(long index) const;
    // The curve parameter (segments from the start) at a share of the length.
    double ParameterAtDistance(double distance) const;

    std::vector<Vector3> _points;
    bool _closed = false;
    int _resolution = 1;
    // The length walked at each chord end, segment by segment; starts at 0.
    std::vector<float> _distances;
    float _length = 0.0f;
};

} // namespace engine
