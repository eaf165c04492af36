#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}
namespace Pellan::PellanKeltaIntegration::Load {
class FeatureUnlockConfig;
}

namespace Game::Menus {

// The hint of a feature that unlocks later: shown while the feature is still
// locked, or always when the view is set to show unlocked features too;
// hidden otherwise and for no feature at all. Until the feature pictures are
// drawn it writes the feature's value as its text.
class FeatureUnlockView : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> label;
    bool showUnlocked = false;

    void SetUnlock(const Pellan::PellanKeltaIntegration::Load::FeatureUnlockConfig* config);
    // The feature value on display; empty while hidden.
    const std::string& Shown() const { return _shown; }

private:
    std::string _shown;
};

} // namespace Game::Menus
