/*
 * Checks which store links may be passed on or opened, and how the config request behaves against
 * a local HTTP server. UrlController posts the request, frames carry the reply back, and StoreLink
 * filters the body before the caller's callback sees it. An HTTP failure gives no callback, while
 * a refused link gives one with an empty text. The server has to exist before Start, since its
 * port is part of the base URL, and frames have to run for a reply to arrive.
 */
#include <thread>

#include "ServicesTestUtil.h"
#include "TinyHttpServer.h"
#include "engine/core/GameObject.h"
#include "game/services/StoreLink.h"
#include "game/services/UrlController.h"

using svctest::Reply;
using svctest::ServicesTest;
using svctest::TinyServer;

// ---- The link allow-list -----------------------------------------------------------------------------

struct LinkCase {
    // Doubles as the test name, so it must be unique and free of spaces and punctuation other than
    // underscores.
    const char* name;
    const char* link;
    bool allowed;
};

class LinkAllowList : public ServicesTest, public ::testing::WithParamInterface<LinkCase> {};

// FromReply gives back the link or an empty string, so an empty result is the one sign of refusal
// a caller gets.
TEST_P(LinkAllowList, OnlyHttpsOnAnAllowedHost) {
    const LinkCase& c = GetParam();
    engine::LogCapture log;
    std::string got = StoreLink::FromReply(c.link);
    EXPECT_EQ(got.empty(), !c.allowed) << c.link;
    // A blank reply counts as "no link" and is dropped without a log line; the refusal is logged
    // just for text that tried to be a link.
    bool nonEmpty = std::string_view(c.link).find_first_not_of(" \r\n\t") != std::string_view::npos;
    EXPECT_EQ(log.Contains("store link refused"), !c.allowed && nonEmpty);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkAllowList,
    ::testing::Values(LinkCase{"allowed", "https://good.example/app?id=2", true},
                      LinkCase{"second_host_any_case", "HTTPS://STORE.example/x", true},
                      LinkCase{"trailing_newline", "https://good.example/app\n", true},
                      LinkCase{"port_443", "https://good.example:443/app", true},
                      LinkCase{"plain_http", "http://good.example/app", false},
                      LinkCase{"other_host", "https://evil.example/app", false},
                      LinkCase{"suffix_host", "https://good.example.evil.example/", false},
                      LinkCase{"prefix_host", "https://evilgood.example/", false},
                      LinkCase{"userinfo", "https://good.example@evil.example/", false},
                      LinkCase{"userinfo_with_password", "https://good.example:pw@evil.example/", false},
                      LinkCase{"other_port", "https://good.example:8443/", false},
                      LinkCase{"trailing_dot", "https://good.example./", false},
                      LinkCase{"backslash", "https://evil.example\\@good.example/", false},
                      LinkCase{"encoded_host", "https://good%2eexample/", false},
                      LinkCase{"space_inside", "https://good.example /x", false},
                      LinkCase{"javascript", "javascript:alert(1)", false},
                      LinkCase{"no_host", "https:///app", false},
                      LinkCase{"empty", "", false},
                      LinkCase{"blank", "  \n", false},
                      LinkCase{"garbage", "\x01\xff not a link", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServicesTest, AllowListDefaultsToTheBuiltInLinkHost) {
    // These settings name a store link but no list of hosts, so the link's own host becomes the
    // list: play.example. good.example, accepted in the cases above, is then refused.
    GameSettings::LoadText(R"({"storeLink": "https://play.example/store?id=9"})");
    EXPECT_EQ(StoreLink::AllowedHosts(), (std::vector<std::string>{"play.example"}));
    EXPECT_TRUE(StoreLink::IsAllowed("https://play.example/other", StoreLink::AllowedHosts()));
    EXPECT_FALSE(StoreLink::IsAllowed("https://good.example/", StoreLink::AllowedHosts()));
}

TEST_F(ServicesTest, LinksOpenOnlyWhenAllowedAndNeverHeadless) {
    Install();
    // Open returns false for both links, so the return value cannot tell a refused link from one
    // not opened for lack of a window. The events can, through `allowed` and `opened`.
    EXPECT_FALSE(StoreLink::Open("https://evil.example/"));
    EXPECT_FALSE(StoreLink::Open("https://good.example/app"));  // headless: recorded, not opened
    auto opens = ServiceEvents::Of("host", "OpenURL");
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(opens[0]["allowed"], false);
    EXPECT_EQ(opens[1]["allowed"], true);
    EXPECT_EQ(opens[1]["opened"], false);
}

// ---- The web-service request -------------------------------------------------------------------------

namespace {

class WebService : public ServicesTest {
protected:
    void Start(const std::string& baseUrl) {
        ServiceOptions options;
        // An ASSERT needs a function returning void and leaves just this function on failure, so
        // `controller` would still be null in the test.
        ASSERT_EQ(options.ApplySvc("web=" + baseUrl), "");
        Install(options);
        // The game object owns the component; `controller` is a plain pointer that dangles once
        // that object is destroyed.
        controller = engine::GameObject::Create("GameManager")->AddComponent<UrlController>();
        controller->Init();
    }
    // Frames until `done`; the bound only turns a broken client into a failure instead of a hang.
    bool FramesUntil(const std::function<bool()>& done) {
        // Uses real time, because the server answers on a real socket and the test's own clock
        // does not measure that wait.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            // Gives the server and network threads time to run; otherwise the loop would spin
            // through frames while the reply is on its way.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Waits for the logged event and not for the callback, since failed requests record a Reply
    // but call nobody back. It suits one request per test: an older Reply would end the wait at
    // once.
    bool WaitReply() {
        return FramesUntil([] { return !ServiceEvents::Of("http", "Reply").empty(); });
    }
    UrlController* controller = nullptr;
};

}  // namespace

TEST_F(WebService, ConfigRequestPostsTheFourFormFieldsAndPassesAnAllowedLink) {
    TinyServer server([](const svctest::Received&) { return Reply(200, "https://good.example/app?id=7"); });
    Start(server.Url(""));
    // An optional, so that "not called yet" differs from "called with an empty link".
    std::optional<std::string> link;
    controller->GetConfig("com.cellburst.test", [&](const std::string& l) { link = l; });
    ASSERT_TRUE(FramesUntil([&] { return link.has_value(); }));
    EXPECT_EQ(*link, "https://good.example/app?id=7");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/api/v1/getConfig");
    EXPECT_EQ(requests[0].headers["content-type"], "application/x-www-form-urlencoded");
    // The body is compared as one string, so the order of the fields counts too.
    EXPECT_EQ(requests[0].body, "pkg_name=com.cellburst.test&ver_code=1&ver_name=1&os=android");
    // The events log shows the request without the whole package name.
    auto posts = ServiceEvents::Of("http", "POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["fields"]["pkg_name"], "com.***");
    EXPECT_EQ(posts[0]["fields"]["os"], "android");
    EXPECT_EQ(posts[0]["sent"], true);
}

// `called` and `link` are separate because a refused link still calls back, with "". An empty
// `logged` means the log is not checked.
struct ReplyCase {
    const char* name;
    int status;
    const char* body;
    bool called;
    const char* link;
    const char* logged;
};

class WebReplies : public WebService, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(WebReplies, OnlyAnAllowedLinkReachesTheCaller) {
    const ReplyCase& c = GetParam();
    TinyServer server([&](const svctest::Received&) { return Reply(c.status, c.body); });
    Start(server.Url("/"));
    engine::LogCapture log;
    int calls = 0;
    // A start value no row expects, so a callback that passed an empty link can be told from none
    // at all.
    std::string link = "unset";
    controller->GetConfig("com.cellburst.test", [&](const std::string& l) {
        ++calls;
        link = l;
    });
    ASSERT_TRUE(WaitReply());
    // Two more frames let a late or second callback show up before the calls are counted.
    Frames(2);
    EXPECT_EQ(calls, c.called ? 1 : 0);
    if (c.called) {
        EXPECT_EQ(link, c.link);
    }
    if (*c.logged) {
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    }
}

// A callback needs status 200: 204 is a success code too, yet it is logged and dropped like the
// 404. The 404 row logs the whole status line, the 204 row just the number.
INSTANTIATE_TEST_SUITE_P(
    Replies, WebReplies,
    ::testing::Values(ReplyCase{"allowed", 200, "https://store.example/p", true, "https://store.example/p", ""},
                      ReplyCase{"empty", 200, "", true, "", ""},
                      ReplyCase{"other_host", 200, "https://evil.example/p", true, "", "store link refused"},
                      ReplyCase{"http_link", 200, "http://good.example/p", true, "", "store link refused"},
                      ReplyCase{"not_found", 404, "nope", false, "",
                                "[UrlController]request.responseCode = HTTP/1.1 404 Not Found"},
                      ReplyCase{"no_content", 204, "", false, "", "[UrlController]request.responseCode = 204"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebService, NoServerLogsStatusZeroAndNeverCallsBack) {
    int port = 0;
    // Holding the port keeps another program from taking it and answering by accident during the
    // test.
    int fd = svctest::BoundSocket(port);  // bound, never listening: the connection is refused
    ASSERT_GE(fd, 0);
    Start("http://127.0.0.1:" + std::to_string(port));
    engine::LogCapture log;
    bool called = false;
    controller->GetConfig("com.cellburst.test", [&](const std::string&) { called = true; });
    ASSERT_TRUE(WaitReply());
    Frames(2);
    EXPECT_FALSE(called);
    // Status 0 stands for "no HTTP reply at all", which keeps a refused connection apart from a
    // server's error code.
    EXPECT_TRUE(log.Contains("[UrlController]request.responseCode = 0")) << log.Text();
    ::close(fd);
}

TEST_F(WebService, OffSendsNothingButRecordsTheRequest) {
    Install();  // headless default: web off
    controller = engine::GameObject::Create("GameManager")->AddComponent<UrlController>();
    bool called = false;
    controller->GetConfig("com.cellburst.test", [&](const std::string&) { called = true; });
    Frames(3);
    EXPECT_FALSE(called);
    auto posts = ServiceEvents::Of("http", "POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["sent"], false);
    // With no base URL given the default host is used; .invalid is a reserved top-level domain
    // that does not resolve.
    EXPECT_EQ(posts[0]["url"], "https://config.invalid/api/v1/getConfig");
    // Nothing may stay queued either, or the request would count as under way although it was not
    // sent.
    EXPECT_EQ(Services::Http().Pending(), 0u);
}

TEST_F(WebService, AReplyAfterTheControllerIsGoneIsDropped) {
    TinyServer server([](const svctest::Received&) { return Reply(200, "https://good.example/"); });
    Start(server.Url(""));
    bool called = false;
    controller->GetConfig("com.cellburst.test", [&](const std::string&) { called = true; });
    // No frame runs between the request and this line, so the reply has to find the controller
    // already gone.
    engine::GameObject::Destroy(&controller->gameObject());
    // Destroy alone leaves the removal pending; the flush completes it, after which Instance must
    // be null.
    scene.FlushDestroys();
    EXPECT_EQ(UrlController::Instance, nullptr);
    // The request itself outlives the controller and its reply is still logged, so the false below
    // means the callback was dropped, not that the reply failed to come.
    ASSERT_TRUE(WaitReply());
    Frames(2);
    EXPECT_FALSE(called);
}
