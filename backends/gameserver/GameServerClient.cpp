/*
 * Turns method calls into HTTP requests to a JSON game server and brings the answers back as typed
 * results on the main loop. A server method builds a path and perhaps a body, wraps the caller's
 * callback and a reader in a Finish through Typed, and passes it to Impl::Start, or to
 * Impl::Refuse when the call is refused locally. The response goes through ReadAnswer to a
 * RawAnswer, which Deliver hands to the Finish at once or DeliverHeld hands over in a later frame.
 * The session is shared state: Start reads its token when a request leaves, and readers that
 * change it run just before the caller's callback. The list of calls decides what is still
 * pending, so a call leaves it before its Finish runs.
 */
#include "backends/gameserver/GameServerClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "backends/gameserver/GameServerWire.h"
#include "backends/signin/SignInToken.h"
#include "engine/web/WebRequestService.h"
#include "kit/core/Log.h"

namespace backends {

using Json = nlohmann::json;

namespace {

// What came back for a call before it is turned into its typed result.
struct RawAnswer {
    // Picks which of the other two members counts: Typed reads `body` when this is true and copies
    // `error` when it is false.
    bool ok = false;
    Json body;
    ServerError error;
};

// An httpStatus of 0 marks an error that no HTTP answer stands behind: a time-out, a transport
// failure, a cancellation or a local refusal.
ServerError MakeError(ServerErrorKind kind, ServerStatus status, int httpStatus, std::string message) {
    return {kind, status, httpStatus, std::move(message)};
}

// Percent-encodes one path segment or query value byte by byte, so a '/' or '&' inside an id
// cannot split the URL. Use it on single parts, not on a whole path, whose separators it would
// encode too.
std::string Encode(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned because isalnum must not get a negative value and the shift
    // below must give an index of 0 to 15. '/' is 0x2F, so it becomes "%2F"; a two-byte UTF-8
    // letter such as C3 A9 becomes "%C3%A9".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 15]);
        }
    }
    return out;
}

