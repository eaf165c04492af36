/*
 * Starts a session with the live-ops service over HTTP, then keeps the content, the player's
 * objects and the profile up to date. A start is a chain of calls: register if the device has no
 * player id, fetch the content, fetch the player, settle the profile, report ready. From then on a
 * per-frame hook drives timed updates, offer ends, profile pushes and disk writes. Purchases with
 * a slot, inventory changes and A/B tests show locally first and are corrected by the service's
 * answer. The public methods at the end pass on to the private implementation.
 */
#include "backends/liveops/LiveOpsClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <optional>

#include "backends/liveops/LiveOpsContext.h"
#include "backends/liveops/LiveOpsProfileStorage.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/DiskQueue.h"
#include "engine/device/Files.h"
#include "engine/web/WebRequestService.h"
#include "kit/core/Log.h"

namespace backends {

using Json = nlohmann::ordered_json;

namespace {

// A profile push that failed is tried again after this long, not every frame.
constexpr double PushRetrySeconds = 5.0;
// Offers that end by the clock are looked at this often.
constexpr double OfferCheckSeconds = 1.0;

} // namespace

// The switch has no default, so a compiler that checks enum switches can point out a code added
// without a name; a value outside the enum ends at "Unknown". The views point at string literals
// and stay valid for the whole run.
std::string_view LiveOpsErrorCodeName(LiveOpsErrorCode code) {
    switch (code) {
    case LiveOpsErrorCode::None:
        return "None";
    case LiveOpsErrorCode::NotConfigured:
        return "NotConfigured";
    case LiveOpsErrorCode::BadCredentials:
        return "BadCredentials";
    case LiveOpsErrorCode::AlreadyStarted:
        return "AlreadyStarted";
    case LiveOpsErrorCode::NoConnection:
        return "NoConnection";
    case LiveOpsErrorCode::Timeout:
        return "Timeout";
    case LiveOpsErrorCode::Unauthorized:
        return "Unauthorized";
    case LiveOpsErrorCode::NoContent:
        return "NoContent";
    case LiveOpsErrorCode::BadAnswer:
        return "BadAnswer";
    case LiveOpsErrorCode::Refused:
        return "Refused";
    }
    return "Unknown";
}

// The state goes from Idle or Failed to Starting, and from there to Ready or Failed. Nothing here
// leaves Ready, so a later Start just reports success. Web callbacks and deferred work capture a
// plain `this`, so the object has to stay at one address, and the client's destructor aborts the
// open calls before it goes.
struct LiveOpsClient::Impl {
    enum class State { Idle, Starting, Ready, Failed };

    // What came back for a call.
    struct Answer {
        // Says that the call itself succeeded, not that the body is JSON: an asset may be plain
        // text. Code that reads `body` has to check its shape or catch Json::exception.
        bool ok = false;
        int status = 0;
        // Null after a connection failure, an object after a protocol error, and possibly a
        // discarded value after a success whose text does not parse.
        Json body;
        std::string text;
        LiveOpsErrorCode code = LiveOpsErrorCode::None;
        std::string message;
    };
    using Done = std::function<void(const Answer&)>;
    struct Call {
        engine::WebRequestId web = 0;
        uint64_t attempt = 0; // the start it belongs to; 0 for other calls
    };
    // Held by shared_ptr so that the Disposable given out by SetListener can look at it through a
    // weak_ptr, even after the client is gone.
    struct ListenerSlot {
        ILiveOpsListener* listener = nullptr;
        uint64_t token = 0;
    };

    kit::MainLoop& loop;
    engine::WebRequestService& web;
    LiveOpsClientSettings settings;
    LiveOpsModelRegistry registry;
    // Shared with the content and the offer instances built here, so both sides read the same
    // player state and the same current content.
    std::shared_ptr<LiveOpsContext> context;
    // Goes up by one with each content swap; a caller that remembers the number can tell that its
    // record pointers belong to older content.
    uint64_t generation = 0;
    LiveOpsConfiguration config;
    State state = State::Idle;
    // Number of the latest start, counted from 1. The value 0 is left to calls outside a start, so
    // AbortAttempt does not touch them.
    uint64_t attempt = 0;
    double startDeadline = 0.0;
    bool playerKnown = false; // the service answered for this player once
    // Realtime seconds of the next update; 0 turns timed updates off.
    double nextUpdate = 0.0;
    bool updating = false;
    double nextOfferCheck = 0.0;
    std::shared_ptr<ListenerSlot> listener = std::make_shared<ListenerSlot>();
    uint64_t nextListenerToken = 1;

    std::unique_ptr<LiveOpsProfileStorage> storage;
    // The class the first LoadProfileAs asked for. It stays fixed for the life of the client,
    // since the storage owns one profile object.
    std::optional<std::type_index> profileType;
    // Callbacks that came in while a start was running. DeliverProfile calls them once the device
    // copy and the cloud copy are settled, or once the start has failed.
    std::vector<std::function<void(LiveOpsProfile&)>> profileWaiting;
    bool pushing = false;
    double pushRetryAt = 0.0;

    // Work for the next Frame. It lets the public methods report back after they have returned,
    // not from inside the caller's own call.
    std::vector<std::function<void()>> deferred;
    std::map<uint64_t, Call> calls;
    uint64_t nextCall = 1;
    // Inventory changes go to the service one at a time: the answer to the
    // last one then holds every change before it, which answers on several
    // connections, arriving in another order than the service did them,
    // would not.
    std::deque<std::pair<std::string, int64_t>> inventoryWaiting;
    bool inventorySending = false;

    // The offers the game has been told about, by offer id. An entry stays while the offer runs,
    // which keeps OnNewOfferActivated from firing again at the next check.
    std::map<std::string, std::shared_ptr<LiveOpsOfferInstance>> offers;
    // Shared strings, because a deferred callback may still need a text after ApplyContent has
    // cleared this cache.
    std::map<std::string, std::shared_ptr<const std::string>> assets;
    // Callers waiting for one download, by asset name. An entry here means that a request for that
    // name is already out.
    std::map<std::string, std::vector<std::function<void(const std::string*)>>> assetWaiting;
    kit::CallbackList<> newPurchase;
    // Gives UserId() something to return a reference to while there is no storage.
    const std::string noUser;
    kit::PhaseHook hook;

    explicit Impl(kit::MainLoop& l)
        : loop(l), web(l.Service<engine::WebRequestService>()), context(std::make_shared<LiveOpsContext>(l)) {
        // Runs in the Update phase at the order next to the web service's own poll.
        hook = loop.AddHook(kit::Phase::Update, engine::WebRequestService::PollOrder + 1, [this] { Frame(); });
    }

