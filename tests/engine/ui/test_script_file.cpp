// The --input script read from a file: streamed with bounds, only from a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/io/TempDir.h"
#include "engine/ui/Input.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The line has no terminator, so each caller picks its own: CRLF, LF or padding.
std::string DownLine(int frame) {
    return "{\"frame\": " + std::to_string(frame) + ", \"event\": \"down\", \"x\": 540, \"y\": 300}";
}

// Frames are written from 3000 down to 1, so the front and back checks also prove that the loader
// sorts. At about 54 bytes a line the file is some 160 KB, enough to span three chunks.
TEST(ScriptFile, StreamsARegularFileAcrossReadBoundaries) {
    iotest::TempDir dir;
    std::string text = "# a comment\r\n";
    // Enough lines that some fall across the reader's 64 KiB chunks.
    for (int i = 0; i < 3000; ++i) text += DownLine(3000 - i) + "\r\n";
    // This line also covers "type" as another name for "event", a fractional coordinate and a
    // negative one. It shares frame 1 with the last generated line, hence 3001 steps in all.
    text += "{\"frame\": 1, \"type\": \"up\", \"x\": 1.5, \"y\": -2}";  // the last line has no newline
    iotest::WriteFile(dir.Path() / "s.jsonl", text);
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.LoadFile(dir / "s.jsonl", error)) << error;
    ASSERT_EQ(script.steps().size(), 3001u);
    EXPECT_EQ(script.steps().front().frame, 1);
    EXPECT_EQ(script.steps().back().frame, 3000);
    // The same text parsed in one piece gives the same steps.
    ScriptedInput whole;
    ASSERT_TRUE(whole.Parse(text, error)) << error;
    ASSERT_EQ(whole.steps().size(), script.steps().size());
    for (size_t i = 0; i < whole.steps().size(); ++i) {
        EXPECT_EQ(whole.steps()[i].frame, script.steps()[i].frame);
        EXPECT_EQ(whole.steps()[i].position.x, script.steps()[i].position.x);
    }
}

// One refused input. The path is made inside the running test, so the files it needs live in that
// test's own temporary folder.
struct BadScript {
    // Becomes part of the googletest case name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<std::string(const iotest::TempDir&)> make;  // returns the path to load
    const char* message;
};

class ScriptFileRefuses : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptFileRefuses, WithAMessage) {
    iotest::TempDir dir;
    ScriptedInput script;
    std::string error;
    EXPECT_FALSE(script.LoadFile(GetParam().make(dir), error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    // A refusal must leave no steps, even when valid lines came before the bad one, as in
    // ALineTooLong.
    EXPECT_TRUE(script.steps().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFileRefuses,
    ::testing::Values(
        BadScript{"AFolder", [](const iotest::TempDir& d) { return d.Path().string(); }, "is not a regular file"},
        BadScript{"ADevice", [](const iotest::TempDir&) { return std::string("/dev/zero"); }, "is not a regular file"},
        BadScript{"AFifoNobodyWrites",
                  [](const iotest::TempDir& d) {
                      ::mkfifo((d / "fifo").c_str(), 0600);
                      // Opening a FIFO for reading normally blocks until someone opens it for
                      // writing. The loader has to refuse it without waiting, or this case would
                      // hang.
                      return d / "fifo";
                  },
                  "is not a regular file"},
        BadScript{"Missing", [](const iotest::TempDir& d) { return d / "none"; }, "cannot read input file"},
        BadScript{"ALineTooLong",
                  [](const iotest::TempDir& d) {
                      // The first line is valid and the second is one byte over the limit, so the
                      // message must count lines correctly to say 2.
                      iotest::WriteFile(d.Path() / "long", DownLine(1) + "\n" + std::string(4097, 'x') + "\n");
                      return d / "long";
                  },
                  "input line 2: longer than 4096 bytes"},
        BadScript{"TooManyLines",
                  [](const iotest::TempDir& d) {
                      // Blank lines count towards the limit, so bare newlines are enough to exceed
                      // it by one.
                      iotest::WriteFile(d.Path() / "many", std::string(ScriptedInput::kMaxLines + 1, '\n'));
                      return d / "many";
                  },
                  "has more than 1000000 lines"},
        BadScript{"AHugeCoordinate",
                  [](const iotest::TempDir& d) {
                      // 1e300 is a valid JSON number and fits a double, but it is far beyond the
                      // range of a float.
                      iotest::WriteFile(d.Path() / "far", "{\"frame\": 1, \"event\": \"move\", \"x\": 1e300, \"y\": 0}\n");
                      return d / "far";
                  },
                  "input line 1: \"x\" and \"y\" must lie within"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptFile, ExactlyTheLastAllowedLineAndLengthAreRead) {
    iotest::TempDir dir;
    std::string line = DownLine(2);
    // Trailing spaces are legal after a JSON value, so they can pad the line to exactly the limit;
    // the newline is not counted. With the blank lines that follow, the file has exactly kMaxLines
    // lines.
    line += std::string(ScriptedInput::kMaxLineBytes - line.size(), ' ');
    iotest::WriteFile(dir.Path() / "edge", line + "\n" + std::string(ScriptedInput::kMaxLines - 1, '\n'));
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.LoadFile(dir / "edge", error)) << error;
    EXPECT_EQ(script.steps().size(), 1u);
}

}  // namespace
