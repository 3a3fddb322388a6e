#pragma once
// Reading the tester panel's text fields: a field holds one number and nothing else (surrounding spaces
// aside), so "12abc", "1.5" in a whole-number field or an empty text never pass as a value.
#include <optional>
#include <string>
#include <string_view>

namespace tester {

/// A whole number that fits an int ("-12", "30").
std::optional<int> ParseInt(std::string_view text);
/// A whole number of any length ("5000", "10000000000000000000000000"), as a double: coin and diamond
/// amounts are floats that may be far beyond int.
std::optional<double> ParseWhole(std::string_view text);
/// A finite decimal number ("1.5", "-0.25", "3").
std::optional<double> ParseReal(std::string_view text);
/// The text without spaces around it; empty means the field was left empty.
std::string_view Trim(std::string_view text);

/// How a whole number is written back into a field ("5000", never "5e+03").
std::string WholeText(double value);
/// How a decimal is written into a field: the shortest text that reads back as the same value.
std::string RealText(double value);

}  // namespace tester
