/*
 * An HTTP service on the loopback interface that hands out the live-ops content and keeps the
 * players' state. Start opens the store, loads the content and installs the routes on a new
 * server; from then on each request passes through Routes::Serve, which waits out a hold, checks
 * the credentials, finds the player where one is needed and runs one handler under _mutex. A
 * handler that changes state checks its input, edits the player's JSON in place and ends with
 * Commit, which saves the change or takes it back. Refusals travel as thrown Refusal values that
 * Serve turns into error answers.
 */
#include "backends/liveops/LiveOpsServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <limits>
#include <random>

#include "backends/liveops/LiveOpsAvailability.h"
#include "backends/liveops/LiveOpsServerContent.h"
#include "backends/liveops/LiveOpsServerStore.h"

namespace backends {

using Json = nlohmann::ordered_json;

namespace {

constexpr size_t MaxPayload = 1024 * 1024;
// Counted in bytes. The refusal in Text spells out the same 128, so the two change together.
constexpr size_t MaxIdLength = 128;
// The HTTP library compresses "application/json" for any client that accepts
// it, with brotli at its best and slowest: 40 ms for the shipped content, to
// save nothing on loopback. JSON with its charset named goes as it is.
constexpr const char* JsonType = "application/json; charset=utf-8";

// A call the service turns down: the HTTP status and the text the client
// gets. `logged` calls are the client's fault worth a line.
struct Refusal {
    int status;
    std::string message;
    bool logged = true;
    Json extra = Json::object();
};

void Reply(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), JsonType);
}

// Null counts as missing, and a missing optional field comes back empty. A field that is present
// must not be empty even when optional, so callers can read an empty result as not given.
std::string Text(const Json& body, const char* name, bool required) {
    auto it = body.find(name);
    if (it == body.end() || it->is_null()) {
        if (required) {
            throw Refusal{400, std::string("Malformed request: \"") + name + "\" is missing"};
        }
        return {};
    }
    if (!it->is_string() || it->get<std::string>().empty() || it->get<std::string>().size() > MaxIdLength) {
        throw Refusal{400, std::string("Malformed request: \"") + name + "\" must be a text of 1 to 128 characters"};
    }
    return it->get<std::string>();
}

// Takes integers only: 5 passes, 5.0 and "5" do not, and a missing field is refused like one out
// of range.
int64_t Whole(const Json& body, const char* name, int64_t low, int64_t high) {
    auto it = body.find(name);
    if (it == body.end() || !it->is_number_integer() || it->get<int64_t>() < low || it->get<int64_t>() > high) {
        throw Refusal{400, std::string("Malformed request: \"") + name + "\" must be a whole number from " +
                               std::to_string(low) + " to " + std::to_string(high)};
    }
    return it->get<int64_t>();
}

// UsageAnswer takes the key apart at the first bar, so the slot must come first and hold no bar; a
// store item may.
std::string UsageKey(const std::string& slot, const std::string& storeItem) {
    return slot + "|" + storeItem;
}

// The player must already have a "Usage" object, as indexing a const JSON object does not create
// one. A key with no entry gives the default usage.
LiveOpsUsage ReadUsage(const Json& player, const std::string& key) {
    LiveOpsUsage usage;
    auto it = player["Usage"].find(key);
    if (it != player["Usage"].end() && it->is_object()) {
        usage.cycleStart = it->value("CycleStart", int64_t{0});
        usage.count = it->value("Count", int32_t{0});
        usage.last = it->value("Last", int64_t{0});
    }
    return usage;
}

} // namespace

// Who may make a call: any client of this game, or one speaking for a player
// the service knows.
enum class Access { Game, Player };

