/*
 * Runs a local live-ops service, the engine bed and the client together in one process for tests.
 * The constructor starts the service on a temporary folder, builds the reward rig and points the
 * client at the service; Start then makes the wrapper. Tests move time on through PumpUntil, which
 * steps frames and gives the web calls real time to answer. Profile relies on it for its answer,
 * and Inventory needs a wrapper, so Start comes before it.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backends/liveops/LiveOpsClient.h"
#include "backends/liveops/LiveOpsServer.h"
#include "engine/web/WebRequestService.h"
#include "game/data/config/sections/store/LiveOpsConfiguration.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/ProgressData.h"
#include "game/events/leagues/types/ILeaguesPlayerData.h"
#include "game/meta/shop/liveops/LiveOpsInitWrapper.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsShopData.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "kit/testing/TempDir.h"

namespace Game::Meta::Shop::testing {

// A rank and a league the tests set.
struct FixedRank final : Data::IRankManager {
    // Returned for any amount of XP; AddProgress records its points in added and leaves this as it
    // is.
    int32_t rank = 0;
    std::vector<int32_t> added;
    int32_t GetRankForXp(int64_t) override { return rank; }
    int64_t GetRequiredExpForRank(int32_t) override { return 0; }
    int32_t GetRankPointsEarn(int32_t, int32_t) override { return 0; }
    void AddProgress(int32_t rankPoints) override { added.push_back(rankPoints); }
    bool HasPendingRankUp() override { return false; }
};

struct FixedLeague final : Leagues::ILeaguesPlayerData {
    // Zero stands for a player who has not joined a league; a positive value is both the current
    // and the highest unlocked index.
    int32_t league = 0;
    bool HasPlayerJoinedLeague() const override { return league > 0; }
    int32_t CurrentLeagueIndex() const override { return league; }
    int32_t MaxUnlockedLeagueIndex() const override { return league; }
    void IteratePosition(int32_t&, int32_t&, float) override {}
    void BoostPosition(int32_t&, int32_t&, float) override {}
    void CheckPromoteOnTop(bool, std::function<void(std::shared_ptr<Leagues::UserProfileData>)>) override {}
};

// The reward corner of the project (RewardRig) with the player's progress,
// a rank and a league, beside the local live-ops service serving the shipped
// live-ops content; the engine's client points at it. The start-up wrapper is
// made by Start, so a test can prepare the client first. Steps frames of
// 1/60 s; waits for answers are bounded by a frame count.
class LiveOpsRig {
public:
    // At 1/60 s a frame, this is 10 s of game time.
    static constexpr int MaxFrames = 600;

    // `editContent` may change a copy of the shipped content before the
    // service reads it. Extra containers and screens go to the RewardRig.
    explicit LiveOpsRig(
        std::function<void(kit::DiContainer&)> extraBindings = {},
        std::function<void(const std::filesystem::path&)> editContent = {},
        std::vector<Data::DataContainer*> extraContainers = {},
        std::function<void(Lumarth::UIFramework::UISettings&, engine::Engine&)> extraScreens = {}) {
        backends::LiveOpsServerSettings settings;
        settings.contentFolder = std::string(PK_ASSETS_DIR) + "/LiveOps";
        if (editContent) {
            // Edits go to a copy in the temporary folder, so the shipped content stays unchanged
            // for other tests.
            const std::filesystem::path copy = _folder.Path() / "content";
            std::filesystem::copy(settings.contentFolder, copy, std::filesystem::copy_options::recursive);
            editContent(copy);
            settings.contentFolder = copy.string();
        }
        settings.statePath = (_folder.Path() / "liveops_state.json").string();
        // The fixed seed and the clock that stands still keep draws and time rules the same from
        // run to run.
        settings.randomSeed = 7;
        settings.clock = [] { return int64_t{1700000000}; };
        settings.log = [this](kit::LogLevel, const std::string& line) {
            // Guards serverLog, as a line may come from a thread other than the test's.
            std::lock_guard lock(_logMutex);
            serverLog.push_back(line);
        };
        server = std::make_unique<backends::LiveOpsServer>(settings);
        serverStarted = server->Start();
        // Goes in front of the caller's containers. The rig gets a pointer to the member, so
        // progressData must outlive it.
        extraContainers.insert(extraContainers.begin(), &progressData);
        rig = std::make_unique<RewardRig>(
            std::vector<std::shared_ptr<const IRewardable>>{}, std::move(extraContainers),
            [this, extraBindings](kit::DiContainer& c) {
                c.Bind<Data::IRankManager>().FromInstance(rank);
                c.Bind<Leagues::ILeaguesPlayerData>().FromInstance(league);
                if (extraBindings) {
                    extraBindings(c);
                }
            },
            std::move(extraScreens));
        // Comes last because Client() reaches the client through rig, which has to exist by then.
        Configure(server->BaseUrl());
    }

    ~LiveOpsRig() {
        // The wrapper was injected from the rig's project, so it goes first. The service stops
        // last and is still there while the client's side is torn down.
        wrapper.reset();
        rig.reset();
        server->Stop();
    }

    // Can be called again before Start, say with another address or a shorter timeout; the device
    // folder stays the same, so data stored there carries over.
    void Configure(const std::string& baseUrl, double startTimeoutSeconds = 2.0) {
        backends::LiveOpsClientSettings client;
        client.baseUrl = baseUrl;
        client.dataFolder = (_folder.Path() / "device").string();
        client.startTimeoutSeconds = startTimeoutSeconds;
        Client().Configure(client);
    }

    backends::LiveOpsClient& Client() { return rig->bed.Engine().Service<backends::LiveOpsClient>(); }
    Pellan::PellanKeltaIntegration::Load::LiveOpsConfiguration& Section() {
        return rig->bed.Config().Get<Pellan::PellanKeltaIntegration::Load::LiveOpsConfiguration>();
    }

    // A new wrapper, started as the project container starts it.
    LiveOpsInitWrapper& Start() {
        // A second call replaces the wrapper, so references returned by earlier calls are no
        // longer valid.
        wrapper = std::make_unique<LiveOpsInitWrapper>();
        wrapper->Inject(rig->Project());
        wrapper->Initialize();
        return *wrapper;
    }
    bool StartAndWait() {
        Start();
        // Settle runs only if the wrapper finished within the frame limit.
        return PumpUntil([this] { return wrapper->InitFinished(); }) && Settle();
    }

    // The condition is checked before each frame and once after the last, so one that already
    // holds costs no frame, and one met by the final frame still counts.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = MaxFrames) {
        auto& web = rig->bed.Engine().Service<engine::WebRequestService>();
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            rig->Step();
            // Calls the service holds back on purpose will not answer, so waiting for them would
            // only slow the test. With 3 pending and 3 held the loop goes straight on; with 4
            // pending it waits for the fourth.
            if (!done() && web.PendingCount() > server->HeldCalls()) {
                web.WaitForActivity(10);
            }
        }
        return done();
    }
    // Until no call of the client is on its way, and a frame more.
    bool Settle() {
        // This frame lets calls that are about to start be counted before the check for none
        // pending.
        rig->Step();
        const bool settled = PumpUntil([this] { return Client().PendingCalls() == 0; });
        rig->Step();
        // Checked again because the extra frame may itself have started a call.
        return settled && Client().PendingCalls() == 0;
    }

    LiveOpsShopData& Profile() {
        LiveOpsShopData* profile = nullptr;
        // Keeps the address of the object handed to the callback, so a test works on that very
        // profile and not on a copy.
        Client().LoadProfile<LiveOpsShopData>([&profile](LiveOpsShopData& p) { profile = &p; });
        PumpUntil([&profile] { return profile != nullptr; });
        return *profile;
    }

    int32_t Inventory(Data::CurrencyType type) {
        const auto found = wrapper->Currencies().find(type);
        // -1 marks a currency the wrapper does not know, as opposed to a known one with an amount
        // of 0.
        return found == wrapper->Currencies().end() ? -1 : Client().InventoryAmount(*found->second);
    }

    // Members are destroyed in reverse order, so the folder outlasts the service that keeps its
    // state in it, and the log and its mutex outlast the service that writes to them.
    kit::testing::TempDir _folder;
    std::mutex _logMutex;
    std::vector<std::string> serverLog;
    std::unique_ptr<backends::LiveOpsServer> server;
    bool serverStarted = false;
    Data::ProgressData progressData;
    FixedRank rank;
    FixedLeague league;
    std::unique_ptr<RewardRig> rig;
    std::unique_ptr<LiveOpsInitWrapper> wrapper;
};

} // namespace Game::Meta::Shop::testing
