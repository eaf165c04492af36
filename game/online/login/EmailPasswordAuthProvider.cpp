#include "game/online/login/EmailPasswordAuthProvider.h"

#include "backends/gameserver/GameServerClient.h"
#include "kit/core/Log.h"

namespace Game::Online {

namespace {
constexpr const char* Unsupported = "e-mail accounts are not supported by this game server";
}

void EmailPasswordAuthProvider::SetEmailAndPassword(std::string newEmail, std::string newPassword) {
    email = std::move(newEmail);
    password = std::move(newPassword);
}

kit::Task<LinkResult> EmailPasswordAuthProvider::Link() {
    if (!HasCredentials()) {
        kit::Log::Error("Email and password wasn't set correctly!");
        co_return LinkResult::Fail;
    }
    kit::Log::Error(std::string("Failed To link with email/password. -> ") + Unsupported);
    co_return LinkResult::Fail;
}

kit::Task<bool> EmailPasswordAuthProvider::Unlink() {
    if (!HasCredentials()) {
        kit::Log::Error("Email and password wasn't set correctly!");
        co_return false;
    }
    SetUnlinked();
    kit::Log::Error(std::string("Failed to unlink email/password.\n") + Unsupported);
    co_return false;
}

kit::Task<std::shared_ptr<backends::GameServerClient>> EmailPasswordAuthProvider::Authenticate() {
    kit::Log::Error(std::string("Failed to create session with email/password.\n") + Unsupported);
    co_return nullptr;
}

} // namespace Game::Online
