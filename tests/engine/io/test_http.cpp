#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Dispatcher.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "common/TinyHttpServer.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace testhttp;

namespace {


// Drains until `done`; the bound is only there so a broken client fails the test instead of hanging it.
bool DrainUntil(Dispatcher& d, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        d.Drain();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

struct Result {
    bool called = false;
    bool onMainThread = false;
    HttpResponse response;
};

HttpCallback Capture(Result& r) {
    auto main = std::this_thread::get_id();
    return [&r, main](const HttpResponse& resp) {
        r.called = true;
        r.onMainThread = std::this_thread::get_id() == main;
        r.response = resp;
    };
}

TEST(Http, ClosedPortDeliversAnErrorThroughTheDispatcher) {
    int port = 0;
    int fd = BoundSocket(port);  // bound, never listening: connections are refused
    ASSERT_GE(fd, 0);
    Dispatcher d;
    LogCapture log;
    Result r;
    {
        HttpClient client({}, d);
        client.Get("http://127.0.0.1:" + std::to_string(port) + "/api?device=SECRET123", Capture(r));
        ASSERT_TRUE(DrainUntil(d, [&] { return r.called; }));
    }
    ::close(fd);
    EXPECT_TRUE(r.onMainThread);
    EXPECT_EQ(r.response.status, 0);
    EXPECT_FALSE(r.response.error.empty());
    EXPECT_FALSE(r.response.Ok());
    EXPECT_TRUE(log.Contains("[warn] http GET http://127.0.0.1:" + std::to_string(port) + "/api failed: ")) << log.Text();
    EXPECT_FALSE(log.Contains("SECRET123")) << log.Text();
}

TEST(Http, PostFormSendsAnEscapedBodyAndDeliversTheReply) {
    TinyServer server([](const Received&) { return Reply(200, "https://example.com/store"); });
    Dispatcher d;
    LogCapture log;
    Result r;
    HttpClient client({}, d);
    client.PostForm(server.Url("/api/v1/getConfig"),
                    {{"pkg_name", "com.example.cellburst"}, {"ver_name", "1.0 beta"}, {"os", "android"},
                     {"note", "a&b=c/ü"}},
                    Capture(r));
    ASSERT_TRUE(DrainUntil(d, [&] { return r.called; }));
    ASSERT_EQ(server.Requests().size(), 1u);
    Received got = server.Requests()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.target, "/api/v1/getConfig");
    EXPECT_EQ(got.headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(got.body, "pkg_name=com.example.cellburst&ver_name=1.0+beta&os=android&note=a%26b%3Dc%2F%C3%BC");
    EXPECT_TRUE(r.onMainThread);
    EXPECT_TRUE(r.response.Ok()) << r.response.error;
    EXPECT_EQ(r.response.status, 200);
    EXPECT_EQ(r.response.body, "https://example.com/store");
    EXPECT_FALSE(log.Contains("pkg_name")) << log.Text();
}

TEST(Http, StatusRedirectAndSizeCases) {
    struct Case {
        const char* name;
        std::string reply;
        HttpSettings settings;
        int status;
        const char* error;  // substring; empty for none
        const char* body;
    };
    const std::string big(5000, 'z');
    HttpSettings capped;
    capped.maxResponseBytes = 1000;
    HttpSettings follow;
    follow.maxHttpsRedirects = 3;
    const Case cases[] = {
        {"not found", Reply(404, "nope"), {}, 404, "", "nope"},
        {"redirect not followed", Reply(302, "", "Location: http://127.0.0.1:1/elsewhere\r\n"), {}, 302, "", ""},
        {"redirect to http refused", Reply(302, "", "Location: http://127.0.0.1:1/elsewhere\r\n"), follow, 302,
         "not supported", ""},
        {"cap with length", Reply(200, big), capped, 200, "response too large", ""},
        {"cap without length", Reply(200, big, "", false), capped, 200, "response too large", ""},
        {"under the cap", Reply(200, big.substr(0, 1000)), capped, 200, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TinyServer server([&c](const Received&) { return c.reply; });
        Dispatcher d;
        Result r;
        HttpClient client(c.settings, d);
        client.Get(server.Url("/x"), Capture(r));
        ASSERT_TRUE(DrainUntil(d, [&] { return r.called; }));
        EXPECT_EQ(r.response.status, c.status);
        if (*c.error) {
            EXPECT_NE(r.response.error.find(c.error), std::string::npos) << r.response.error;
            EXPECT_TRUE(r.response.body.empty());
        } else {
            EXPECT_EQ(r.response.error, "");
            EXPECT_EQ(r.response.body, c.body ? std::string(c.body) : big.substr(0, 1000));
        }
    }
}

TEST(Http, OnlyHttpAndHttpsAddressesAreRequested) {
    Dispatcher d;
    LogCapture log;
    HttpClient client({}, d);
    const char* refused[] = {"ftp://127.0.0.1/x",   "file:///etc/passwd", "gopher://127.0.0.1/", "javascript:alert(1)",
                             "http:/127.0.0.1/",    "http://",            "https:///path",       "127.0.0.1/x",
                             "http://h/with space", "http://h/\r\nX: y",  ""};
    std::vector<Result> results(std::size(refused));
    for (std::size_t i = 0; i < std::size(refused); ++i) client.Get(refused[i], Capture(results[i]));
    Result post;
    client.PostForm("file:///tmp/x", {{"a", "b"}}, Capture(post));
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_EQ(d.Drain(), std::size(refused) + 1);
    results.push_back(post);
    for (const Result& r : results) {
        EXPECT_TRUE(r.called);
        EXPECT_EQ(r.response.status, 0);
        EXPECT_EQ(r.response.error, "unsupported address: only http and https are allowed");
    }
    EXPECT_FALSE(log.Contains("passwd")) << log.Text();
}

TEST(Http, UrlHelpers) {
    struct UrlCase {
        const char* url;
        bool http;
        const char* redacted;
    } cases[] = {
        {"https://api.example.com/api/v1/getConfig?id=SECRET#frag", true, "https://api.example.com/api/v1/getConfig"},
        {"HTTP://Example.com", true, "HTTP://Example.com"},
        {"http://user:pass@host:8080/p?q", true, "http://host:8080/p"},
        {"http://host?q=1", true, "http://host"},
        {"ftp://host/x", false, "ftp://host/x"},
        {"no scheme", false, "<address>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsHttpUrl(c.url), c.http) << c.url;
        EXPECT_EQ(RedactUrl(c.url), c.redacted) << c.url;
    }
    EXPECT_EQ(FormEncode({}), "");
    EXPECT_EQ(FormEncode({{"a b", "c+d"}, {"", "~-._"}, {"k", "\x01\xff"}}), "a+b=c%2Bd&=~-._&k=%01%FF");
}

TEST(Http, TimeoutIsAnError) {
    TinyServer server([](const Received&) { return std::string(); });  // never answers
    Dispatcher d;
    HttpSettings s;
    s.totalTimeout = 200ms;
    Result r;
    HttpClient client(s, d);
    client.Get(server.Url("/slow"), Capture(r));
    ASSERT_TRUE(DrainUntil(d, [&] { return r.called; }));
    EXPECT_EQ(r.response.status, 0);
    EXPECT_NE(r.response.error.find("timed out"), std::string::npos) << r.response.error;
}

TEST(Http, ShutdownWithARequestInFlightReturnsPromptlyAndDropsIt) {
    TinyServer server([](const Received&) { return std::string(); });  // never answers
    Dispatcher d;
    HttpSettings s;
    s.connectTimeout = 10min;
    s.totalTimeout = 10min;
    Result inFlight, queued, late;
    HttpClient client(s, d);
    client.PostForm(server.Url("/hang"), {{"a", "1"}}, Capture(inFlight));
    ASSERT_TRUE(server.WaitRequests(1));
    EXPECT_EQ(client.Pending(), 1u);

    auto start = std::chrono::steady_clock::now();
    client.Shutdown();
    // Far below the request's own timeout: shutdown cancelled it instead of waiting.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
    client.Shutdown();  // idempotent
    EXPECT_EQ(client.Pending(), 0u);

    client.Get(server.Url("/late"), Capture(late));
    d.Drain();
    EXPECT_FALSE(inFlight.called);
    ASSERT_TRUE(late.called);
    EXPECT_EQ(late.response.error, "http client is shut down");
}

TEST(Http, ManyQueuedRequestsAllComplete) {
    TinyServer server([](const Received& r) { return Reply(200, "echo " + r.target); });
    Dispatcher d;
    HttpClient client({}, d);
    constexpr int kCount = 12;
    std::vector<Result> results(kCount);
    for (int i = 0; i < kCount; ++i) client.Get(server.Url("/n" + std::to_string(i)), Capture(results[i]));
    ASSERT_TRUE(DrainUntil(d, [&] {
        for (const auto& r : results)
            if (!r.called) return false;
        return true;
    }));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(results[i].response.body, "echo /n" + std::to_string(i));
}

}  // namespace
