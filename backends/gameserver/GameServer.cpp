#include "backends/gameserver/GameServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "backends/gameserver/GameServerStore.h"
#include "backends/gameserver/GameServerWire.h"
#include "backends/gameserver/TokenSource.h"
#include "backends/signin/Sha256.h"
#include "engine/device/Files.h"

namespace backends {

using Json = nlohmann::json;

namespace {

constexpr size_t MaxBatch = 100;
constexpr size_t MaxNameLength = 128;
constexpr size_t MaxPayload = 4 * 1024 * 1024;

void Reply(httplib::Response& res, int httpStatus, const Json& body) {
    res.status = httpStatus;
    res.set_content(body.dump(), "application/json");
}

void ReplyError(httplib::Response& res, const ApiFailure& failure) {
    Reply(res, failure.HttpStatus(), GameServerWire::ErrorBody(failure.Status(), failure.what()));
}

// A call as the log names it: its path only. Ids that ride in a path (a
// storage owner, a leaderboard's owner list) live in the query, which the
// log leaves out.
std::string RouteOf(const httplib::Request& req) {
    return req.path;
}

[[noreturn]] void Malformed(const std::string& what) {
    throw ApiFailure(ServerStatus::InvalidArgument, "Malformed request: " + what);
}

void CheckName(const std::string& value, const char* what) {
    if (value.empty() || value.size() > MaxNameLength) {
        Malformed(std::string(what) + " must be 1 to " + std::to_string(MaxNameLength) + " characters");
    }
}

// E-mail accounts: an e-mail and a password in the body. The password is
// never logged: refusals name the member, not its value.
struct EmailCredentials {
    std::string email;
    std::string password;
};

constexpr size_t MinPasswordLength = 8;

EmailCredentials ReadEmailCredentials(const Json& body) {
    EmailCredentials credentials{GameServerWire::String(body, "email"), GameServerWire::String(body, "password")};
    std::string& email = credentials.email;
    // One account per address, whatever the letter case it is typed in.
    for (char& c : email) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    const size_t at = email.find('@');
    if (email.size() < 3 || email.size() > MaxNameLength || at == 0 || at == std::string::npos ||
        at + 1 == email.size() || email.find('@', at + 1) != std::string::npos ||
        email.find_first_of(" \t\r\n") != std::string::npos) {
        Malformed("member \"email\" must be an e-mail address of at most " + std::to_string(MaxNameLength) +
                  " characters");
    }
    if (credentials.password.size() < MinPasswordLength || credentials.password.size() > MaxNameLength) {
        Malformed("member \"password\" must be " + std::to_string(MinPasswordLength) + " to " +
                  std::to_string(MaxNameLength) + " characters");
    }
    return credentials;
}

void CheckBatch(const Json& list) {
    if (list.size() > MaxBatch) {
        Malformed("at most " + std::to_string(MaxBatch) + " objects per call");
    }
}

} // namespace

// Who may make a call: anyone, a client that knows the server key (the
// authenticate and refresh calls, as the engine asks), or a signed-in user.
enum class Access { Open, ServerKey, Session };

// One call as a route handler sees it.
struct GameServer::Routes {
    struct Call {
        const httplib::Request& request;
        Json body;          // the parsed body of POST and PUT calls, else an empty object
        std::string userId; // the session's user, for calls that need one
        std::string token;  // the session token as sent
    };
    using Handler = std::function<Json(Call&)>;

    GameServer& server;
    std::string sessionKey; // signs session tokens; never logged
    std::string refreshKey; // signs refresh tokens; never logged

    // The signing keys: the settings' own, or random ones the database keeps,
    // so that sessions outlive a restart of the server.
    void LoadKeys() {
        sessionKey = server._settings.sessionKey.empty() ? server._store->SigningKey("session")
                                                         : server._settings.sessionKey;
        refreshKey = server._settings.refreshKey.empty() ? server._store->SigningKey("refresh")
                                                         : server._settings.refreshKey;
    }

    std::string SignedToken(const std::string& key, const std::string& userId, const std::string& username,
                            const Json& vars, int64_t expiresAt) {
        const Json claims = {{"tid", server._tokens->Uuid()}, {"uid", userId},         {"usn", username},
                             {"vrs", vars},                   {"exp", expiresAt},      {"iat", server.Now()}};
        return SignInToken::SignHs256(claims.dump(), key);
    }

    void NewRefreshToken(AuthSession& session, const Json& vars) {
        session.refreshExpiresAt = server.Now() + server._settings.refreshLifetimeSeconds;
        session.refreshToken = SignedToken(refreshKey, session.userId, session.username, vars, session.refreshExpiresAt);
        server._store->AddRefreshToken(Sha256::HexHash(session.refreshToken), session.userId, session.refreshExpiresAt);
    }

