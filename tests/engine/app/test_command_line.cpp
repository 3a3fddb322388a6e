#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

using namespace engine;

namespace {
struct Parsed {
    bool ok;
    std::string error;
    AppOptions options;
};
Parsed ParseArgs(std::vector<std::string> args) {
    Parsed p;
    CommandLine cl;
    p.options.Declare(cl);
    p.ok = cl.Parse(args, p.error);
    return p;
}
}  // namespace

TEST(CommandLineTest, ReadsEngineFlags) {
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

TEST(CommandLineTest, RejectsBadInput) {
    struct Case {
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
    for (const char* flag : {"--headless", "--frames N", "--seconds S", "--seed N", "--clock-ms T", "--input FILE",
                             "--screenshot FILE", "--log FILE", "--data-dir DIR", "--help", "--version"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}
