/*
 * Decides whether an address may be treated as a store link, and opens it in the browser if so.
 * HttpsHost does the strict parsing and yields an empty string for anything doubtful; IsAllowed
 * compares its result with the allow-list. Both ways in, a web reply through FromReply and a click
 * through Open, pass that same check, so Open does not rely on the link having been checked
 * earlier.
 */
#include "game/services/StoreLink.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "game/services/GameSettings.h"
#include "game/services/ServiceEvents.h"
#include "game/services/Services.h"

extern char** environ;

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool HostChar(char c) {
    auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '-' || c == '.';
}

std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string StoreLink::HttpsHost(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || Lower(url.substr(0, kScheme.size())) != kScheme) return "";
    // No spaces, control bytes or backslashes anywhere: browsers and parsers disagree on them.
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '\\') return "";
    }
    std::string_view rest = url.substr(kScheme.size());
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // User info ("good.example@evil.example") would hide the real host.
    if (authority.find('@') != std::string_view::npos) return "";
    std::string_view host = authority;
    if (std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        // A colon with no port after it is refused too, since the empty text is not "443".
        // Bracketed IPv6 addresses also fail here or at the character check.
        if (authority.substr(colon + 1) != "443") return "";
        host = authority.substr(0, colon);
    }
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.front() == '-') return "";
    if (!std::all_of(host.begin(), host.end(), HostChar)) return "";
    if (host.find("..") != std::string_view::npos) return "";
    return Lower(host);
}

bool StoreLink::IsAllowed(std::string_view url, const std::vector<std::string>& allowedHosts) {
    std::string host = HttpsHost(url);
    if (host.empty()) return false;
    return std::any_of(allowedHosts.begin(), allowedHosts.end(),
                       [&](const std::string& h) { return !h.empty() && Lower(h) == host; });
}

std::vector<std::string> StoreLink::AllowedHosts() {
    std::vector<std::string> hosts = GameSettings::Strings("storeLinkAllowedHosts");
    // The built-in link's host counts only when the setting lists nothing. If that link is not an
    // acceptable https address either, the list stays empty and every link is refused.
    if (hosts.empty()) {
        std::string builtIn = HttpsHost(GameSettings::String("storeLink"));
        if (!builtIn.empty()) hosts.push_back(builtIn);
    }
    return hosts;
}

std::string StoreLink::FromReply(std::string_view reply) {
    std::string_view link = Trim(reply);
    if (link.empty()) return "";
    if (IsAllowed(link, AllowedHosts())) return std::string(link);
    // Text that does not parse as an https address is replaced by a fixed phrase, so the raw reply
    // is not written to the log.
    engine::Log::Warn("[UrlController] store link refused (not https on an allowed host): " +
                      (HttpsHost(link).empty() ? std::string("<not an https address>") : engine::RedactUrl(link)) +
                      "; the built-in link stays");
    return "";
}

bool StoreLink::Open(const std::string& url) {
    bool allowed = IsAllowed(url, AllowedHosts());
    bool started = false;
    if (!allowed) {
        engine::Log::Warn("link refused: not https on an allowed host");
    } else if (Services::Windowed()) {
        // The array borrows the characters of url, which outlives the spawn call. The cast only
        // fits the parameter type of posix_spawnp, which does not modify the strings.
        const char* argv[] = {"xdg-open", url.c_str(), nullptr};
        pid_t pid = 0;
        // posix_spawnp takes an argument vector: the link is never seen by a shell.
        if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0) {
            started = true;
            // Someone has to wait for the child or it stays a zombie; a detached thread does so
            // without blocking the game. It copies pid because this function returns first. The
            // exit status is not examined, so started means launched, not that a page appeared.
            std::thread([pid] {
                int status = 0;
                waitpid(pid, &status, 0);
            }).detach();
        } else {
            engine::Log::Warn("link: xdg-open could not be started");
        }
    }
    // Recorded on every path. An allowed link in a run without a window shows allowed true and
    // opened false, with no warning.
    ServiceEvents::Record("host", "OpenURL", {{"url", engine::RedactUrl(url)}, {"allowed", allowed}, {"opened", started}});
    return started;
}
