#pragma once

#include <string>
#include <typeinfo>

namespace Lumarth::UIFramework {

// The names the framework's messages use for a screen class: the full name
// with dots ("Game.Menus.ShopPopup") and the simple name ("ShopPopup").
std::string ScreenTypeFullName(const std::type_info& type);
std::string ScreenTypeSimpleName(const std::type_info& type);

} // namespace Lumarth::UIFramework