    AuthSession NewSession(const std::string& userId, const std::string& username, bool created, const Json& vars) {
        AuthSession session;
        session.userId = userId;
        session.username = username;
        session.created = created;
        session.expiresAt = server.Now() + server._settings.sessionLifetimeSeconds;
        session.token = SignedToken(sessionKey, userId, username, vars, session.expiresAt);
        server._store->AddSession(Sha256::HexHash(session.token), userId, session.expiresAt);
        NewRefreshToken(session, vars);
        return session;
    }

    Json Answer(const AuthSession& session) { return GameServerWire::ToJson(session); }

    Json SignIn(const GameServerStore::Authenticated& user, const Json& vars) {
        return Answer(NewSession(user.userId, user.username, user.created, vars));
    }

    // A token's claims when it is signed with `key` and unexpired; the
    // refusal says which, never what the token held.
    Json OpenToken(const std::string& token, const std::string& key, const char* what) {
        if (token.empty()) {
            throw ApiFailure(ServerStatus::Unauthenticated, std::string("A ") + what + " is required");
        }
        SignInToken::Opened opened = SignInToken::OpenHs256(token, key);
        Json claims = opened.check == TokenCheck::Valid ? Json::parse(opened.payload, nullptr, false) : Json();
        if (!claims.is_object() || !claims.contains("uid") || !claims["uid"].is_string() || !claims.contains("exp") ||
            !claims["exp"].is_number_integer()) {
            throw ApiFailure(ServerStatus::Unauthenticated, std::string("The ") + what + " is not valid");
        }
        if (claims["exp"].get<int64_t>() <= server.Now()) {
            throw ApiFailure(ServerStatus::Unauthenticated, std::string("The ") + what + " has expired");
        }
        return claims;
    }

    std::string SessionUser(const std::string& token) {
        OpenToken(token, sessionKey, "session token");
        // Signed is not enough: a deleted or merged account's sessions end.
        std::string userId;
        switch (server._store->FindSession(Sha256::HexHash(token), server.Now(), userId)) {
        case GameServerStore::SessionState::Valid:
            return userId;
        case GameServerStore::SessionState::Expired:
            throw ApiFailure(ServerStatus::Unauthenticated, "The session token has expired");
        case GameServerStore::SessionState::Unknown:
            break;
        }
        throw ApiFailure(ServerStatus::Unauthenticated, "The session token is not valid");
    }

    // "Basic base64(<server key>:)", as the engine's clients send it.
    void CheckServerKey(const httplib::Request& req) {
        const std::string header = req.get_header_value("Authorization");
        std::optional<std::string> decoded;
        if (header.rfind("Basic ", 0) == 0) {
            std::string text = header.substr(6);
            while (!text.empty() && text.back() == '=') {
                text.pop_back();
            }
            for (char& c : text) {
                c = c == '+' ? '-' : c == '/' ? '_' : c;
            }
            decoded = SignInToken::Base64UrlDecode(text);
        }
        const std::string key = decoded ? decoded->substr(0, decoded->find(':')) : std::string();
        if (!decoded || !Sha256::ConstantTimeEquals(key, server._settings.serverKey)) {
            throw ApiFailure(ServerStatus::Unauthenticated, "Server key invalid");
        }
    }

    // The session variables a client asks to be carried in its token.
    static Json Vars(const Json& body) {
        auto it = body.find("vars");
        if (it == body.end() || it->is_null()) {
            return Json::object();
        }
        if (!it->is_object() || it->size() > 32) {
            Malformed("member \"vars\" must be an object of at most 32 text values");
        }
        for (const auto& [name, value] : it->items()) {
            if (!value.is_string() || name.size() > MaxNameLength || value.get<std::string>().size() > MaxNameLength) {
                Malformed("member \"vars\" must be an object of at most 32 text values");
            }
        }
        return *it;
    }

    // The authenticate calls' query: `create` (true unless "false") and the
    // username a new account takes.
    struct AuthQuery {
        bool create = true;
        std::string username;
    };
    static AuthQuery ReadAuthQuery(const httplib::Request& req) {
        AuthQuery query;
        if (req.has_param("create")) {
            const std::string create = req.get_param_value("create");
            if (create != "true" && create != "false") {
                Malformed("\"create\" must be true or false");
            }
            query.create = create == "true";
        }
        if (req.has_param("username")) {
            query.username = req.get_param_value("username");
            if (query.username.empty() || query.username.size() > MaxNameLength ||
                query.username.find_first_of(" \t\r\n") != std::string::npos) {
                Malformed("\"username\" must be 1 to " + std::to_string(MaxNameLength) +
                          " characters without spaces");
            }
        }
        return query;
    }

