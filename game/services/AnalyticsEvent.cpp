/*
 * Builds the "key@value" strings and the number text inside them. The numeric overloads in the
 * header come here through FloatText or DoubleText, which share GeneralText, and end in the
 * string_view form of Format or Param. SetCommonParam uses the same path to turn the current game
 * state into a list whose order is fixed by its push_back calls.
 */
#include "game/services/AnalyticsEvent.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "game/data/GameData.h"
#include "game/data/GameUtils.h"

std::string AnalyticsEvent::Format(std::string_view templ, std::string_view value) {
    std::string out(templ);
    std::size_t at = out.find("{0}");
    // Only the first "{0}" is replaced: "lvId@{0}" with "5" gives "lvId@5". A template without one
    // comes back unchanged and the value is dropped.
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

std::string AnalyticsEvent::Param(std::string_view key, std::string_view value) {
    std::string out(key);
    out += '@';
    out += value;
    return out;
}

std::string AnalyticsEvent::GeneralText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also lands here, so "-0" is never written.
    if (value == 0) return "0";
    char buf[64];
    // Scientific form has one digit before the point, so a precision of digits - 1 gives exactly
    // `digits` significant ones, already rounded. to_chars ignores the locale and writes no
    // terminating null, hence the end pointer below.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    std::string s(buf, res.ptr);  // "-d.ddddde+XX"
    bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    std::size_t e = s.find('e');
    int exponent = std::atoi(s.c_str() + e + 1);
    // Collects the digits without the point, then drops trailing zeros but keeps at least one
    // digit: 0.25 with 7 digits arrives as "2.500000e-01" and leaves "25" with exponent -1.
    std::string mantissa;
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') mantissa += s[i];
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string out = negative ? "-" : "";
    // Exponents from -5 to digits - 1 are written plainly. With 7 digits, 1234567 stays as it is,
    // while 12345678 becomes "1.234568E+07".
    if (exponent >= digits || exponent < -5) {
        out += mantissa[0];
        if (mantissa.size() > 1) out += "." + mantissa.substr(1);
        int a = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    if (exponent < 0) {
        // The zeros fill the places between the point and the first digit: 0.05 has exponent -2,
        // so one zero precedes the "5".
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
        return out;
    }
    auto whole = static_cast<std::size_t>(exponent) + 1;
    // Trimmed zeros are put back when the digits end before the point: 100 is "1" with three whole
    // places. 1234.5 has four, so "12345" is split into "1234" and "5".
    if (mantissa.size() <= whole) {
        out += mantissa + std::string(whole - mantissa.size(), '0');
    } else {
        out += mantissa.substr(0, whole) + "." + mantissa.substr(whole);
    }
    return out;
}

// Seven digits hide the rounding error of a float: 0.1f widens to about 0.1000000015 and is still
// written "0.1".
std::string AnalyticsEvent::FloatText(float value) { return GeneralText(static_cast<double>(value), 7); }
std::string AnalyticsEvent::DoubleText(double value) { return GeneralText(value, 15); }

std::vector<std::string> AnalyticsEvent::SetCommonParam() {
    std::vector<std::string> args;
    args.reserve(12);
    args.push_back(Format(GAME_COMMOND_PARAM_LvId, GameData::CurLevel));
    args.push_back(Format(GAME_COMMOND_PARAM_FailedTimes, GameData::FailCount));
    args.push_back(Format(GAME_COMMOND_PARAM_CurGold, GameUtils::TruncToInt(static_cast<double>(GameData::CurCoin))));
    args.push_back(Format(GAME_COMMOND_PARAM_SpeedLv, GameData::FireSpeedLevel));
    args.push_back(Format(GAME_COMMOND_PARAM_FireLv, GameData::FirePowerLevel));
    // The test is needed because calling an empty std::function throws; while unset, the parameter
    // reads "totalFireValue@0".
    args.push_back(Format(GAME_COMMOND_PARAM_TotalFireValue, OutputFire ? OutputFire() : 0.0));
    args.push_back(Format(GAME_COMMOND_PARAM_Life, GameData::CurHeart));
    return args;
}
