// Reading the request head with a deadline and a size limit before cpp-httplib answers the request.
#include "GuardedServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <tuple>
#include <vector>

namespace orakelserver {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks whether the server is stopping.
constexpr auto kStopCheck = std::chrono::milliseconds(100);
// After a refusal the rest of what the client sends is read and dropped for this long, so that the reply is
// not lost to a reset; nothing of it is kept.
constexpr auto kLingerTime = std::chrono::milliseconds(500);
constexpr size_t kLingerBytes = 1 << 20;

enum class Wait { Ready, TimedOut, Stopping };

Wait waitFor(socket_t sock, short events, Clock::time_point until, const std::atomic<socket_t>& listener) {
    for (;;) {
        if (listener == INVALID_SOCKET) return Wait::Stopping;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return Wait::TimedOut;
        pollfd fd{sock, events, 0};
        int ready = ::poll(&fd, 1, static_cast<int>(std::min(left, kStopCheck).count()));
        if (ready > 0) return Wait::Ready;
        if (ready < 0 && errno != EINTR) return Wait::TimedOut;
    }
}

// Sends all of `data`, each part within the timeout; a stopping server still sends what it answers.
bool sendAll(socket_t sock, const char* data, size_t size, Clock::duration timeout) {
    while (size > 0) {
        pollfd fd{sock, POLLOUT, 0};
        int ready = ::poll(
            &fd, 1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        ssize_t sent = ::send(sock, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

std::pair<std::string, int> addressOf(socket_t sock, bool peer) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    int got = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                   : ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0) return {std::string(), 0};
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                      service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {std::string(), 0};
    return {host.data(), std::atoi(service.data())};
}

// The stream cpp-httplib reads one request from: the head read before, and nothing after it (a drawing
// request has no body). Replies go to the socket.
class HeadStream : public httplib::Stream {
public:
    HeadStream(socket_t sock, std::string head, Clock::duration writeTimeout)
        : sock_(sock), head_(std::move(head)), writeTimeout_(writeTimeout) {}

    bool is_readable() const override { return position_ < head_.size(); }
    // As cpp-httplib's own stream: writable within the write timeout, and still connected.
    bool is_writable() const override {
        pollfd fd{sock_, POLLOUT, 0};
        auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(writeTimeout_);
        return ::poll(&fd, 1, static_cast<int>(timeout.count())) > 0 && !(fd.revents & (POLLERR | POLLHUP));
    }
    ssize_t read(char* ptr, size_t size) override {
        size_t n = std::min(size, head_.size() - position_);
        std::memcpy(ptr, head_.data() + position_, n);
        position_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        return sendAll(sock_, ptr, size, writeTimeout_) ? static_cast<ssize_t>(size) : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        std::tie(ip, port) = addressOf(sock_, true);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        std::tie(ip, port) = addressOf(sock_, false);
    }
    socket_t socket() const override { return sock_; }

private:
    socket_t sock_;
    std::string head_;
    size_t position_ = 0;
    Clock::duration writeTimeout_;
};

enum class HeadOutcome { Complete, Closed, Idle, TooSlow, TooLarge };

// Where the head ends in `bytes` (just after its blank line), looking from `from` on; npos while it does not.
// A blank line of a lone line feed ends it too, so that such a request is refused rather than waited for.
size_t headEnd(const std::string& bytes, size_t from) {
    for (size_t i = from; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') continue;
        if (i >= 1 && bytes[i - 1] == '\n') return i + 1;
        if (i >= 2 && bytes[i - 1] == '\r' && bytes[i - 2] == '\n') return i + 1;
    }
    return std::string::npos;
}

// Reads until the head is complete. `pending` holds what was read after the request before (a client may
// send its next request early) and keeps what follows this head.
HeadOutcome readHead(socket_t sock, std::string& pending, std::string& head, Clock::time_point firstByteBy,
                     Clock::time_point completeBy, size_t maxBytes, const std::atomic<socket_t>& listener) {
    std::array<char, 4096> buffer{};
    size_t searched = 0;
    for (;;) {
        // Empty lines before a request line are no request.
        while (pending.starts_with("\r\n")) pending.erase(0, 2);
        if (size_t end = headEnd(pending, searched); end != std::string::npos) {
            if (end > maxBytes) return HeadOutcome::TooLarge;
            head = pending.substr(0, end);
            pending.erase(0, end);
            return HeadOutcome::Complete;
        }
        if (pending.size() > maxBytes) return HeadOutcome::TooLarge;
        searched = pending.empty() ? 0 : pending.size() - 1;
        Wait wait = waitFor(sock, POLLIN, pending.empty() ? firstByteBy : completeBy, listener);
        if (wait == Wait::Stopping) return HeadOutcome::Closed;
        if (wait == Wait::TimedOut) return pending.empty() ? HeadOutcome::Idle : HeadOutcome::TooSlow;
        ssize_t n = ::recv(sock, buffer.data(), buffer.size(), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return HeadOutcome::Closed;
        pending.append(buffer.data(), static_cast<size_t>(n));
    }
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool isToken(std::string_view text) {
    static constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || kMarks.find(c) != std::string_view::npos;
    });
}

// What the head says before cpp-httplib reads it.
struct HeadCheck {
    int refusal = 0;  // the status of the refusal; 0 when the request goes on
    bool close = false;
};

HeadCheck checkHead(std::string_view head) {
    HeadCheck check;
    // Every line ends with CR LF and holds no other CR, LF or NUL.
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < head.size();) {
        size_t end = head.find("\r\n", start);
        if (end == std::string_view::npos) end = head.size();
        lines.push_back(head.substr(start, end - start));
        start = end + 2;
    }
    if (lines.size() < 2 || !lines.back().empty()) return {400, true};
    lines.pop_back();
    for (std::string_view line : lines)
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return {400, true};

    // The request line: method, target and version, one blank between them.
    std::string_view requestLine = lines.front();
    size_t first = requestLine.find(' ');
    size_t last = requestLine.rfind(' ');
    if (first == std::string_view::npos || first == last) return {400, true};
    std::string_view method = requestLine.substr(0, first);
    std::string_view target = requestLine.substr(first + 1, last - first - 1);
    std::string_view version = requestLine.substr(last + 1);
    if (!isToken(method) || target.empty() || target.find(' ') != std::string_view::npos ||
        (version != "HTTP/1.1" && version != "HTTP/1.0"))
        return {400, true};

    bool body = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        size_t colon = line.find(':');
        if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) return {400, true};
        std::string_view name = line.substr(0, colon);
        std::string_view value = trimmed(line.substr(colon + 1));
        if (equalsIgnoringCase(name, "Content-Length")) {
            if (value.empty() ||
                !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return {400, true};
            if (value.find_first_not_of('0') != std::string_view::npos) body = true;
        } else if (equalsIgnoringCase(name, "Transfer-Encoding")) {
            body = true;
        } else if (equalsIgnoringCase(name, "Connection")) {
            for (size_t start = 0; start <= value.size();) {
                size_t comma = std::min(value.find(',', start), value.size());
                if (equalsIgnoringCase(trimmed(value.substr(start, comma - start)), "close"))
                    check.close = true;
                start = comma + 1;
            }
        }
    }
    if (body) return {413, true};
    return check;
}

std::string firstLineOf(const std::string& bytes) {
    // Enough of it to name the request in the log.
    constexpr size_t kShown = 200;
    size_t end = std::min({bytes.find("\r\n"), bytes.find('\n'), kShown, bytes.size()});
    return bytes.substr(0, end);
}

const char* reasonOf(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        default:
            return "Error";
    }
}

