#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transient.h"

namespace engine {

// A line trail behind a moving object. While enabled and emitting it records
// its object's position each frame it has moved `minVertexDistance`, and
// forgets points older than `time` seconds of game time.
class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    int positionCount() const { return static_cast<int>(_points->size()); }
    Vector3 GetPosition(int index) const;
    void AddPosition(Vector3 position);
    // Drops every recorded point; the trail starts afresh.
    void Clear() { _points->clear(); }

protected:
    void EngineUpdate() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    Transient<std::vector<Point>> _points;
};

} // namespace engine
