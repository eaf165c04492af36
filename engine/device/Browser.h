#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/core/MainLoop.h"

namespace engine {

// The device's web browser: the pages the game sends the player to.
// Headless, it keeps the addresses it was asked to open, so a test can read
// them.
class BrowserService : public kit::LoopService {
public:
    explicit BrowserService(kit::MainLoop&) {}

    const std::vector<std::string>& Opened() const { return _opened; }
    void Open(std::string url) { _opened.push_back(std::move(url)); }

private:
    std::vector<std::string> _opened;
};

// Game code opens a page through this; it goes to the running loop's
// BrowserService.
class Browser {
public:
    static void OpenURL(std::string url);
};

} // namespace engine
