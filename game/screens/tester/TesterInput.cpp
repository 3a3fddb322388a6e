/*
 * Turns the text of tester fields into numbers and numbers back into text. The parsers share one
 * pattern: trim, let std::from_chars read, then demand that it consumed the whole text, with an
 * empty optional for anything else. No parser throws or reports, which leaves the message to the
 * caller.
 */
#include "game/screens/tester/TesterInput.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tester {

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" yields 12 with end at the
    // "a" and fails here; "3000000000" fails through ec where int has 32 bits.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseWhole(std::string_view text) {
    text = Trim(text);
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    // The double overload of from_chars would also take "1.5" or "1e3", so whatever follows the
    // optional minus must be digits.
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> ParseReal(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    // Only digits, one sign in front, a point and an exponent: no "inf", "nan" or hex.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
            return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The filter above lets "1-2" through, but reading stops at the second sign and the end check
    // refuses it.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string WholeText(double value) {
    char buf[64];
    // Truncating first drops the fraction: 2.7 gives "2", where %.0f alone would round to "3".
    std::snprintf(buf, sizeof buf, "%.0f", std::trunc(value));
    return buf;
}

std::string RealText(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc{}) return "0";
    // to_chars writes no terminating zero, so the length has to come from end.
    return std::string(buf, end);
}

}  // namespace tester
