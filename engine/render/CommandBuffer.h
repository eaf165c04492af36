#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderFwd.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Where a command reads or draws: a named target of the pipeline (the camera
// target, a temporary texture) or a texture of the game's own.
struct RenderTargetIdentifier {
    std::string name;
    const Texture* texture = nullptr;

    RenderTargetIdentifier() = default;
    explicit RenderTargetIdentifier(std::string targetName) : name(std::move(targetName)) {}
    explicit RenderTargetIdentifier(const Texture* target);

    // What the camera finally shows.
    static RenderTargetIdentifier CameraTarget();
    bool operator==(const RenderTargetIdentifier&) const = default;
};

enum class RenderCommandType { GetTemporary, ReleaseTemporary, Clear, Blit };

// One recorded command. Nothing is drawn; the record is the frame as the
// passes asked for it.
struct RenderCommand {
    RenderCommandType type = RenderCommandType::Blit;
    // The buffer's name (the pass's label).
    std::string buffer;
    RenderTargetIdentifier source;
    RenderTargetIdentifier destination;
    // Kept as given: a record of one frame, read before the material goes.
    const Material* material = nullptr;
    int pass = -1;
    // A temporary texture's description.
    int width = 0;
    int height = 0;
    int depthBuffer = 0;
    FilterMode filter = FilterMode::Point;
    RenderTextureFormat format = RenderTextureFormat::Default;
    // A clear's parts.
    bool clearDepth = false;
    bool clearColor = false;
    Color backgroundColor;
};

// A list of commands a pass records and hands to the render context.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = "") : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    void GetTemporaryRT(const std::string& nameId, int width, int height, int depthBuffer = 0,
                        FilterMode filter = FilterMode::Point, RenderTextureFormat format = RenderTextureFormat::Default);
    void ReleaseTemporaryRT(const std::string& nameId);
    void SetRenderTarget(const RenderTargetIdentifier& target) { _target = target; }
    // Clears the target set last.
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor);
    // Draws source into destination, through the material's pass when one is
    // given, else copied as it is.
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
              Material* material = nullptr, int pass = -1);

    const std::vector<RenderCommand>& commands() const { return _commands; }
    void Clear() { _commands.clear(); }

private:
    std::string _name;
    RenderTargetIdentifier _target = RenderTargetIdentifier::CameraTarget();
    std::vector<RenderCommand> _commands;
};

} // namespace engine
