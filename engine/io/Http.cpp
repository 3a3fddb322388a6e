/*
 * Runs HTTP requests on one worker thread that drives a libcurl multi handle. HttpClient builds a
 * Request, checks its address and hands it to the Worker's queue; Run takes the queue in batches,
 * Start turns each request into a Transfer, and Finish builds the response once curl reports the
 * end. Callbacks never run on the worker: Deliver and Reject pass them to the dispatcher. The
 * queue, the in-flight count and the stop flag are shared under the worker's mutex, while the list
 * of active transfers belongs to Run alone.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/io/Log.h"

namespace engine {
namespace {

// Only `s` is folded to lower case, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// The client's constructor calls this before it creates the Worker, whose constructor already
// makes a curl handle.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string FormEncode(const HttpFields& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    auto put = [&out](std::string_view s) {
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                // The two halves of the byte index the digit table: '&' is 0x26, so it becomes
                // "%26".
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
    };
    for (const auto& [key, value] : fields) {
        // Each finished pair leaves at least its '=' in the output, so this test separates pairs
        // correctly even when a key and value are both empty.
        if (!out.empty()) out += '&';
        put(key);
        out += '=';
        put(value);
    }
    return out;
}

bool IsHttpUrl(std::string_view url) {
    std::size_t rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    // `rest` is the index just past the scheme. Nothing there, or a delimiter straight away, means
    // the host is empty.
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    // Spaces and control bytes have no place in an address and could split a request line.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

std::string RedactUrl(std::string_view url) {
    std::size_t sep = url.find("://");
    if (sep == std::string_view::npos) return "<address>";
    std::string_view scheme = url.substr(0, sep);
    std::string_view rest = url.substr(sep + 3);
    std::size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    // Takes the last '@', so user info that itself contains an '@' is still cut off whole. The
    // search stays within the authority, so an '@' in the path does not count.
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    std::string_view path;
    if (authorityEnd != std::string_view::npos) {
        path = rest.substr(authorityEnd);
        path = path.substr(0, path.find_first_of("?#"));
    }
    return std::string(scheme) + "://" + std::string(authority) + std::string(path);
}

struct HttpClient::Request {
    bool post = false;
    std::string url;
    std::string body;
    HttpCallback callback;
};

struct HttpClient::Worker {
    // Owns all that curl holds pointers into during a transfer: the response sink, the error
    // buffer, the headers and the request body. It must therefore keep its address until its easy
    // handle is cleaned up, which is why it lives behind a unique_ptr and not directly in a
    // vector.
    struct Transfer {
        std::unique_ptr<Request> request;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string response;
        std::size_t cap = 0;
        bool tooLarge = false;
        char error[CURL_ERROR_SIZE] = {};
        ~Transfer() {
            // The easy handle goes first because it still refers to the header list. The request
            // body, a member, outlives both calls.
            curl_easy_cleanup(easy);
            curl_slist_free_all(headers);
        }
    };

    Worker(const HttpSettings& s, Dispatcher& d) : settings(s), dispatcher(d), multi(curl_multi_init()) {
        // Started in the body, once every member is initialised, because Run uses them at once.
        thread = std::thread([this] { Run(); });
    }
    ~Worker() {
        // Joins the thread first, so nothing uses the multi handle while it is being cleaned up.
        Stop();
        curl_multi_cleanup(multi);
    }

    // False once stopped; the caller then rejects the request.
    bool Submit(std::unique_ptr<Request>& request) {
        std::lock_guard lock(mutex);
        if (stop) return false;
        // The request is moved from only when accepted. On a false return the caller still owns it
        // and can use its address and callback.
        queue.push_back(std::move(request));
        // Run may be asleep in its poll for up to a second; this makes it pick up the request now.
        curl_multi_wakeup(multi);
        return true;
    }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            // Set under the same lock that Submit takes, so a request is either queued before the
            // stop, and dropped by Run on its way out, or refused.
            stop = true;
            if (multi) curl_multi_wakeup(multi);
        }
        if (thread.joinable()) thread.join();
    }

    std::size_t Pending() const {
        std::lock_guard lock(mutex);
        return queue.size() + inFlight;
    }

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::size_t n = size * count;
        // A body of exactly `cap` bytes passes. With a cap of 1048576 and 1048000 bytes held, a
        // chunk of 1000 would make 1049000 and is refused.
        if (t->response.size() + n > t->cap) {
            // Lets Finish report the size limit instead of curl's generic write error.
            t->tooLarge = true;
            return 0;  // makes curl fail the transfer with a write error
        }
        t->response.append(data, n);
        return n;
    }

    // Returns null when the transfer could not start. The failure has then already gone to the
    // callback through Deliver, so Run only has to correct its count.
    std::unique_ptr<Transfer> Start(std::unique_ptr<Request> request) {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        t->cap = settings.maxResponseBytes;
        t->easy = curl_easy_init();
        if (!t->easy) {
            Deliver(*t, {0, "cannot start a request", {}});
            return nullptr;
        }
        CURL* e = t->easy;
        const Request& r = *t->request;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Narrower than the first-request list: a redirect from https down to http fails.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
#else
        curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, settings.maxHttpsRedirects > 0 ? 1L : 0L);
        // curl reads -1 as unlimited redirects, so negative settings are raised to 0.
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(settings.maxHttpsRedirects, 0)));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
        // Stops a response early when its declared length is over the limit; OnData enforces the
        // same limit on the bytes that really arrive.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxResponseBytes));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, settings.userAgent.c_str());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::OnData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (r.post) {
            t->headers = curl_slist_append(t->headers, "Content-Type: application/x-www-form-urlencoded");
            // No "Expect: 100-continue" round trip for our small bodies.
            t->headers = curl_slist_append(t->headers, "Expect:");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            // curl keeps this pointer and does not copy the data, so the body must stay unchanged
            // in the request that the Transfer owns.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            Deliver(*t, {0, "cannot start a request", {}});
            return nullptr;
        }
        return t;
    }

    void Finish(Transfer& t, CURLcode code) {
        HttpResponse response;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // A transfer can break off after the status arrived, so a 200 may come together with an
        // error. HttpResponse::Ok tests both, and the body stays empty on failure.
        response.status = static_cast<int>(status);
        if (code == CURLE_OK) {
            response.body = std::move(t.response);
        } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = "response too large";
        } else {
            // The buffer holds the more specific message but can be empty, so the generic text for
            // the code stands in.
            response.error = t.error[0] ? t.error : curl_easy_strerror(code);
        }
        Deliver(t, std::move(response));
    }

    // Logs before the response is moved into the closure. The callback is moved out of the
    // request, so a transfer can be delivered only once; without a callback the response is
    // dropped.
    void Deliver(Transfer& t, HttpResponse response) {
        if (!response.error.empty())
            Log::Warn(std::string("http ") + (t.request->post ? "POST " : "GET ") + RedactUrl(t.request->url) +
                      " failed: " + response.error);
        if (t.request->callback)
            dispatcher.Enqueue([cb = std::move(t.request->callback), r = std::move(response)] { cb(r); });
    }

    void Run() {
        std::vector<std::unique_ptr<Transfer>> active;
        std::deque<std::unique_ptr<Request>> fresh;
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (stop) break;
                fresh.swap(queue);
                // Counted under the same lock as the swap, so Pending never misses a request on
                // its way from the queue to a transfer.
                inFlight += fresh.size();
            }
            for (auto& request : fresh) {
                if (auto t = Start(std::move(request))) {
                    active.push_back(std::move(t));
                } else {
                    std::lock_guard lock(mutex);
                    --inFlight;
                }
            }
            // Leaves the deque empty for the next swap; otherwise spent entries would go back into
            // the queue.
            fresh.clear();

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                // Copied out now because the message is no longer valid once its handle is removed
                // from the multi handle.
                CURL* easy = msg->easy_handle;
                CURLcode code = msg->data.result;
                auto it = std::find_if(active.begin(), active.end(), [easy](const auto& t) { return t->easy == easy; });
                curl_multi_remove_handle(multi, easy);
                if (it == active.end()) continue;
                Finish(**it, code);
                // Destroys the Transfer and its easy handle, which must already be out of the
                // multi handle.
                active.erase(it);
                std::lock_guard lock(mutex);
                // Lowered after Finish, so a request stays in Pending until its callback is with
                // the dispatcher.
                --inFlight;
            }
            // Wakes on socket activity, a curl timer, a new request or Stop.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Cancelled: the callbacks go with their transfers.
        for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
        // Frees the transfers only after the loop above has detached their handles. No Deliver
        // happens here, so their callbacks are never called.
        active.clear();
        std::lock_guard lock(mutex);
        // Drops requests that arrived after the last swap. Submit refuses new ones by now, so the
        // queue stays empty.
        queue.clear();
        inFlight = 0;
    }

    // Refers to the client's own copy, which is declared before the worker there and so outlives
    // it.
    const HttpSettings& settings;
    Dispatcher& dispatcher;
    CURLM* multi;
    mutable std::mutex mutex;
    std::deque<std::unique_ptr<Request>> queue;
    std::size_t inFlight = 0;
    bool stop = false;
    std::thread thread;
};

HttpClient::HttpClient(HttpSettings settings, Dispatcher& dispatcher)
    : _settings(std::move(settings)), _dispatcher(dispatcher) {
    InitCurlOnce();
    // Passes the members and not the parameters: the worker keeps references, and `settings` has
    // been moved from.
    _worker = std::make_unique<Worker>(_settings, _dispatcher);
}

HttpClient::~HttpClient() { Shutdown(); }

void HttpClient::Shutdown() {
    // The stopped worker is kept, not reset, so later calls still reach it: its Submit returns
    // false and its Pending gives 0.
    if (_worker) _worker->Stop();
}

std::size_t HttpClient::Pending() const { return _worker ? _worker->Pending() : 0; }

void HttpClient::PostForm(std::string url, const HttpFields& fields, HttpCallback callback) {
    auto r = std::make_unique<Request>();
    r->post = true;
    r->url = std::move(url);
    r->body = FormEncode(fields);
    r->callback = std::move(callback);
    Submit(std::move(r));
}

void HttpClient::Get(std::string url, HttpCallback callback) {
    auto r = std::make_unique<Request>();
    r->url = std::move(url);
    r->callback = std::move(callback);
    Submit(std::move(r));
}

// Both refusals go through Reject, so a callback never runs inside the caller's own Get or
// PostForm.
void HttpClient::Submit(std::unique_ptr<Request> request) {
    const char* method = request->post ? "POST" : "GET";
    if (!IsHttpUrl(request->url)) {
        // The address itself is not logged: it may not even be one.
        Log::Warn(std::string("http ") + method + " refused: only http and https addresses are allowed");
        Reject(std::move(request->callback), "unsupported address: only http and https are allowed");
        return;
    }
    if (!_worker->Submit(request)) {
        Log::Warn(std::string("http ") + method + " " + RedactUrl(request->url) + " refused: client is shut down");
        Reject(std::move(request->callback), "http client is shut down");
    }
}

void HttpClient::Reject(HttpCallback callback, std::string error) {
    if (!callback) return;
    // Status 0 marks a request that never reached a server.
    _dispatcher.Enqueue([cb = std::move(callback), e = std::move(error)] { cb(HttpResponse{0, e, {}}); });
}

}  // namespace engine
