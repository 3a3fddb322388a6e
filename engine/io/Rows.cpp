#include "engine/io/Rows.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine::rows_detail {
namespace {

using json = nlohmann::json;

// Problems are static texts so a clean load never builds a string.
constexpr const char* kExpectNumber = "expected a number";
constexpr const char* kExpectInteger = "expected an integer";
constexpr const char* kOutOfRange = "number out of range";

const char* Read(const json& v, int& out) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    switch (v.type()) {
        case json::value_t::number_integer: {
            auto n = v.get_ref<const json::number_integer_t&>();
            if (n < lo || n > hi) return kOutOfRange;
            out = static_cast<int>(n);
            return nullptr;
        }
        case json::value_t::number_unsigned: {
            auto n = v.get_ref<const json::number_unsigned_t&>();
            if (n > static_cast<json::number_unsigned_t>(hi)) return kOutOfRange;
            out = static_cast<int>(n);
            return nullptr;
        }
        case json::value_t::number_float: {
            // Some writers emit 3.0 for 3; anything with a fraction is a mistake in the table.
            double d = v.get_ref<const json::number_float_t&>();
            if (d != std::trunc(d)) return kExpectInteger;
            if (d < lo || d > hi) return kOutOfRange;
            out = static_cast<int>(d);
            return nullptr;
        }
        default: return kExpectNumber;
    }
}

const char* Read(const json& v, double& out) {
    if (!v.is_number()) return kExpectNumber;
    out = v.get<double>();
    return nullptr;
}

const char* Read(const json& v, float& out) {
    if (!v.is_number()) return kExpectNumber;
    double d = v.get<double>();
    auto f = static_cast<float>(d);
    if (std::isinf(f) && !std::isinf(d)) return kOutOfRange;
    out = f;
    return nullptr;
}

const char* Read(const json& v, bool& out) {
    if (!v.is_boolean()) return "expected a boolean";
    out = v.get<bool>();
    return nullptr;
}

const char* Read(const json& v, std::string& out) {
    if (!v.is_string()) return "expected a string";
    out = v.get_ref<const std::string&>();
    return nullptr;
}

template <class T>
std::string ReadList(const json& v, std::string_view name, std::vector<T>& out) {
    if (!v.is_array()) return "field " + std::string(name) + ": expected an array";
    out.clear();
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (const char* why = Read(v[i], out[i]))
            return "field " + std::string(name) + "[" + std::to_string(i) + "]: " + why;
    }
    return {};
}

template <class T>
std::string ReadOne(const json& v, std::string_view name, T& out) {
    if (const char* why = Read(v, out)) return "field " + std::string(name) + ": " + why;
    return {};
}

json FloatList(const std::vector<float>& values) {
    json a = json::array();
    for (float f : values) a.push_back(FloatForJson(f));
    return a;
}

}  // namespace

std::string ReadField(const json& row, const FieldRef& field, void* dst) {
    auto it = row.find(field.name);
    if (it == row.end() || it->is_null()) {
        if (!field.required) return {};
        return "field " + std::string(field.name) + ": missing";
    }
    const json& v = *it;
    switch (field.kind) {
        case RowFieldKind::Int: return ReadOne(v, field.name, *static_cast<int*>(dst));
        case RowFieldKind::Float: return ReadOne(v, field.name, *static_cast<float*>(dst));
        case RowFieldKind::Double: return ReadOne(v, field.name, *static_cast<double*>(dst));
        case RowFieldKind::Bool: return ReadOne(v, field.name, *static_cast<bool*>(dst));
        case RowFieldKind::String: return ReadOne(v, field.name, *static_cast<std::string*>(dst));
        case RowFieldKind::IntList: return ReadList(v, field.name, *static_cast<std::vector<int>*>(dst));
        case RowFieldKind::FloatList: return ReadList(v, field.name, *static_cast<std::vector<float>*>(dst));
        case RowFieldKind::StringList: return ReadList(v, field.name, *static_cast<std::vector<std::string>*>(dst));
    }
    return "field " + std::string(field.name) + ": unsupported type";
}

void WriteField(json& row, const FieldRef& field, const void* src) {
    std::string key(field.name);
    switch (field.kind) {
        case RowFieldKind::Int: row[key] = *static_cast<const int*>(src); break;
        case RowFieldKind::Float: row[key] = FloatForJson(*static_cast<const float*>(src)); break;
        case RowFieldKind::Double: row[key] = *static_cast<const double*>(src); break;
        case RowFieldKind::Bool: row[key] = *static_cast<const bool*>(src); break;
        case RowFieldKind::String: row[key] = *static_cast<const std::string*>(src); break;
        case RowFieldKind::IntList: row[key] = *static_cast<const std::vector<int>*>(src); break;
        case RowFieldKind::FloatList: row[key] = FloatList(*static_cast<const std::vector<float>*>(src)); break;
        case RowFieldKind::StringList: row[key] = *static_cast<const std::vector<std::string>*>(src); break;
    }
}

std::string TableError(std::string_view table, std::string_view what) {
    return "table " + std::string(table) + ": " + std::string(what);
}

std::string RowError(std::string_view table, std::size_t row, std::string_view what) {
    std::string s = "table " + std::string(table) + " row " + std::to_string(row);
    s += what.starts_with("field ") ? " " : ": ";
    s += what;
    return s;
}

bool Fail(const std::string& message, std::string* error) {
    Log::Error(message);
    if (error) *error = message;
    return false;
}

bool ParseText(std::string_view table, std::string_view text, json& out, std::string* error) {
    try {
        out = json::parse(text.begin(), text.end());
        return true;
    } catch (const json::parse_error& e) {
        return Fail(TableError(table, "malformed JSON at byte " + std::to_string(e.byte)), error);
    }
}

bool LoadResourceJson(std::string_view table, std::string_view path, json& out, std::string* error) {
    std::string why;
    auto j = Resources::LoadJson(path, &why);  // logs its own error
    if (!j) {
        if (error) *error = TableError(table, why);
        return false;
    }
    out = std::move(*j);
    return true;
}

void CheckFieldNames(std::string_view table, std::span<const std::string_view> names) {
    std::unordered_set<std::string_view> seen;
    for (auto n : names) {
        if (!seen.insert(n).second)
            throw std::invalid_argument("table " + std::string(table) + " lists field " + std::string(n) + " twice");
    }
}

double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    // Reading the short form as a double and then narrowing can in principle round differently from
    // reading it as a float; the exact double is the safe fallback.
    return static_cast<float>(d) == value ? d : static_cast<double>(value);
}

}  // namespace engine::rows_detail