    double Realtime() const { return loop.GetTime().realtimeSinceStartup; }
    ILiveOpsListener* Listener() const { return listener->listener; }

    void Defer(std::function<void()> work) { deferred.push_back(std::move(work)); }

    // ---- calls ------------------------------------------------------------

    static Answer Read(const engine::WebResponse& response) {
        Answer answer;
        answer.status = static_cast<int>(response.responseCode);
        answer.text = response.text;
        if (response.result == engine::WebRequestResult::Success) {
            answer.body = Json::parse(response.text, nullptr, false);
            answer.ok = true;
            return answer;
        }
        if (response.result == engine::WebRequestResult::ProtocolError) {
            const Json body = Json::parse(response.text, nullptr, false);
            // A body that is not an object, an HTML error page for example, is replaced by an
            // empty one, since value() throws on other types. The message then falls back to the
            // web layer's own text.
            answer.body = body.is_object() ? body : Json::object();
            answer.message = answer.body.value("Error", response.error);
            // A 401 and a 503 have codes of their own. Other error statuses, such as 404 or 409,
            // become Refused, and callers that care look at `status`.
            answer.code = answer.status == 401   ? LiveOpsErrorCode::Unauthorized
                          : answer.status == 503 ? LiveOpsErrorCode::NoContent
                                                 : LiveOpsErrorCode::Refused;
            return answer;
        }
        answer.code = response.timedOut ? LiveOpsErrorCode::Timeout : LiveOpsErrorCode::NoConnection;
        answer.message = response.error;
        return answer;
    }

    // Builds the request, notes it in `calls` and hands the parsed answer to `done`. The body is
    // written out to text before this returns, so callers may pass a pointer to a local.
    // `forAttempt` ties the call to a start, so that a failed start can abort it; 0 means it
    // belongs to none.
    void Send(engine::HttpMethod method, const std::string& path, const Json* body, uint64_t forAttempt, Done done) {
        engine::WebRequest request;
        request.method = method;
        request.url = settings.baseUrl + path;
        request.timeoutSeconds = settings.callTimeoutSeconds;
        request.headers.emplace_back("Accept", "application/json");
        // The key rides in a header only: URLs end up in logs.
        request.headers.emplace_back(LiveOpsProtocol::GameIdHeader, config.gameId);
        request.headers.emplace_back(LiveOpsProtocol::PublicKeyHeader, config.publicKey);
        request.headers.emplace_back(LiveOpsProtocol::EnvironmentHeader,
                                     config.environment == LiveOpsEnvironment::Production ? "production"
                                                                                          : "development");
        // A first registration has no id yet, so the header is left out rather than sent empty.
        if (storage && !storage->PlayerId().empty()) {
            request.headers.emplace_back(LiveOpsProtocol::PlayerHeader, storage->PlayerId());
        }
        if (body) {
            request.headers.emplace_back("Content-Type", "application/json");
            request.body = body->dump();
        }
        const uint64_t id = nextCall++;
        calls[id] = Call{0, forAttempt};
        calls[id].web = web.Send(std::move(request), [this, id, done = std::move(done)](const engine::WebResponse& r) {
            // The entry in `calls` is the sign that the answer is still wanted. An aborted call
            // has lost its entry, so a callback that arrives for it stops here.
            if (calls.erase(id) == 0) {
                return;
            }
            done(Read(r));
        });
    }

    // Ends the calls of one start and leaves the others alone. The iterator is taken from erase(),
    // because the erased one is no longer valid.
    void AbortAttempt(uint64_t which) {
        for (auto it = calls.begin(); it != calls.end();) {
            if (it->second.attempt == which) {
                web.Abort(it->second.web);
                it = calls.erase(it);
            } else {
                ++it;
            }
        }
    }

    bool CanCall() const { return state == State::Ready || state == State::Starting; }

    // ---- start ------------------------------------------------------------

    void EnsureStorage() {
        if (storage) {
            return;
        }
        std::string folder = settings.dataFolder;
        if (folder.empty()) {
            folder = loop.Service<engine::ApplicationService>().PersistentDataPath();
        }
        storage = std::make_unique<LiveOpsProfileStorage>(
            engine::Files::Combine(engine::Files::Combine(folder, DeviceFolderName), DeviceFileName));
        storage->Load();
    }

    void Progress(float value) {
        if (config.onProgress) {
            config.onProgress(value);
        }
    }

    // Returns without having reported a result; onReady comes from a later frame. A start after a
    // failed one gets a new attempt number, and answers that belong to the old number are then
    // ignored.
    void Start(LiveOpsConfiguration configuration) {
        if (state == State::Starting) {
            // Just onReady is taken from the second configuration. The running start keeps its own
            // settings and callbacks.
            auto onReady = std::move(configuration.onReady);
            Defer([onReady] {
                if (onReady) {
                    onReady({false, 0, LiveOpsErrorCode::AlreadyStarted, "A start of the live-ops client is running"});
                }
            });
            return;
        }
        if (state == State::Ready) {
            // Its state outlives a reload of the game: nothing to start again.
            auto onReady = std::move(configuration.onReady);
            // The version is read now, not when the callback runs, so the result describes the
            // content at the time of the call.
            const int64_t version = context->content ? context->content->DeployVersion() : 0;
            Defer([onReady, version] {
                if (onReady) {
                    onReady({true, version, LiveOpsErrorCode::None, {}});
                }
            });
            return;
        }
        config = std::move(configuration);
        state = State::Starting;
        const uint64_t mine = ++attempt;
        // One deadline for the whole chain of calls; each request also has its own timeout. Frame
        // checks this one.
        startDeadline = Realtime() + settings.startTimeoutSeconds;
        EnsureStorage();
        if (settings.baseUrl.empty()) {
            // Deferred, so that a start refused on the spot reports in the same way as one that
            // fails later. Fail checks the attempt number again when it runs.
            Defer([this, mine] { Fail(mine, LiveOpsErrorCode::NotConfigured, "No live-ops service is set"); });
            return;
        }
        // Checked before a request is built, as both values go into headers of each call.
        if (!LiveOpsCredentials::IsGameId(config.gameId) || !LiveOpsCredentials::IsPublicKey(config.publicKey)) {
            Defer([this, mine] {
                Fail(mine, LiveOpsErrorCode::BadCredentials, "The game id or the public key is not of the service's form");
            });
            return;
        }
        Defer([this, mine] {
            // Guards against a start that has ended by the time the frame gets here.
            if (Current(mine)) {
                Progress(0.0f);
            }
        });
        // A known player skips registration, and progress then goes from 0 straight to 0.5.
        if (storage->PlayerId().empty()) {
            Register(mine, [this, mine] { FetchContent(mine); });
        } else {
            FetchContent(mine);
        }
    }

