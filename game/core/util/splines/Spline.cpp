#include "game/core/util/splines/Spline.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Vectors.h"
#include "game/core/util/splines/SplineUtils.h"

namespace Game::Core {
namespace {

using engine::Vector3;

// Clamped to [0, 1]; not a number reads as the start.
double Clamp01(double fraction) {
    if (std::isnan(fraction)) {
        return 0.0;
    }
    return std::clamp(fraction, 0.0, 1.0);
}

} // namespace

int64_t Spline::Segments() const {
    if (points.empty()) {
        return 0;
    }
    return static_cast<int64_t>(points.size()) - 1 + (closed ? 1 : 0);
}

int64_t Spline::Iterations() const {
    return Segments() * (static_cast<int64_t>(sampleRate) - 1) + 1;
}

Spline::Place Spline::Locate(double percent) const {
    const double d = Clamp01(percent) * static_cast<double>(Segments());
    const double last = static_cast<double>(points.size() - 1);
    const double i = std::clamp(std::floor(d), 0.0, last);
    Place place;
    place.i = static_cast<size_t>(i);
    place.j = place.i + 1 == points.size() ? 0 : place.i + 1;
    place.t = static_cast<float>(std::clamp(d - i, 0.0, 1.0));
    return place;
}

Vector3 Spline::EvaluatePosition(double percent) const {
    if (points.empty()) {
        return Vector3(0.0f);
    }
    if (points.size() == 1) {
        return points.front().position;
    }
    const Place at = Locate(percent);
    const SplinePoint& a = points[at.i];
    const SplinePoint& b = points[at.j];
    return SplineUtils::CubicBezier(a.position, a.tangent2, b.tangent, b.position, at.t);
}

void Spline::Evaluate(double percent, SplineSample& sample) {
    if (points.empty()) {
        sample = SplineSample{};
        return;
    }
    if (closed && points.size() <= 2) {
        closed = false;
    }
    const double fraction = Clamp01(percent);
    if (points.size() == 1) {
        const SplinePoint& only = points.front();
        sample.position = only.position;
        sample.up = only.normal;
        sample.forward = Vector3(0.0f, 0.0f, 1.0f);
        sample.size = only.size;
        sample.percent = fraction;
        return;
    }
    const Place at = Locate(fraction);
    const SplinePoint& a = points[at.i];
    const SplinePoint& b = points[at.j];
    sample.size = a.size + (b.size - a.size) * at.t;
    sample.up = engine::Vectors::Slerp(a.normal, b.normal, at.t);
    sample.position = SplineUtils::CubicBezier(a.position, a.tangent2, b.tangent, b.position, at.t);
    const Vector3 tangent = SplineUtils::CubicBezierDerivative(a.position, a.tangent2, b.tangent, b.position, at.t);
    const float length = glm::length(tangent);
    sample.forward = length > 0.00001f ? tangent / length : Vector3(0.0f);
    sample.percent = fraction;
}

float Spline::CalculateLength(double from, double to, double resolution) const {
    // `!(resolution > 0)` also turns away a resolution that is not a number,
    // whose step would never reach `to`.
    const int64_t steps = Iterations() - 1;
    if (points.empty() || !(resolution > 0.0) || steps < 1) {
        return 0.0f;
    }
    resolution = std::min(resolution, 1.0);
    from = Clamp01(from);
    to = Clamp01(to);
    if (to < from) {
        to = from;
    }
    const double step = (1.0 / static_cast<double>(steps)) / resolution;
    float length = 0.0f;
    double fraction = from;
    Vector3 previous = EvaluatePosition(fraction);
    while (fraction < to) {
        fraction = std::min(fraction + step, to);
        const Vector3 position = EvaluatePosition(fraction);
        length += glm::distance(previous, position);
        previous = position;
    }
    return length;
}

double Spline::Travel(double start, float distance, float& moved) const {
    moved = 0.0f;
    if (points.size() < 2) {
        return 0.0;
    }
    start = Clamp01(start);
    if (start >= 1.0) {
        return 1.0;
    }
    const int64_t steps = Iterations() - 1;
    // Only forward: a negative distance (or one that is not a number) goes
    // nowhere, like a zero one.
    if (!(distance > 0.0f) || steps < 1) {
        return start;
    }
    const double n = static_cast<double>(steps);
    double previousFraction = start;
    Vector3 previous = EvaluatePosition(start);
    for (auto index = static_cast<int64_t>(std::ceil(n * start)); index <= steps; ++index) {
        const double fraction = static_cast<double>(index) / n;
        const Vector3 position = EvaluatePosition(fraction);
        const float stepLength = glm::distance(previous, position);
        moved += stepLength;
        // A step of no length cannot get here: `moved` did not grow since the
        // last step, which was short of the distance.
        if (moved >= distance) {
            return previousFraction +
                   (fraction - previousFraction) * (1.0 - static_cast<double>((moved - distance) / stepLength));
        }
        previousFraction = fraction;
        previous = position;
    }
    return 1.0;
}

void Spline::EvaluateUniform(std::vector<SplineSample>& samples, std::vector<double>& originalSamplePercents,
                             double from, double to) {
    if (points.empty() || sampleRate < 2) {
        samples.clear();
        return;
    }
    // Evaluate opens a closed spline of two points; counting the samples
    // before it does would measure a closing segment the walk no longer has.
    if (closed && points.size() <= 2) {
        closed = false;
    }
    const int64_t steps = Iterations() - 1;
    from = Clamp01(from);
    to = std::isnan(to) || to < from ? from : std::min(to, 1.0);
    const auto count = static_cast<size_t>(static_cast<int64_t>(std::ceil(to * static_cast<double>(steps))) -
                                           static_cast<int64_t>(std::floor(from * static_cast<double>(steps))) + 1);
    // Every entry is written below, so arrays of another length are only
    // resized: one that has held as many samples before allocates nothing.
    samples.resize(count);
    originalSamplePercents.resize(count);
    // The step is the range's length over its own gaps: over a part of the
    // spline, the spline's whole sample count would bunch the samples at the
    // start and leave one long gap before the end.
    const float length = CalculateLength(from, to, 1.0);
    const float step = count > 1 ? length / static_cast<float>(count - 1) : 0.0f;

    Evaluate(from, samples[0]);
    originalSamplePercents[0] = from;
    samples[0].percent = from;
    for (size_t i = 1; i + 1 < count; ++i) {
        float moved = 0.0f;
        const double reached = Travel(originalSamplePercents[i - 1], step, moved);
        Evaluate(reached, samples[i]);
        originalSamplePercents[i] = reached;
        samples[i].percent = from + (to - from) * static_cast<double>(i) / static_cast<double>(count - 1);
    }
    Evaluate(to, samples[count - 1]);
    originalSamplePercents[count - 1] = to;
    samples[count - 1].percent = to;
}

} // namespace Game::Core
