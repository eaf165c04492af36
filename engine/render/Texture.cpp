/*
 * Creates a texture through Object::Create, with its name and pixel size stored as given.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(std::string name, int width_, int height_) : width(width_), height(height_) {
    SetName(std::move(name));
}

Texture* Texture::Create(std::string name, int width, int height) {
    return Object::Create<Texture>(std::move(name), width, height);
}

} // namespace engine
