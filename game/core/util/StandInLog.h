#pragma once

#include <set>
#include <string>

#include "kit/core/MainLoop.h"

namespace Game::Core {

// The one way a stand-in says that it is one: once per engine, the first time
// it is used, in its own words ("ScenePerformanceManager is a stand-in:
// scene changes are not measured yet"). A loop service, so two games in
// one test process each say it once and a reload starts afresh; outside a
// running loop nothing is said. ARCHITECTURE.md lists every stand-in.
class StandInLog final : public kit::LoopService {
public:
    explicit StandInLog(kit::MainLoop&) {}

    // Logs `message`, an info or a warning, the first time `standIn` asks in
    // the running engine.
    static void Once(const std::string& standIn, const std::string& message, bool warning = false);
    // The same in this engine.
    void Say(const std::string& standIn, const std::string& message, bool warning = false);
    bool WasSaid(const std::string& standIn) const { return _said.contains(standIn); }

private:
    std::set<std::string> _said;
};

} // namespace Game::Core
