#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Game::Meta::Shop {

// A window of the live-ops shop screen.
class BaseWindow : public engine::MonoBehaviour {
public:
    // The window's kind; the shop does not read it.
    int32_t winType = 0;

    // Shows or hides the window's object; showing refreshes it.
    virtual void SetActive(bool isActive);
    virtual void Refresh() {}
};

} // namespace Game::Meta::Shop
