#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace Game::Leagues {

struct SkinData;

// A preview button of one skin on the skin selection screen: pressing it
// asks for that skin with MetaSignals::SelectSkinSkignal on the current
// scene's bus, and the screen follows.
class SkinSelector final : public engine::MonoBehaviour {
public:
    // The template's parts.
    void Set(engine::Button* button, engine::Image* preview);
    // The skin this selector previews.
    void Bind(const SkinData& skin);

    const std::string& SkinID() const { return _skinId; }
    engine::Button* Button() const { return _button.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _preview;
    std::string _skinId;
    int _listener = 0;
};

} // namespace Game::Leagues
