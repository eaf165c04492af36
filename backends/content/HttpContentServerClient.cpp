#include "backends/content/HttpContentServerClient.h"

#include "engine/web/WebRequestService.h"

namespace backends {

HttpContentServerClient::HttpContentServerClient(kit::MainLoop& loop) : _loop(loop) {}

ContentRequestId HttpContentServerClient::Get(const std::string& url, double timeoutSeconds,
                                              std::function<void(const ContentResponse&)> onDone) {
    engine::WebRequest request;
    request.method = engine::HttpMethod::Get;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    return _loop.Service<engine::WebRequestService>().Send(
        std::move(request), [onDone = std::move(onDone)](const engine::WebResponse& web) {
            ContentResponse response;
            response.Success = web.IsSuccess();
            response.StatusCode = web.responseCode;
            response.Text = web.text;
            response.Error = web.error;
            response.TimedOut = web.timedOut;
            if (onDone) {
                onDone(response);
            }
        });
}

void HttpContentServerClient::Abort(ContentRequestId id) {
    _loop.Service<engine::WebRequestService>().Abort(id);
}

bool HttpContentServerClient::IsPending(ContentRequestId id) const {
    auto* service = _loop.FindService<engine::WebRequestService>();
    return service && service->IsPending(id);
}

} // namespace backends
