/*
 * Converts JSON values into engine field types, throwing when the shape or type doesn't fit.
 * ReadField picks one of these overloads by the type of the field, and the colour overload accepts
 * text through ParseHexColor or an array of numbers.
 */
#include "engine/core/Fields.h"

#include <stdexcept>

namespace engine {

void FromJson(const nlohmann::json& j, float& out) { out = j.get<float>(); }
void FromJson(const nlohmann::json& j, double& out) { out = j.get<double>(); }
void FromJson(const nlohmann::json& j, int& out) { out = j.get<int>(); }
void FromJson(const nlohmann::json& j, bool& out) { out = j.get<bool>(); }
void FromJson(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) out = j.get<std::string>();  // throws the usual type error
    out.assign(j.get_ref<const std::string&>());   // into the capacity `out` has
}

void FromJson(const nlohmann::json& j, std::string_view& out) {
    if (!j.is_string()) (void)j.get<std::string>();  // throws the usual type error
    // The view points into the string held by `j`, so it must not outlive that value or a change
    // to it.
    out = j.get_ref<const std::string&>();
}

void FromJson(const nlohmann::json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2) throw std::invalid_argument("expected [x, y]");
    // Both numbers are read before the assignment, so a throw on the second leaves `out` as it
    // was.
    out = {j[0].get<float>(), j[1].get<float>()};
}

void FromJson(const nlohmann::json& j, Vec3& out) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3)
        throw std::invalid_argument("expected [x, y] or [x, y, z]");
    // With two numbers the z already in `out` stays, so a field's default depth survives [x, y].
    out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : out.z};
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes `out` only on success. For example "#FF8000" fills 255, 128, 0 and keeps the preset alpha
// of 255.
bool ParseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = hi * 16 + lo;
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

void FromJson(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        if (!ParseHexColor(j.get<std::string>(), out))
            throw std::invalid_argument("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4)
        throw std::invalid_argument("expected [r, g, b] or [r, g, b, a]");
    // Numbers are taken as they are, without clamping or scaling; a missing alpha means opaque.
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

}  // namespace engine