    // Tells a late answer from a wanted one. Each step of the start asks this first: with attempt
    // 2 running, an answer for attempt 1 is dropped, and so is one for attempt 2 once that has
    // failed.
    bool Current(uint64_t which) const { return which == attempt && state == State::Starting; }

    // Ends a start once. Leaving Starting makes Current false, so a second failure of the same
    // attempt, such as the deadline after a refused call, does nothing.
    void Fail(uint64_t which, LiveOpsErrorCode code, std::string message) {
        if (!Current(which)) {
            return;
        }
        AbortAttempt(which);
        state = State::Failed;
        // Profile callbacks do not depend on the service: after a failed start they get the device
        // copy. This runs before onReady, so the game has its profile when it hears of the
        // failure.
        DeliverProfile();
        if (config.onReady) {
            config.onReady({false, 0, code, std::move(message)});
        }
    }

    // Asks the service for a new player id and goes on with `next`. The step after it differs: a
    // first start goes on to the content, while a lost player goes back to FetchPlayer.
    void Register(uint64_t which, std::function<void()> next) {
        Send(engine::HttpMethod::Post, LiveOpsProtocol::PlayersPath, nullptr, which,
             [this, which, next = std::move(next)](const Answer& answer) {
                 if (!Current(which)) {
                     return;
                 }
                 if (!answer.ok) {
                     Fail(which, answer.code, answer.message);
                     return;
                 }
                 const std::string id =
                     answer.body.is_object() ? answer.body.value("PlayerId", std::string()) : std::string();
                 // The id is stored on the device and sent as a header from now on, so a malformed
                 // one is turned down here.
                 if (!LiveOpsProtocol::IsPlayerId(id)) {
                     Fail(which, LiveOpsErrorCode::BadAnswer, "The service gave no player id");
                     return;
                 }
                 storage->SetPlayerId(id);
                 // A new account starts from version 0: what the device holds
                 // goes to it, so nothing of the player's is lost.
                 if (!storage->Data().empty()) {
                     storage->Rebase(0);
                 }
                 Progress(0.25f);
                 next();
             });
    }

    void FetchContent(uint64_t which) {
        Send(engine::HttpMethod::Get, LiveOpsProtocol::ContentPath, nullptr, which, [this, which](const Answer& answer) {
            if (!Current(which)) {
                return;
            }
            if (!answer.ok) {
                Fail(which, answer.code, answer.message);
                return;
            }
            std::string error;
            // On a failed build `content` is null and `error` says why; the content in the context
            // has not been touched at that point.
            auto content = LiveOpsContent::Build(answer.text, registry, context, error);
            if (!content) {
                Fail(which, LiveOpsErrorCode::BadAnswer, "The live-ops content does not read: " + error);
                return;
            }
            // The old content moves to `previous` instead of being dropped, so pointers into it
            // hold until the next swap replaces that one too.
            context->previous = std::move(context->content);
            context->content = std::move(content);
            ++generation;
            Progress(0.5f);
            FetchPlayer(which, false);
        });
    }

    // The last call of a start. `registeredAgain` is true when this follows a fresh registration;
    // it limits the way back through Register to one round, so a service that answers 404 again
    // ends the start as Refused instead of looping.
    void FetchPlayer(uint64_t which, bool registeredAgain) {
        Send(engine::HttpMethod::Get, LiveOpsProtocol::PlayerPath, nullptr, which,
             [this, which, registeredAgain](const Answer& answer) {
                 if (!Current(which)) {
                     return;
                 }
                 if (!answer.ok && answer.status == 404 && !registeredAgain) {
                     // The service lost this player (its state was set aside):
                     // a new one takes the device's copy.
                     kit::Log::Warning("The live-ops service does not know this install's player; it starts as a "
                                       "new one and keeps the device's profile");
                     Register(which, [this, which] { FetchPlayer(which, true); });
                     return;
                 }
                 if (!answer.ok) {
                     Fail(which, answer.code, answer.message);
                     return;
                 }
                 if (!ApplyPlayer(answer.body)) {
                     Fail(which, LiveOpsErrorCode::BadAnswer, "The player's objects do not read");
                     return;
                 }
                 // Opens the way for profile pushes in Frame.
                 playerKnown = true;
                 Progress(0.75f);
                 Reconcile(answer.body["Profile"]);
                 Succeed();
             });
    }

    // Becomes Ready before it calls out, so the game may use the client from inside its callbacks.
    // The order is profile, full progress, onReady, the listener, and the offers last:
    // UpdateOfferInstances does nothing before Ready, so the offers read during the start are
    // announced here.
    void Succeed() {
        state = State::Ready;
        // A period of 0 or less leaves nextUpdate at 0, which Frame takes as no updates.
        nextUpdate = config.updatePeriodSeconds > 0 ? Realtime() + config.updatePeriodSeconds : 0.0;
        nextOfferCheck = Realtime() + OfferCheckSeconds;
        DeliverProfile();
        Progress(1.0f);
        if (config.onReady) {
            config.onReady({true, context->content->DeployVersion(), LiveOpsErrorCode::None, {}});
        }
        if (ILiveOpsListener* l = Listener()) {
            l->OnPlayerObjectsInitialized();
        }
        UpdateOfferInstances();
    }

    // ---- player's objects --------------------------------------------------

    bool ApplyPlayer(const Json& body) {
        if (!body.is_object()) {
            return false;
        }
        try {
            // Taken ahead of ApplyOffers, whose check for ended offers reads context->Now().
            context->SetServerTime(body.at("ServerTime").get<int64_t>());
            LiveOpsPlayerState& player = context->player;
            player.inventory.clear();
            for (const auto& [item, amount] : body.at("Inventory").items()) {
                player.inventory[item] = amount.get<int32_t>();
            }
            player.tests.clear();
            for (const Json& test : body.at("Tests")) {
                player.tests[test.at("Test").get<std::string>()] = test.at("Variant").get<int>();
            }
            ApplyUsage(body.at("Usage"));
            ApplyOffers(body.at("Offers"));
        } catch (const Json::exception&) {
            return false;
        }
        return true;
    }