// Standard base64 with padding, as basic authentication has it.
std::string Base64(std::string_view bytes) {
    std::string text = SignInToken::Base64UrlEncode(bytes);
    for (char& c : text) {
        // The URL-safe alphabet differs from the standard one in these two characters only.
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    // Pads to a multiple of four: the two bytes "ab" encode to "YWI", three characters, and end as
    // "YWI=". A text that already fits gains nothing.
    while (text.size() % 4 != 0) {
        text.push_back('=');
    }
    return text;
}

// Has three outcomes: unset gives no query at all and leaves the choice to the server, while true
// and false give "?create=true" and "?create=false". The result starts with '?', so it must be the
// first query part on a path.
std::string CreateQuery(std::optional<bool> create) {
    return create ? std::string("?create=") + (*create ? "true" : "false") : std::string();
}

// Sorts a response into success, an error the server answered with, or no usable answer at all. It
// checks only that a success is JSON; whether the JSON has the right shape is left to the reader
// that Typed runs. `what` is used for the log.
RawAnswer ReadAnswer(const engine::WebResponse& response, const std::string& what) {
    RawAnswer answer;
    if (response.result == engine::WebRequestResult::Success) {
        // With exceptions off, a parse failure gives a discarded value instead of a throw. An
        // empty text is not JSON either, so a success without a body ends as BadAnswer, even for
        // calls that return no value.
        answer.body = Json::parse(response.text, nullptr, false);
        if (answer.body.is_discarded()) {
            kit::Log::Error("Game server: unreadable answer to " + what);
            answer.error = MakeError(ServerErrorKind::BadAnswer, ServerStatus::Unknown,
                                     static_cast<int>(response.responseCode), "Unreadable answer from the game server");
            return answer;
        }
        answer.ok = true;
        return answer;
    }
    if (response.result == engine::WebRequestResult::ProtocolError) {
        const int http = static_cast<int>(response.responseCode);
        // The status derived from HTTP and the web service's own message are the fallbacks, kept
        // when the body is not a JSON object or lacks usable members.
        ServerStatus status = StatusForHttp(http);
        std::string message = response.error;
        // The engine's gateway: {"code": <gRPC code>, "message": "...", "error": "..."}.
        Json body = Json::parse(response.text, nullptr, false);
        if (body.is_object()) {
            auto code = body.find("code");
            if (code != body.end() && code->is_number_integer()) {
                const int64_t value = code->get<int64_t>();
                // Only 1 to 16, the gRPC error codes, may replace the fallback, which keeps the
                // cast within known codes. A body with code 6 gives AlreadyExists whatever the
                // HTTP status was; a code of 0 or 17 is ignored.
                if (value > 0 && value <= 16) {
                    status = static_cast<ServerStatus>(value);
                }
            }
            // "message" wins over "error"; a member that is missing, empty or not a string is
            // passed over.
            for (const char* member : {"message", "error"}) {
                auto text = body.find(member);
                if (text != body.end() && text->is_string() && !text->get<std::string>().empty()) {
                    message = text->get<std::string>();
                    break;
                }
            }
        }
        answer.error = MakeError(ServerErrorKind::Api, status, http, message);
        return answer;
    }
    // Neither a success nor an HTTP error remains here, so the status is chosen by the client and
    // not read from a server answer.
    if (response.timedOut) {
        answer.error = MakeError(ServerErrorKind::Timeout, ServerStatus::DeadlineExceeded, 0, "Request timeout");
    } else {
        answer.error = MakeError(ServerErrorKind::Transport, ServerStatus::Unavailable, 0, response.error);
    }
    return answer;
}

using Finish = std::function<void(const RawAnswer&)>;

// Joins a caller's callback to the reader for its result type, hiding T so that calls of every
// kind fit in one list. `parse` runs only on a successful answer and before the callback. A reader
// that also changes the session therefore does so before the caller hears of it, and not at all
// when the call failed or was cancelled.
template <typename T, typename Parse>
Finish Typed(GameServerClient::Callback<T> callback, Parse parse, std::string what) {
    return [callback = std::move(callback), parse = std::move(parse), what = std::move(what)](const RawAnswer& raw) {
        ServerResult<T> result;
        if (raw.ok) {
            // Catches the wire readers' own error type, so a well-formed JSON answer of the wrong
            // shape becomes a BadAnswer. Other exceptions pass through to whoever delivers the
            // answer.
            try {
                result.value = parse(raw.body);
            } catch (const WireError& e) {
                kit::Log::Error("Game server: unreadable answer to " + what + ": " + e.what());
                // RawAnswer carries no HTTP status for a success, so 200 is filled in here.
                result.error = MakeError(ServerErrorKind::BadAnswer, ServerStatus::Unknown, 200,
                                         std::string("Unreadable answer from the game server: ") + e.what());
            }
        } else {
            result.error = raw.error;
        }
        // An empty callback is allowed: the reader has run by now, so an authentication still
        // signs the client in. The result is a local, so a callback must copy what it wants to
        // keep.
        if (callback) {
            callback(result);
        }
    };
}

// Reads an answer that wraps its list in an object, such as {"objects": [...]}, applying `read` to
// the elements of the named member.
template <typename T> std::vector<T> ReadList(const Json& body, const char* member, T (*read)(const Json&)) {
    GameServerWire::RequireObject(body, "answer");
    return GameServerWire::ReadArray(GameServerWire::Array(body, member), read);
}

// For calls whose success carries no value: the content of the answer is ignored, but it still has
// to be a JSON object.
ServerNone ReadNone(const Json& body) {
    GameServerWire::RequireObject(body, "answer");
    return {};
}

} // namespace

// Holds the state behind the client. The hook and the response handlers capture its address, and
// some readers capture the client's, so neither object may move while calls are pending; the
// client's deleted copy operations rule out moves as well.
struct GameServerClient::Impl {
    // One pending call. While its request is out, `web` is set and `held` is empty; once an answer
    // waits for its frame, `web` is 0 and `held` is set. A refused call starts in the second
    // state.
    struct Call {
        ServerCallId id = 0;
        // 0 means there is no request left to abort.
        engine::WebRequestId web = 0;
        Finish finish;
        std::optional<RawAnswer> held;
        // Has meaning only while `held` is set: the first frame in which DeliverHeld may hand the
        // answer over.
        int64_t dueFrame = 0;
    };

