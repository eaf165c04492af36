#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// What the HUD's views share: their services come from the mission scene's
// container, and their templates are built in code, each editor field a
// named child.
class HudViews {
public:
    // Injects the view from the mission's container. Without one (a view
    // made outside a mission) it says so once and the view runs without its
    // services.
    template <class T> static bool InjectFromMission(T& view, std::string_view who) {
        if (!PKSceneContext::HasContext(SceneContextType::Mission)) {
            kit::Log::Error(std::string(who) + " was made outside a mission: it has no mission services");
            return false;
        }
        PKSceneContext::Inject(view, SceneContextType::Mission);
        return true;
    }

    // Injects the view from the most recently registered scene container;
    // without one it says so and the view runs without its services.
    template <class T> static bool InjectFromLatest(T& view, std::string_view who) {
        kit::DiContainer* latest = PKSceneContext::GetContainerFor(SceneContextType::Latest);
        if (!latest) {
            kit::Log::Error(std::string(who) + " was made outside a scene: it has no scene services");
            return false;
        }
        latest->Inject(view);
        return true;
    }

    enum class ScreenLookup { Found, NotYet, NotRegistered };
    // The screen of interface T of the UI manager, once it exists (or, with
    // `open`, once it is open). A view that waits for a screen the game never
    // registered says so once and stops waiting, where the manager throws.
    template <class T, class TManager>
    static ScreenLookup LookUpScreen(TManager& ui, bool open, T*& screen, std::string_view who) {
        screen = nullptr;
        try {
            if (open && !ui.template IsOpen<T>()) {
                return ScreenLookup::NotYet;
            }
            return ui.template TryGetScreen<T>(screen) ? ScreenLookup::Found : ScreenLookup::NotYet;
        } catch (const std::invalid_argument& missing) {
            kit::Log::Error(std::string(who) + " waits for a screen the game does not have: " + missing.what());
            return ScreenLookup::NotRegistered;
        }
    }

    // The root of a view's tree under `parent`, switched off until EndView:
    // the view's component wakes only once its fields are set.
    static engine::RectTransform* BeginView(const std::string& name, engine::Transform* parent);
    static void EndView(engine::RectTransform* root);
    // A child element of `size` at `position` from its parent's centre.
    static engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 position, engine::Vector2 size);
    // A hint banner of the HUD: a tinted strip with its text (the key, shown
    // in the run's language once its screen is made) filling it.
    static engine::Image* Banner(const std::string& name, engine::Transform* parent, engine::Color colour,
                                 engine::Vector2 position, const char* textKey);
    // Pops `banner` in over `popSeconds`, holds it and pops it out again,
    // then switches its object off.
    static kit::Sequence PopInAndOut(engine::Transform* banner, float popSeconds, float holdSeconds);
};

} // namespace Game::Core::UI
