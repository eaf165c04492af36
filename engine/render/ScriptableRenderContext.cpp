/*
 * Appends each command of a buffer to a running log and pairs the takes of temporary textures with
 * their releases.
 */
#include "engine/render/ScriptableRenderContext.h"

#include <algorithm>

namespace engine {

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    for (const RenderCommand& command : buffer.commands()) {
        _executed.push_back(command);
        if (command.type == RenderCommandType::GetTemporary) {
            _held.push_back(command);
        } else if (command.type == RenderCommandType::ReleaseTemporary) {
            // Takes are matched by destination name, and a release removes just the oldest match,
            // so two takes of one name need two releases.
            const auto held = std::find_if(_held.begin(), _held.end(), [&](const RenderCommand& h) {
                return h.destination.name == command.destination.name;
            });
            // A release without a matching take is still logged but leaves the held list alone.
            if (held != _held.end()) {
                _held.erase(held);
            }
        }
    }
}

std::vector<RenderCommand> ScriptableRenderContext::Executed(RenderCommandType type) const {
    std::vector<RenderCommand> found;
    std::copy_if(_executed.begin(), _executed.end(), std::back_inserter(found),
                 [type](const RenderCommand& command) { return command.type == type; });
    return found;
}

} // namespace engine