    kit::MainLoop& loop;
    engine::WebRequestService& web;
    GameServerClientSettings settings;
    AuthSession session;
    bool hasSession = false;
    // The order holds because ids only grow and new calls go to the end. Held answers that fall
    // due in the same frame are therefore delivered in the order the calls were made.
    std::vector<std::unique_ptr<Call>> calls; // in id order
    // Starts at 1, so 0 is not given to a call and a caller can use it for "no call".
    ServerCallId nextId = 1;
    int delayFrames = 0;
    kit::PhaseHook hook;

    Impl(kit::MainLoop& l, GameServerClientSettings s)
        : loop(l), web(l.Service<engine::WebRequestService>()), settings(std::move(s)) {
        while (!settings.baseUrl.empty() && settings.baseUrl.back() == '/') {
            settings.baseUrl.pop_back();
        }
        hook = loop.AddHook(kit::Phase::Update, engine::WebRequestService::PollOrder + 1, [this] { DeliverHeld(); });
    }

    // The pointer stays good while the list grows, since each call is allocated on its own, but
    // not once that call is delivered. Look it up again by id after running any callback.
    Call* Find(ServerCallId id) {
        for (auto& c : calls) {
            if (c->id == id) {
                return c.get();
            }
        }
        return nullptr;
    }

    // Takes the call out before running its callback, which may start or
    // cancel other calls.
    void Deliver(ServerCallId id, const RawAnswer& answer) {
        auto it = std::find_if(calls.begin(), calls.end(), [id](const auto& c) { return c->id == id; });
        if (it == calls.end()) {
            // An id that is no longer listed has been answered or cancelled; returning here keeps
            // a callback from running twice.
            return;
        }
        Finish finish = std::move((*it)->finish);
        calls.erase(it);
        if (finish) {
            finish(answer);
        }
    }

    void DeliverHeld() {
        const int64_t frame = loop.GetTime().frameCount;
        // Ids are gathered first because the callbacks below may start or cancel calls, which
        // would upset an iteration over `calls`.
        std::vector<ServerCallId> due;
        for (const auto& c : calls) {
            if (c->held && c->dueFrame <= frame) {
                due.push_back(c->id);
            }
        }
        for (ServerCallId id : due) {
            // An earlier callback in this loop may have cancelled this call, so it is looked up
            // again.
            if (Call* c = Find(id); c && c->held) {
                // The answer is moved into a local because Deliver destroys the call, and `held`
                // with it, before the callback reads the answer.
                RawAnswer answer = std::move(*c->held);
                Deliver(id, answer);
            }
        }
    }

    void Hold(Call& call, RawAnswer answer, int frames) {
        call.held = std::move(answer);
        // At least one frame of waiting, even for 0: an answer held in frame 10 with 3 frames is
        // due in frame 13, and with 0 or 1 in frame 11. This keeps a refusal made early in a frame
        // from being delivered in that same frame.
        call.dueFrame = loop.GetTime().frameCount + std::max(frames, 1);
    }

