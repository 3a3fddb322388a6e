/*
 * Turns program arguments into settings through one table of flags. AddSwitch and AddOption fill
 * the table, Parse looks up each argument and runs the stored callback, and Help prints the same
 * entries in the order they were added. AppOptions::Declare registers the engine's flags with
 * callbacks that write into its own fields, and callers may add more before parsing. Problems come
 * back as text for the caller to print.
 */
#include "engine/app/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace engine {

// The empty value name is what marks a switch; Parse and Help both test for it.
void CommandLine::AddSwitch(std::string name, std::string help, std::function<void()> onSeen) {
    _flags.push_back({std::move(name), {}, std::move(help), std::move(onSeen), nullptr});
}

// valueName must not be empty, or Parse would take the flag for a switch and never call the
// handler.
void CommandLine::AddOption(std::string name, std::string valueName, std::string help, Handler handler) {
    _flags.push_back({std::move(name), std::move(valueName), std::move(help), nullptr, std::move(handler)});
}

// The first match wins when a name was added twice; since Run declares the engine's flags first, a
// game flag cannot replace one. The pointer goes into _flags and is good only until another flag
// is added.
const CommandLine::Flag* CommandLine::FindFlag(std::string_view name) const {
    for (const Flag& f : _flags) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

bool CommandLine::Parse(int argc, const char* const* argv, std::string& error) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, error);
}

// Works from left to right and stops at the first problem, but callbacks already run keep their
// effect. An option given twice calls its handler twice, so for the AppOptions fields the last
// value stands.
bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Flags are the only arguments accepted: this refuses plain words, single-dash forms such
        // as -h and a bare "--".
        if (arg.size() < 3 || arg.substr(0, 2) != "--") {
            error = "unexpected argument '" + std::string(arg) + "'";
            return false;
        }
        std::string_view name = arg.substr(2);
        // Being optional, it tells "--log=", an empty value that the handler gets to judge, from
        // "--log", whose value is the next argument.
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=' only, so "--log=a=b" gives the name log and the value a=b. The
        // value is cut out before name is shortened, because both come from the same view.
        if (size_t eq = name.find('='); eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const Flag* flag = FindFlag(name);
        if (!flag) {
            error = "unknown flag '--" + std::string(name) + "'";
            return false;
        }
        if (flag->valueName.empty()) {
            if (inlineValue) {
                error = "flag '--" + flag->name + "' takes no value";
                return false;
            }
            if (flag->onSeen) flag->onSeen();
            continue;
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size()) {
                error = "flag '--" + flag->name + "' needs a value (" + flag->valueName + ")";
                return false;
            }
            // Takes the next argument whatever it looks like, so "--frames -5" reaches the handler
            // and is refused there with a message about the range. The increment keeps the loop
            // from reading the value as a flag.
            value = args[++i];
        }
        // An empty result means the value was accepted. The view points into args, so a handler
        // that keeps the value must copy it, as assigning to a string does.
        std::string problem = flag->handler ? flag->handler(value) : std::string();
        if (!problem.empty()) {
            error = "bad value '" + std::string(value) + "' for '--" + flag->name + "': " + problem;
            return false;
        }
    }
    return true;
}

std::string CommandLine::Help(std::string_view program) const {
    std::ostringstream out;
    out << "usage: " << program << " [flags]\n\nflags:\n";
    for (const Flag& f : _flags) {
        std::string left = "  --" + f.name + (f.valueName.empty() ? "" : " " + f.valueName);
        out << left;
        // Help texts start at column 26. "  --frames N" has 12 characters and gets 14 spaces; a
        // left part of 26 or more stands on its own line with the help below it.
        if (left.size() < 26) {
            out << std::string(26 - left.size(), ' ');
        } else {
            out << "\n" << std::string(26, ' ');
        }
        out << f.help << "\n";
    }
    return out.str();
}

