#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace Game::Menus {

// The mark on the profile entry, shown until the player has dismissed it
// once; the preference survives restarts.
class BadgeProfile : public engine::MonoBehaviour {
public:
    static constexpr const char* CompletedKey = "badge_profile_tutorial_completed";

    // Editor field.
    engine::Ref<engine::Button> buttonToHideForever;

    // The badge at the corner of a profile entry; a tap on it dismisses it,
    // or a tap on the entry's button where the caller names that instead.
    static BadgeProfile* Build(engine::RectTransform& profileEntry);

    // The badge shows again (the 4X mode, when its event has finished).
    static void SetNew();
    void Dismiss();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Transient<kit::Disposable> _dismiss;
};

} // namespace Game::Menus
