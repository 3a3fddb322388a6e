/*
 * Fills numbered slots in display texts and holds the text ids of the list-valued fields. The
 * Format overloads and FormatInto share FormatTo; the one-argument forms wrap their value in a
 * one-element list, while FormatInto converts its number on the stack and reuses the caller's
 * string.
 */
#include "game/data/GameText.h"

#include <charconv>

const std::vector<std::vector<int>> GameText::WEAPON_PROPTERY_NAME_IDS = {{7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}};
const std::vector<int> GameText::TIPS_IDS = {22, 23, 24, 25, 26, 27, 28, 29, 30};
const std::vector<int> GameText::TASK_TITLE_IDS = {32, 33, 34, 35, 36, 37, 38, 39};
// Ids need not be consecutive: the thirteenth name is text 162, not 155.
const std::vector<int> GameText::CONSTELLATION_NAME_IDS = {143, 144, 145, 146, 147, 148, 149,
                                                           150, 151, 152, 153, 154, 162};


namespace {

// Appends `format` to `out` with each "{i}" replaced by arg(i) for i below `count`.
template <class Arg>
void FormatTo(std::string& out, std::string_view format, size_t count, Arg&& arg) {
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                size_t index = 0;
                auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // The digits must fill the whole slot and name an existing argument, so "{0:f1}",
                // "{}" and "{7}" with one argument are copied as written.
                if (ec == std::errc() && end == digits.data() + digits.size() && index < count) {
                    out += arg(index);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this one character is copied and the scan resumes right after it, so "{{0}" with
        // "5" gives "{5".
        out += format[i];
        ++i;
    }
}

}  // namespace

std::string GameText::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    FormatTo(out, format, args.size(), [&args](size_t k) -> std::string_view { return args[k]; });
    return out;
}

// `format` must not view `out`, which is cleared before the format is read.
void GameText::FormatInto(std::string& out, std::string_view format, long long arg0) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, arg0);
    const std::string_view arg(digits, static_cast<size_t>(end - digits));
    out.clear();
    FormatTo(out, format, 1, [arg](size_t) { return arg; });
}

std::string GameText::Format(std::string_view format, std::string_view arg0) {
    return Format(format, std::vector<std::string>{std::string(arg0)});
}

std::string GameText::Format(std::string_view format, long long arg0) {
    return Format(format, std::vector<std::string>{std::to_string(arg0)});
}
