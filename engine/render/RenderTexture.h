#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
enum class RenderTextureFormat { Default = 7 };

// A texture the pipeline draws into. Only its description is kept: the
// game's passes choose sizes and formats for phones, and that is what a test
// can see.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);

    static RenderTexture* Create(int width, int height, int depth,
                                 RenderTextureFormat format = RenderTextureFormat::Default);

    int depth = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    bool useMipMap = false;
    int anisoLevel = 1;
    bool enableRandomWrite = false;

protected:
    std::unique_ptr<Object> CloneAsset() const override { return std::make_unique<RenderTexture>(*this); }
};

} // namespace engine
