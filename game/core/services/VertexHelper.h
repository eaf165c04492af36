#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/services/UIVertex.h"

namespace Game::Core {

// The mesh of a UI graphic while it is being built: vertices and triangles.
// The headless engine draws nothing, so this is where the game's mesh
// effects meet the graphic; what they write is kept in GraphicMesh.
class VertexHelper {
public:
    // The graphic's own mesh: a quad over its rectangle, corners bottom-left,
    // top-left, top-right, bottom-right, with the sprite coordinates in uv0.
    static VertexHelper QuadFor(const engine::Graphic& graphic);

    void Clear();
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(_indices.size()); }
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddTriangle(int a, int b, int c);
    // Every triangle's three vertices in order (the stream is emptied first).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces nothing: appends the stream, three vertices per triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    const std::vector<UIVertex>& Vertices() const { return _vertices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Game::Core
