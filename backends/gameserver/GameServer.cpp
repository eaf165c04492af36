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

Json ErrorBody(ServerStatus status, const std::string& message) {
    return {{"error", {{"code", static_cast<int>(status)}, {"message", message}}}};
}

void Answer(httplib::Response& res, int httpStatus, const Json& body) {
    res.status = httpStatus;
    res.set_content(body.dump(), "application/json");
}

void AnswerError(httplib::Response& res, const ApiFailure& failure) {
    Answer(res, failure.HttpStatus(), ErrorBody(failure.Status(), failure.what()));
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

    std::string NewSession(const std::string& userId) {
        std::string token = server._tokens->Hex(32);
        server._store->AddSession(Sha256::HexHash(token), userId,
                                  server.Now() + server._settings.sessionLifetimeSeconds);
        return token;
    }

    std::string SessionUser(const std::string& token) {
        if (token.empty()) {
            throw ApiFailure(ServerStatus::Unauthenticated, "A session token is required");
        }
        std::string userId;
        switch (server._store->FindSession(Sha256::HexHash(token), server.Now(), userId)) {
        case GameServerStore::SessionState::Valid:
            return userId;
        case GameServerStore::SessionState::Expired:
            throw ApiFailure(ServerStatus::Unauthenticated, "The session has expired");
        case GameServerStore::SessionState::Unknown:
            break;
        }
        throw ApiFailure(ServerStatus::Unauthenticated, "The session token is not valid");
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

    void Serve(const httplib::Request& req, httplib::Response& res, bool needsSession, const Handler& handler) {
        auto fault = server._faults.Take(req.method, req.path);
        if (fault) {
            switch (fault->kind) {
            case FaultKind::Refuse:
                Answer(res, HttpStatusFor(fault->status), ErrorBody(fault->status, fault->message));
                return;
            case FaultKind::Hold:
                server._faults.Park();
                break;
            case FaultKind::DropBeforeApply:
                server._faults.Park();
                // The caller has given up; nothing was applied.
                Answer(res, 503, ErrorBody(ServerStatus::Unavailable, "The call was dropped"));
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
                if (needsSession) {
                    const std::string header = req.get_header_value("Authorization");
                    if (header.rfind("Bearer ", 0) == 0) {
                        call.token = header.substr(7);
                    }
                    call.userId = SessionUser(call.token);
                }
                answer = handler(call);
            }
            Answer(res, 200, answer);
        } catch (const WireError& e) {
            const ApiFailure failure(ServerStatus::InvalidArgument, std::string("Malformed request: ") + e.what());
            server.Log(kit::LogLevel::Warning, "Rejected " + req.method + " " + req.path + ": " + failure.what());
            AnswerError(res, failure);
        } catch (const ApiFailure& e) {
            if (e.Status() == ServerStatus::InvalidArgument && e.HttpStatus() == 400) {
                server.Log(kit::LogLevel::Warning, "Rejected " + req.method + " " + req.path + ": " + e.what());
            }
            AnswerError(res, e);
        } catch (const std::exception& e) {
            server.Log(kit::LogLevel::Error, "Failed " + req.method + " " + req.path + ": " + e.what());
            Answer(res, 500, ErrorBody(ServerStatus::Internal, "The server could not complete the call"));
        }
        if (fault && fault->kind == FaultKind::HoldAfterApply) {
            server._faults.Park();
        }
    }

    void Add(httplib::Server& http, const std::string& method, const std::string& pattern, bool needsSession,
             Handler handler) {
        auto serve = [this, needsSession, handler = std::move(handler)](const httplib::Request& req,
                                                                        httplib::Response& res) {
            Serve(req, res, needsSession, handler);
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

    void Install(httplib::Server& http) {
        Add(http, "POST", "/v2/account/authenticate/device", false, [this](Call& call) {
            const std::string id = GameServerWire::String(call.body, "id");
            if (id.size() < 10 || id.size() > MaxNameLength) {
                Malformed("a device id must be 10 to 128 characters");
            }
            const bool create = GameServerWire::Bool(call.body, "create", true);
            auto user = server._store->Authenticate(GameServerStore::DeviceProvider, id, create, server.Now());
            return GameServerWire::ToJson(AuthSession{NewSession(user.userId), user.userId, user.created});
        });

        // Before the sign-in providers' routes, whose pattern "email" matches too.
        Add(http, "POST", "/v2/account/authenticate/email", false, [this](Call& call) {
            const EmailCredentials credentials = ReadEmailCredentials(call.body);
            const bool create = GameServerWire::Bool(call.body, "create", true);
            auto user =
                server._store->AuthenticateEmail(credentials.email, credentials.password, create, server.Now());
            return GameServerWire::ToJson(AuthSession{NewSession(user.userId), user.userId, user.created});
        });

        Add(http, "POST", "/v2/account/link/email", true, [this](Call& call) {
            const EmailCredentials credentials = ReadEmailCredentials(call.body);
            server._store->LinkEmail(call.userId, credentials.email, credentials.password);
            return Json::object();
        });

        Add(http, "POST", "/v2/account/unlink/email", true, [this](Call& call) {
            const EmailCredentials credentials = ReadEmailCredentials(call.body);
            server._store->UnlinkEmail(call.userId, credentials.email, credentials.password);
            return Json::object();
        });

        Add(http, "POST", R"(/v2/account/authenticate/(\w+))", false, [this](Call& call) {
            const IdentityProvider provider = ProviderOf(call.request);
            const std::string token = GameServerWire::String(call.body, "token");
            const bool create = GameServerWire::Bool(call.body, "create", true);
            auto claims = CheckProviderToken(provider, token, ServerStatus::Unauthenticated);
            auto user = server._store->Authenticate(std::string(IdentityProviderName(provider)), claims.subject, create,
                                                    server.Now());
            return GameServerWire::ToJson(AuthSession{NewSession(user.userId), user.userId, user.created});
        });

        Add(http, "GET", "/v2/account", true,
            [this](Call& call) { return GameServerWire::ToJson(server._store->Account(call.userId)); });

        Add(http, "DELETE", "/v2/account", true, [this](Call& call) {
            server._store->DeleteUser(call.userId);
            return Json::object();
        });

        Add(http, "POST", R"(/v2/account/link/(\w+))", true, [this](Call& call) {
            const IdentityProvider provider = ProviderOf(call.request);
            auto claims =
                CheckProviderToken(provider, GameServerWire::String(call.body, "token"), ServerStatus::InvalidArgument);
            server._store->Link(call.userId, std::string(IdentityProviderName(provider)), claims.subject);
            return Json::object();
        });

        Add(http, "POST", R"(/v2/account/unlink/(\w+))", true, [this](Call& call) {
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

        Add(http, "POST", "/v2/account/merge", true, [this](Call& call) {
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
            return GameServerWire::ToJson(AuthSession{keepCurrent ? call.token : otherToken, winner, false});
        });

        Add(http, "POST", "/v2/storage/read", true, [this](Call& call) {
            const Json& list = GameServerWire::Array(call.body, "object_ids");
            CheckBatch(list);
            const std::vector<StorageObjectId> ids = GameServerWire::ReadArray(list, &GameServerWire::ReadObjectId);
            return Json{{"objects", GameServerWire::ToJsonArray(server._store->Read(call.userId, ids))}};
        });

        Add(http, "PUT", "/v2/storage", true, [this](Call& call) {
            const Json& list = GameServerWire::Array(call.body, "objects");
            CheckBatch(list);
            std::vector<StorageObjectWrite> writes;
            for (const auto& item : list) {
                writes.push_back(GameServerWire::ReadWrite(item));
                CheckName(writes.back().collection, "a collection");
                CheckName(writes.back().key, "a key");
            }
            return Json{{"acks", GameServerWire::ToJsonArray(server._store->Write(call.userId, writes, server.Now()))}};
        });

        Add(http, "POST", "/v2/storage/delete", true, [this](Call& call) {
            const Json& list = GameServerWire::Array(call.body, "object_ids");
            CheckBatch(list);
            const std::vector<StorageObjectDelete> deletes =
                GameServerWire::ReadArray(list, &GameServerWire::ReadDelete);
            server._store->Delete(call.userId, deletes);
            return Json::object();
        });

        Add(http, "POST", R"(/v2/leaderboard/([A-Za-z0-9_.\-]{1,128}))", true, [this](Call& call) {
            const int64_t score = GameServerWire::Int(call.body, "score");
            auto record = server._store->WriteRecord(call.request.matches[1].str(), call.userId, score, server.Now());
            return GameServerWire::ToJson(record);
        });

        Add(http, "GET", R"(/v2/leaderboard/([A-Za-z0-9_.\-]{1,128}))", true, [this](Call& call) {
            LeaderboardQuery query;
            auto number = [&](const char* name, int fallback, int low, int high) {
                if (!call.request.has_param(name)) {
                    return fallback;
                }
                const std::string text = call.request.get_param_value(name);
                if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
                    Malformed(std::string("\"") + name + "\" must be a whole number");
                }
                const int value = std::stoi(text);
                if (value < low || value > high) {
                    Malformed(std::string("\"") + name + "\" must be " + std::to_string(low) + " to " +
                              std::to_string(high));
                }
                return value;
            };
            query.limit = number("limit", 10, 1, 100);
            query.offset = number("offset", 0, 0, 100000000);
            const std::string order = call.request.has_param("order") ? call.request.get_param_value("order") : "desc";
            if (order != "desc" && order != "asc") {
                Malformed("\"order\" must be \"desc\" or \"asc\"");
            }
            query.order = order == "asc" ? LeaderboardOrder::Ascending : LeaderboardOrder::Descending;
            if (call.request.has_param("owner_ids")) {
                const std::string owners = call.request.get_param_value("owner_ids");
                size_t start = 0;
                while (start <= owners.size()) {
                    size_t comma = owners.find(',', start);
                    std::string owner =
                        owners.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                    if (!owner.empty()) {
                        query.ownerIds.push_back(owner);
                    }
                    if (comma == std::string::npos) {
                        break;
                    }
                    start = comma + 1;
                }
                if (query.ownerIds.size() > MaxBatch) {
                    Malformed("at most " + std::to_string(MaxBatch) + " owner ids");
                }
            }
            return GameServerWire::ToJson(server._store->ListRecords(call.request.matches[1].str(), query));
        });

        Add(http, "POST", "/v2/update_check", true, [this](Call& call) {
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
        Add(http, "GET", "/v2/server_time", false, [this](Call&) { return Json{{"epoch_seconds", server.Now()}}; });

        httplib::Server::HandlerWithResponse onError = [](const httplib::Request& req, httplib::Response& res) {
            if (!res.body.empty()) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            const ServerStatus status = res.status == 404 ? ServerStatus::NotFound : StatusForHttp(res.status);
            const std::string message =
                res.status == 404 ? "No such call: " + req.method + " " + req.path : "The request was refused";
            res.set_content(ErrorBody(status, message).dump(), "application/json");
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
    if (!OpenDatabase()) {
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
        _store->Close();
        return false;
    }
    _running = true;
    _offline = false;
    Log(kit::LogLevel::Info, "Game server listening on " + BaseUrl());
    return true;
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
    // The write-ahead log and its index go with the file they belong to: left
    // behind, they would be replayed into the new database.
    const std::string aside = engine::Files::SetAsidePath(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    for (const char* sidecar : {"-wal", "-shm"}) {
        std::error_code sidecarError;
        if (!ec && std::filesystem::exists(path + sidecar, sidecarError)) {
            std::filesystem::rename(path + sidecar, aside + sidecar, ec);
        }
    }
    if (ec) {
        Log(kit::LogLevel::Error, "The game server database '" + path + "' is damaged (" + error +
                                      ") and cannot be moved aside (" + ec.message() + "); the server does not start");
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

bool GameServer::Listen() {
    auto http = std::make_unique<httplib::Server>();
    // One call per connection: a parked keep-alive connection would otherwise
    // hold up stopping for the keep-alive time.
    http->set_keep_alive_max_count(1);
    // Headers and body go out in separate writes; without this every answer
    // waits for the client's delayed acknowledgement.
    http->set_tcp_nodelay(true);
    http->set_payload_max_length(MaxPayload);
    http->set_exception_handler([this](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        Log(kit::LogLevel::Error, "Failed " + req.method + " " + req.path);
        Answer(res, 500, ErrorBody(ServerStatus::Internal, "The server could not complete the call"));
    });
    _routes->Install(*http);

    if (!_listener.Start(std::move(http), _port)) {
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
