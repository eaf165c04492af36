#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace Game::Menus {

// A row of tabs whose chosen tab stands taller, with the active sprites.
class TabBarButtonLayout : public engine::MonoBehaviour {
public:
    struct AnimatedButton {
        engine::Ref<engine::Button> Button;
        // The image under the tab; optional.
        engine::Ref<engine::Image> Footer;
        // Taken when the layout starts.
        engine::Ref<engine::RectTransform> _btnRect;
        engine::Ref<engine::Image> _btnImage;
    };

    std::vector<AnimatedButton> _buttons;
    engine::Vector2 _activeButtonSize{220.0f, 220.0f};
    engine::Vector2 _idleButtonSize{220.0f, 180.0f};
    engine::Ref<engine::Sprite> _activeButtonSprite;
    engine::Ref<engine::Sprite> _idleButtonSprite;
    engine::Ref<engine::Sprite> _activeButtonFooterSprite;
    engine::Ref<engine::Sprite> _idleButtonFooterSprite;

    void OnButtonClick(const AnimatedButton& selected);

protected:
    void Start() override;
    void OnDestroy() override { _clicks->Dispose(); }

private:
    void SetLook(const AnimatedButton& tab, bool active) const;

    engine::Transient<kit::CompositeDisposable> _clicks;
};

} // namespace Game::Menus
