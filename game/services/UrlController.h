#pragma once
// UrlController: the client of the maker's web service, a scene component (the start-up manager's
// `urlController`). At start-up it asks for the configuration; a non-empty reply is the store-page
// link, but only once it passes the link allow-list (StoreLink), so callers see either an allowed
// https link or the empty text ("no link").
//
//   controller->Init();
//   controller->GetConfig(GameData::gamePackName, [](const std::string& link) {
//       if (!link.empty()) { GameData::GARDE_URL = link; /* open the download dialog */ }
//   });
//
// Requests run on the HTTP worker (TLS verified, bounded time) and answer on the main thread. The base
// address is the setting "webServiceBaseUrl", or the `--svc web=URL` override; with the web service off
// (`--svc web=off`, the default for tests and headless runs) nothing is sent and no callback runs.
// Every request and reply goes to the events log, identifiers masked.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/io/Http.h"

class UrlController : public engine::Component {
public:
    using TextCallback = std::function<void(const std::string&)>;
    static constexpr const char* kLogPrefix = "[UrlController]request.responseCode = ";

    UrlController();
    ~UrlController() override;

    /// The active client; set by Init.
    static inline UrlController* Instance = nullptr;

    void Init();
    void GetConfig(const std::string& packageName, TextCallback callback);
    void GetData(const std::string& packageName, const std::string& userId, TextCallback callback);
    void SaveData(const std::string& packageName, const std::string& userId, const std::string& data,
                  TextCallback callback);
    /// Form POST; on 200 the callback gets the body, on other answers a log line and no callback.
    void Post(const std::string& address, const engine::HttpFields& fields, TextCallback callback);
    void GetUrl(const std::string& address, TextCallback callback);
    void PostUrl(const std::string& address, const std::string& eventName, const engine::HttpFields& fields);
    void SetGameUser();

    /// The base address requests go to (override or setting, without a trailing slash).
    static std::string BaseAddress();
    /// Whether requests are sent at all in this run.
    static bool Enabled();
    /// The four form fields of the configuration request, in order.
    static engine::HttpFields ConfigFields(const std::string& packageName);

    const std::map<std::string, std::string>& postData() const { return _postData; }

    void OnDestroy() override;

private:
    void Send(const std::string& method, const std::string& address, const engine::HttpFields& fields,
              std::function<void(const engine::HttpResponse&)> onReply);
    static void LogFailure(const engine::HttpResponse& r);

    std::map<std::string, std::string> _postData;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);  // replies after a destroy are dropped
};
