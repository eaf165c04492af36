#pragma once

#include <cstdint>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Leagues {

// How a player gets an avatar element.
enum class ElementAccessType : int32_t { Free = 0, Content = 10, RV = 20, Hidden = 30 };
void Describe(kit::EnumBuilder<ElementAccessType>& e);

// One avatar picture or frame of the shipped catalogue.
struct ProfileAvatarElement {
    std::string ID;
    // The sprite's name.
    std::string SpriteReference;
    ElementAccessType AccessType = ElementAccessType::Free;

    static void Describe(kit::TypeBuilder<ProfileAvatarElement>& t);
};

} // namespace Game::Leagues
