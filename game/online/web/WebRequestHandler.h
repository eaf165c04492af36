#pragma once

#include "game/online/web/AbstractWebRequestHandler.h"

namespace Game::Online {

// The handler of one pending callback-style request.
class WebRequestHandler final : public AbstractWebRequestHandler {
public:
    using AbstractWebRequestHandler::AbstractWebRequestHandler;
};

} // namespace Game::Online
