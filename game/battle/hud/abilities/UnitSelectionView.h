#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// The top view's marker on the picked ship: each time it is switched on it
// shrinks from 1.25 to its size and fades in, then shows its effects. Its
// label shows where it stands.
class UnitSelectionView : public engine::MonoBehaviour {
public:
    static constexpr float StartScale = 1.25f;
    static constexpr float Delay = 0.05f;
    static constexpr float Duration = 0.25f;

    // Editor fields.
    engine::Ref<engine::GameObject> _vfx;
    std::vector<engine::Ref<engine::Image>> _images;
    engine::Ref<engine::Text> _text;

    // A marker under `parent`: two rings, the effects and the label.
    static UnitSelectionView* Create(engine::Transform* parent);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transient<kit::Sequence> _seq;
};

} // namespace Game::Core::UI