    // Sends a request and returns the id under which the call can be cancelled. `path` must begin
    // with '/' and already be encoded. Without a body neither the body nor its Content-Type is
    // set. The session's token is copied into the headers now, so a later change of session does
    // not touch a request already sent.
    ServerCallId Start(engine::HttpMethod method, const std::string& path, const std::optional<Json>& body,
                       const ServerCallOptions& options, Finish finish, bool withServerKey = false) {
        auto call = std::make_unique<Call>();
        const ServerCallId id = nextId++;
        call->id = id;
        call->finish = std::move(finish);

        engine::WebRequest request;
        request.method = method;
        request.url = settings.baseUrl + path;
        // Only a negative value falls back to the client's default; 0 is passed on as it is and
        // means no time-out.
        request.timeoutSeconds = options.timeoutSeconds < 0.0 ? settings.timeoutSeconds : options.timeoutSeconds;
        request.headers.emplace_back("Accept", "application/json");
        // The server key takes the place of the session token, so authentication and refresh work
        // with no session or with an expired token. The key is the user name and the password
        // after the colon is empty. A call with neither key nor session goes out without an
        // Authorization header.
        if (withServerKey) {
            request.headers.emplace_back("Authorization",
                                         "Basic " + Base64(settings.serverKey + ":"));
        } else if (hasSession) {
            request.headers.emplace_back("Authorization", "Bearer " + session.token);
        }
        if (body) {
            request.headers.emplace_back("Content-Type", "application/json");
            request.body = body->dump();
        }
        // The query may carry ids: the log names the path only.
        const std::string what = std::string(engine::HttpMethodName(method)) + " " + path.substr(0, path.find('?'));
        // The call is listed before the request is sent, because the response handler finds it by
        // id and ignores ids it cannot find.
        calls.push_back(std::move(call));
        Call& placed = *calls.back();
        placed.web = web.Send(std::move(request), [this, id, what](const engine::WebResponse& response) {
            Call* c = Find(id);
            if (!c) {
                return;
            }
            // The request is over, so a Cancel that comes while the answer is held must not try to
            // abort it.
            c->web = 0;
            RawAnswer answer = ReadAnswer(response, what);
            // The delay is read when the answer arrives, so a change made while the request was
            // out still applies to it.
            if (delayFrames > 0) {
                Hold(*c, std::move(answer), delayFrames);
                return;
            }
            Deliver(id, answer);
        });
        return id;
    }

    // Fails a call without sending anything, yet through the usual route: the caller gets an id
    // first and the callback runs in a later frame, so it need not handle a callback from inside
    // its own call. Until then the call counts as pending and can be cancelled.
    ServerCallId Refuse(ServerError error, Finish finish) {
        auto call = std::make_unique<Call>();
        const ServerCallId id = nextId++;
        call->id = id;
        call->finish = std::move(finish);
        RawAnswer answer;
        answer.error = std::move(error);
        Hold(*call, std::move(answer), 1);
        calls.push_back(std::move(call));
        return id;
    }
};

GameServerClient::GameServerClient(kit::MainLoop& loop, GameServerClientSettings settings)
    : _impl(std::make_unique<Impl>(loop, std::move(settings))) {}

GameServerClient::~GameServerClient() {
    // An inactive hook means the loop, and its web requests, are gone already.
    if (_impl->hook.Active()) {
        for (const auto& call : _impl->calls) {
            if (call->web) {
                _impl->web.Abort(call->web);
            }
        }
    }
    // Drops the remaining calls, held answers included, without running their callbacks.
    _impl->calls.clear();
}

const std::string& GameServerClient::BaseUrl() const {
    return _impl->settings.baseUrl;
}
bool GameServerClient::HasSession() const {
    return _impl->hasSession;
}
// Refers to the live session, which a sign-in, refresh, merge or clear overwrites in place. Copy
// it to keep the old one.
const AuthSession& GameServerClient::Session() const {
    return _impl->session;
}
const std::string& GameServerClient::UserId() const {
    return _impl->session.userId;
}

// Replaces the whole session without checking it; calls started from now on carry its token.
void GameServerClient::SetSession(AuthSession session) {
    _impl->session = std::move(session);
    _impl->hasSession = true;
}

// The reader for every answer that opens a session. ReadSession comes first, so an answer it
// rejects by throwing leaves the current session as it was.
AuthSession GameServerClient::SignedIn(const nlohmann::json& answer) {
    AuthSession session = GameServerWire::ReadSession(answer);
    SetSession(session);
    return session;
}

void GameServerClient::ClearSession() {
    _impl->session = AuthSession{};
    _impl->hasSession = false;
}

// `create` is a plain bool here, so the query always states it and the server's default does not
// come into play.
ServerCallId GameServerClient::AuthenticateDevice(const std::string& deviceId, bool create,
                                                  Callback<AuthSession> callback, ServerCallOptions options) {
    Json body = {{"id", deviceId}};
    return _impl->Start(engine::HttpMethod::Post, "/v2/account/authenticate/device" + CreateQuery(create), body,
                        options,
                        Typed<AuthSession>(
                            std::move(callback),
                            [this](const Json& j) { return SignedIn(j); },
                            "device authentication"),
                        true);
}