    void ApplyUsage(const Json& list) {
        // Filled on the side and moved in at the end: if an entry throws, the usage in the context
        // is still the old one. ApplyOffers works the same way.
        std::map<std::string, LiveOpsUsage> usage;
        for (const Json& entry : list) {
            LiveOpsUsage u;
            u.cycleStart = entry.at("CycleStart").get<int64_t>();
            u.count = entry.at("Count").get<int32_t>();
            u.last = entry.at("Last").get<int64_t>();
            usage[LiveOpsPlayerState::UsageKey(entry.at("Slot").get<std::string>(),
                                               entry.at("StoreItem").get<std::string>())] = u;
        }
        context->player.usage = std::move(usage);
    }

    void ApplyOffers(const Json& list) {
        std::map<std::string, LiveOpsPlayerState::Offer> offerStates;
        for (const Json& entry : list) {
            LiveOpsPlayerState::Offer o;
            o.activatedAt = entry.at("ActivatedAt").get<int64_t>();
            o.endsAt = entry.at("EndsAt").get<int64_t>();
            o.purchased = entry.at("Purchased").get<bool>();
            o.active = entry.at("Active").get<bool>();
            offerStates[entry.at("Offer").get<std::string>()] = o;
        }
        context->player.offers = std::move(offerStates);
        // Compares at once, so an offer the service has just ended or begun does not wait for the
        // next timed check.
        UpdateOfferInstances();
    }

    // An offer runs while the service calls it active, its end has not come and the context finds
    // a record of it. An endsAt of 0 means no end; with an endsAt of 500 it still runs at 499 and
    // is over at 500.
    bool OfferRuns(const std::string& id, const LiveOpsPlayerState::Offer& state) const {
        return state.active && (state.endsAt == 0 || context->Now() < state.endsAt) &&
               dynamic_cast<const LiveOpsOffer*>(context->Find(id)) != nullptr;
    }

    // Starts and ends the offer instances the game sees; it hears of both
    // only once the client is ready.
    void UpdateOfferInstances() {
        if (state != State::Ready) {
            return;
        }
        // Both lists are gathered before the listener is called. A listener may report a purchase
        // or ask for offers, and `offers` has to be complete by then and not in the middle of a
        // loop. Ended offers are told first.
        std::vector<std::shared_ptr<LiveOpsOfferInstance>> ended;
        for (auto it = offers.begin(); it != offers.end();) {
            auto found = context->player.offers.find(it->first);
            if (found == context->player.offers.end() || !OfferRuns(it->first, found->second)) {
                ended.push_back(it->second);
                it = offers.erase(it);
            } else {
                ++it;
            }
        }
        std::vector<std::shared_ptr<LiveOpsOfferInstance>> started;
        for (const auto& [id, offerState] : context->player.offers) {
            if (offers.count(id) == 0 && OfferRuns(id, offerState)) {
                auto instance = std::make_shared<LiveOpsOfferInstance>(id, context);
                offers[id] = instance;
                started.push_back(instance);
            }
        }
        for (const auto& instance : ended) {
            // Looked up again for each instance, because the listener may have been removed or
            // replaced during the call before.
            if (ILiveOpsListener* l = Listener()) {
                l->OnOfferDeactivated(*instance, instance->WasPurchased());
            }
        }
        for (const auto& instance : started) {
            if (ILiveOpsListener* l = Listener()) {
                l->OnNewOfferActivated(*instance);
            }
        }
    }

    // ---- profile -----------------------------------------------------------

    void DeliverProfile() {
        if (!storage || !storage->Profile()) {
            profileWaiting.clear();
            return;
        }
        // The list is moved out first, so a callback that asks for a profile again does not change
        // the vector this loop walks. The clear() after it brings the moved-from vector to a known
        // state.
        auto waiting = std::move(profileWaiting);
        profileWaiting.clear();
        for (auto& callback : waiting) {
            callback(*storage->Profile());
        }
    }

    // Compares the device copy with the cloud's. An unchanged device copy takes the cloud's data.
    // A changed one with the same version is left alone, and Frame pushes it later. With a base of
    // 7 and a cloud at 9, both sides have moved on, and Conflict decides.
    void Reconcile(const Json& cloud) {
        const int64_t version = cloud.is_object() ? cloud.value("Version", int64_t{0}) : 0;
        const Json data = cloud.is_object() && cloud.contains("Data") ? cloud["Data"] : Json::object();
        if (!storage->Changed()) {
            storage->TakeCloud(version, data);
        } else if (storage->BaseVersion() != version) {
            Conflict(version, data);
        }
    }

    void Conflict(int64_t version, const Json& data) {
        // Lives for this call, so a listener has to choose before it returns. Without a listener
        // the object's own default decides.
        LiveOpsProfileConflict conflict(version);
        if (ILiveOpsListener* l = Listener()) {
            l->OnProfileConflict(conflict);
        }
        if (conflict.Kept() == LiveOpsProfileConflict::Keep::Cloud) {
            kit::Log::Info("The live-ops profile changed on this device and in the cloud; the cloud copy is kept");
            storage->TakeCloud(version, data);
        } else {
            kit::Log::Info("The live-ops profile changed on this device and in the cloud; the device copy is kept");
            // The device data now counts as built on the cloud's version, so the next Push names
            // that version as its base.
            storage->Rebase(version);
        }
    }

    // Sends the whole profile with the version it was built on. The `pushing` flag holds back a
    // second push until this one is answered, as two at once would name the same base version.
    void Push() {
        pushing = true;
        // Taken together with the data and handed back with the answer, so that changes made while
        // the call was out can be told from those it carried.
        const uint64_t serial = storage->ChangeSerial();
        const Json body = {{"BaseVersion", storage->BaseVersion()}, {"Data", storage->Data()}};
        Send(engine::HttpMethod::Put, LiveOpsProtocol::ProfilePath, &body, 0, [this, serial](const Answer& answer) {
            pushing = false;
            if (answer.ok && answer.body.is_object() && answer.body.contains("Version")) {
                storage->Pushed(answer.body.value("Version", int64_t{0}), serial);
                return;
            }
            // A 409 carries the cloud's own copy, which goes through the same choice as at the
            // start. No retry delay is set here, so a device copy that is kept can go out again in
            // the next frame.
            if (answer.status == 409 && answer.body.contains("Profile")) {
                const Json& cloud = answer.body["Profile"];
                Conflict(cloud.value("Version", int64_t{0}), cloud.contains("Data") ? cloud["Data"] : Json::object());
                return;
            }
            kit::Log::Warning("The live-ops profile could not be sent to the cloud (" + answer.message +
                              "); the device copy keeps it and sends it again");
            pushRetryAt = Realtime() + PushRetrySeconds;
        });
    }

