/*
 * Links, unlinks and opens a server account by e-mail and password, using the pair last given to
 * SetEmailAndPassword. Link and Unlink work through the session's own tasks and so on the account
 * the device is using, while Authenticate signs in on a separate client. Server exceptions become
 * a result and a log line; other exception types reach whoever awaits the task.
 */
#include "game/online/login/EmailPasswordAuthProvider.h"

#include "backends/gameserver/GameServerClient.h"
#include "backends/gameserver/GameServerTasks.h"
#include "game/online/server/ServerSession.h"
#include "kit/core/Log.h"

namespace Game::Online {

// The server's messages name neither the e-mail nor the password, so they
// may go to the log as they are.

void EmailPasswordAuthProvider::SetEmailAndPassword(std::string newEmail, std::string newPassword) {
    // Link, Unlink and Authenticate read these members when they run, so the pair has to be set
    // before any of them is started.
    email = std::move(newEmail);
    password = std::move(newPassword);
}

kit::Task<LinkResult> EmailPasswordAuthProvider::Link() {
    if (!HasCredentials()) {
        kit::Log::Error("Email and password wasn't set correctly!");
        co_return LinkResult::Fail;
    }
    try {
        auto link = _server.Tasks().LinkEmail(email, password);
        co_await link;
    } catch (const backends::ServerException& e) {
        // An address owned by another account is not reported as a call error: the distinct result
        // lets the caller go on to a merge.
        if (e.StatusCode() == static_cast<int>(backends::ServerStatus::AlreadyExists)) {
            kit::Log::Error("MERGE Accounts!");
            co_return LinkResult::AnotherAccountAlreadyExists;
        }
        _server.ReportCallError(e.Error());
        kit::Log::Error(std::string("Failed To link with email/password. -> ") + e.what());
        co_return LinkResult::Fail;
    }
    kit::Log::Info("Succesfully linked with email/password!");
    // Reached only after the server accepted the link, so a refused one leaves the linked state as
    // it was.
    SetLinked();
    co_return LinkResult::Success;
}

kit::Task<bool> EmailPasswordAuthProvider::Unlink() {
    if (!HasCredentials()) {
        kit::Log::Error("Email and password wasn't set correctly!");
        co_return false;
    }
    SetUnlinked();
    try {
        auto unlink = _server.Tasks().UnlinkEmail(email, password);
        co_await unlink;
    } catch (const backends::ServerException& e) {
        kit::Log::Error(std::string("Failed to unlink email/password.\n") + e.what());
        co_return false;
    }
    kit::Log::Info("Email unlinked");
    co_return true;
}

kit::Task<std::shared_ptr<backends::GameServerClient>> EmailPasswordAuthProvider::Authenticate() {
    // A new client keeps this sign-in away from the session's current account; on success the
    // caller receives it already signed in.
    std::shared_ptr<backends::GameServerClient> client = _server.NewClient();
    backends::GameServerTasks tasks(*client);
    try {
        // Only an account that owns the e-mail already: this opens it for a merge.
        auto signIn = tasks.AuthenticateEmail(email, password, false);
        co_await signIn;
    } catch (const backends::ServerException& e) {
        kit::Log::Error(std::string("Failed to create session with email/password.\n") + e.what());
        co_return nullptr;
    }
    co_return client;
}

} // namespace Game::Online