// The request handlers and what they share. Handlers run under the server's _mutex, which also
// guards the random generator used by NewGuid.
struct LiveOpsServer::Routes {
    // Lives for one request. The content and player pointers are borrowed from the server and hold
    // only while Serve has _mutex locked, so nothing in an Answer may point to them.
    struct Call {
        const httplib::Request& request;
        Json body;
        Json* player = nullptr; // the caller's state for player calls
        const LiveOpsServerContent* content = nullptr;
        std::string playerId;
    };
    struct Answer {
        int status = 200;
        Json body;
        std::string raw; // sent as it is when set (the content text)
    };
    using Handler = std::function<Answer(Call&)>;

    LiveOpsServer& server;
    std::mt19937_64 random;

    explicit Routes(LiveOpsServer& s) : server(s) {
        if (s._settings.randomSeed) {
            random.seed(*s._settings.randomSeed);
        } else {
            std::random_device device;
            random.seed((static_cast<uint64_t>(device()) << 32) ^ device());
        }
    }

    std::string NewGuid() {
        static constexpr char Hex[] = "0123456789abcdef";
        std::string id(36, '-');
        for (size_t i = 0; i < id.size(); ++i) {
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                continue;
            }
            id[i] = Hex[random() & 15];
        }
        // The marks of a version 4 GUID: the digit at 14 is 4 and the one at 19 is 8, 9, a or b,
        // since 8 plus 0 to 3 indexes 8 to 11.
        id[14] = '4';
        id[19] = Hex[8 + (random() & 3)];
        return id;
    }

    void CheckCredentials(const httplib::Request& req) {
        const LiveOpsCredentials& own = server._settings.credentials;
        const std::string game = req.get_header_value(LiveOpsProtocol::GameIdHeader);
        const std::string key = req.get_header_value(LiveOpsProtocol::PublicKeyHeader);
        // Both compared whole, whatever the first says: the answer must not
        // tell which of the two was wrong.
        const bool gameMatches = LiveOpsProtocol::SameSecret(game, own.gameId);
        const bool keyMatches = LiveOpsProtocol::SameSecret(key, own.publicKey);
        // SameSecret finds two empty texts equal, so an empty key is refused here on its own.
        if (!gameMatches || !keyMatches || key.empty()) {
            throw Refusal{401, "This game and public key are not accepted"};
        }
    }

    // Runs a call from hold to answer. The order matters: credentials are checked before the body
    // is parsed, the player is looked up under the lock, and the answer is turned into text after
    // the lock is released, so that work does not keep other calls waiting.
    void Serve(const httplib::Request& req, httplib::Response& res, Access access, const Handler& handler) {
        if (!server.WaitWhileHeld()) {
            // Held until the service stopped: it goes without doing the call.
            Reply(res, 503, Json{{"Error", "The service is stopping"}});
            return;
        }
        const std::string route = req.method + " " + req.path;
        try {
            CheckCredentials(req);
            Call call{req, Json::object(), nullptr, nullptr, {}};
            if (req.method == "POST" || req.method == "PUT") {
                // An empty body stands for {}, leaving it to the handler to name the missing
                // field. Parsing without exceptions marks broken JSON as discarded, which becomes
                // a 400 and not the 500 of an exception.
                call.body = req.body.empty() ? Json::object() : Json::parse(req.body, nullptr, false);
                if (call.body.is_discarded() || !call.body.is_object()) {
                    throw Refusal{400, "Malformed request: the body must be a JSON object"};
                }
            }
            Answer answer;
            {
                // Held for the whole handler: it covers the lookup, the change and the save, so
                // two calls cannot both pass a check against the same old state, such as the
                // version in WriteProfile.
                std::lock_guard lock(server._mutex);
                call.content = server._content.get();
                if (access == Access::Player) {
                    call.playerId = req.get_header_value(LiveOpsProtocol::PlayerHeader);
                    call.player = LiveOpsProtocol::IsPlayerId(call.playerId) ? server._store->FindPlayer(call.playerId)
                                                                             : nullptr;
                    if (!call.player) {
                        // The id itself stays out of the line: it names a player.
                        throw Refusal{404, "Unknown player"};
                    }
                }
                answer = handler(call);
            }
            if (!answer.raw.empty()) {
                res.status = answer.status;
                res.set_content(answer.raw, JsonType);
            } else {
                Reply(res, answer.status, answer.body);
            }
        } catch (const Refusal& refusal) {
            if (refusal.logged) {
                server.Log(kit::LogLevel::Warning, "Refused " + route + ": " + refusal.message);
            }
            Json body = refusal.extra;
            body["Error"] = refusal.message;
            Reply(res, refusal.status, body);
        } catch (const std::exception& e) {
            server.Log(kit::LogLevel::Error, "Failed " + route + ": " + e.what());
            Reply(res, 500, Json{{"Error", "The service could not complete the call"}});
        }
    }

    // The HTTP server keeps the lambda, and with it a raw pointer to this Routes, so Routes has to
    // outlive the server it was installed on. A method other than GET and POST is taken as PUT.
    void Add(httplib::Server& http, const std::string& method, const std::string& pattern, Access access,
             Handler handler) {
        auto serve = [this, access, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
            Serve(req, res, access, handler);
        };
        if (method == "GET") {
            http.Get(pattern, serve);
        } else if (method == "POST") {
            http.Post(pattern, serve);
        } else {
            http.Put(pattern, serve);
        }
    }

    // For handlers that cannot work without content. Reading the player and writing the profile do
    // without it, so they still answer while there is none.
    static const LiveOpsServerContent& RequireContent(const Call& call) {
        if (!call.content) {
            throw Refusal{503, "The service has no content", false};
        }
        return *call.content;
    }

    // Writes the changed store, or takes the change back and fails the call.
    void Commit() {
        // Revert comes before the throw: left in memory, the failed change would be seen by later
        // calls and go to disk with the next save that works. The throw also skips the rest of the
        // handler, so no success is answered for a change that was not kept.
        std::string error;
        if (!server._store->Save(error)) {
            server._store->Revert();
            server.Log(kit::LogLevel::Error, "Cannot write the live-ops state: " + error + "; the call changed nothing");
            throw Refusal{500, "The service could not keep the change", false};
        }
    }

    // Offers the player has met: an offer starts for a player when it is
    // first seen inside its dates, and runs its duration from then.
    bool MeetOffers(const LiveOpsServerContent& content, Json& player, int64_t now) {
        // True tells the caller that the store changed and needs a Commit. An offer met before is
        // skipped, so its ActivatedAt, and with it the player's own running time, is not
        // restarted.
        bool changed = false;
        Json& offers = player["Offers"];
        for (const auto& [id, offer] : content.Offers()) {
            const bool open = now >= offer.startsAt && (offer.endsAt == 0 || now < offer.endsAt);
            if (open && !offers.contains(id)) {
                offers[id] = Json{{"ActivatedAt", now}, {"Purchased", false}};
                changed = true;
            }
        }
        return changed;
    }

    // The earlier of the offer's own end and the end of the player's running time. Activated at
    // 1000 with a duration of 3600, the time runs out at 4600; an endsAt of 4000 wins over that,
    // and an endsAt of 0 leaves 4600. Without a duration endsAt is returned as it is, and 0 then
    // means no end.
    static int64_t OfferEnd(const LiveOpsServerContent::Offer& offer, const Json& state) {
        int64_t end = offer.endsAt;
        if (offer.durationSeconds > 0) {
            const int64_t own = state.value("ActivatedAt", int64_t{0}) + offer.durationSeconds;
            end = end == 0 ? own : std::min(end, own);
        }
        return end;
    }

    static bool OfferActive(const LiveOpsServerContent::Offer& offer, const Json& state, int64_t now) {
        if (offer.once && state.value("Purchased", false)) {
            return false;
        }
        // The dates are checked again although the offer was met inside them, as newer content may
        // have moved them.
        const int64_t end = OfferEnd(offer, state);
        return now >= offer.startsAt && (end == 0 || now < end);
    }

    // Lists the met offers that the content still has. One that has left the content is skipped
    // but stays in the player's state, so it shows again with its old ActivatedAt if the offer
    // returns. Offers that are over are listed too, with Active false.
    Json OffersAnswer(const LiveOpsServerContent* content, const Json& player, int64_t now) {
        Json list = Json::array();
        if (!content) {
            return list;
        }
        for (const auto& [id, state] : player["Offers"].items()) {
            const LiveOpsServerContent::Offer* offer = content->FindOffer(id);
            if (!offer) {
                continue;
            }
            list.push_back(Json{{"Offer", id},
                                {"ActivatedAt", state.value("ActivatedAt", int64_t{0})},
                                {"EndsAt", OfferEnd(*offer, state)},
                                {"Purchased", state.value("Purchased", false)},
                                {"Active", OfferActive(*offer, state, now)}});
        }
        return list;
    }

    static Json UsageAnswer(const Json& player) {
        Json list = Json::array();
        for (const auto& [key, usage] : player["Usage"].items()) {
            const size_t bar = key.find('|');
            list.push_back(Json{{"Slot", key.substr(0, bar)},
                                {"StoreItem", key.substr(bar + 1)},
                                {"CycleStart", usage.value("CycleStart", int64_t{0})},
                                {"Count", usage.value("Count", 0)},
                                {"Last", usage.value("Last", int64_t{0})}});
        }
        return list;
    }

    static Json TestsAnswer(const Json& player) {
        Json list = Json::array();
        for (const auto& [test, variant] : player["Tests"].items()) {
            list.push_back(Json{{"Test", test}, {"Variant", variant}});
        }
        return list;
    }

    Json PlayerAnswer(const Call& call, int64_t now) {
        const Json& player = *call.player;
        return Json{{"ServerTime", now},
                    {"Inventory", player["Inventory"]},
                    {"Tests", TestsAnswer(player)},
                    {"Usage", UsageAnswer(player)},
                    {"Offers", OffersAnswer(call.content, player, now)},
                    {"Profile", player["Profile"]}};
    }

    // Records a purchase the client reports; the inventory is not touched here. The work has two
    // halves: the first checks the report, throwing at the first thing wrong and changing nothing
    // but the offers met, and the second writes usage, offer, report and order and saves them with
    // one Commit. A new check belongs in the first half.
    Answer Purchase(Call& call) {
        const LiveOpsServerContent& content = RequireContent(call);
        const int64_t now = server.Now();
        const std::string offerId = Text(call.body, "Offer", false);
        const std::string storeItemId = Text(call.body, "StoreItem", false);
        const std::string slotId = Text(call.body, "Slot", false);
        if (offerId.empty() == storeItemId.empty()) {
            throw Refusal{400, "Malformed request: a report names an offer or a store item"};
        }
        Json& player = *call.player;
        // Saved on its own: a refusal further down throws past the last Commit, and the newly met
        // offers would otherwise stay in memory without being written.
        if (MeetOffers(content, player, now)) {
            Commit();
        }

        std::string itemId = storeItemId;
        if (!offerId.empty()) {
            const LiveOpsServerContent::Offer* offer = content.FindOffer(offerId);
            auto state = player["Offers"].find(offerId);
            if (!offer || state == player["Offers"].end() || !OfferActive(*offer, *state, now)) {
                throw Refusal{409, "Purchase report refused: offer \"" + offerId + "\" is not active for the player"};
            }
            itemId = offer->storeItem;
        }
        const LiveOpsServerContent::StoreItem* item = content.FindStoreItem(itemId);
        if (!item) {
            throw Refusal{404, "Purchase report refused: no store item \"" + itemId + "\""};
        }

        const LiveOpsServerContent::Slot* slot = nullptr;
        LiveOpsLimitRule rule;
        if (!slotId.empty()) {
            slot = content.FindSlot(slotId);
            if (!slot) {
                throw Refusal{404, "Purchase report refused: no slot \"" + slotId + "\""};
            }
            if (slot->storeItem == itemId) {
                rule = slot->rule;
            } else if (auto alternative = slot->alternatives.find(itemId); alternative != slot->alternatives.end()) {
                rule = alternative->second;
            } else {
                throw Refusal{409, "Purchase report refused: slot \"" + slotId + "\" does not sell \"" + itemId + "\""};
            }
        }

        auto payment = call.body.find("Payment");
        const bool paid = payment != call.body.end() && !payment->is_null();
        std::string orderId;
        if (paid) {
            if (!payment->is_object()) {
                throw Refusal{400, "Malformed request: \"Payment\" must be an object"};
            }
            const std::string productId = Text(*payment, "ProductId", true);
            orderId = Text(*payment, "OrderId", true);
            // The item must be sold for a store payment, and the product paid for must be the one
            // it is sold as.
            if (item->price != LiveOpsPriceKind::Store || item->productId != productId) {
                throw Refusal{409, "Purchase report refused: store item \"" + itemId + "\" does not sell that product"};
            }
            // The lookup is by order id alone, with no player, so an order reported by one player
            // is refused from another as well.
            if (server._store->HasOrder(orderId)) {
                throw Refusal{409, "Purchase report refused: that order was reported before"};
            }
        } else {
            // Without a payment, an item with a store price is refused outright; the other price
            // kinds must name the offer or the slot they were bought from.
            if (item->price == LiveOpsPriceKind::Store) {
                throw Refusal{409, "Purchase report refused: store item \"" + itemId +
                                       "\" is sold for a store payment, and none came with the report"};
            }
            if (offerId.empty() && !slot) {
                throw Refusal{409, "Purchase report refused: store item \"" + itemId +
                                       "\" was reported without the slot it was bought from"};
            }
        }

        // The store item is part of the key, so alternatives of one slot are counted apart.
        const std::string key = slot ? UsageKey(slotId, itemId) : std::string();
        // This check and the Record below use the same rule, usage and time, so the purchase is
        // counted on the terms it was allowed on.
        if (slot) {
            const LiveOpsAvailabilityAnswer available =
                LiveOpsAvailability::Check(rule, ReadUsage(player, key), now);
            if (!available.available) {
                throw Refusal{409, "Purchase report refused: slot \"" + slotId + "\" is not available for another " +
                                       std::to_string(available.secondsLeft) + " s"};
            }
        }

        // Accepted: nothing above changed the store but the offers met.
        if (slot) {
            const LiveOpsUsage next = LiveOpsAvailability::Record(rule, ReadUsage(player, key), now);
            player["Usage"][key] = Json{{"CycleStart", next.cycleStart}, {"Count", next.count}, {"Last", next.last}};
        }
        if (!offerId.empty()) {
            player["Offers"][offerId]["Purchased"] = true;
        }
        Json report = {{"At", now}, {"StoreItem", itemId}};
        if (!offerId.empty()) {
            report["Offer"] = offerId;
        }
        if (slot) {
            report["Slot"] = slotId;
        }
        if (paid) {
            // The receipt stays with the store; the order id is what makes a
            // report count once.
            report["Payment"] = Json{{"ProductId", (*payment)["ProductId"]},
                                     {"Currency", payment->value("Currency", std::string())},
                                     {"Price", payment->contains("Price") && (*payment)["Price"].is_number()
                                                   ? (*payment)["Price"].get<double>()
                                                   : 0.0}};
            // Added before the Commit, so order and report go into the same save and a repeat
            // after a restart is still refused.
            server._store->AddOrder(orderId);
        }
        player["Reports"].push_back(std::move(report));
        Commit();
        return {200, Json{{"ServerTime", now}, {"Usage", UsageAnswer(player)},
                          {"Offers", OffersAnswer(call.content, player, now)}}, {}};
    }

    Answer ChangeInventory(Call& call) {
        const LiveOpsServerContent& content = RequireContent(call);
        auto changes = call.body.find("Changes");
        if (changes == call.body.end() || !changes->is_array() || changes->empty() || changes->size() > 100) {
            throw Refusal{400, "Malformed request: \"Changes\" must list 1 to 100 changes"};
        }
        // A copy, so that a refusal at the third change drops the first two with it and the
        // player's inventory stays as it was. Later changes see the earlier ones: 5 held, then -5
        // and +3, ends at 3.
        Json inventory = (*call.player)["Inventory"];
        for (const Json& change : *changes) {
            if (!change.is_object()) {
                throw Refusal{400, "Malformed request: a change must be {\"Item\", \"Amount\"}"};
            }
            const std::string item = Text(change, "Item", true);
            const int64_t amount = Whole(change, "Amount", std::numeric_limits<int32_t>::min(),
                                         std::numeric_limits<int32_t>::max());
            if (!content.HasInventoryItem(item)) {
                throw Refusal{404, "Inventory change refused: no inventory item \"" + item + "\""};
            }
            // The amount fits in 32 bits and totals are kept within them, so the 64-bit sum does
            // not overflow and can be tested afterwards: 5 held and -7 gives -2, which is refused.
            // A stack limit of 0 sets no limit.
            const int64_t total = inventory.value(item, int64_t{0}) + amount;
            const int64_t stack = content.StackLimit(item);
            if (total < 0 || total > std::numeric_limits<int32_t>::max() || (stack > 0 && total > stack)) {
                throw Refusal{409, "Inventory change refused: \"" + item + "\" would hold " + std::to_string(total)};
            }
            if (total == 0) {
                inventory.erase(item);
            } else {
                inventory[item] = total;
            }
        }
        (*call.player)["Inventory"] = std::move(inventory);
        Commit();
        return {200, Json{{"Inventory", (*call.player)["Inventory"]}}, {}};
    }

    Answer StartTest(Call& call) {
        const LiveOpsServerContent& content = RequireContent(call);
        const std::string test = Text(call.body, "Test", true);
        const std::optional<int> variants = content.TestVariants(test);
        if (!variants) {
            throw Refusal{404, "No A/B test \"" + test + "\""};
        }
        const int64_t variant = Whole(call.body, "Variant", 0, *variants - 1);
        Json& tests = (*call.player)["Tests"];
        // The first variant stored is final; the refusal carries the player's tests, so the client
        // can take over the stored one.
        if (tests.contains(test)) {
            // The player keeps the variant it was given: not the client's
            // fault, so not worth a line.
            throw Refusal{409, "The player is in A/B test \"" + test + "\" already", false,
                          Json{{"Tests", TestsAnswer(*call.player)}}};
        }
        tests[test] = variant;
        Commit();
        return {200, Json{{"Tests", TestsAnswer(*call.player)}}, {}};
    }

    // A write is accepted only when based on the version stored now. With version 4 stored, a
    // write based on 4 becomes version 5; another device still on 4 is then refused with 409 and
    // gets the stored profile back. The fields inside the data are not looked at, and the data is
    // replaced whole, not merged.
    Answer WriteProfile(Call& call) {
        const int64_t base = Whole(call.body, "BaseVersion", 0, std::numeric_limits<int64_t>::max());
        auto data = call.body.find("Data");
        if (data == call.body.end() || !data->is_object()) {
            throw Refusal{400, "Malformed request: \"Data\" must be an object"};
        }
        Json& profile = (*call.player)["Profile"];
        const int64_t version = profile.value("Version", int64_t{0});
        if (base != version) {
            throw Refusal{409, "The cloud profile changed since version " + std::to_string(base), false,
                          Json{{"Profile", profile}}};
        }
        profile = Json{{"Version", version + 1}, {"Data", *data}};
        Commit();
        return {200, Json{{"Version", version + 1}}, {}};
    }

    void Install(httplib::Server& http) {
        Add(http, "GET", LiveOpsProtocol::ContentPath, Access::Game, [](Call& call) {
            const std::string environment = call.request.get_header_value(LiveOpsProtocol::EnvironmentHeader);
            // No header counts as production. The name is cut to 32 characters in the answer, as
            // its length is the client's choice.
            if (!environment.empty() && environment != LiveOpsProtocol::ProductionEnvironment) {
                throw Refusal{404, "No content for environment \"" + environment.substr(0, 32) + "\""};
            }
            const LiveOpsServerContent& content = RequireContent(call);
            if (call.request.has_param("known") &&
                call.request.get_param_value("known") == std::to_string(content.DeployVersion())) {
                return Answer{200, Json{{"DeployVersion", content.DeployVersion()}, {"Unchanged", true}}, {}};
            }
            return Answer{200, Json(), content.AnswerText()};
        });
        // The pattern takes a single path segment, and IsAssetName narrows it further before the
        // content is asked; a malformed name and an unknown one get the same 404.
        Add(http, "GET", std::string(LiveOpsProtocol::AssetsPath) + R"(([^/]+))", Access::Game, [](Call& call) {
            const LiveOpsServerContent& content = RequireContent(call);
            const std::string name = call.request.matches[1].str();
            const std::string* asset = LiveOpsProtocol::IsAssetName(name) ? content.Asset(name) : nullptr;
            if (!asset) {
                throw Refusal{404, "No asset of that name"};
            }
            return Answer{200, Json(), *asset};
        });
        Add(http, "POST", LiveOpsProtocol::PlayersPath, Access::Game, [this](Call& call) {
            std::string id = NewGuid();
            while (server._store->FindPlayer(id)) {
                id = NewGuid();
            }
            Json& player = server._store->AddPlayer(id);
            // Met now, in the same write: the player's first read then
            // writes nothing.
            if (call.content) {
                MeetOffers(*call.content, player, server.Now());
            }
            Commit();
            return Answer{200, Json{{"PlayerId", id}}, {}};
        });
        Add(http, "GET", LiveOpsProtocol::PlayerPath, Access::Player, [this](Call& call) {
            const int64_t now = server.Now();
            // A read can write: offers that opened since the last call start now, and are saved
            // before the answer names them.
            if (call.content && MeetOffers(*call.content, *call.player, now)) {
                Commit();
            }
            return Answer{200, PlayerAnswer(call, now), {}};
        });
        Add(http, "PUT", LiveOpsProtocol::ProfilePath, Access::Player, [this](Call& call) { return WriteProfile(call); });
        Add(http, "POST", LiveOpsProtocol::InventoryPath, Access::Player,
            [this](Call& call) { return ChangeInventory(call); });
        Add(http, "POST", LiveOpsProtocol::TestsPath, Access::Player, [this](Call& call) { return StartTest(call); });
        Add(http, "POST", LiveOpsProtocol::PurchasesPath, Access::Player, [this](Call& call) { return Purchase(call); });
    }
};