    SignInClaims CheckProviderToken(IdentityProvider provider, const std::string& token, ServerStatus refusal) {
        auto result = SignInToken::Verify(token, server._settings.signInSecret, provider, server._settings.audience,
                                          server.Now());
        if (!result.Ok()) {
            throw ApiFailure(refusal,
                             "The " + std::string(IdentityProviderName(provider)) +
                                 " sign-in token was not accepted: " + std::string(TokenCheckText(result.check)));
        }
        return result.claims;
    }

    static IdentityProvider ProviderOf(const httplib::Request& request) {
        auto provider = ParseIdentityProvider(request.matches[1].str());
        if (!provider) {
            throw ApiFailure(ServerStatus::NotFound, "Unknown sign-in provider");
        }
        return *provider;
    }

    static std::string ReadId(const Json& body, size_t minimum, const char* what) {
        const std::string id = GameServerWire::String(body, "id");
        if (id.size() < minimum || id.size() > MaxNameLength) {
            Malformed(std::string("a ") + what + " must be " + std::to_string(minimum) + " to 128 characters");
        }
        return id;
    }

    void Serve(const httplib::Request& req, httplib::Response& res, Access access, const Handler& handler) {
        auto fault = server._faults.Take(req.method, req.path);
        if (fault) {
            switch (fault->kind) {
            case FaultKind::Refuse:
                Reply(res, HttpStatusFor(fault->status), GameServerWire::ErrorBody(fault->status, fault->message));
                return;
            case FaultKind::Hold:
                server._faults.Park();
                break;
            case FaultKind::DropBeforeApply:
                server._faults.Park();
                // The caller has given up; nothing was applied.
                Reply(res, 503, GameServerWire::ErrorBody(ServerStatus::Unavailable, "The call was dropped"));
                return;
            case FaultKind::HoldAfterApply:
                break;
            }
        }
        try {
            Call call{req, Json::object(), {}, {}};
            if (req.method == "POST" || req.method == "PUT") {
                call.body = Json::parse(req.body, nullptr, false);
                if (call.body.is_discarded() || !call.body.is_object()) {
                    Malformed("the body must be a JSON object");
                }
            }
            Json answer;
            {
                std::lock_guard lock(server._storeMutex);
                if (server._storeUnusable) {
                    throw ApiFailure(ServerStatus::Unavailable, "The server's database cannot be used");
                }
                if (access == Access::ServerKey) {
                    CheckServerKey(req);
                } else if (access == Access::Session) {
                    const std::string header = req.get_header_value("Authorization");
                    if (header.rfind("Bearer ", 0) == 0) {
                        call.token = header.substr(7);
                    }
                    call.userId = SessionUser(call.token);
                }
                answer = handler(call);
            }
            Reply(res, 200, answer);
        } catch (const WireError& e) {
            const ApiFailure failure(ServerStatus::InvalidArgument, std::string("Malformed request: ") + e.what());
            server.Log(kit::LogLevel::Warning, "Rejected " + req.method + " " + RouteOf(req) + ": " + failure.what());
            ReplyError(res, failure);
        } catch (const ApiFailure& e) {
            // What the client got wrong is worth a line; a refused storage
            // version or permission is the game's ordinary business.
            if (e.Status() == ServerStatus::InvalidArgument && std::string_view(e.what()).rfind("Storage ", 0) != 0) {
                server.Log(kit::LogLevel::Warning, "Rejected " + req.method + " " + RouteOf(req) + ": " + e.what());
            }
            ReplyError(res, e);
        } catch (const std::exception& e) {
            server.Log(kit::LogLevel::Error, "Failed " + req.method + " " + RouteOf(req) + ": " + e.what());
            Reply(res, 500, GameServerWire::ErrorBody(ServerStatus::Internal, "The server could not complete the call"));
        }
        server.CheckForDamage();
        if (fault && fault->kind == FaultKind::HoldAfterApply) {
            server._faults.Park();
        }
    }

    void Add(httplib::Server& http, const std::string& method, const std::string& pattern, Access access,
             Handler handler) {
        auto serve = [this, access, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
            Serve(req, res, access, handler);
        };
        if (method == "GET") {
            http.Get(pattern, serve);
        } else if (method == "POST") {
            http.Post(pattern, serve);
        } else if (method == "PUT") {
            http.Put(pattern, serve);
        } else {
            http.Delete(pattern, serve);
        }
    }

    static int Number(const httplib::Request& req, const char* name, int fallback, int low, int high) {
        if (!req.has_param(name)) {
            return fallback;
        }
        const std::string text = req.get_param_value(name);
        if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
            Malformed(std::string("\"") + name + "\" must be a whole number");
        }
        const int value = std::stoi(text);
        if (value < low || value > high) {
            Malformed(std::string("\"") + name + "\" must be " + std::to_string(low) + " to " + std::to_string(high));
        }
        return value;
    }

