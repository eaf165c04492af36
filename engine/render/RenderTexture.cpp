/*
 * Builds render textures as engine objects through Object::Create, passing size, depth and format
 * on; the remaining settings keep their header defaults.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width_, int height_, int depth_, RenderTextureFormat format_)
    : Texture("RenderTexture", width_, height_), depth(depth_), format(format_) {}

RenderTexture* RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format) {
    return Object::Create<RenderTexture>(width, height, depth, format);
}

} // namespace engine