std::optional<std::int64_t> CommandLine::ParseInt(std::string_view text) {
    std::int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12x". Leading spaces and a plus sign are refused too, and a number too large for the type
    // sets ec.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// For unsigned types from_chars does not accept a minus sign, so "-1" is refused instead of
// wrapping round to a huge number.
std::optional<std::uint64_t> CommandLine::ParseUint(std::string_view text) {
    std::uint64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::optional<double> CommandLine::ParseDouble(std::string_view text) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also reads "inf" and "nan", which would get past or confuse the range checks of
    // callers, so only finite numbers pass. Exponents are fine: "1e3" gives 1000.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The callbacks capture this, so the object must stay in place until parsing is over. Copying it
// afterwards, as Start does, is fine.
void AppOptions::Declare(CommandLine& cl) {
    cl.AddSwitch("headless", "no window; null renderer and audio; fixed 1/60 s steps", [this] { headless = true; });
    cl.AddOption("frames", "N", "run N frames, then exit 0", [this](std::string_view v) -> std::string {
        auto n = CommandLine::ParseInt(v);
        if (!n || *n < 0) return "expected a whole number >= 0";
        frames = *n;
        return {};
    });
    cl.AddOption("seconds", "S", "run S seconds of game loop, then exit 0", [this](std::string_view v) -> std::string {
        auto s = CommandLine::ParseDouble(v);
        if (!s || *s < 0) return "expected a number of seconds >= 0";
        seconds = *s;
        return {};
    });
    cl.AddOption("seed", "N", "seed of the random numbers (0 ... 18446744073709551615)",
                 [this](std::string_view v) -> std::string {
                     auto n = CommandLine::ParseUint(v);
                     if (!n) return "expected a whole number from 0 to 18446744073709551615";
                     seed = *n;
                     return {};
                 });
    cl.AddOption("clock-ms", "T", "start the clock at this UTC time (ms since 1970, up to the year 3000)",
                 [this](std::string_view v) -> std::string {
                     auto n = CommandLine::ParseInt(v);
                     // The test for a missing number comes first because reading an empty optional
                     // is undefined.
                     if (!n || *n < 0 || *n > kMaxClockMs)
                         return "expected milliseconds since 1970, from 0 to " + std::to_string(kMaxClockMs) +
                                " (the year 3000)";
                     clockMs = *n;
                     return {};
                 });
    cl.AddOption("input", "FILE", "scripted pointer: JSON lines {frame, type: down|move|up, x, y} in UI units",
                 [this](std::string_view v) -> std::string {
                     inputFile = v;
                     return v.empty() ? "expected a file" : "";
                 });
    cl.AddOption("screenshot", "FILE", "write a PNG of the last frame", [this](std::string_view v) -> std::string {
        screenshotFile = v;
        return v.empty() ? "expected a file" : "";
    });
    cl.AddOption("log", "FILE", "also write the log to FILE", [this](std::string_view v) -> std::string {
        logFile = v;
        return v.empty() ? "expected a file" : "";
    });
    cl.AddOption("assets", "DIR", "an asset folder searched before the built-in ones (e.g. edited tables)",
                 [this](std::string_view v) -> std::string {
                     std::error_code ec;
                     // The error code form returns false for a path it cannot examine instead of
                     // throwing. The folder must exist already, whereas --data-dir is only checked
                     // for being non-empty.
                     if (v.empty() || !std::filesystem::is_directory(std::string(v), ec)) return "expected a folder";
                     assetsDir = v;
                     return {};
                 });
    cl.AddOption("data-dir", "DIR", "saved progress and logs (default $XDG_DATA_HOME/cellburst)",
                 [this](std::string_view v) -> std::string {
                     dataDir = v;
                     return v.empty() ? "expected a directory" : "";
                 });
    cl.AddSwitch("help", "show this help", [this] { help = true; });
    cl.AddSwitch("version", "show the version", [this] { version = true; });
}

// The flag wins and is used exactly as given, with no cellburst folder added. Then come
// XDG_DATA_HOME and HOME, each skipped when unset or empty. With only HOME set, the result is
// $HOME/.local/share/cellburst.
std::string AppOptions::ResolvedDataDir() const {
    if (!dataDir.empty()) return dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/cellburst";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/cellburst";
    // Last resort, relative to the folder the program was started in.
    return "cellburst-data";
}

}  // namespace engine
