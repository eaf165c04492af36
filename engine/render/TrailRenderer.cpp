/*
 * Ages and extends the trail once per EngineUpdate. Points are appended at the back, so index 0 is
 * the oldest.
 */
#include "engine/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// A trail this long is already far beyond anything drawn; keep memory flat.
constexpr size_t kMaxPoints = 4096;
} // namespace

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return Vector3(0.0f);
    }
    return (*_points)[static_cast<size_t>(index)].position;
}

void TrailRenderer::AddPosition(Vector3 position) {
    if (_points->size() >= kMaxPoints) {
        _points->erase(_points->begin());
    }
    _points->push_back({position, Time::time()});
}

void TrailRenderer::EngineUpdate() {
    const double now = Time::time();
    // Expiry comes before the emitting check, so a trail that stopped emitting still fades away.
    std::erase_if(*_points, [&](const Point& p) { return now - p.born > time; });
    if (!emitting) {
        return;
    }
    const Vector3 here = transform()->position();
    // Distance is measured from the last recorded point, so slow movement adds up: at 0.04 per
    // frame and a minimum of 0.1, every third frame records.
    if (_points->empty() || glm::distance(_points->back().position, here) >= minVertexDistance) {
        AddPosition(here);
    }
}

} // namespace engine
