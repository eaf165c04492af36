#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The water package's sea surface. It draws with one of its two water
// shaders; the alternative one is the cheaper.
class Water : public MonoBehaviour {
public:
    bool usesAlternativeShader() const { return _alternative; }
    void SetAlternativeShader(bool alternative) { _alternative = alternative; }

private:
    bool _alternative = false;
};

} // namespace engine
