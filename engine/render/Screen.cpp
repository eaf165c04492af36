/*
 * Reads and writes the screen size and density held by the current GraphicsState. While no state
 * is current, the getters return fixed defaults and the setters do nothing.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/GraphicsState.h"

namespace engine {

int Screen::width() {
    const GraphicsState* state = GraphicsState::Current();
    return state ? state->screenWidth : 1920;
}

int Screen::height() {
    const GraphicsState* state = GraphicsState::Current();
    return state ? state->screenHeight : 1080;
}

float Screen::dpi() {
    const GraphicsState* state = GraphicsState::Current();
    return state ? state->screenDpi : 0.0f;
}

void Screen::SetResolution(int width, int height) {
    if (GraphicsState* state = GraphicsState::Current()) {
        // The floor of one pixel keeps zero and negative sizes out of the state: SetResolution(0,
        // -5) stores 1 by 1.
        state->screenWidth = std::max(1, width);
        state->screenHeight = std::max(1, height);
    }
}

void Screen::SetDpi(float dpi) {
    if (GraphicsState* state = GraphicsState::Current()) {
        state->screenDpi = std::max(0.0f, dpi);
    }
}

} // namespace engine
