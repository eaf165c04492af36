#pragma once

// Forward declarations of engine/web, for headers that only name its types.

namespace engine {

struct WebRequest;
class WebRequestService;
struct WebResponse;

} // namespace engine