ServerCallId GameServerClient::AuthenticateProvider(IdentityProvider provider, const std::string& token,
                                                    std::optional<bool> create, Callback<AuthSession> callback,
                                                    ServerCallOptions options) {
    Json body = {{"token", token}};
    const std::string name(IdentityProviderName(provider));
    return _impl->Start(engine::HttpMethod::Post, "/v2/account/authenticate/" + name + CreateQuery(create), body,
                        options,
                        Typed<AuthSession>(
                            std::move(callback),
                            [this](const Json& j) { return SignedIn(j); },
                            name + " authentication"),
                        true);
}

ServerCallId GameServerClient::RefreshSession(Callback<AuthSession> callback, ServerCallOptions options) {
    // The Finish is built before the check because both the refusal and the real call need it, and
    // the callback can be moved only once.
    auto finish = Typed<AuthSession>(
        std::move(callback), [this](const Json& j) { return SignedIn(j); }, "session refresh");
    if (!_impl->hasSession || _impl->session.refreshToken.empty()) {
        return _impl->Refuse(MakeError(ServerErrorKind::Api, ServerStatus::Unauthenticated, 0,
                                       "The session has no refresh token"),
                             std::move(finish));
    }
    return _impl->Start(engine::HttpMethod::Post, "/v2/account/session/refresh",
                        Json{{"token", _impl->session.refreshToken}}, options, std::move(finish), true);
}

ServerCallId GameServerClient::GetAccount(Callback<ServerAccount> callback, ServerCallOptions options) {
    return _impl->Start(engine::HttpMethod::Get, "/v2/account", std::nullopt, options,
                        Typed<ServerAccount>(std::move(callback), &GameServerWire::ReadAccount, "account read"));
}

ServerCallId GameServerClient::DeleteAccount(Callback<ServerNone> callback, ServerCallOptions options) {
    return _impl->Start(engine::HttpMethod::Delete, "/v2/account", std::nullopt, options,
                        Typed<ServerNone>(
                            std::move(callback),
                            [this](const Json& j) {
                                // Checked first, so the session is cleared only after a valid
                                // success answer; by the time the caller's callback runs,
                                // HasSession is already false.
                                ReadNone(j);
                                ClearSession();
                                return ServerNone{};
                            },
                            "account deletion"));
}

ServerCallId GameServerClient::AuthenticateEmail(const std::string& email, const std::string& password,
                                                 std::optional<bool> create, Callback<AuthSession> callback,
                                                 ServerCallOptions options) {
    Json body = {{"email", email}, {"password", password}};
    return _impl->Start(engine::HttpMethod::Post, "/v2/account/authenticate/email" + CreateQuery(create), body,
                        options,
                        Typed<AuthSession>(
                            std::move(callback),
                            [this](const Json& j) { return SignedIn(j); },
                            "email authentication"),
                        true);
}

ServerCallId GameServerClient::LinkEmail(const std::string& email, const std::string& password,
                                         Callback<ServerNone> callback, ServerCallOptions options) {
    return _impl->Start(engine::HttpMethod::Post, "/v2/account/link/email",
                        Json{{"email", email}, {"password", password}}, options,
                        Typed<ServerNone>(std::move(callback), &ReadNone, "email link"));
}

ServerCallId GameServerClient::UnlinkEmail(const std::string& email, const std::string& password,
                                           Callback<ServerNone> callback, ServerCallOptions options) {
    return _impl->Start(engine::HttpMethod::Post, "/v2/account/unlink/email",
                        Json{{"email", email}, {"password", password}}, options,
                        Typed<ServerNone>(std::move(callback), &ReadNone, "email unlink"));
}

ServerCallId GameServerClient::LinkProvider(IdentityProvider provider, const std::string& token,
                                            Callback<ServerNone> callback, ServerCallOptions options) {
    const std::string name(IdentityProviderName(provider));
    return _impl->Start(engine::HttpMethod::Post, "/v2/account/link/" + name, Json{{"token", token}}, options,
                        Typed<ServerNone>(std::move(callback), &ReadNone, name + " link"));
}

