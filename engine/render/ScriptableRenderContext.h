#pragma once

#include <string>
#include <vector>

#include "engine/render/CommandBuffer.h"

namespace engine {

// What a camera's frame executed, in order, and the temporary textures still
// held: a pass that takes a temporary texture and never gives it back shows
// here.
class ScriptableRenderContext {
public:
    void ExecuteCommandBuffer(const CommandBuffer& buffer);

    const std::vector<RenderCommand>& executed() const { return _executed; }
    // The executed commands of one kind.
    std::vector<RenderCommand> Executed(RenderCommandType type) const;
    const std::vector<RenderCommand>& heldTemporaries() const { return _held; }

private:
    std::vector<RenderCommand> _executed;
    std::vector<RenderCommand> _held;
};

} // namespace engine