    // ---- updates -----------------------------------------------------------

    void UpdateFailed(const Answer& answer) {
        kit::Log::Warning("The live-ops update failed (" + std::string(LiveOpsErrorCodeName(answer.code)) + ": " +
                          answer.message + "); the content and the player's objects stay as they were");
        updating = false;
        nextUpdate = Realtime() + config.updatePeriodSeconds;
    }

    // Refreshes the content and then the player, as two calls in a row. The content goes first
    // because OfferRuns needs the record of an offer before it can start one. `updating` stays
    // true across both calls, so a slow update is not joined by a second one.
    void Update() {
        updating = true;
        // Sending the version already held lets the service answer "Unchanged" instead of the
        // whole content.
        const int64_t known = context->content ? context->content->DeployVersion() : 0;
        Send(engine::HttpMethod::Get, std::string(LiveOpsProtocol::ContentPath) + "?known=" + std::to_string(known),
             nullptr, 0, [this](const Answer& answer) {
                 if (!answer.ok) {
                     UpdateFailed(answer);
                     return;
                 }
                 // An unchanged answer skips the swap, so record pointers, cached assets and the
                 // generation stay as they are; the player is still fetched below.
                 if (!(answer.body.is_object() && answer.body.value("Unchanged", false))) {
                     std::string error;
                     auto content = LiveOpsContent::Build(answer.text, registry, context, error);
                     if (!content) {
                         Answer bad;
                         bad.code = LiveOpsErrorCode::BadAnswer;
                         bad.message = error;
                         UpdateFailed(bad);
                         return;
                     }
                     ApplyContent(std::move(content));
                 }
                 Send(engine::HttpMethod::Get, LiveOpsProtocol::PlayerPath, nullptr, 0, [this](const Answer& player) {
                     if (!player.ok || !ApplyPlayer(player.body)) {
                         UpdateFailed(player);
                         return;
                     }
                     updating = false;
                     // Counted from the end of the update, not from its beginning.
                     nextUpdate = Realtime() + config.updatePeriodSeconds;
                 });
             });
    }

    // Puts new content in place of the old while the game runs. The context points at the new
    // content before a callback is called, so whoever looks a model up from inside one finds the
    // renewed record. `old` keeps the former records alive while their callbacks run.
    void ApplyContent(std::shared_ptr<const LiveOpsContent> content) {
        std::shared_ptr<const LiveOpsContent> old = std::move(context->content);
        context->previous = old;
        context->content = std::move(content);
        ++generation;
        // Texts loaded under the old content are fetched again when next asked for.
        assets.clear();
        if (old) {
            const LiveOpsStore* newStore = context->content->DefaultStore();
            if (const LiveOpsStore* oldStore = old->DefaultStore(); oldStore && newStore) {
                // Subscribers sit on the old store, so its own callback list is the one to call,
                // with the new store as the argument. The pages below work the same way, matched
                // by id; a page that is gone from the new content gets no call.
                oldStore->Updated().Invoke(*newStore);
            }
            for (const auto& record : old->Records()) {
                const auto* page = dynamic_cast<const LiveOpsPage*>(record.get());
                const auto* renewed = page ? dynamic_cast<const LiveOpsPage*>(context->Find(page->Id())) : nullptr;
                if (renewed) {
                    page->Updated().Invoke(*renewed);
                }
            }
        }
        if (config.onContentUpdated) {
            config.onContentUpdated();
        }
        if (ILiveOpsListener* l = Listener()) {
            // The listener hears this from Succeed and again after a swap, so it has to cope with
            // more than one call.
            l->OnPlayerObjectsInitialized();
        }
    }

    // ---- reports -----------------------------------------------------------

    void Report(const std::string& storeItemId, std::shared_ptr<LiveOpsOfferInstance> offer, const LiveOpsSlot* slot,
                const LiveOpsStorePayment* payment) {
        if (state != State::Ready) {
            kit::Log::Warning("A live-ops purchase report before the client is ready is not sent");
            return;
        }
        Json body = Json::object();
        if (offer) {
            body["Offer"] = offer->OfferId();
        } else {
            body["StoreItem"] = storeItemId;
        }
        // Shown as bought at once; the service's answer has the last word.
        std::optional<std::pair<std::string, std::optional<LiveOpsUsage>>> before;
        if (slot) {
            body["Slot"] = slot->Id();
            const std::string key = LiveOpsPlayerState::UsageKey(slot->Id(), storeItemId);
            auto& usage = context->player.usage;
            auto it = usage.find(key);
            before.emplace(key, it == usage.end() ? std::nullopt : std::optional<LiveOpsUsage>(it->second));
            // The slot's rule belongs to the item it holds. Another item gets an empty rule, which
            // has no period, so its count goes up without starting new cycles.
            const LiveOpsLimitRule rule = slot->StoreItem.Id() == storeItemId ? slot->Rule() : LiveOpsLimitRule{};
            usage[key] = LiveOpsAvailability::Record(rule, it == usage.end() ? LiveOpsUsage{} : it->second,
                                                     context->Now());
        }
        if (payment) {
            body["Payment"] = Json{{"ProductId", payment->productId}, {"Currency", payment->currency},
                                   {"Price", payment->price},         {"Receipt", payment->receipt},
                                   {"OrderId", payment->orderId}};
        }
        Send(engine::HttpMethod::Post, LiveOpsProtocol::PurchasesPath, &body, 0,
             [this, storeItemId, offer, before](const Answer& answer) {
                 if (answer.ok) {
                     try {
                         context->SetServerTime(answer.body.at("ServerTime").get<int64_t>());
                         ApplyUsage(answer.body.at("Usage"));
                         if (offer) {
                             if (ILiveOpsListener* l = Listener()) {
                                 // Comes before ApplyOffers, which may end this very offer: the
                                 // listener then hears of the purchase first and of the end
                                 // second.
                                 l->OnOfferPurchased(*offer);
                             }
                         }
                         ApplyOffers(answer.body.at("Offers"));
                     } catch (const Json::exception&) {
                         kit::Log::Warning("The live-ops service's answer to a purchase report does not read");
                     }
                     // Invoked for an accepted purchase even when the rest of the answer did not
                     // read.
                     newPurchase.Invoke();
                     return;
                 }
                 // Undoes the local count: a usage that was there is put back, and one that was
                 // made for this report is removed.
                 if (before) {
                     if (before->second) {
                         context->player.usage[before->first] = *before->second;
                     } else {
                         context->player.usage.erase(before->first);
                     }
                 }
                 kit::Log::Warning("The live-ops service refused a purchase report: " + answer.message);
                 ILiveOpsListener* l = Listener();
                 if (!l) {
                     return;
                 }
                 if (offer) {
                     l->OnOfferFailedToPurchase(*offer, answer.message);
                 } else if (const auto* item = dynamic_cast<const LiveOpsStoreItem*>(context->Find(storeItemId))) {
                     l->OnStoreItemFailedToPurchase(*item, answer.message);
                 }
             });
    }

