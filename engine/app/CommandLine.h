#pragma once
// Command-line flags. The engine declares its own (--headless, --frames, ...); the game adds more before
// parsing. Every flag is "--name" or "--name VALUE" (also "--name=VALUE"); anything unknown or malformed
// is an error that the caller reports with exit code 2.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CommandLine {
public:
    /// Handler of a flag's value; returns an error text (empty when the value is fine).
    using Handler = std::function<std::string(std::string_view value)>;

    /// A flag without a value.
    void AddSwitch(std::string name, std::string help, std::function<void()> onSeen);
    /// A flag with a value; `valueName` shows in the help ("--frames N").
    void AddOption(std::string name, std::string valueName, std::string help, Handler handler);

    /// Parses argv; false with `error` set on the first problem.
    bool Parse(int argc, const char* const* argv, std::string& error);
    bool Parse(const std::vector<std::string>& args, std::string& error);
    std::string Help(std::string_view program) const;

    // Value parsers for handlers: strict (the whole text must be a number in range).
    static std::optional<std::int64_t> ParseInt(std::string_view text);
    static std::optional<std::uint64_t> ParseUint(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);

private:
    struct Flag {
        std::string name;
        std::string valueName;  // empty for a switch
        std::string help;
        std::function<void()> onSeen;
        Handler handler;
    };
    const Flag* FindFlag(std::string_view name) const;
    std::vector<Flag> _flags;
};

/// What the engine's own flags set.
struct AppOptions {
    /// The latest --clock-ms: 3000-01-01 00:00 UTC. The game's calendar ticks (100 ns since year 1) and
    /// the days it adds stay far inside 64 bits below it.
    static constexpr std::int64_t kMaxClockMs = 32503680000000;

    bool headless = false;
    std::int64_t frames = -1;  // stop after this many frames (-1: run until closed)
    double seconds = -1;       // or after this much game-loop time
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> clockMs;  // start the clock at this UTC time (0 ... kMaxClockMs)
    std::string inputFile;
    std::string screenshotFile;
    std::string logFile;
    std::string dataDir;
    std::string assetsDir;  // searched before the built-in asset folders
    bool help = false;
    bool version = false;

    /// Declares the engine flags on `cl`, writing into this.
    void Declare(CommandLine& cl);
    /// The data directory: --data-dir, else $XDG_DATA_HOME/cellburst, else ~/.local/share/cellburst.
    std::string ResolvedDataDir() const;
};

}  // namespace engine
