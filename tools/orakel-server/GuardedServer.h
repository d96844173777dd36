// The HTTP server of orakel-server, guarded against clients that send slowly, send too much or send nonsense:
// the request head (request line and header lines) is read here, with a deadline and a size limit, before
// cpp-httplib sees it; a request that announces a body is refused, as a drawing request has none.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace orakelserver {

struct RequestLimits {
    // From the connection's start (or the end of the reply before) to the end of the request head.
    std::chrono::milliseconds headDeadline{10000};
    // Request line and header lines together, with their line ends.
    size_t maxHeadBytes = 16 * 1024;
};

class GuardedServer : public httplib::Server {
public:
    // A request refused before it reached the handlers: the client's address, what could be read of its
    // request line (raw bytes, possibly cut) and the status of the reply.
    using RefusalLog =
        std::function<void(const std::string& remote, const std::string& requestLine, int status)>;

    GuardedServer(RequestLimits limits, RefusalLog refusalLog);

private:
    bool process_and_close_socket(socket_t sock) override;
    bool serveConnection(socket_t sock);

    RequestLimits limits_;
    RefusalLog refusalLog_;
};

// The error reply of a refused request: a fixed text, and the connection closes after it.
std::string refusalReply(int status);

}  // namespace orakelserver
