/*
 * Checks how command-line arguments turn into AppOptions, within the test process and without
 * starting a game. Each test passes its arguments through ParseArgs, which declares the options on
 * a new CommandLine, parses, and returns success, error text and options together. Accepted
 * arguments are checked by the values they leave, refused ones by a part of the error text. Parses
 * share no state, so their order does not matter. The help test builds its own CommandLine because
 * it needs no parse.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

using namespace engine;

namespace {
struct Parsed {
    bool ok;
    std::string error;
    AppOptions options;
};
// The args start with the first flag, without a program name.
Parsed ParseArgs(std::vector<std::string> args) {
    Parsed p;
    CommandLine cl;
    // Declare ties the flags to p.options and has to come before Parse, which would otherwise know
    // none of them.
    p.options.Declare(cl);
    p.ok = cl.Parse(args, p.error);
    return p;
}
}  // namespace

TEST(CommandLineTest, ReadsEngineFlags) {
    // Covers both ways to give a value: as the next argument and, for the seed, after an equals
    // sign.
    Parsed p = ParseArgs({"--headless", "--frames", "30", "--seed=7", "--clock-ms", "1700000000000", "--screenshot",
                          "out.png", "--seconds", "2.5", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.frames, 30);
    EXPECT_EQ(p.options.seed, 7u);
    EXPECT_EQ(p.options.clockMs, 1700000000000);
    EXPECT_EQ(p.options.screenshotFile, "out.png");
    EXPECT_DOUBLE_EQ(p.options.seconds, 2.5);
    EXPECT_EQ(p.options.ResolvedDataDir(), "/tmp/x");
}

TEST(CommandLineTest, SeedTakesTheWholeUnsignedRangeAndTheClockItsLastMillisecond) {
    Parsed p = ParseArgs({"--seed", "18446744073709551615", "--clock-ms", "32503680000000"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.seed, 18446744073709551615u);
    EXPECT_EQ(p.options.clockMs, AppOptions::kMaxClockMs);
    // The whole result is replaced, so the zeros come from this parse and not from the one before.
    p = ParseArgs({"--seed", "0", "--clock-ms", "0"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.seed, 0u);
    EXPECT_EQ(p.options.clockMs, 0);
}

TEST(CommandLineTest, RejectsBadInput) {
    struct Case {
        // One refused command line, and the part of the error text it must produce. Cases such as
        // "12x", "1 " and "1e12" show that the whole text has to be a plain number, not just its
        // beginning.
        std::vector<std::string> args;
        std::string expect;
    } cases[] = {
        {{"--bogus"}, "unknown flag '--bogus'"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "bad value 'ten' for '--frames'"},
        {{"--frames", "-1"}, "bad value '-1'"},
        {{"--frames", "12x"}, "bad value '12x'"},
        {{"--seconds", "nan"}, "bad value 'nan'"},
        {{"--headless=yes"}, "takes no value"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"-h"}, "unexpected argument '-h'"},
        {{"--seed", "18446744073709551616"}, "bad value '18446744073709551616' for '--seed'"},
        {{"--seed", "-1"}, "bad value '-1' for '--seed'"},
        {{"--seed", "+1"}, "bad value '+1' for '--seed'"},
        {{"--seed", "1 "}, "bad value '1 ' for '--seed'"},
        {{"--clock-ms", "9223372036854775807"}, "the year 3000"},
        {{"--clock-ms", "32503680000001"}, "the year 3000"},
        {{"--clock-ms", "-1"}, "bad value '-1' for '--clock-ms'"},
        {{"--clock-ms", "1e12"}, "bad value '1e12' for '--clock-ms'"},
        {{"--seconds", "2.5x"}, "bad value '2.5x' for '--seconds'"},
        {{"--assets", "/nonexistent/cellburst-assets"}, "expected a folder"},
    };
    for (const Case& c : cases) {
        Parsed p = ParseArgs(c.args);
        EXPECT_FALSE(p.ok) << c.args[0];
        EXPECT_NE(p.error.find(c.expect), std::string::npos) << p.error;
    }
}

TEST(CommandLineTest, HelpListsEveryFlag) {
    CommandLine cl;
    AppOptions o;
    o.Declare(cl);
    std::string help = cl.Help("cellburst");
    // The value letters are part of the search, so help that lists --frames without its N fails.
    // The list is kept by hand: a new flag is covered once it is added here.
    for (const char* flag : {"--headless", "--frames N", "--seconds S", "--seed N", "--clock-ms T", "--input FILE",
                             "--screenshot FILE", "--log FILE", "--data-dir DIR", "--assets DIR", "--help", "--version"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}
