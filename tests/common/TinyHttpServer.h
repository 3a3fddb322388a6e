#pragma once
// A loopback HTTP server for the HTTP client and web-service tests: one thread, one connection at a time; answers each
// request with what `respond` returns (a whole HTTP response).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testhttp {

using namespace std::chrono_literals;

// A socket bound to a free loopback port; listening only when asked.
inline int BoundSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

struct Received {
    std::string method, target, body;
    std::map<std::string, std::string> headers;  // names in lower case
};

// One thread, one connection at a time: reads a request, answers with what `respond` returns (a whole
// HTTP response), or holds the connection open without answering when it returns empty.
class TinyServer {
public:
    explicit TinyServer(std::function<std::string(const Received&)> respond) : _respond(std::move(respond)) {
        _listen = BoundSocket(_port);
        ::listen(_listen, 64);
        ::pipe(_stop);
        _thread = std::thread([this] { Run(); });
    }
    ~TinyServer() {
        char c = 'x';
        (void)!::write(_stop[1], &c, 1);
        _thread.join();
        ::close(_listen);
        ::close(_stop[0]);
        ::close(_stop[1]);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    int Port() const { return _port; }

    /// Waits (up to a generous bound) for the n-th request to have been read.
    bool WaitRequests(std::size_t n) {
        std::unique_lock lock(_mutex);
        return _cv.wait_for(lock, 30s, [&] { return _requests.size() >= n; });
    }
    std::vector<Received> Requests() {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    // False when the stop pipe fired first.
    bool WaitReadable(int fd) {
        pollfd p[2] = {{fd, POLLIN, 0}, {_stop[0], POLLIN, 0}};
        ::poll(p, 2, -1);
        return !(p[1].revents & POLLIN);
    }

    void Run() {
        while (WaitReadable(_listen)) {
            int c = ::accept(_listen, nullptr, nullptr);
            if (c < 0) continue;
            Serve(c);
            ::close(c);
        }
    }

    void Serve(int c) {
        std::string data;
        std::size_t headerEnd;
        char buf[4096];
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (!WaitReadable(c)) return;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            data.append(buf, static_cast<std::size_t>(n));
        }
        Received r;
        std::string head = data.substr(0, headerEnd);
        std::size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        r.method = first.substr(0, first.find(' '));
        r.target = first.substr(r.method.size() + 1, first.rfind(' ') - r.method.size() - 1);
        for (std::size_t pos = lineEnd; pos != std::string::npos && pos < head.size();) {
            std::size_t next = head.find("\r\n", pos + 2);
            std::string line = head.substr(pos + 2, next == std::string::npos ? std::string::npos : next - pos - 2);
            std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                r.headers[name] = value;
            }
            pos = next;
        }
        std::size_t length = r.headers.count("content-length") ? std::stoul(r.headers["content-length"]) : 0;
        r.body = data.substr(headerEnd + 4);
        while (r.body.size() < length) {
            if (!WaitReadable(c)) return;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            r.body.append(buf, static_cast<std::size_t>(n));
        }
        std::string reply = _respond(r);
        {
            std::lock_guard lock(_mutex);
            _requests.push_back(r);
        }
        _cv.notify_all();
        if (reply.empty()) {
            // Hold the connection until the client goes away or the server stops.
            while (WaitReadable(c) && ::recv(c, buf, sizeof buf, 0) > 0) {
            }
            return;
        }
        for (std::size_t sent = 0; sent < reply.size();) {
            ssize_t n = ::send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    std::function<std::string(const Received&)> _respond;
    int _listen = -1, _port = 0;
    int _stop[2] = {-1, -1};
    std::mutex _mutex;
    std::condition_variable _cv;
    std::vector<Received> _requests;
    std::thread _thread;
};

inline std::string Reply(int status, const std::string& body, const std::string& extra = "",
                         bool withLength = true) {
    std::string r = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + extra;
    if (withLength) r += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return r + "\r\n" + body;
}

}  // namespace testhttp
