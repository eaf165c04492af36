#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
class Text;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// The near-miss text: plays its animation each time it is switched on.
class NearMissView : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "NearMissView";

    engine::Ref<engine::Animation> _greatShotAnim;
    // The text's localisation key, shown in the run's language.
    std::string textKey;
    engine::Ref<engine::Text> text;

    // The view with its text, the animation on it and a clip of its own,
    // switched off until the HUD shows it.
    static NearMissView* Create(engine::Transform* parent, const char* key);

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Game::Core::UI
