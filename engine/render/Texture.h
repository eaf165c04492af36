#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

// A texture asset: a name and a size in pixels. Nothing is stored or drawn.
class Texture : public Object {
public:
    Texture() = default;
    Texture(std::string name, int width, int height);

    static Texture* Create(std::string name, int width, int height);

    int width = 0;
    int height = 0;

protected:
    std::unique_ptr<Object> CloneAsset() const override { return std::make_unique<Texture>(*this); }
};

} // namespace engine
