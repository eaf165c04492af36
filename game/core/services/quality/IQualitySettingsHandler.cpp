#include "game/core/services/quality/IQualitySettingsHandler.h"

#include <memory>

#include "game/core/services/quality/AndroidQualitySettingsHandler.h"
#include "kit/core/MainLoop.h"

namespace Game::Core {
namespace {

// The engine's handler lives and dies with it: a second engine (another test,
// a tool) starts with a handler of its own.
class SharedQualitySettingsHandler final : public kit::LoopService {
public:
    explicit SharedQualitySettingsHandler(kit::MainLoop&) {}

    AndroidQualitySettingsHandler handler;
};

} // namespace

IQualitySettingsHandler& IQualitySettingsHandler::Instance() {
    return kit::MainLoop::Require().Service<SharedQualitySettingsHandler>().handler;
}

} // namespace Game::Core
