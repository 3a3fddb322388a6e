#pragma once
// HTTP for the game's web-service calls: libcurl on one worker thread, requests run in the order they
// are queued (several may be in flight at once), and each callback runs on the main thread through the
// dispatcher. TLS is verified, only http and https are allowed, time and response size are bounded.
// Logs name the method and the address without its query; bodies are never logged.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Dispatcher.h"

namespace engine {

struct HttpResponse {
    int status = 0;      // HTTP status; 0 when no response arrived
    std::string error;   // empty when a response arrived (whatever its status)
    std::string body;
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpSettings {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{10000};
    std::size_t maxResponseBytes = 1 << 20;
    /// Follow up to this many redirects, to https targets only; 0 turns redirects off.
    int maxHttpsRedirects = 0;
    std::string userAgent = "Cellburst";
};

class HttpClient {
public:
    /// Starts the worker thread. Callbacks go to `dispatcher`, which must outlive the client.
    explicit HttpClient(HttpSettings settings = {}, Dispatcher& dispatcher = Dispatcher::Main());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// POSTs `fields` as application/x-www-form-urlencoded.
    void PostForm(std::string url, const HttpFields& fields, HttpCallback callback);
    void Get(std::string url, HttpCallback callback);

    /// Cancels queued and in-flight requests (their callbacks are dropped) and joins the worker.
    /// Later requests fail at once with an error. Idempotent; the destructor calls it.
    void Shutdown();

    /// Requests queued or in flight.
    std::size_t Pending() const;

    const HttpSettings& Settings() const { return _settings; }

private:
    struct Request;
    struct Worker;
    void Submit(std::unique_ptr<Request> request);
    void Reject(HttpCallback callback, std::string error);

    HttpSettings _settings;
    Dispatcher& _dispatcher;
    std::unique_ptr<Worker> _worker;
};

/// "a=1&b=x+y": keys and values escaped for a form body (unreserved bytes kept, space as '+').
std::string FormEncode(const HttpFields& fields);
/// True for an http:// or https:// address with a host.
bool IsHttpUrl(std::string_view url);
/// The address for logs: scheme, host, port and path, without user info, query or fragment.
std::string RedactUrl(std::string_view url);

}  // namespace engine
