#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "kit/core/MainLoop.h"

namespace engine {

// The device's clipboard (the system copy buffer): what the game copies for
// the player to paste elsewhere. Headless, it keeps the text and counts the
// copies, so a test can read what was copied.
class ClipboardService : public kit::LoopService {
public:
    explicit ClipboardService(kit::MainLoop&) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) {
        _text = std::move(text);
        ++_copies;
    }
    int64_t CopyCount() const { return _copies; }

private:
    std::string _text;
    int64_t _copies = 0;
};

// Game code uses the clipboard through these, as it would through the
// engine's global copy buffer; they go to the running loop's ClipboardService.
class Clipboard {
public:
    static std::string systemCopyBuffer();
    static void SetSystemCopyBuffer(std::string text);
};

} // namespace engine