    // Gives the instance the game already knows if the offer is running. Otherwise a new one is
    // made for the same id, because the report has to own its instance and the caller's reference
    // may not outlive the call.
    std::shared_ptr<LiveOpsOfferInstance> Instance(const LiveOpsOfferInstance& offer) const {
        auto it = offers.find(offer.OfferId());
        return it != offers.end() ? it->second : std::make_shared<LiveOpsOfferInstance>(offer.OfferId(), context);
    }

    // ---- inventory ---------------------------------------------------------

    void ChangeInventory(const std::string& item, int64_t delta) {
        if (delta == 0) {
            return;
        }
        auto& inventory = context->player.inventory;
        inventory[item] = static_cast<int32_t>(inventory[item] + delta);
        if (inventory[item] == 0) {
            inventory.erase(item);
        }
        // Before Ready the change stays local, and the player answer of a start replaces the
        // inventory it was made in.
        if (state != State::Ready) {
            kit::Log::Warning("The live-ops inventory changed before the client is ready; the service does not hear of it");
            return;
        }
        inventoryWaiting.emplace_back(item, delta);
        SendNextInventoryChange();
    }

    // Sends the oldest waiting change if none is out. The answer calls this again, refused or not,
    // so one refusal does not stop the queue.
    void SendNextInventoryChange() {
        if (inventorySending || inventoryWaiting.empty()) {
            return;
        }
        inventorySending = true;
        // A copy, since pop_front() on the next line destroys the element.
        const auto [item, delta] = inventoryWaiting.front();
        inventoryWaiting.pop_front();
        const Json body = {{"Changes", Json::array({Json{{"Item", item}, {"Amount", delta}}})}};
        Send(engine::HttpMethod::Post, LiveOpsProtocol::InventoryPath, &body, 0,
             [this, item, delta](const Answer& answer) {
                 inventorySending = false;
                 if (!answer.ok) {
                     // Takes back this one change and not a saved amount, because later changes
                     // are already in the local number. With 10 held, +5 and then -3 give 12; if
                     // the +5 is refused, 7 are left.
                     auto& held = context->player.inventory;
                     // What was added may be spent by now: with 0 held, +5 and then -5 give 0, and
                     // taking back the 5 would give -5, so the amount stops at 0.
                     const int64_t back = std::clamp<int64_t>(int64_t{held[item]} - delta, 0,
                                                               std::numeric_limits<int32_t>::max());
                     held[item] = static_cast<int32_t>(back);
                     if (back == 0) {
                         held.erase(item);
                     }
                     kit::Log::Warning("The live-ops service refused an inventory change (" + answer.message +
                                       "); it is taken back");
                 } else if (inventoryWaiting.empty() && answer.body.is_object() && answer.body.contains("Inventory")) {
                     // Changes still waiting would be lost under this older
                     // answer: the last one settles it.
                     try {
                         // Read on the side, so an entry that throws leaves the current inventory
                         // in place.
                         std::map<std::string, int32_t> inventory;
                         for (const auto& [id, amount] : answer.body["Inventory"].items()) {
                             inventory[id] = amount.get<int32_t>();
                         }
                         context->player.inventory = std::move(inventory);
                     } catch (const Json::exception&) {
                     }
                 }
                 SendNextInventoryChange();
             });
    }

    // ---- tests -------------------------------------------------------------

    void StartTest(const LiveOpsAbTest& test, int variant) {
        if (variant < 0 || variant >= static_cast<int>(test.Variants.size())) {
            kit::Log::Warning("A/B test \"" + test.Id() + "\" has no variant " + std::to_string(variant));
            return;
        }
        if (context->player.tests.count(test.Id()) > 0) {
            return;
        }
        if (state != State::Ready) {
            kit::Log::Warning("An A/B test start before the live-ops client is ready is not sent");
            return;
        }
        context->player.tests[test.Id()] = variant;
        const std::string id = test.Id();
        const Json body = {{"Test", id}, {"Variant", variant}};
        Send(engine::HttpMethod::Post, LiveOpsProtocol::TestsPath, &body, 0, [this, id, variant](const Answer& answer) {
            // A 409 counts as kept too, and the list of tests it brings replaces the local choice.
            // The listener is called for an ok answer alone.
            const bool kept = answer.ok || answer.status == 409;
            if (kept && answer.body.is_object() && answer.body.contains("Tests")) {
                try {
                    std::map<std::string, int> tests;
                    for (const Json& entry : answer.body["Tests"]) {
                        tests[entry.at("Test").get<std::string>()] = entry.at("Variant").get<int>();
                    }
                    context->player.tests = std::move(tests);
                } catch (const Json::exception&) {
                }
            }
            if (!kept) {
                // Without the entry the game may try to start the test again.
                context->player.tests.erase(id);
                kit::Log::Warning("The live-ops service did not start A/B test \"" + id + "\": " + answer.message);
                return;
            }
            // The `test` parameter may be gone by now, so the test is found again by id, and the
            // variant is checked against the new record, which may have fewer of them.
            const auto* test = dynamic_cast<const LiveOpsAbTest*>(context->Find(id));
            if (answer.ok && test && variant < static_cast<int>(test->Variants.size())) {
                if (ILiveOpsListener* l = Listener()) {
                    l->OnAbTestStarted(*test, test->Variants[static_cast<size_t>(variant)]);
                }
            }
        });
    }

    // ---- assets ------------------------------------------------------------