    // Cursors are opaque to clients; ours carry the offset of the next page.
    static std::string Cursor(int64_t offset) { return GameServerWire::OffsetCursor(offset); }
    static int ReadCursor(const httplib::Request& req) {
        if (!req.has_param("cursor") || req.get_param_value("cursor").empty()) {
            return 0;
        }
        auto offset = GameServerWire::ReadOffsetCursor(req.get_param_value("cursor"));
        if (!offset || *offset > 100000000) {
            Malformed("\"cursor\" is not one this server gave");
        }
        return static_cast<int>(*offset);
    }

    void Install(httplib::Server& http) {
        Add(http, "GET", "/healthcheck", Access::Open, [](Call&) { return Json::object(); });

        // Identities that are an id the client sends: device ids are 10 to 128
        // characters and custom ids 6 to 128, as the engine has them.
        for (const auto& [kind, minimum] :
             {std::pair<const char*, size_t>{GameServerStore::DeviceProvider, 10}, {GameServerStore::CustomProvider, 6}}) {
            const std::string provider = kind;
            const size_t shortest = minimum;
            const std::string what = provider + " id";
            Add(http, "POST", "/v2/account/authenticate/" + provider, Access::ServerKey, [=, this](Call& call) {
                const std::string id = ReadId(call.body, shortest, what.c_str());
                const AuthQuery query = ReadAuthQuery(call.request);
                auto user = server._store->Authenticate(provider, id, query.create, server.Now(), query.username);
                return SignIn(user, Vars(call.body));
            });
            Add(http, "POST", "/v2/account/link/" + provider, Access::Session, [=, this](Call& call) {
                server._store->Link(call.userId, provider, ReadId(call.body, shortest, what.c_str()));
                return Json::object();
            });
            Add(http, "POST", "/v2/account/unlink/" + provider, Access::Session, [=, this](Call& call) {
                server._store->Unlink(call.userId, provider, ReadId(call.body, shortest, what.c_str()));
                return Json::object();
            });
        }

        // Before the sign-in providers' routes, whose pattern "email" matches too.
        Add(http, "POST", "/v2/account/authenticate/email", Access::ServerKey, [this](Call& call) {
            const EmailCredentials credentials = ReadEmailCredentials(call.body);
            const AuthQuery query = ReadAuthQuery(call.request);
            auto user = server._store->AuthenticateEmail(credentials.email, credentials.password, query.create,
                                                         server.Now(), query.username);
            return SignIn(user, Vars(call.body));
        });

        Add(http, "POST", "/v2/account/session/refresh", Access::ServerKey, [this](Call& call) {
            const std::string token = GameServerWire::String(call.body, "token");
            const Json claims = OpenToken(token, refreshKey, "refresh token");
            std::string userId;
            switch (server._store->TakeRefreshToken(Sha256::HexHash(token), server.Now(), userId)) {
            case GameServerStore::SessionState::Valid:
                break;
            case GameServerStore::SessionState::Expired:
                throw ApiFailure(ServerStatus::Unauthenticated, "The refresh token has expired");
            case GameServerStore::SessionState::Unknown:
                throw ApiFailure(ServerStatus::Unauthenticated, "The refresh token is not valid");
            }
            const std::optional<std::string> username = server._store->Username(userId);
            if (!username) {
                throw ApiFailure(ServerStatus::Unauthenticated, "The refresh token is not valid");
            }
            // New variables replace the old ones; none keeps what the token carried.
            Json vars = Vars(call.body);
            if (vars.empty() && claims.contains("vrs") && claims["vrs"].is_object()) {
                vars = claims["vrs"];
            }
            return Answer(NewSession(userId, *username, false, vars));
        });

        Add(http, "POST", "/v2/session/logout", Access::Session, [this](Call& call) {
            for (const char* member : {"token", "refresh_token"}) {
                const std::string token = GameServerWire::OptionalString(call.body, member).value_or("");
                if (token.empty()) {
                    continue;
                }
                if (std::string_view(member) == "token") {
                    server._store->DropSession(Sha256::HexHash(token));
                } else {
                    server._store->DropRefreshToken(Sha256::HexHash(token));
                }
            }
            return Json::object();
        });

        Add(http, "POST", "/v2/account/link/email", Access::Session, [this](Call& call) {
            const EmailCredentials credentials = ReadEmailCredentials(call.body);
            server._store->LinkEmail(call.userId, credentials.email, credentials.password);
            return Json::object();
        });

        Add(http, "POST", "/v2/account/unlink/email", Access::Session, [this](Call& call) {
            const EmailCredentials credentials = ReadEmailCredentials(call.body);
            server._store->UnlinkEmail(call.userId, credentials.email, credentials.password);
            return Json::object();
        });

        Add(http, "POST", R"(/v2/account/authenticate/(\w+))", Access::ServerKey, [this](Call& call) {
            const IdentityProvider provider = ProviderOf(call.request);
            const std::string token = GameServerWire::String(call.body, "token");
            const AuthQuery query = ReadAuthQuery(call.request);
            auto claims = CheckProviderToken(provider, token, ServerStatus::Unauthenticated);
            auto user = server._store->Authenticate(std::string(IdentityProviderName(provider)), claims.subject,
                                                    query.create, server.Now(), query.username);
            return SignIn(user, Vars(call.body));
        });

        Add(http, "GET", "/v2/account", Access::Session,
            [this](Call& call) { return GameServerWire::ToJson(server._store->Account(call.userId)); });

        Add(http, "DELETE", "/v2/account", Access::Session, [this](Call& call) {
            server._store->DeleteUser(call.userId);
            return Json::object();
        });

        Add(http, "POST", R"(/v2/account/link/(\w+))", Access::Session, [this](Call& call) {
            const IdentityProvider provider = ProviderOf(call.request);
            auto claims =
                CheckProviderToken(provider, GameServerWire::String(call.body, "token"), ServerStatus::InvalidArgument);
            server._store->Link(call.userId, std::string(IdentityProviderName(provider)), claims.subject);
            return Json::object();
        });

        Add(http, "POST", R"(/v2/account/unlink/(\w+))", Access::Session, [this](Call& call) {
            const IdentityProvider provider = ProviderOf(call.request);
            const std::string token = GameServerWire::OptionalString(call.body, "token").value_or("");
            // An empty token unlinks whatever identity of the provider is linked;
            // a token unlinks only the identity it proves.
            std::string subject;
            if (!token.empty()) {
                subject = CheckProviderToken(provider, token, ServerStatus::InvalidArgument).subject;
            }
            server._store->Unlink(call.userId, std::string(IdentityProviderName(provider)), subject);
            return Json::object();
        });

        // Our own call, beside the engine's: two signed-in accounts become one.
        Add(http, "POST", "/v2/account/merge", Access::Session, [this](Call& call) {
            const std::string otherToken = GameServerWire::String(call.body, "other_token");
            const std::string keep = GameServerWire::String(call.body, "keep");
            if (keep != "current" && keep != "other") {
                Malformed("member \"keep\" must be \"current\" or \"other\"");
            }
            std::string otherUser;
            try {
                otherUser = SessionUser(otherToken);
            } catch (const ApiFailure&) {
                // Both accounts must be signed in: holding a session of each is
                // what proves the caller owns them.
                throw ApiFailure(ServerStatus::InvalidArgument, "The other account's session is not valid");
            }
            if (otherUser == call.userId) {
                throw ApiFailure(ServerStatus::InvalidArgument, "Both sessions belong to the same account");
            }
            const bool keepCurrent = keep == "current";
            const std::string& winner = keepCurrent ? call.userId : otherUser;
            const std::string& loser = keepCurrent ? otherUser : call.userId;
            server._store->Merge(winner, loser);
            // The survivor's session goes on; a fresh refresh token comes with it.
            AuthSession session;
            session.token = keepCurrent ? call.token : otherToken;
            session.userId = winner;
            session.username = server._store->Username(winner).value_or("");
            NewRefreshToken(session, Json::object());
            return Answer(session);
        });

        Add(http, "POST", "/v2/storage", Access::Session, [this](Call& call) {
            const Json& list = GameServerWire::Array(call.body, "object_ids");
            CheckBatch(list);
            const std::vector<StorageObjectId> ids = GameServerWire::ReadArray(list, &GameServerWire::ReadObjectId);
            return Json{{"objects", GameServerWire::ToJsonArray(server._store->Read(call.userId, ids))}};
        });

        Add(http, "PUT", "/v2/storage", Access::Session, [this](Call& call) {
            const Json& list = GameServerWire::Array(call.body, "objects");
            CheckBatch(list);
            std::vector<StorageObjectWrite> writes;
            for (const auto& item : list) {
                writes.push_back(GameServerWire::ReadWrite(item));
                CheckName(writes.back().collection, "a collection");
                CheckName(writes.back().key, "a key");
                // The engine keeps JSON objects only, and says so in these words.
                const Json value = Json::parse(writes.back().value, nullptr, false);
                if (!value.is_object() && !server._settings.acceptAnyStorageValue) {
                    throw ApiFailure(ServerStatus::InvalidArgument, "Value must be a JSON object.");
                }
            }
            return Json{{"acks", GameServerWire::ToJsonArray(server._store->Write(call.userId, writes, server.Now()))}};
        });

        Add(http, "PUT", "/v2/storage/delete", Access::Session, [this](Call& call) {
            const Json& list = GameServerWire::Array(call.body, "object_ids");
            CheckBatch(list);
            const std::vector<StorageObjectDelete> deletes =
                GameServerWire::ReadArray(list, &GameServerWire::ReadDelete);
            server._store->Delete(call.userId, deletes);
            return Json::object();
        });

        Add(http, "GET", R"(/v2/storage/([A-Za-z0-9_.\-]{1,128}))", Access::Session, [this](Call& call) {
            const std::string userId = call.request.has_param("user_id") ? call.request.get_param_value("user_id") : "";
            const int limit = Number(call.request, "limit", 100, 1, 100);
            const int offset = ReadCursor(call.request);
            StorageObjectList list = server._store->List(call.userId, call.request.matches[1].str(), userId, limit, offset);
            if (!list.cursor.empty()) {
                list.cursor = Cursor(offset + limit);
            }
            return GameServerWire::ToJson(list);
        });

        Add(http, "POST", R"(/v2/leaderboard/([A-Za-z0-9_.\-]{1,128}))", Access::Session, [this](Call& call) {
            const int64_t score = GameServerWire::OptionalInt64(call.body, "score").value_or(0);
            auto record = server._store->WriteRecord(call.request.matches[1].str(), call.userId, score, server.Now());
            return GameServerWire::ToJson(record);
        });

        Add(http, "GET", R"(/v2/leaderboard/([A-Za-z0-9_.\-]{1,128}))", Access::Session, [this](Call& call) {
            LeaderboardQuery query;
            query.limit = Number(call.request, "limit", 10, 1, 100);
            query.offset = ReadCursor(call.request);
            // Not the engine's: its boards keep one order each. The stand-in's
            // boards rank best (highest) first unless asked.
            const std::string order = call.request.has_param("order") ? call.request.get_param_value("order") : "desc";
            if (order != "desc" && order != "asc") {
                Malformed("\"order\" must be \"desc\" or \"asc\"");
            }
            query.order = order == "asc" ? LeaderboardOrder::Ascending : LeaderboardOrder::Descending;
            const size_t owners = call.request.get_param_value_count("owner_ids");
            for (size_t i = 0; i < owners; ++i) {
                std::string owner = call.request.get_param_value("owner_ids", i);
                if (!owner.empty()) {
                    query.ownerIds.push_back(std::move(owner));
                }
            }
            if (query.ownerIds.size() > MaxBatch) {
                Malformed("at most " + std::to_string(MaxBatch) + " owner ids");
            }
            LeaderboardRecordList list = server._store->ListRecords(call.request.matches[1].str(), query);
            if (query.offset + query.limit < list.rankCount) {
                list.nextCursor = Cursor(query.offset + query.limit);
            }
            if (query.offset > 0) {
                list.prevCursor = Cursor(std::max(0, query.offset - query.limit));
            }
            return GameServerWire::ToJson(list);
        });

        // Our own calls, in the engine's style.
        Add(http, "POST", "/v2/update_check", Access::Session, [this](Call& call) {
            const UpdateCheckRequest request = GameServerWire::ReadUpdateCheckRequest(call.body);
            UpdateCheckResponse response;
            auto policy = server._settings.updatePolicies.find(request.Platform);
            if (policy == server._settings.updatePolicies.end()) {
                if (!UpdatePolicy{}.Evaluate(request.CurrentVersion)) {
                    Malformed("\"current_version\" must be a dotted number such as 1.4.2");
                }
                return GameServerWire::ToJson(response);
            }
            auto action = policy->second.Evaluate(request.CurrentVersion);
            if (!action) {
                Malformed("\"current_version\" must be a dotted number such as 1.4.2");
            }
            response.Action = *action;
            response.UpdateUrl = policy->second.updateUrl;
            return GameServerWire::ToJson(response);
        });

        // Open to everyone, like any time service: the trusted clock asks it
        // with a plain GET before any session exists.
        Add(http, "GET", "/v2/server_time", Access::Open,
            [this](Call&) { return Json{{"epoch_seconds", server.Now()}}; });

        httplib::Server::HandlerWithResponse onError = [](const httplib::Request& req, httplib::Response& res) {
            if (!res.body.empty()) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            const ServerStatus status = res.status == 404 ? ServerStatus::NotFound : StatusForHttp(res.status);
            const std::string message =
                res.status == 404 ? "No such call: " + req.method + " " + RouteOf(req) : "The request was refused";
            res.set_content(GameServerWire::ErrorBody(status, message).dump(), "application/json");
            return httplib::Server::HandlerResponse::Handled;
        };
        http.set_error_handler(onError);
    }
};

