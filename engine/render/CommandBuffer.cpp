/*
 * Turns each request into a RenderCommand and appends it, so the list keeps the order of the
 * calls. Each record carries the buffer's name and can still be told apart once it is read away
 * from the buffer. Fields that a command type doesn't use keep their defaults.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/render/Material.h"

namespace engine {

// A null texture gives the same value as the default constructor. The name is copied at this
// moment, and equality compares name and pointer, so an identifier made after a rename differs
// from one made before.
RenderTargetIdentifier::RenderTargetIdentifier(const Texture* target)
    : name(target ? target->name() : std::string()), texture(target) {}

RenderTargetIdentifier RenderTargetIdentifier::CameraTarget() {
    return RenderTargetIdentifier("CameraTarget");
}

void CommandBuffer::GetTemporaryRT(const std::string& nameId, int width, int height, int depthBuffer,
                                   FilterMode filter, RenderTextureFormat format) {
    RenderCommand command;
    command.type = RenderCommandType::GetTemporary;
    command.buffer = _name;
    command.destination = RenderTargetIdentifier(nameId);
    command.width = width;
    command.height = height;
    command.depthBuffer = depthBuffer;
    command.filter = filter;
    command.format = format;
    _commands.push_back(std::move(command));
}

void CommandBuffer::ReleaseTemporaryRT(const std::string& nameId) {
    RenderCommand command;
    command.type = RenderCommandType::ReleaseTemporary;
    command.buffer = _name;
    command.destination = RenderTargetIdentifier(nameId);
    _commands.push_back(std::move(command));
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor) {
    RenderCommand command;
    command.type = RenderCommandType::Clear;
    command.buffer = _name;
    // Copied, so a later SetRenderTarget doesn't change clears already recorded. Until one is set
    // this is the camera target, and Clear() leaves the choice in place.
    command.destination = _target;
    command.clearDepth = clearDepth;
    command.clearColor = clearColor;
    command.backgroundColor = backgroundColor;
    _commands.push_back(std::move(command));
}

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
                         Material* material, int pass) {
    RenderCommand command;
    command.type = RenderCommandType::Blit;
    command.buffer = _name;
    command.source = source;
    // The destination belongs to this command alone: a following ClearRenderTarget still clears
    // the target chosen with SetRenderTarget.
    command.destination = destination;
    command.material = material;
    command.pass = pass;
    _commands.push_back(std::move(command));
}

} // namespace engine
