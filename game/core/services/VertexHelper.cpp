/*
 * Builds a graphic's mesh and converts it between two forms: indexed vertices, and a flat stream
 * with three vertices per triangle. A mesh effect reads the stream, changes it, clears the helper
 * and appends the stream again, after which triangles no longer share vertices.
 */
#include "game/core/services/VertexHelper.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Game::Core {

VertexHelper VertexHelper::QuadFor(const engine::Graphic& graphic) {
    VertexHelper vh;
    // Keeps its default value when the graphic has no RectTransform.
    engine::Rect rect;
    if (const engine::RectTransform* rt = graphic.rectTransform()) {
        rect = rt->rect();
    }
    const engine::Color color = graphic.color();
    const engine::Vector2 corners[] = {
        {rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
    const engine::Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        UIVertex v;
        v.position = engine::Vector3(corners[i], 0.0f);
        v.color = color;
        v.uv0 = engine::Vector4(uvs[i], 0.0f, 0.0f);
        vh.AddVert(v);
    }
    // Both triangles share the diagonal from corner 0 to corner 2, so four vertices become six
    // stream entries: 0, 1, 2, 2, 3, 0.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
    return vh;
}

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(_indices.size());
    for (int index : _indices) {
        stream.push_back(_vertices[static_cast<size_t>(index)]);
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Taken before appending: with 4 vertices present, the first new triangle is 4, 5, 6.
    const int first = currentVertCount();
    for (const UIVertex& v : stream) {
        _vertices.push_back(v);
    }
    // One or two vertices left over at the end are stored but form no triangle.
    for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3) {
        AddTriangle(first + i, first + i + 1, first + i + 2);
    }
}

} // namespace Game::Core