GameServer::GameServer(GameServerSettings settings)
    : _settings(std::move(settings)), _tokens(std::make_unique<TokenSource>(_settings.randomSeed)),
      _routes(std::make_unique<Routes>(Routes{*this})) {
    _store =
        std::make_unique<GameServerStore>(*_tokens, [this](const std::string& m) { Log(kit::LogLevel::Error, m); });
}

GameServer::~GameServer() {
    Stop();
}

int64_t GameServer::Now() const {
    if (_settings.clock) {
        return _settings.clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string GameServer::BaseUrl() const {
    return std::string("http://") + LoopbackHttpListener::Host + ":" + std::to_string(_port);
}

void GameServer::Log(kit::LogLevel level, const std::string& message) {
    std::lock_guard lock(_logMutex);
    if (_settings.log) {
        _settings.log(level, message);
        return;
    }
    std::fprintf(stderr, "[game server] %s %s\n", std::string(kit::Log::LevelName(level)).c_str(), message.c_str());
}

bool GameServer::Start() {
    if (_running) {
        return true;
    }
    // A client that gives up closes its socket; answering it must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    _store->SetPasswordIterations(_settings.passwordIterations);
    _storeUnusable = false;
    if (_settings.openDatabaseInBackground) {
        _openerHoldsTheStore = std::promise<void>();
        std::future<void> held = _openerHoldsTheStore.get_future();
        _opener = std::thread([this] {
            std::lock_guard lock(_storeMutex);
            _openerHoldsTheStore.set_value();
            _storeUnusable = !OpenStore();
        });
        held.wait();
    } else if (!OpenStore()) {
        return false;
    }
    for (const auto& [platform, policy] : _settings.updatePolicies) {
        for (const std::string* version : {&policy.forceBelow, &policy.recommendBelow}) {
            if (!version->empty() && !UpdatePolicy::CompareVersions(*version, *version)) {
                Log(kit::LogLevel::Error, "Update rule '" + *version + "' for " +
                                              std::string(GameServerWire::PlatformName(platform)) +
                                              " is not a dotted version; it is ignored");
            }
        }
    }
    if (_settings.signInSecret.empty()) {
        Log(kit::LogLevel::Warning, "No sign-in secret is set: provider sign-in and linking are refused");
    }
    // Started again after Stop, it comes back where its clients know it.
    if (_port == 0) {
        _port = _settings.port;
    }
    _faults.Reopen();
    if (!Listen()) {
        WaitUntilOpen();
        std::lock_guard lock(_storeMutex);
        _store->Close();
        return false;
    }
    _running = true;
    _offline = false;
    Log(kit::LogLevel::Info, "Game server listening on " + BaseUrl());
    return true;
}

bool GameServer::OpenStore() {
    if (!OpenDatabase()) {
        return false;
    }
    if (_store->UpgradedFrom() != 0) {
        Log(kit::LogLevel::Info, "The game server database '" + _settings.databasePath +
                                     "' was upgraded in place from schema version " +
                                     std::to_string(_store->UpgradedFrom()) + " to " +
                                     std::to_string(GameServerStore::SchemaVersion));
    }
    try {
        _routes->LoadKeys();
    } catch (const ApiFailure&) {
        _store->Close();
        return false; // logged by the store
    }
    return true;
}

bool GameServer::WaitUntilOpen() {
    if (_opener.joinable()) {
        _opener.join();
    }
    return !_storeUnusable;
}

bool GameServer::OpenDatabase() {
    const std::string& path = _settings.databasePath;
    std::string error;
    bool damaged = false;
    if (_store->Open(path, error, &damaged)) {
        return true;
    }
    if (!damaged) {
        Log(kit::LogLevel::Error, "Cannot use the game server database '" + path + "': " + error);
        return false;
    }
    if (!_settings.setAsideDamagedDatabase) {
        Log(kit::LogLevel::Error, "The game server database '" + path + "' is damaged (" + error +
                                      "); the server does not start: move the file aside to start with a new, "
                                      "empty database");
        return false;
    }
    std::string aside;
    std::string failure;
    if (!MoveDatabaseAside(aside, failure)) {
        Log(kit::LogLevel::Error, "The game server database '" + path + "' is damaged (" + error +
                                      ") and cannot be moved aside (" + failure + "); the server does not start");
        return false;
    }
    std::string fresh;
    if (!_store->Open(path, fresh)) {
        Log(kit::LogLevel::Error, "Cannot start a new game server database '" + path + "': " + fresh);
        return false;
    }
    Log(kit::LogLevel::Error, "The game server database '" + path + "' is damaged (" + error + "); it is kept as '" +
                                  aside +
                                  "' and the server starts on a new, empty one: devices sign in again and send "
                                  "their copies of the players' data");
    return true;
}

bool GameServer::MoveDatabaseAside(std::string& aside, std::string& failure) {
    const std::string& path = _settings.databasePath;
    // The journal, the write-ahead log and its index go with the file they
    // belong to: left behind, they would be replayed into the new database.
    aside = engine::Files::SetAsidePath(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    for (const char* sidecar : {"-journal", "-wal", "-shm"}) {
        std::error_code sidecarError;
        if (!ec && std::filesystem::exists(path + sidecar, sidecarError)) {
            std::filesystem::rename(path + sidecar, aside + sidecar, ec);
        }
    }
    if (ec) {
        failure = ec.message();
        return false;
    }
    return true;
}

void GameServer::CheckForDamage() {
    std::lock_guard lock(_storeMutex);
    const std::string damage = _store->TakeDamage();
    if (damage.empty() || !_running) {
        return;
    }
    const std::string& path = _settings.databasePath;
    if (!_settings.setAsideDamagedDatabase) {
        if (!_damageReported) {
            _damageReported = true;
            Log(kit::LogLevel::Error, "The game server database '" + path + "' is damaged (" + damage +
                                          "); the calls that need it fail until the server is started on a sound "
                                          "file");
        }
        return;
    }
    // Found by a call, not at the start: without this the server would fail
    // every later call on that file, and the game would stay offline for good.
    _store->Close();
    std::string aside;
    std::string failure;
    if (!MoveDatabaseAside(aside, failure)) {
        Log(kit::LogLevel::Error, "The game server database '" + path + "' is damaged (" + damage +
                                      ") and cannot be moved aside (" + failure + "); the calls that need it fail");
        std::string reopened;
        _store->Open(path, reopened);
        return;
    }
    std::string fresh;
    if (!_store->Open(path, fresh)) {
        Log(kit::LogLevel::Error, "Cannot start a new game server database '" + path + "': " + fresh);
        return;
    }
    try {
        _routes->LoadKeys();
    } catch (const ApiFailure&) {
        return; // logged by the store
    }
    Log(kit::LogLevel::Error, "The game server database '" + path + "' turned out damaged while serving (" + damage +
                                  "); it is kept as '" + aside +
                                  "' and the server goes on with a new, empty one: devices sign in again and send "
                                  "their copies of the players' data");
}

bool GameServer::Listen() {
    // Guarded: a slow or endless request head or body cannot hold the
    // server's threads or memory (LoopbackHttpListener).
    auto http = LoopbackHttpListener::NewServer();
    // One call per connection: a parked keep-alive connection would otherwise
    // hold up stopping for the keep-alive time.
    http->set_keep_alive_max_count(1);
    // Headers and body go out in separate writes; without this every answer
    // waits for the client's delayed acknowledgement.
    http->set_tcp_nodelay(true);
    http->set_payload_max_length(MaxPayload);
    http->set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        Log(kit::LogLevel::Error, "Failed " + req.method + " " + req.path);
        Reply(res, 500, GameServerWire::ErrorBody(ServerStatus::Internal, "The server could not complete the call"));
    });
    _routes->Install(*http);

    ListenLimits limits;
    limits.refusalBody = [](int httpStatus, const std::string& message) {
        return GameServerWire::ErrorBody(StatusForHttp(httpStatus), message).dump();
    };
    limits.refusalContentType = "application/json";
    if (!_listener.Start(std::move(http), _port, limits)) {
        Log(kit::LogLevel::Error, _listener.Failure() == ListenFailure::NoFreePort ? "Cannot listen on a loopback port"
                                                                                   : "Cannot listen on " + BaseUrl());
        return false;
    }
    _port = _listener.Port();
    return true;
}

void GameServer::StopListening() {
    if (!_listener.Running()) {
        return;
    }
    // Parked calls must end before the server's worker threads can.
    _faults.Shutdown();
    _listener.Stop();
    _faults.Reopen();
}

bool GameServer::SetOffline(bool offline) {
    if (!_running || offline == _offline) {
        return _running;
    }
    if (offline) {
        StopListening();
        _offline = true;
        Log(kit::LogLevel::Info, "Game server offline");
        return true;
    }
    if (!Listen()) {
        return false;
    }
    _offline = false;
    Log(kit::LogLevel::Info, "Game server back online on " + BaseUrl());
    return true;
}

void GameServer::Stop() {
    WaitUntilOpen();
    if (!_running) {
        return;
    }
    StopListening();
    _running = false;
    _offline = false;
    std::lock_guard lock(_storeMutex);
    _store->Close();
    Log(kit::LogLevel::Info, "Game server stopped");
}

} // namespace backends
