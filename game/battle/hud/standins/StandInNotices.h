#pragma once

#include <string>

#include "kit/core/MainLoop.h"

namespace Game::Core::UI {

// Says once per engine that a screen is a stand-in, the first time one opens:
// "IWinScreen is a stand-in: the real screen is not built yet". Per engine
// (a loop service, through the stand-ins' one notice, Core::StandInLog), so
// two games in one test process each say it once and a reload starts afresh.
class StandInNotices : public kit::LoopService {
public:
    explicit StandInNotices(kit::MainLoop& loop) : _loop(loop) {}

    void Opened(const std::string& screen);
    bool WasNoticed(const std::string& screen) const;

private:
    kit::MainLoop& _loop;
};

} // namespace Game::Core::UI
