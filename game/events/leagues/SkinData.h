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

// The shipped, ordered skin list.
class SkinProvider {
public:
    std::vector<SkinData> Skins;

    int TotalAmount() const { return static_cast<int>(Skins.size()); }
    // Null outside the list.
    const SkinData* GetSkin(int index) const;
    // The first skin with that id, else the first skin; null for an empty list.
    const SkinData* GetSkin(const std::string& skinId) const;

    static void Describe(kit::TypeBuilder<SkinProvider>& t);
};

} // namespace Game::Leagues
