#pragma once

#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Leagues {

// One vehicle skin of the shipped skin list.
struct SkinData {
    std::string SkinID;
    // The preview sprite's name.
    std::string PreviewImage;

    static void Describe(kit::TypeBuilder<SkinData>& t);
};

} // namespace Game::Leagues