const char* refusalText(int status) {
    switch (status) {
        case 408:
            return "Die Anfrage kam nicht rechtzeitig";
        case 413:
            return "Eine Anfrage nach Ziehungen hat keinen Inhalt";
        case 431:
            return "Die Kopfzeilen der Anfrage sind zu lang";
        default:
            return "Fehlerhafte Anfrage";
    }
}

}  // namespace

std::string refusalReply(int status) {
    std::string body = std::string(refusalText(status)) + "\r\n";
    return "HTTP/1.1 " + std::to_string(status) + ' ' + reasonOf(status) +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

GuardedServer::GuardedServer(RequestLimits limits, RefusalLog refusalLog)
    : limits_(limits), refusalLog_(std::move(refusalLog)) {}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    bool served = serveConnection(sock);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

bool GuardedServer::serveConnection(socket_t sock) {
    const auto writeTimeout =
        std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_);
    const auto keepAlive = std::chrono::seconds(keep_alive_timeout_sec_);
    std::string pending;
    bool served = false;
    for (size_t count = keep_alive_max_count_; count > 0; --count) {
        Clock::time_point start = Clock::now();
        Clock::time_point completeBy = start + limits_.headDeadline;
        // A connection kept open waits for its next request no longer than the keep-alive time.
        Clock::time_point firstByteBy = served ? std::min(completeBy, start + keepAlive) : completeBy;
        std::string head;
        HeadOutcome outcome =
            readHead(sock, pending, head, firstByteBy, completeBy, limits_.maxHeadBytes, svr_sock_);
        if (outcome == HeadOutcome::Closed || outcome == HeadOutcome::Idle) break;

        HeadCheck check;
        if (outcome == HeadOutcome::TooSlow)
            check.refusal = 408;
        else if (outcome == HeadOutcome::TooLarge)
            check.refusal = 431;
        else
            check = checkHead(head);
        if (check.refusal != 0) {
            std::string reply = refusalReply(check.refusal);
            sendAll(sock, reply.data(), reply.size(), writeTimeout);
            if (refusalLog_)
                refusalLog_(addressOf(sock, true).first, firstLineOf(head.empty() ? pending : head),
                            check.refusal);
            // The reply is sent; what the client still sends is read and dropped for a short while.
            ::shutdown(sock, SHUT_WR);
            Clock::time_point lingerEnd = Clock::now() + kLingerTime;
            std::array<char, 4096> buffer{};
            size_t dropped = 0;
            while (dropped < kLingerBytes && waitFor(sock, POLLIN, lingerEnd, svr_sock_) == Wait::Ready) {
                ssize_t n = ::recv(sock, buffer.data(), buffer.size(), 0);
                if (n <= 0) break;
                dropped += static_cast<size_t>(n);
            }
            return false;
        }

        HeadStream stream(sock, std::move(head), writeTimeout);
        bool closed = false;
        bool answered = process_request(stream, count == 1 || check.close, closed, [](httplib::Request&) {});
        served = true;
        if (!answered || closed || check.close) return answered;
    }
    return served;
}

}  // namespace orakelserver
