#include "game/events/timed/types/RaidProgressHandler.h"

#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace Game::Events {

namespace {

// Per engine, so two games in one test process each say it once.
class RaidStandInNotice final : public kit::LoopService {
public:
    explicit RaidStandInNotice(kit::MainLoop&) {}
    bool said = false;
};

} // namespace

int32_t RaidProgressHandler::GetScore(const MissionConfig& missionConfig) {
    static_cast<void>(missionConfig);
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        auto& notice = loop->Service<RaidStandInNotice>();
        if (!notice.said) {
            notice.said = true;
            kit::Log::Info("RaidProgressHandler is a stand-in: raid missions score 0 until the raid event exists");
        }
    }
    return 0;
}

} // namespace Game::Events
