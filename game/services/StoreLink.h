#pragma once
// The store-page link is outside input (the web service may send anything), so it is accepted only as
// an https address whose host is on the allow-list setting "storeLinkAllowedHosts" (default: the host
// of the built-in "storeLink"). Links open through `xdg-open` with an argument vector, never a shell.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StoreLink {
public:
    /// The lower-case host of an https address without user info, odd characters or a port other than
    /// 443; empty when the address is not such a link.
    static std::string HttpsHost(std::string_view url);
    /// True for an https address whose host is one of `allowedHosts` (compared without case).
    static bool IsAllowed(std::string_view url, const std::vector<std::string>& allowedHosts);
    /// The allow-list from the settings.
    static std::vector<std::string> AllowedHosts();
    /// A web-service reply as a store link: the trimmed reply when allowed, otherwise empty ("no link"),
    /// with a warning for a refused non-empty reply.
    static std::string FromReply(std::string_view reply);

    /// Opens an allowed link in the system browser (only when the services run in a window; always
    /// recorded). False when refused or not started.
    static bool Open(const std::string& url);
};
