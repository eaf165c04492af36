#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/ui/UiFwd.h"

namespace Game::Core {

// A short floating message (the restore-purchases results): a template in
// the scene, copied for each message, that fades in, stays, and fades out
// before it goes.
class MiniPopupMessage : public engine::MonoBehaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadeInTime = 0.25f;
    float fadeOutTime = 0.25f;
    float targetAlpha = 0.8f;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> text;
    // True from the start of a fade-in on, also while fading out.
    bool fadeState = false;

    std::string Text() const;
    void SetText(std::string value);
    engine::Color Color() const;
    void SetColor(engine::Color value);

    // Called on the template: an active copy under `parent` at the template's
    // world position, set up and fading in from alpha 0.
    MiniPopupMessage* Instantiate(engine::Transform* parent, std::string message,
                                  std::optional<engine::Color> color = std::nullopt) const;
    void Setup(std::string message, std::optional<engine::Color> color = std::nullopt);
    void FadeIn(bool resetState);
    // Nothing (not even the callback) unless the popup has faded in.
    void FadeOut(std::function<void()> onComplete = {});
    // Fades out, then destroys the popup's object; a popup that never faded
    // in stays.
    void Destroy();
    // Destroy after that many seconds of game time.
    void DestroyAfter(float seconds);
};

} // namespace Game::Core