ServerCallId GameServerClient::UnlinkProvider(IdentityProvider provider, const std::string& token,
                                              Callback<ServerNone> callback, ServerCallOptions options) {
    const std::string name(IdentityProviderName(provider));
    return _impl->Start(engine::HttpMethod::Post, "/v2/account/unlink/" + name, Json{{"token", token}}, options,
                        Typed<ServerNone>(std::move(callback), &ReadNone, name + " unlink"));
}

ServerCallId GameServerClient::MergeAccounts(const AuthSession& other, AccountMergeOption keep,
                                             Callback<AuthSession> callback, ServerCallOptions options) {
    auto finish = Typed<AuthSession>(
        std::move(callback), [this](const Json& j) { return SignedIn(j); }, "account merge");
    // Must come before the body is built: the choice below sends "other" for anything but
    // KeepCurrent, so a Cancel that got that far would ask for a merge into the other account.
    if (keep == AccountMergeOption::Cancel) {
        return _impl->Refuse(
            MakeError(ServerErrorKind::Api, ServerStatus::InvalidArgument, 0, "A cancelled merge has nothing to merge"),
            std::move(finish));
    }
    Json body = {{"other_token", other.token}, {"keep", keep == AccountMergeOption::KeepCurrent ? "current" : "other"}};
    // Goes out under the current session's token, with the other account's token in the body. The
    // answer is a session whichever account is kept, and SignedIn makes it this client's, so
    // UserId may change before the callback runs.
    return _impl->Start(engine::HttpMethod::Post, "/v2/account/merge", body, options, std::move(finish));
}

ServerCallId GameServerClient::ReadStorageObjects(std::vector<StorageObjectId> ids,
                                                  Callback<std::vector<StorageObject>> callback,
                                                  ServerCallOptions options) {
    // A batch travels as one array under one member, {"object_ids": [...]}, so it is a single call
    // with a single result.
    const Json list = GameServerWire::ToJsonArray(ids);
    return _impl->Start(
        engine::HttpMethod::Post, "/v2/storage", Json{{"object_ids", list}}, options,
        Typed<std::vector<StorageObject>>(
            std::move(callback),
            [](const Json& j) { return ReadList<StorageObject>(j, "objects", &GameServerWire::ReadObject); },
            "storage read"));
}

ServerCallId GameServerClient::WriteStorageObjects(std::vector<StorageObjectWrite> writes,
                                                   Callback<std::vector<StorageObjectAck>> callback,
                                                   ServerCallOptions options) {
    const Json list = GameServerWire::ToJsonArray(writes);
    return _impl->Start(
        engine::HttpMethod::Put, "/v2/storage", Json{{"objects", list}}, options,
        Typed<std::vector<StorageObjectAck>>(
            std::move(callback),
            [](const Json& j) { return ReadList<StorageObjectAck>(j, "acks", &GameServerWire::ReadAck); },
            "storage write"));
}

ServerCallId GameServerClient::DeleteStorageObjects(std::vector<StorageObjectDelete> deletes,
                                                    Callback<ServerNone> callback, ServerCallOptions options) {
    const Json list = GameServerWire::ToJsonArray(deletes);
    return _impl->Start(engine::HttpMethod::Put, "/v2/storage/delete", Json{{"object_ids", list}}, options,
                        Typed<ServerNone>(std::move(callback), &ReadNone, "storage delete"));
}

ServerCallId GameServerClient::ListStorageObjects(const std::string& collection, const std::string& userId, int limit,
                                                  const std::string& cursor, Callback<StorageObjectList> callback,
                                                  ServerCallOptions options) {
    // The limit is always sent and not range-checked here; an empty user id or cursor is left out
    // instead of being sent empty. Collection "saves", limit 20 and user "u1" give
    // "/v2/storage/saves?limit=20&user_id=u1".
    std::string path = "/v2/storage/" + Encode(collection) + "?limit=" + std::to_string(limit);
    if (!userId.empty()) {
        path += "&user_id=" + Encode(userId);
    }
    if (!cursor.empty()) {
        path += "&cursor=" + Encode(cursor);
    }
    return _impl->Start(
        engine::HttpMethod::Get, path, std::nullopt, options,
        Typed<StorageObjectList>(std::move(callback), &GameServerWire::ReadObjectList, "storage list"));
}

