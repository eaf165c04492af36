#pragma once

#include "engine/ui/Graphic.h"

namespace Game::Core {

// A UI graphic that draws nothing and only catches pointer hits.
class RaycastTarget : public engine::Graphic {
public:
    engine::Color color() const override { return engine::Color(0.0f, 0.0f, 0.0f, 0.0f); }
    void SetColor(engine::Color) override {}

protected:
    void Awake() override {
        engine::Graphic::Awake();
        engine::Graphic::SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
};

} // namespace Game::Core
