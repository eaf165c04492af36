#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/UITransition.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Transform;
}

namespace Game::Meta::Shop {

// The shop's coming and going: its parts grow in one after another and
// shrink away, the ones shown only, a little faster.
class ShopScreenTransition final : public Lumarth::UIFramework::UITransition {
public:
    static constexpr float OpenSeconds = 0.15f;
    static constexpr float CloseSeconds = 0.1f;
    static constexpr float StaggerSeconds = 0.01f;

    std::vector<engine::Ref<engine::Transform>> _shopButtons;

    void AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void Abort() override;

protected:
    void OnDestroy() override;

private:
    void Play(bool open, std::function<void()> done);

    engine::Transient<kit::Sequence> _seq;
};

} // namespace Game::Meta::Shop
