/*
 * Turns a notification body of any type into one short text. SummarizeBody tries its answers in a
 * fixed order: no body, a summariser registered for that exact type, the built-in scalars and
 * strings, and last the demangled type name. The registering functions edit the one shared map
 * that it consults.
 */
#include "engine/mvc/BodySummary.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::type_index, BodySummarizer>& Summarizers() {
    static std::unordered_map<std::type_index, BodySummarizer> map;
    return map;
}

template <class T>
std::string Number(T v) {
    // Locale-independent, shortest text that reads back to the same value.
    char buf[64];
    // T keeps its own type, so 0.1f gives "0.1"; widened to double it would give
    // "0.10000000149011612".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// any_cast matches the exact type without conversions, so each number type needs its own Try.
template <class T>
bool Try(const std::any& a, std::string& out) {
    if (const T* v = std::any_cast<T>(&a)) {
        out = Number(*v);
        return true;
    }
    return false;
}

}  // namespace

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the result with malloc, hence the free below, which also accepts
    // null.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && name) ? name : type.name();
    std::free(name);
    return result;
}

std::string SummarizeBody(const std::any& body) {
    if (!body.has_value()) return "null";
    const std::type_info& t = body.type();
    // Looked up before the built-in cases, so a summariser registered for int replaces the plain
    // number.
    if (!Summarizers().empty()) {
        auto it = Summarizers().find(std::type_index(t));
        if (it != Summarizers().end()) return it->second(body);
    }
    if (const bool* b = std::any_cast<bool>(&body)) return *b ? "true" : "false";
    std::string out;
    // A signed char of 65 prints as "65"; a plain char of 65 falls through to the end and prints
    // as "A".
    if (Try<int>(body, out) || Try<float>(body, out) || Try<double>(body, out) || Try<long>(body, out) ||
        Try<long long>(body, out) || Try<unsigned>(body, out) || Try<unsigned long>(body, out) ||
        Try<unsigned long long>(body, out) || Try<short>(body, out) || Try<unsigned short>(body, out) ||
        Try<signed char>(body, out) || Try<unsigned char>(body, out)) {
        return out;
    }
    if (const auto* s = std::any_cast<std::string>(&body)) return *s;
    if (const auto* s = std::any_cast<std::string_view>(&body)) return std::string(*s);
    if (const auto* s = std::any_cast<const char*>(&body)) return *s ? std::string(*s) : std::string("null");
    if (const auto* s = std::any_cast<char*>(&body)) return *s ? std::string(*s) : std::string("null");
    if (const char* c = std::any_cast<char>(&body)) return std::string(1, *c);
    return ReadableTypeName(t);
}

void RegisterBodySummary(std::type_index type, BodySummarizer summarizer) {
    // Storing an empty function would make SummarizeBody throw when calling it, so it erases the
    // entry instead.
    if (summarizer) {
        Summarizers()[type] = std::move(summarizer);
    } else {
        Summarizers().erase(type);
    }
}

void ClearBodySummaries() { Summarizers().clear(); }

}  // namespace engine
