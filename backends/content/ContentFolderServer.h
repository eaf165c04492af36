#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backends/http/LoopbackHttpListener.h"

namespace backends {

// A content server on this machine: answers GET requests on a loopback port
// with the files of one folder ("/morsk_config/prod/fleet_v3.json" is
// <root>/morsk_config/prod/fleet_v3.json). Only regular files inside the folder
// are served; a path that leaves it (through "..", a link or an encoded
// separator) is answered 404 like a missing file. The runner can embed one for
// a game, and tests serve a temporary folder.
class ContentFolderServer {
public:
    static constexpr const char* Host = LoopbackHttpListener::Host;

    // port 0: any free port, chosen by Start.
    explicit ContentFolderServer(std::string root, int port = 0);
    ~ContentFolderServer();
    ContentFolderServer(const ContentFolderServer&) = delete;
    ContentFolderServer& operator=(const ContentFolderServer&) = delete;

    // false when the folder is missing or no port could be opened; Error()
    // says which.
    bool Start();
    void Stop();
    bool Running() const { return _listener.Running(); }
    const std::string& Error() const { return _error; }

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>", the base URL a game is pointed at.
    std::string BaseUrl() const;

    struct Served {
        std::string path;
        int status = 0;
    };
    // Every request answered so far, in order (taken from the server's threads).
    std::vector<Served> Requests() const;

private:
    void Answer(const std::string& path, int& status, std::string& body, std::string& type) const;
    void Note(const std::string& path, int status);

    std::string _root;
    int _port;
    std::string _error;
    LoopbackHttpListener _listener;
    mutable std::mutex _mutex;
    std::vector<Served> _served;
};

} // namespace backends