ServerCallId GameServerClient::WriteLeaderboardRecord(const std::string& leaderboardId, int64_t score,
                                                      Callback<LeaderboardRecord> callback, ServerCallOptions options) {
    return _impl->Start(
        engine::HttpMethod::Post, "/v2/leaderboard/" + Encode(leaderboardId), Json{{"score", score}}, options,
        Typed<LeaderboardRecord>(std::move(callback), &GameServerWire::ReadRecord, "leaderboard write"));
}

ServerCallId GameServerClient::ListLeaderboardRecords(const std::string& leaderboardId, const LeaderboardQuery& query,
                                                      Callback<LeaderboardRecordList> callback,
                                                      ServerCallOptions options) {
    std::string path = "/v2/leaderboard/" + Encode(leaderboardId) + "?limit=" + std::to_string(query.limit);
    // An offset of 0 or less sends no cursor, which asks for the first page.
    if (query.offset > 0) {
        path += "&cursor=" + Encode(GameServerWire::OffsetCursor(query.offset));
    }
    // The stand-in's own: the engine's boards keep one order each.
    if (query.order == LeaderboardOrder::Ascending) {
        path += "&order=asc";
    }
    // The parameter is repeated for each owner: "a" and "b" give "&owner_ids=a&owner_ids=b". An
    // empty list adds nothing.
    for (const auto& owner : query.ownerIds) {
        path += "&owner_ids=" + Encode(owner);
    }
    return _impl->Start(
        engine::HttpMethod::Get, path, std::nullopt, options,
        Typed<LeaderboardRecordList>(std::move(callback), &GameServerWire::ReadRecordList, "leaderboard list"));
}

ServerCallId GameServerClient::CheckForUpdate(const UpdateCheckRequest& request, Callback<UpdateCheckResponse> callback,
                                              ServerCallOptions options) {
    return _impl->Start(
        engine::HttpMethod::Post, "/v2/update_check", GameServerWire::ToJson(request), options,
        Typed<UpdateCheckResponse>(std::move(callback), &GameServerWire::ReadUpdateCheckResponse, "update check"));
}

ServerCallId GameServerClient::GetServerTime(Callback<int64_t> callback, ServerCallOptions options) {
    return _impl->Start(engine::HttpMethod::Get, "/v2/server_time", std::nullopt, options,
                        Typed<int64_t>(
                            std::move(callback),
                            [](const Json& j) {
                                GameServerWire::RequireObject(j, "answer");
                                return GameServerWire::Int(j, "epoch_seconds");
                            },
                            "server time"));
}

// Works for a call in flight and for one whose answer is held. A held answer is thrown away
// unread, so a cancelled sign-in does not change the session even if the server had already
// accepted it. From inside a call's own callback it does nothing, as that call has left the list.
void GameServerClient::Cancel(ServerCallId id) {
    Impl::Call* call = _impl->Find(id);
    if (!call) {
        return;
    }
    if (call->web) {
        _impl->web.Abort(call->web);
        call->web = 0;
    }
    RawAnswer answer;
    answer.error = MakeError(ServerErrorKind::Cancelled, ServerStatus::Cancelled, 0, "The call was cancelled");
    _impl->Deliver(id, answer);
}

// Counts calls in flight as well as answers and refusals waiting for their frame.
size_t GameServerClient::PendingCalls() const {
    return _impl->calls.size();
}

// Negative values count as 0, which delivers answers as they arrive. Answers already held keep the
// frame they were given.
void GameServerClient::SetAnswerDelayFrames(int frames) {
    _impl->delayFrames = std::max(frames, 0);
}

// Includes local refusals, which wait in `held` like answers that came from the server.
size_t GameServerClient::HeldAnswers() const {
    return static_cast<size_t>(
        std::count_if(_impl->calls.begin(), _impl->calls.end(), [](const auto& c) { return c->held.has_value(); }));
}

} // namespace backends
