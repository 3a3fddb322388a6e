#pragma once
// Resources by path under the asset roots ("GameJson/Level", "GameUI/MainView"). A path names a file
// relative to a root, with or without its extension; roots are searched in order.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Resources {
public:
    /// The roots compiled in (source assets, then generated assets) unless replaced.
    static const std::vector<std::filesystem::path>& Roots();
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static void AddRoot(std::filesystem::path root);

    /// True for a relative path without "..", backslashes or empty parts.
    static bool IsSafePath(std::string_view path);
    /// The file for `path`, trying it as given and then with each extension; empty when not found.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::initializer_list<const char*> extensions = {
                                                            ".json", ".txt"});
    static bool Exists(std::string_view path) { return Resolve(path).has_value(); }

    /// Whole text of a resource; logs "resource not found: <path>" and returns empty when missing.
    static std::optional<std::string> LoadText(std::string_view path);
    /// Parses a JSON resource. On failure logs an error naming the path (and the parse position) and
    /// returns empty; `error` (when given) receives the same message.
    static std::optional<nlohmann::json> LoadJson(std::string_view path, std::string* error = nullptr);
};

}  // namespace engine
