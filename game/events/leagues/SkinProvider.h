#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/events/leagues/SkinData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Leagues {

// The shipped, ordered skin list.
class SkinProvider {
public:
    static constexpr const char* ResourceName = "SkinProvider";

    std::vector<SkinData> Skins;

    int TotalAmount() const { return static_cast<int>(Skins.size()); }
    // Null outside the list.
    const SkinData* GetSkin(int index) const;
    // The first skin with that id, else the first skin; null for an empty list.
    const SkinData* GetSkin(const std::string& skinId) const;

    // The shipped list; a missing or damaged one is logged and reads as no
    // skin at all.
    static std::shared_ptr<SkinProvider> LoadShipped();

    static void Describe(kit::TypeBuilder<SkinProvider>& t);
};

} // namespace Game::Leagues