    void LoadAsset(const std::string& name, std::function<void(const std::string*)> callback) {
        if (auto cached = assets.find(name); cached != assets.end()) {
            // The deferred call owns a share of the text, so clearing the cache before the next
            // frame does no harm.
            auto text = cached->second;
            Defer([callback, text] { callback(text.get()); });
            return;
        }
        // The name is put into the request's path, so it has to pass the name check first. The log
        // line shows at most 64 characters of a refused one.
        if (!LiveOpsProtocol::IsAssetName(name) || !(state == State::Ready)) {
            kit::Log::Warning("Live-ops asset \"" + name.substr(0, 64) + "\" cannot be loaded" +
                              (state == State::Ready ? ": not an asset's name" : " before the client is ready"));
            Defer([callback] { callback(nullptr); });
            return;
        }
        auto& waiting = assetWaiting[name];
        waiting.push_back(std::move(callback));
        // Somebody asked for this name first and the request is out; its answer serves this caller
        // too.
        if (waiting.size() > 1) {
            return;
        }
        Send(engine::HttpMethod::Get, std::string(LiveOpsProtocol::AssetsPath) + name, nullptr, 0,
             [this, name](const Answer& answer) {
                 std::shared_ptr<const std::string> text;
                 if (answer.ok) {
                     // Success alone is cached, so a failed name is requested again the next time.
                     text = std::make_shared<const std::string>(answer.text);
                     assets[name] = text;
                 } else {
                     kit::Log::Warning("Live-ops asset \"" + name + "\" could not be loaded: " + answer.message);
                 }
                 // Moved out and erased before the calls, so that a callback asking for the same
                 // name finds either the cache or a clean start, not the entry being served.
                 auto callbacks = std::move(assetWaiting[name]);
                 assetWaiting.erase(name);
                 for (auto& callback : callbacks) {
                     callback(text.get());
                 }
             });
    }

    // ---- the frame ---------------------------------------------------------

