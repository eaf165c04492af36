#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/core/util/splines/SplinePoint.h"
#include "game/core/util/splines/SplineSample.h"

namespace Game::Core {

// A cubic Bezier spline through its points, sampled `sampleRate` times per
// segment (both ends counted) to be measured and walked. Segment i runs from
// point i through its outgoing handle and the next point's incoming handle to
// the next point; a closed spline adds a segment from the last point back to
// the first. Fractions ("percents") are of the whole spline, in doubles.
//
// Inputs with no sensible answer give the neutral one rather than a division
// by zero or a loop that never ends: a fraction that is not a number reads as
// 0, a sample rate below 2 leaves nothing to measure (length 0, no uniform
// samples, Travel stays where it starts), and a negative distance travels
// nowhere.
class Spline {
public:
    std::vector<SplinePoint> points;
    int32_t sampleRate = 10;
    bool closed = false;

    // The point count - 1, plus 1 when closed.
    int64_t Segments() const;
    // Samples over the whole spline: segments x (sampleRate - 1) + 1.
    int64_t Iterations() const;

    engine::Vector3 EvaluatePosition(double percent) const;
    // A closed spline of two points or fewer is treated as open, and loses its
    // closed flag here.
    void Evaluate(double percent, SplineSample& sample);
    // The length of the sampled curve between two fractions; a lower
    // resolution (0, 1] takes longer steps.
    float CalculateLength(double from = 0.0, double to = 1.0, double resolution = 1.0) const;
    // The fraction reached after going `distance` forward along the curve from
    // `start`. `moved` is the length of the whole sample steps walked, so it
    // can pass the distance by part of the last step.
    double Travel(double start, float distance, float& moved) const;
    // Samples spaced evenly by length between two fractions. Their percents
    // are relabelled to even steps of [from, to]; originalSamplePercents keeps
    // the fractions actually reached. The arrays are resized, so ones that
    // have held as many samples before are reused.
    // Like Evaluate, it opens a closed spline of two points or fewer.
    void EvaluateUniform(std::vector<SplineSample>& samples, std::vector<double>& originalSamplePercents,
                         double from = 0.0, double to = 1.0);

private:
    struct Place {
        size_t i;
        size_t j;
        float t;
    };
    Place Locate(double percent) const;
};

} // namespace Game::Core
