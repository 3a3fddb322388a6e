/*
 * Tests the text pipeline: ParseRichText turns tagged source into plain text and colour runs,
 * LayoutText breaks that text into measured lines, and TextBlock rasterises it into a texture.
 * Runs and lines hold byte positions in the plain text, with the end exclusive. Parse results are
 * spelled out in a table, while sizes are checked as ranges or against each other so that they
 * don't hang on exact font metrics.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/AllocCounter.h"
#include "Fixtures.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Text.h"

using namespace engine;
using namespace rendertest;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlueHalf{0, 0, 1, 128 / 255.0f};

// One parser input with its expected output. The runs index plain and not source: when one letter
// precedes a 15-character tag, the coloured letter sits at byte 16 of the source, but its run is 1
// to 2.
struct RichCase {
    const char* source;
    const char* plain;
    std::vector<ColorRun> runs;
};

}  // namespace

TEST(RichText, TagsAreStrippedAndMalformedOnesStayLiteral) {
    // A closing tag pairs with the nearest open one. With two opening tags and one close, the
    // outer tag therefore stays literal, and its 15 characters put the coloured letter at bytes 15
    // to 16. Nested colours give three runs, since the outer colour resumes after the inner one,
    // and a pair with nothing inside yields no run.
    const RichCase cases[] = {
        {"plain", "plain", {}},
        {"", "", {}},
        {"<color=#FF0000>red</color>", "red", {{0, 3, kRed}}},
        {"a<color=#ff0000>b</color>c", "abc", {{1, 2, kRed}}},
        {"<color=#0000FF80>x</color>", "x", {{0, 1, kBlueHalf}}},
        {"<color=#FF0000>r<color=#00FF00>g</color>r</color>", "rgr", {{0, 1, kRed}, {1, 2, kGreen}, {2, 3, kRed}}},
        {"<color=#FFDB00>Complete!</color>", "Complete!", {{0, 9, Color::FromBytes(0xFF, 0xDB, 0x00)}}},
        // Malformed: shown as written.
        {"<color=#FF00>x</color>", "<color=#FF00>x</color>", {}},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>", {}},
        {"<color=red>x</color>", "<color=red>x</color>", {}},
        {"<color=#FF0000 x", "<color=#FF0000 x", {}},
        {"<color=#FF0000>unclosed", "<color=#FF0000>unclosed", {}},
        {"stray</color> close", "stray</color> close", {}},
        {"<b>bold</b>", "<b>bold</b>", {}},
        {"a < b > c", "a < b > c", {}},
        {"<color=#FF0000>a</color></color>", "a</color>", {{0, 1, kRed}}},
        {"<color=#00FF00><color=#FF0000>a</color>", "<color=#00FF00>a", {{15, 16, kRed}}},
        {"<<color=#FF0000>>x</color>", "<>x", {{1, 3, kRed}}},
        {"<color=#FF0000></color>", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        std::string plain;
        std::vector<ColorRun> runs;
        ParseRichText(c.source, plain, runs);
        EXPECT_EQ(plain, c.plain);
        // Stops the test on a mismatch, because the loop below indexes both vectors with the same
        // i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].begin, c.runs[i].begin);
            EXPECT_EQ(runs[i].end, c.runs[i].end);
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-6);
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-6);
            EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-6);
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-6);
        }
    }
}

TEST(RichText, ManyTagsNeverCrash) {
    std::string s;
    // Repeats an opening tag, an x with its close, and a cut-off opener that runs straight into
    // the next real tag. The 67 x characters lie outside the tags and must survive.
    for (int i = 0; i < 200; ++i) s += (i % 3 == 0) ? "<color=#112233>" : (i % 3 == 1 ? "x</color>" : "<colo");
    std::string plain;
    std::vector<ColorRun> runs;
    ParseRichText(s, plain, runs);
    EXPECT_FALSE(plain.empty());
    for (const auto& r : runs) EXPECT_LE(r.end, plain.size());
}

TEST(TextLayout, MeasurementIsSane) {
    TextStyle style{.fontSize = 40};
    Vec2 one = MeasureText("Collect", style);
    Vec2 two = MeasureText("CollectCollect", style);
    EXPECT_GT(one.x, 40 * 2);  // seven glyphs of a 40-unit font
    EXPECT_LT(one.x, 40 * 7);
    EXPECT_NEAR(two.x, one.x * 2, 2.0);
    EXPECT_GT(one.y, 40 * 0.9);
    EXPECT_LT(one.y, 40 * 1.6);
    // Double the size, double the width.
    Vec2 big = MeasureText("Collect", TextStyle{.fontSize = 80});
    EXPECT_NEAR(big.x, one.x * 2, one.x * 0.1);
    // Tags take no room.
    EXPECT_FLOAT_EQ(MeasureText("<color=#FFDB00>Collect</color>", style).x, one.x);
    // Explicit line breaks and line spacing.
    Vec2 lines = MeasureText("NO\nITEMS", style);
    // A copy, so that style keeps the default spacing for the checks that follow.
    TextStyle spaced = style;
    spaced.lineSpacing = 2;
    Vec2 spacedLines = MeasureText("NO\nITEMS", spaced);
    EXPECT_GT(lines.y, one.y * 1.8);
    EXPECT_GT(spacedLines.y, lines.y * 1.3);
    EXPECT_FLOAT_EQ(MeasureText("", style).x, 0);
}

TEST(TextLayout, WrapsWithinTheWidthAndBreaksCjkAnywhere) {
    TextStyle style{.fontSize = 30};
    const char* text = "Viruses will slow down when you stop attacking";
    TextLayout layout;
    ASSERT_TRUE(LayoutText(text, style, 300, layout));
    EXPECT_GT(layout.lines.size(), 1u);
    for (const TextLine& l : layout.lines) {
        EXPECT_LE(l.width, 300.0f);
        // The space at a wrap point belongs to neither of the two lines, so a line that starts or
        // ends with one was cut in the wrong place.
        std::string line = layout.plain.substr(l.begin, l.end - l.begin);
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
    }
    // A width of 0 turns wrapping off, so only explicit line breaks could split the text.
    TextLayout unwrapped;
    LayoutText(text, style, 0, unwrapped);
    EXPECT_EQ(unwrapped.lines.size(), 1u);

    TextLayout cjk;
    // There is no space in this string, so a second line proves that it was broken between
    // characters. The style sets only a size, so the family has to come from the text.
    ASSERT_TRUE(LayoutText("通过关卡解锁通过关卡解锁通过关卡解锁", style, 200, cjk));
    EXPECT_EQ(cjk.family, FontFamily::Cjk);
    EXPECT_GT(cjk.lines.size(), 1u);
    for (const TextLine& l : cjk.lines) EXPECT_LE(l.width, 200.0f);

    // Korean words stay whole: lines end at the spaces between them.
    const std::string korean = "우주에서 온 바이러스가 우리의 은하를 공격했습니다";
    TextLayout ko;
    ASSERT_TRUE(LayoutText(korean, style, 200, ko));
    EXPECT_EQ(ko.family, FontFamily::Cjk);
    EXPECT_GT(ko.lines.size(), 1u);
    for (const TextLine& l : ko.lines) {
        EXPECT_LE(l.width, 200.0f);
        // End is exclusive, so plain[l.end] is the first byte after the line. The last line may
        // end at the size of plain, where there is no byte to compare.
        if (l.end < ko.plain.size()) {
            EXPECT_EQ(ko.plain[l.end], ' ') << ko.plain.substr(l.begin, l.end - l.begin);
        }
    }
}

TEST(Fonts, LanguagePicksTheFamily) {
    struct Case {
        const char* code;
        FontFamily family;
    };
    const Case cases[] = {{"en", FontFamily::Latin},      {"ru", FontFamily::Latin},   {"de", FontFamily::Latin},
                          {"pt-BR", FontFamily::Latin},   {"es", FontFamily::Latin},   {"zh", FontFamily::Cjk},
                          {"zh-TW", FontFamily::Cjk},     {"Cn", FontFamily::Cjk},     {"Traditional", FontFamily::Cjk},
                          {"ko", FontFamily::Cjk},        {"Korean", FontFamily::Cjk}};
    for (const auto& c : cases) EXPECT_EQ(Fonts::FamilyForLanguage(c.code), c.family) << c.code;
    EXPECT_NE(Fonts::Get(FontFamily::Latin, false, 20), nullptr);
    EXPECT_NE(Fonts::Get(FontFamily::Latin, true, 20), nullptr);
    EXPECT_NE(Fonts::Get(FontFamily::Cjk, false, 20), nullptr);
    EXPECT_NE(Fonts::Get(FontFamily::Cjk, true, 20), nullptr);  // synthesised bold
}

TEST(TextBlock, UnchangedTextIsRasterisedOnceAndTintChangesAreFree) {
    TextBlock block;
    TextStyle style{.fontSize = 32};
    // Set reports whether anything differs from the previous call. The test asks for texture()
    // before it reads rasterCount(), so a raster that is put off until then is counted too.
    EXPECT_TRUE(block.Set("Fire Power(Lv3)", style, 500));
    ASSERT_NE(block.texture(), nullptr);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(block.Set("Fire Power(Lv3)", style, 500));
        block.texture();
    }
    EXPECT_EQ(block.rasterCount(), 1);
    style.color = kRed;  // untagged text is tinted by the item colour, not re-rasterised
    // Set still returns true because the style did change, yet the count stays at 1.
    EXPECT_TRUE(block.Set("Fire Power(Lv3)", style, 500));
    block.texture();
    EXPECT_EQ(block.rasterCount(), 1);
    EXPECT_TRUE(block.Set("Fire Power(Lv4)", style, 500));
    block.texture();
    EXPECT_EQ(block.rasterCount(), 2);
    Vec2 pref = block.preferredSize();
    EXPECT_GT(pref.x, 0);
    EXPECT_GT(pref.y, 0);
    block.Set("", style, 500);
    EXPECT_EQ(block.texture(), nullptr);
}

TEST(TextBlock, TaggedTextBakesColoursIntoTheRaster) {
    TextBlock block;
    block.Set("<color=#FF0000>AAAA</color>", TextStyle{.fontSize = 40}, 0);
    const Texture* t = block.texture();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(block.tintable());
    SDL_Surface* s = t->surface();
    int red = 0, other = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = row + 4 * x;
            // Glyph edges are blended and only partly opaque; skipping alpha below 200 keeps them
            // out of both counts.
            if (p[3] < 200) continue;
            (p[0] > 200 && p[1] < 50 && p[2] < 50 ? red : other)++;
        }
    }
    // Guards against a blank raster, for which the check of the other colours would pass by
    // itself.
    EXPECT_GT(red, 50);
    EXPECT_EQ(other, 0);
}

TEST(TextLayout, MeasuringAgainAllocatesNothing) {
    TextStyle style{.fontSize = 28};
    // The first calls may allocate while caches and buffers fill. The counter is made only
    // afterwards, so it sees just the repeats with identical arguments.
    MeasureText("Upgrade weapons to speed up the clear power", style, 300);
    MeasureText("<color=#FFDB00>Complete!</color>", style, 300);
    testalloc::Counter counter;
    Vec2 a = MeasureText("Upgrade weapons to speed up the clear power", style, 300);
    Vec2 b = MeasureText("<color=#FFDB00>Complete!</color>", style, 300);
    EXPECT_EQ(counter.Allocations(), 0u);
    EXPECT_GT(a.y, b.y);  // wrapped onto more lines
}

// Random texts of tags, broken UTF-8, line breaks and long words: parsing, layout and rasters hold up.
TEST(TextLayout, MangledTextsLayOutWithinTheirBounds) {
    // The escaped pieces are a lead byte without its continuation, two bytes of a three-byte
    // character, one valid four-byte character, and FF, which cannot occur in UTF-8. The zero byte
    // is built with a count, because a plain literal would end at it and give an empty string.
    const std::string pieces[] = {"a", "word ", "averyveryverylongwordwithoutanyspace", " ", "  ", "\n", "\r\n", "\t",
                                  "<color=#FF0000>", "</color>", "<color=#12>", "<color=#00FF0080>", "<", ">",
                                  "通过关卡", "가나", "\xC3", "\xE2\x82", "\xF0\x9F\x98\x80", "\xFF", std::string(1, '\0')};
    const float widths[] = {0, 1, 20, 100, 300};
    // The C++ standard fixes the output of mt19937 for a given seed. Plain remainders are used
    // because library distributions may differ between implementations.
    std::mt19937 rng(99);
    // Both objects are reused for the whole loop, so leftovers from one text would show up in the
    // next.
    TextLayout layout;
    TextBlock block;
    for (int iter = 0; iter < 300; ++iter) {
        std::string text;
        for (int n = static_cast<int>(rng() % 12); n > 0; --n) text += pieces[rng() % std::size(pieces)];
        const float width = widths[rng() % std::size(widths)];
        TextStyle style{.fontSize = 30, .richText = rng() % 4 != 0};
        ASSERT_TRUE(LayoutText(text, style, width, layout)) << text;
        ASSERT_FALSE(layout.lines.empty()) << text;
        EXPECT_LE(layout.plain.size(), text.size());
        // Lines come in order without overlap. Gaps are allowed, as for a space dropped at a wrap
        // point.
        std::uint32_t prev = 0;
        for (const TextLine& l : layout.lines) {
            ASSERT_LE(l.begin, l.end) << text;
            ASSERT_LE(l.end, layout.plain.size()) << text;
            EXPECT_GE(l.begin, prev) << text;
            prev = l.end;
            EXPECT_GE(l.width, 0) << text;
            // A line wider than the wrap width can only be one glyph that does not fit on its own.
            if (width > 0 && l.width > width + 0.5f) {
                std::string_view line(layout.plain.data() + l.begin, l.end - l.begin);
                size_t glyphs = 0;
                // Counts characters by skipping UTF-8 continuation bytes, whose top bits are 10.
                // The bytes E9 80 9A count once, for E9. A carriage return takes no room and is
                // left out.
                for (unsigned char ch : line) glyphs += (ch & 0xC0) != 0x80 && ch != '\r';
                EXPECT_LE(glyphs, 1u) << text;
            }
        }
        for (const ColorRun& r : layout.runs) {
            EXPECT_LT(r.begin, r.end) << text;
            EXPECT_LE(r.end, layout.plain.size()) << text;
        }
        block.Set(text, style, width);
        block.texture();
    }
}

// Texts written with "\r\n" line ends lay out exactly like those with "\n".
TEST(TextLayout, CarriageReturnsOfLineEndsTakeNoRoom) {
    const char* cases[][2] = {{"NO\r\nITEMS", "NO\nITEMS"}, {"Go \r\non", "Go \non"}, {"end\r\n", "end\n"}};
    TextStyle style{.fontSize = 40, .hAlign = HAlign::Center};
    for (const auto& c : cases) {
        TextLayout crlf, lf;
        ASSERT_TRUE(LayoutText(c[0], style, 0, crlf));
        ASSERT_TRUE(LayoutText(c[1], style, 0, lf));
        ASSERT_EQ(crlf.lines.size(), lf.lines.size()) << c[1];
        for (size_t i = 0; i < lf.lines.size(); ++i) {
            const TextLine& a = crlf.lines[i];
            const TextLine& b = lf.lines[i];
            // Compares the text of the lines and not their offsets, since a carriage return kept
            // in plain would shift later lines by a byte.
            EXPECT_EQ(crlf.plain.substr(a.begin, a.end - a.begin), lf.plain.substr(b.begin, b.end - b.begin)) << c[1];
            EXPECT_FLOAT_EQ(a.width, b.width) << c[1];
        }
    }
}
