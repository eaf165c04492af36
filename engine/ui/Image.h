#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A picture on the UI: a sprite tinted by the colour. A Filled image shows
// only fillAmount of itself, cut by its fill method (health bars, cooldowns).
// Its preferred size is the sprite's size.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values for horizontal and vertical fills; radial fills
    // count corners or edges from bottom-left (0) clockwise.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite);
    // "" without a sprite.
    std::string spriteName() const;
    Type type() const { return _type; }
    void SetType(Type type);
    float fillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

    void DescribeForDump(std::string& out) const override;

private:
    Ref<Sprite> _sprite;
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
};

} // namespace engine