    void Frame() {
        // Work that is deferred by one of these items goes into the emptied list and waits for the
        // next frame, so the loop ends even if an item defers itself again.
        auto work = std::move(deferred);
        deferred.clear();
        for (auto& item : work) {
            item();
        }
        const double now = Realtime();
        if (state == State::Starting && now >= startDeadline) {
            Fail(attempt, LiveOpsErrorCode::Timeout,
                 "The live-ops service did not answer within " + std::to_string(static_cast<int>(settings.startTimeoutSeconds)) +
                     " s");
        }
        if (state == State::Ready) {
            if (!updating && nextUpdate > 0.0 && now >= nextUpdate) {
                Update();
            }
            if (now >= nextOfferCheck) {
                nextOfferCheck = now + OfferCheckSeconds;
                UpdateOfferInstances();
            }
            // Changes are sent as soon as one is seen, with no more than one push out at a time
            // and a pause after a failed one.
            if (storage && playerKnown && storage->Changed() && !pushing && now >= pushRetryAt) {
                Push();
            }
        }
        // The device copy keeps every change, with the service or without;
        // the frame hands it to the disk queue instead of waiting for it.
        if (storage) {
            storage->Flush(&loop.Service<engine::DiskQueue>());
        }
    }
};

LiveOpsClient::LiveOpsClient(kit::MainLoop& loop) : _impl(std::make_unique<Impl>(loop)) {}

// Stops the calls before the members go, because their callbacks point into the implementation.
// Deferred callbacks that have not run are dropped.
LiveOpsClient::~LiveOpsClient() {
    for (const auto& [id, call] : _impl->calls) {
        _impl->web.Abort(call.web);
    }
    _impl->calls.clear();
    if (_impl->storage) {
        // The next start in this process reads the file: what was handed
        // over goes first (a queue already ended has finished it), then what
        // changed since is written here.
        if (_impl->storage->WritesUnderWay()) {
            if (engine::DiskQueue* queue = _impl->loop.FindService<engine::DiskQueue>()) {
                queue->Drain();
            }
        }
        // Called without a queue, so the rest is written on this thread before the storage goes.
        _impl->storage->Flush();
    }
}

// Trailing slashes are cut off because Send joins the base and the path with nothing between them.
// The address and the call timeout are read for each request, so a change counts from the next
// call on.
void LiveOpsClient::Configure(LiveOpsClientSettings settings) {
    while (!settings.baseUrl.empty() && settings.baseUrl.back() == '/') {
        settings.baseUrl.pop_back();
    }
    _impl->settings = std::move(settings);
}

const LiveOpsClientSettings& LiveOpsClient::Settings() const {
    return _impl->settings;
}

LiveOpsModelRegistry& LiveOpsClient::Models() {
    return _impl->registry;
}

void LiveOpsClient::Start(LiveOpsConfiguration configuration) {
    _impl->Start(std::move(configuration));
}

bool LiveOpsClient::IsStarting() const {
    return _impl->state == Impl::State::Starting;
}

bool LiveOpsClient::IsInitialized() const {
    return _impl->state == Impl::State::Ready;
}

const std::string& LiveOpsClient::UserId() const {
    return _impl->storage ? _impl->storage->PlayerId() : _impl->noUser;
}

int64_t LiveOpsClient::DeployVersion() const {
    return _impl->context->content ? _impl->context->content->DeployVersion() : 0;
}

int64_t LiveOpsClient::Now() const {
    return _impl->context->Now();
}

// The latest listener wins. Each registration gets its own token, and a Disposable clears the slot
// just for its own: if A has token 1 and B replaces it with token 2, disposing of A's leaves B in
// place. The listener is held by a plain pointer, so it has to live until it is replaced or its
// Disposable has run.
kit::Disposable LiveOpsClient::SetListener(ILiveOpsListener& listener) {
    const uint64_t token = _impl->nextListenerToken++;
    _impl->listener->listener = &listener;
    _impl->listener->token = token;
    std::weak_ptr<Impl::ListenerSlot> slot = _impl->listener;
    return kit::Disposable([slot, token] {
        if (auto held = slot.lock(); held && held->token == token) {
            held->listener = nullptr;
        }
    });
}

// Can be true before the client is ready and after a failed start, because the content is kept
// once it is read, whatever happens to the player call after it.
bool LiveOpsClient::IsContentLoaded() const {
    return _impl->context->content != nullptr;
}

const LiveOpsModel* LiveOpsClient::FindModel(const std::string& id) const {
    return _impl->context->Find(id);
}

// The pointer is not an owner. A swap moves this content to `previous`, and the swap after that
// lets go of it there.
const LiveOpsContent* LiveOpsClient::CurrentContent() const {
    return _impl->context->content.get();
}

uint64_t LiveOpsClient::ContentGeneration() const {
    return _impl->generation;
}

const LiveOpsStore* LiveOpsClient::DefaultStore() const {
    return _impl->context->content ? _impl->context->content->DefaultStore() : nullptr;
}

// Walks the content's records, so the list has the order of the content and not that of the ids in
// the map.
std::vector<std::shared_ptr<const LiveOpsOfferInstance>> LiveOpsClient::ActiveOffers() const {
    std::vector<std::shared_ptr<const LiveOpsOfferInstance>> list;
    if (!_impl->context->content) {
        return list;
    }
    for (const auto& record : _impl->context->content->Records()) {
        if (auto it = _impl->offers.find(record->Id()); it != _impl->offers.end()) {
            list.push_back(it->second);
        }
    }
    return list;
}

int32_t LiveOpsClient::InventoryAmount(const LiveOpsInventoryItem& item) const {
    return _impl->context->Amount(item.Id());
}

void LiveOpsClient::AddItems(const LiveOpsInventoryItem& item, int32_t amount) {
    if (amount <= 0) {
        return;
    }
    // Counted in 64 bits and cut to the room left: with 2147483600 held, adding 100 adds 47. A
    // full item gives 0, which ChangeInventory ignores.
    const int64_t held = InventoryAmount(item);
    const int64_t room = std::numeric_limits<int32_t>::max() - held;
    _impl->ChangeInventory(item.Id(), std::min<int64_t>(amount, room));
}

void LiveOpsClient::RemoveItems(const LiveOpsInventoryItem& item, int32_t amount) {
    if (amount <= 0) {
        return;
    }
    // Takes no more than is held, so the amount does not fall below 0: removing 10 from 4 sends
    // -4.
    _impl->ChangeInventory(item.Id(), -std::min<int64_t>(amount, InventoryAmount(item)));
}

bool LiveOpsClient::HasEnoughResources(const LiveOpsStoreItem& storeItem) const {
    // A price that is not in soft items takes nothing from the inventory, so there is nothing to
    // compare.
    if (!storeItem.IsSoftPrice()) {
        return true;
    }
    for (const LiveOpsItemAmount& entry : storeItem.Price.Items) {
        if (_impl->context->Amount(entry.Item.Id()) < entry.Amount) {
            return false;
        }
    }
    return true;
}

// A test the player is in but the current content no longer has is left out. The pointers in the
// list belong to that content.
std::vector<LiveOpsPlayerTest> LiveOpsClient::PlayerAbTests() const {
    std::vector<LiveOpsPlayerTest> tests;
    for (const auto& [id, variant] : _impl->context->player.tests) {
        if (const auto* test = Find<LiveOpsAbTest>(id)) {
            tests.push_back({test, variant});
        }
    }
    return tests;
}

void LiveOpsClient::StartAbTest(const LiveOpsAbTest& test, int variantIndex) {
    _impl->StartTest(test, variantIndex);
}

// Gives the game its profile as its own class. The first call fixes the class and creates the
// object; later calls get the same object and do not call `make`. A call with another class is
// logged, and its callback is not called.
void LiveOpsClient::LoadProfileAs(std::type_index type, const std::function<std::unique_ptr<LiveOpsProfile>()>& make,
                                  std::function<void(LiveOpsProfile&)> callback) {
    _impl->EnsureStorage();
    if (!_impl->profileType) {
        _impl->profileType = type;
        _impl->storage->Own(make());
    } else if (*_impl->profileType != type) {
        kit::Log::Error("The live-ops profile is read as one class per client; a second class is refused");
        return;
    }
    // During a start the cloud copy may still replace the device's, so the callback waits for the
    // outcome. At other times it gets the current profile in a coming frame, before a first start
    // that is the device copy.
    if (_impl->state == Impl::State::Starting) {
        _impl->profileWaiting.push_back(std::move(callback));
        return;
    }
    Impl* impl = _impl.get();
    _impl->Defer([impl, callback = std::move(callback)] {
        if (impl->storage && impl->storage->Profile()) {
            callback(*impl->storage->Profile());
        }
    });
}

void LiveOpsClient::ReportPurchase(const LiveOpsStoreItem& storeItem, const LiveOpsSlot* slot) {
    _impl->Report(storeItem.Id(), nullptr, slot, nullptr);
}

void LiveOpsClient::ReportPurchase(const LiveOpsOfferInstance& offer) {
    const LiveOpsStoreItem* item = offer.StoreItem();
    // An offer whose store item is not found still goes out, as the service is told the offer's id
    // and not the item's.
    _impl->Report(item ? item->Id() : std::string(), _impl->Instance(offer), nullptr, nullptr);
}

void LiveOpsClient::ReportStorePurchase(const LiveOpsStoreItem& storeItem, const LiveOpsStorePayment& payment) {
    // The payment is passed by address; Report copies it into the request before it returns, so
    // the caller need not keep it.
    _impl->Report(storeItem.Id(), nullptr, nullptr, &payment);
}

void LiveOpsClient::ReportStorePurchase(const LiveOpsOfferInstance& offer, const LiveOpsStorePayment& payment) {
    const LiveOpsStoreItem* item = offer.StoreItem();
    _impl->Report(item ? item->Id() : std::string(), _impl->Instance(offer), nullptr, &payment);
}

kit::CallbackList<>& LiveOpsClient::NewPurchase() {
    return _impl->newPurchase;
}

void LiveOpsClient::LoadAsset(const std::string& name, std::function<void(const std::string*)> callback) {
    if (callback) {
        _impl->LoadAsset(name, std::move(callback));
    }
}

void LiveOpsClient::LoadSprite(const LiveOpsSpriteRef& sprite, std::function<void(const LiveOpsSprite*)> callback) {
    if (!callback) {
        return;
    }
    // A copy, because the content may be swapped between this call and the frame that runs the
    // callback. The callback's pointer is to that copy and holds during the call; an unknown name
    // gives null.
    std::optional<LiveOpsSprite> found;
    if (const LiveOpsContent* content = CurrentContent()) {
        if (const LiveOpsSprite* own = content->Sprite(sprite.Name())) {
            found = *own;
        }
    }
    _impl->Defer([found, callback = std::move(callback)] { callback(found ? &*found : nullptr); });
}

std::string LiveOpsClient::GetText(const std::string& key) const {
    return _impl->context->Text(key);
}

void LiveOpsClient::SetLanguage(const std::string& code) {
    std::string lower = code;
    for (char& c : lower) {
        // Changes the ASCII letters A to Z and leaves other bytes as they are, whatever the
        // system's locale: "EN-us" becomes "en-us".
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    _impl->context->language = lower;
}

const std::string& LiveOpsClient::Language() const {
    return _impl->context->language;
}

size_t LiveOpsClient::PendingCalls() const {
    // An inventory change on its way is counted in `calls` and the waiting ones in the queue, so
    // none counts twice: three changes in a row give 1 + 2.
    return _impl->calls.size() + _impl->inventoryWaiting.size();
}

} // namespace backends
