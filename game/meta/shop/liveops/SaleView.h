#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Game::Meta::Shop {

class Badge;
class BadgeInfo;

// A slot's corner badge: the sale multiplier, or a badge of the content.
class SaleView : public engine::MonoBehaviour {
public:
    static constexpr const char* SaleKey = "DEFAULT/SHOP_SALE";

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;

    // Above 1 shows the sale text with m rounded to the nearest whole number
    // (halves to even); else hides the view.
    void SetMultiplier(float multiplier);
    void SetBadge(const BadgeInfo& badge);
    void SetBadge(const Badge& badge);
    void HideBadge();

private:
    void ShowText(const std::string& shown);
};

} // namespace Game::Meta::Shop