// Routes reads the random seed from _settings while it is being built, so _settings has to be
// initialised first.
LiveOpsServer::LiveOpsServer(LiveOpsServerSettings settings)
    : _settings(std::move(settings)), _routes(std::make_unique<Routes>(*this)),
      _store(std::make_unique<LiveOpsServerStore>()), _port(_settings.port) {}

LiveOpsServer::~LiveOpsServer() {
    Stop();
}

std::string LiveOpsServer::BaseUrl() const {
    return "http://" + std::string(LoopbackHttpListener::Host) + ":" + std::to_string(_port);
}

// Whole seconds since the Unix epoch; a clock given in the settings must use the same unit, since
// stored times and content dates are compared with it.
int64_t LiveOpsServer::Now() const {
    if (_settings.clock) {
        return _settings.clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool LiveOpsServer::HasContent() const {
    std::lock_guard lock(_mutex);
    return _content != nullptr;
}

// Has its own mutex because it is called both with and without _mutex held. The order is _mutex
// first, _logMutex second, so a log callback must not call back into methods that take _mutex.
void LiveOpsServer::Log(kit::LogLevel level, const std::string& message) {
    std::lock_guard lock(_logMutex);
    if (_settings.log) {
        _settings.log(level, message);
    } else {
        std::fprintf(stderr, "%s [LiveOps] %s\n", std::string(kit::Log::LevelName(level)).c_str(), message.c_str());
    }
}

bool LiveOpsServer::ReloadContent() {
    std::string error;
    // Loaded before the lock is taken, so calls are served from the old content while the new one
    // is read; the swap itself is short.
    std::shared_ptr<const LiveOpsServerContent> content = LiveOpsServerContent::Load(_settings.contentFolder, error);
    if (!content) {
        std::lock_guard lock(_mutex);
        Log(kit::LogLevel::Error, "The live-ops content in '" + _settings.contentFolder + "' is damaged (" + error +
                                      (_content ? "); the content served so far stays"
                                                : "); the service runs without content"));
        return false;
    }
    std::lock_guard lock(_mutex);
    _content = std::move(content);
    return true;
}

// Returns true at once when already running, and false when the state cannot be opened or the port
// cannot be had. After a failure _running is still false, so Start can be tried again.
bool LiveOpsServer::Start() {
    if (_running) {
        return true;
    }
    {
        std::lock_guard lock(_mutex);
        std::string error;
        std::string setAside;
        std::string damage;
        if (!_store->Open(_settings.statePath, error, setAside, damage)) {
            Log(kit::LogLevel::Error, "Cannot use the live-ops state: " + error + "; the service does not start");
            return false;
        }
        if (!setAside.empty()) {
            Log(kit::LogLevel::Error, "The live-ops state '" + _settings.statePath + "' is damaged (" + damage +
                                          "); it is kept as '" + setAside +
                                          "' and the service starts on a fresh one");
        }
    }
    // The result is not needed: without content the service still runs, and calls that need it
    // answer 503.
    ReloadContent();
    {
        std::lock_guard lock(_holdMutex);
        // Cleared before the listener starts; left true by an earlier Stop, it would make
        // WaitWhileHeld turn each call away.
        _stopping = false;
    }
    // Guarded, as every loopback server: slow heads and endless bodies are
    // the listener's to refuse.
    auto http = LoopbackHttpListener::NewServer();
    // One call per connection, so that stopping never waits for an idle
    // keep-alive connection; headers and body in one go.
    http->set_keep_alive_max_count(1);
    http->set_tcp_nodelay(true);
    http->set_payload_max_length(MaxPayload);
    _routes->Install(*http);
    if (!_listener.Start(std::move(http), _port)) {
        Log(kit::LogLevel::Error, _listener.Failure() == ListenFailure::NoFreePort
                                      ? "Cannot listen on a loopback port"
                                      : "Cannot listen on " + BaseUrl());
        return false;
    }
    _port = _listener.Port();
    _running = true;
    Log(kit::LogLevel::Info, "Live-ops service listening on " + BaseUrl());
    return true;
}

void LiveOpsServer::Stop() {
    if (!_running) {
        return;
    }
    {
        // Stopping is announced before the listener is stopped: held calls wake, answer 503 and
        // let go of their threads, where otherwise they would go on waiting for a release.
        std::lock_guard lock(_holdMutex);
        _stopping = true;
    }
    _holdChanged.notify_all();
    _listener.Stop();
    _running = false;
    Log(kit::LogLevel::Info, "Live-ops service stopped");
}

void LiveOpsServer::HoldCalls(bool hold) {
    {
        std::lock_guard lock(_holdMutex);
        _holding = hold;
    }
    _holdChanged.notify_all();
}

// Called before the credentials check and without _mutex, so held calls do not block the service's
// other methods. False means the service is stopping, also for a call that was not held.
bool LiveOpsServer::WaitWhileHeld() {
    std::unique_lock lock(_holdMutex);
    if (_holding && !_stopping) {
        ++_held;
        _holdChanged.wait(lock, [this] { return !_holding || _stopping; });
        --_held;
    }
    return !_stopping;
}

} // namespace backends
