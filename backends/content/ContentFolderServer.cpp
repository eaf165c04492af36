#include "backends/content/ContentFolderServer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include <httplib.h>

namespace backends {
namespace {

namespace fs = std::filesystem;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The file a request path names, or nothing when it is not a plain file
// inside root.
std::optional<fs::path> Resolve(const fs::path& root, const std::string& requestPath) {
    if (requestPath.empty() || requestPath.front() != '/' || requestPath.find('\0') != std::string::npos ||
        requestPath.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    fs::path relative = fs::path(requestPath.substr(1)).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return std::nullopt;
    }
    std::error_code ec;
    fs::path file = fs::weakly_canonical(root / relative, ec);
    if (ec || !fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    // A link inside the folder may still point out of it.
    auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end()) {
        return std::nullopt;
    }
    return file;
}

} // namespace

ContentFolderServer::ContentFolderServer(std::string root, int port) : _root(std::move(root)), _port(port) {}

ContentFolderServer::~ContentFolderServer() {
    Stop();
}

bool ContentFolderServer::Start() {
    if (_listener.Running()) {
        return true;
    }
    std::error_code ec;
    fs::path root = fs::canonical(_root, ec);
    if (ec || !fs::is_directory(root, ec)) {
        _error = "no folder " + _root;
        return false;
    }
    _root = root.string();
    auto http = LoopbackHttpListener::NewServer();
    // One request per connection, so that stopping never waits for an idle
    // keep-alive connection.
    http->set_keep_alive_max_count(1);
    http->set_tcp_nodelay(true);
    http->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        int status = 0;
        std::string body;
        std::string type;
        Answer(req.path, status, body, type);
        res.status = status;
        res.set_content(body, type.c_str());
        Note(req.path, status);
    });
    if (!_listener.Start(std::move(http), _port)) {
        _error = _listener.Failure() == ListenFailure::NoFreePort ? "cannot open a loopback port"
                                                                  : "cannot listen on " + BaseUrl();
        return false;
    }
    _port = _listener.Port();
    _error.clear();
    return true;
}

void ContentFolderServer::Stop() {
    _listener.Stop();
}

std::string ContentFolderServer::BaseUrl() const {
    return "http://" + std::string(Host) + ":" + std::to_string(_port);
}

void ContentFolderServer::Answer(const std::string& path, int& status, std::string& body, std::string& type) const {
    auto file = Resolve(fs::path(_root), path);
    std::ifstream in;
    if (file) {
        in.open(*file, std::ios::binary);
    }
    if (!file || !in) {
        status = 404;
        body = "Not Found";
        type = "text/plain";
        return;
    }
    body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    status = 200;
    type = EndsWith(file->string(), ".json") ? "application/json" : "application/octet-stream";
}

void ContentFolderServer::Note(const std::string& path, int status) {
    std::lock_guard lock(_mutex);
    _served.push_back({path, status});
}

std::vector<ContentFolderServer::Served> ContentFolderServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _served;
}

} // namespace backends
