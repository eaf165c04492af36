#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace Game::Core {

// Chooses one of two fonts for a label at start: bold with font A, normal
// with font B. Subclasses say which.
class SelectFont : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> target;
    engine::Ref<engine::Font> fontA;
    engine::Ref<engine::Font> fontB;

    virtual bool UseFontB() const = 0;

protected:
    void Start() override {
        if (!target) {
            return;
        }
        const bool useB = UseFontB();
        target->SetBold(!useB);
        if (engine::Font* chosen = useB ? fontB.Get() : fontA.Get()) {
            target->SetFont(chosen);
        }
    }
};

} // namespace Game::Core
