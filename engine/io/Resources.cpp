/*
 * Maps slash-separated resource names to files under an ordered list of root folders and reads
 * them whole, as text or as parsed JSON. Both loaders go through Resolve, which rejects unsafe
 * names before it touches the disk and then returns the first regular file it finds. The root list
 * is one process-wide vector, built on first use and changed in place by SetRoots and AddRoot
 * without a lock. A missing file or malformed JSON is logged and comes back as an empty optional.
 */
#include "engine/io/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/io/Log.h"

#ifndef CELLBURST_ASSET_ROOTS
#define CELLBURST_ASSET_ROOTS "assets"
#endif

namespace engine {
namespace {
std::vector<std::filesystem::path>& RootList() {
    static std::vector<std::filesystem::path> roots = [] {
        // Splits the compiled-in string on '|' and drops empty pieces: "a||b" gives the roots "a"
        // and "b".
        std::vector<std::filesystem::path> r;
        std::string_view all = CELLBURST_ASSET_ROOTS;
        while (!all.empty()) {
            size_t bar = all.find('|');
            std::string_view one = all.substr(0, bar);
            if (!one.empty()) r.emplace_back(std::string(one));
            // On the last piece bar is npos, and npos + 1 wraps to 0, which would hand back the
            // same text forever; the empty view ends the loop.
            all = bar == std::string_view::npos ? std::string_view{} : all.substr(bar + 1);
        }
        return r;
    }();
    return roots;
}
}  // namespace

const std::vector<std::filesystem::path>& Resources::Roots() { return RootList(); }
void Resources::SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }
void Resources::AddRoot(std::filesystem::path root) { RootList().push_back(std::move(root)); }

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // The comparison is <= so that a trailing slash is caught: for "a/" start becomes 2, equal to
    // the size, and the empty last part is rejected.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos
                                                                                  : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::initializer_list<const char*> extensions) {
    if (!IsSafePath(path)) return std::nullopt;
    // The error_code overload makes a failed lookup return false instead of throwing, so the
    // search moves on to the next candidate.
    std::error_code ec;
    // Root order outranks extension order: "Level.txt" in the first root wins over "Level.json" in
    // the second.
    for (const auto& root : RootList()) {
        std::filesystem::path base = root / std::string(path);
        if (std::filesystem::is_regular_file(base, ec)) return base;
        for (const char* ext : extensions) {
            std::filesystem::path p = base;
            // Appends to the name and replaces nothing, so "a.b" is tried as "a.b.json".
            p += ext;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Resolve(path);
    if (!file) {
        Log::Error("resource not found: " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("resource unreadable: " + std::string(path));
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path, std::string* error) {
    auto file = Resolve(path);
    if (!file) {
        std::string msg = "resource not found: " + std::string(path);
        Log::Error(msg);
        if (error) *error = msg;
        return std::nullopt;
    }
    // Binary mode keeps line ends as stored, so the byte position in a parse error matches the
    // file.
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    try {
        return nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error derives from json::exception and alone carries a byte position, so its
        // handler has to come first.
        std::string msg = "malformed JSON in " + std::string(path) + " at byte " + std::to_string(e.byte) + ": " +
                          e.what();
        Log::Error(msg);
        if (error) *error = msg;
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // The parser also throws for values it cannot hold, such as a number beyond a double's range.
        std::string msg = "malformed JSON in " + std::string(path) + ": " + e.what();
        Log::Error(msg);
        if (error) *error = msg;
        return std::nullopt;
    }
}

}  // namespace engine
