/*
 * Wraps the Facebook SDK so that callers can ask for a login at any time. The constructor starts
 * the SDK or, if it is already initialised, only activates the app. LogIn and CheckLogin go
 * through DoWhenInitialized, which runs the action at once or polls each frame until the SDK is
 * ready. The Async variants wrap these callbacks in a task.
 */
#include "game/online/login/FacebookAuthModule.h"

#include <memory>

#include "backends/signin/FacebookLogin.h"
#include "game/online/server/PerFrameTimer.h"
#include "game/online/server/ServerSession.h"
#include "game/online/server/SignInPlatform.h"
#include "kit/core/Log.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game::Online {

FacebookAuthModule::FacebookAuthModule(ServerSession& server) : _server(server) {
    backends::FacebookLogin* sdk = Sdk();
    if (!sdk) {
        return;
    }
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
    } else {
        // The callback holds only the SDK pointer, not the module, so it does not touch the module
        // if that is gone by then.
        sdk->Init([sdk] {
            if (sdk->IsInitialized()) {
                sdk->ActivateApp();
            } else {
                kit::Log::Error("Failed to Initialize the Facebook SDK");
            }
        });
    }
}

// Pending timer callbacks capture `this`; cancelling them keeps them from running on a destroyed
// module.
FacebookAuthModule::~FacebookAuthModule() {
    for (const uint64_t id : _waiting) {
        _server.Timer().Cancel(id);
    }
}

// Null when the session has no sign-in platform.
backends::FacebookLogin* FacebookAuthModule::Sdk() const {
    SignInPlatform* platform = _server.SignIn();
    return platform ? &platform->Facebook() : nullptr;
}

void FacebookAuthModule::DoWhenInitialized(std::function<void()> action) {
    backends::FacebookLogin* sdk = Sdk();
    // Without an SDK the action is dropped silently, so a caller that owes someone an answer has
    // to check Sdk() first, as LogIn and CheckLogin do.
    if (!sdk) {
        return;
    }
    if (sdk->IsInitialized()) {
        action();
        return;
    }
    // The callback has to cancel its own timer, but the id is known only once Register returns;
    // the shared value lets it be filled in afterwards.
    auto id = std::make_shared<PerFrameTimer::Id>(0);
    *id = _server.Timer().Register([this, sdk, id, action] {
        if (sdk->IsInitialized()) {
            _server.Timer().Cancel(*id);
            std::erase(_waiting, *id);
            action();
        }
    });
    _waiting.push_back(*id);
}

void FacebookAuthModule::LogInAction(std::function<void(bool)> onFinished) {
    // Not checked for null: LogIn, the only caller, has already done so.
    backends::FacebookLogin* sdk = Sdk();
    if (sdk->IsLoggedIn()) {
        onFinished(true);
        return;
    }
    sdk->LogInWithReadPermissions(readPermissions, [sdk, onFinished](const backends::FacebookLoginResult& result) {
        // The SDK's state decides the answer, not the result object, which only supplies the text
        // for the warning.
        if (!sdk->IsLoggedIn()) {
            kit::Log::Warning(result.error);
        }
        onFinished(sdk->IsLoggedIn());
    });
}

void FacebookAuthModule::LogIn(std::function<void(bool)> onFinished) {
    if (!Sdk()) {
        onFinished(false);
        return;
    }
    DoWhenInitialized([this, onFinished] { LogInAction(onFinished); });
}

kit::Task<bool> FacebookAuthModule::LogInAsync() {
    kit::TaskCompletionSource<bool> done;
    // LogIn may call back before it returns, for instance with false when there is no SDK; the
    // result is then already set when the wait begins.
    LogIn([done](bool ok) mutable { done.TrySetResult(ok); });
    auto wait = done.Task();
    const bool ok = co_await wait;
    co_return ok;
}

void FacebookAuthModule::CheckLogin(std::function<void(bool)> onResult) {
    backends::FacebookLogin* sdk = Sdk();
    if (!sdk) {
        onResult(false);
        return;
    }
    DoWhenInitialized([sdk, onResult] { onResult(sdk->IsLoggedIn()); });
}

kit::Task<bool> FacebookAuthModule::CheckLoginAsync() {
    kit::TaskCompletionSource<bool> done;
    CheckLogin([done](bool ok) mutable { done.TrySetResult(ok); });
    auto wait = done.Task();
    const bool ok = co_await wait;
    co_return ok;
}

void FacebookAuthModule::LogOut() {
    if (auto* sdk = Sdk()) {
        sdk->LogOut();
    }
}

std::string FacebookAuthModule::AccessToken() const {
    backends::FacebookLogin* sdk = Sdk();
    if (!sdk) {
        return {};
    }
    const auto token = sdk->CurrentAccessToken();
    return token ? token->tokenString : std::string();
}

} // namespace Game::Online
