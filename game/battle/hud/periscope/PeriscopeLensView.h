#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Material;
class Transform;
} // namespace engine

namespace Game::Core::UI {

// Water on the periscope lens: a wetness request makes the lens fully wet
// and lets it dry over the request's duration. The water is drawn by the
// mobile post-processing pass, so without that pass the lens stays dry.
class PeriscopeLensView : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplateName = "PeriscopeLensView";
    static constexpr const char* VisibilityProperty = "_Visibility";

    engine::Ref<engine::Material> _periscopeLensMat;

    void Inject(kit::DiContainer& container);

    static PeriscopeLensView* Create(engine::Transform* parent);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Wet(float duration);

    struct State {
        kit::SignalBus* signalBus = nullptr;
        kit::Sequence seq1;
        kit::Disposable wetness;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
