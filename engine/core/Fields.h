#pragma once
// Reading component fields from template JSON. Each ReadField leaves `out` untouched when the key is
// absent and throws (nlohmann::json::exception or std::invalid_argument) when the value has the wrong type (the template loader
// reports it with the template's path).
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

void FromJson(const nlohmann::json& j, float& out);
void FromJson(const nlohmann::json& j, double& out);
void FromJson(const nlohmann::json& j, int& out);
void FromJson(const nlohmann::json& j, bool& out);
void FromJson(const nlohmann::json& j, std::string& out);
/// A view into the JSON itself (for a value only looked at while reading the fields).
void FromJson(const nlohmann::json& j, std::string_view& out);
void FromJson(const nlohmann::json& j, Vec2& out);  // [x, y]
void FromJson(const nlohmann::json& j, Vec3& out);  // [x, y] or [x, y, z]
void FromJson(const nlohmann::json& j, Color& out);  // [r, g, b(, a)] in 0..1, or "#RRGGBB" / "#RRGGBBAA"

template <class T>
void FromJson(const nlohmann::json& j, std::vector<T>& out) {
    out.clear();
    for (const auto& e : j) {
        T v{};
        FromJson(e, v);
        out.push_back(std::move(v));
    }
}

template <class T>
bool ReadField(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    FromJson(*it, out);
    return true;
}

/// Parses "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine
