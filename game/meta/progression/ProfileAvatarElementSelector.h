#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "game/events/leagues/types/ProfileAvatarElement.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
} // namespace engine

namespace Game::Meta {

// One cell of the profile screen's grid of pictures or frames. A hidden
// element is listed only once the player has it; a locked one is dimmed, and
// a locked video element carries the video mark.
class ProfileAvatarElementSelector : public engine::MonoBehaviour {
public:
    static constexpr float LockedAlpha = 0.5f;

    engine::Ref<engine::Image> displayImage;
    engine::Ref<engine::GameObject> usingMarker;
    engine::Ref<engine::GameObject> previewMarker;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> rvIndicator;
    // Shown for an element without a sprite.
    engine::Ref<engine::Sprite> emptySprite;

    void Show(const Leagues::ProfileAvatarElement& element, bool isAvailable);
    void Hide();
    void SetPreview(bool value);
    void SetUsing(bool value);

    const std::optional<Leagues::ProfileAvatarElement>& Data() const { return _state->data; }
    Core::ObservableEvent<Leagues::ProfileAvatarElement>& OnSelect() { return _state->onSelect; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct State {
        std::optional<Leagues::ProfileAvatarElement> data;
        Core::ObservableEvent<Leagues::ProfileAvatarElement> onSelect;
        kit::Disposable click;
        engine::Ref<engine::Sprite> sprite;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
