// The generated art and sounds: every SVG became a PNG of its own pixel size, with a grey twin; every
// sidecar is valid; every name the game asks for exists.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The two trees mirror each other: a path relative to one root, without its extension, names the
// same asset under the other.
const fs::path kSrc = fs::path(CELLBURST_SOURCE_DIR) / "assets-src";
const fs::path kGen = fs::path(CELLBURST_GEN_ASSETS);

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Gives a null Surface when the file is missing, unreadable or can't be converted, so callers must
// check it first. The conversion to RGBA32 fixes the byte order as R, G, B, A at four bytes per
// pixel, which the pixel loop below depends on.
Surface Load(const fs::path& p) {
    SDL_Surface* s = IMG_Load(p.string().c_str());
    SDL_Surface* c = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    return Surface(c, SDL_FreeSurface);
}

// Lists the sources as names relative to kSrc without extension, so "GameAtlas/x.svg" becomes
// "GameAtlas/x" and a caller can append ".png" or "_grey.png".
std::vector<std::string> Svgs() {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(kSrc)) {
        if (e.path().extension() != ".svg") continue;
        std::string rel = fs::relative(e.path(), kSrc).replace_extension().generic_string();
        // rfind with position 0 is a prefix test; it relies on generic_string having written
        // forward slashes. Drawings under the top-level tools folder are not expected to have a
        // PNG.
        if (rel.rfind("tools/", 0) == 0) continue;
        out.push_back(rel);
    }
    return out;
}

// Returns false and leaves w and h untouched when the pattern isn't found.
bool SvgSize(const fs::path& p, int& w, int& h) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    std::smatch m;
    // Width must come before height, both in double quotes and as plain digits: "64" matches,
    // "64px" and "64.5" do not. The whitespace before each name keeps an attribute such as
    // stroke-width from matching, and [^>]* keeps the search inside the tag.
    static const std::regex root(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)")re");
    if (!std::regex_search(text, m, root)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return true;
}

bool IsBackground(const std::string& rel) {
    return fs::path(rel).filename().string().rfind("background_", 0) == 0;
}

TEST(Art, EverySvgRendersAtItsOwnSizeWithAGreyTwin) {
    auto svgs = Svgs();
    // A wrong source folder or a broken filter would leave the loop with little or nothing to
    // check and the test would pass; this floor makes it fail.
    ASSERT_GT(svgs.size(), 100u);
    for (const std::string& rel : svgs) {
        int w = 0, h = 0;
        ASSERT_TRUE(SvgSize(kSrc / (rel + ".svg"), w, h)) << rel;
        Surface png = Load(kGen / (rel + ".png"));
        ASSERT_TRUE(png) << rel;
        EXPECT_EQ(png->w, w) << rel;
        EXPECT_EQ(png->h, h) << rel;
        // Backgrounds need no grey twin, so only their size is checked.
        if (IsBackground(rel)) continue;
        Surface grey = Load(kGen / (rel + "_grey.png"));
        ASSERT_TRUE(grey) << rel << "_grey";
        // The loop reads both images at the same x and y, so unequal sizes must stop the test here
        // or it could read past the smaller one.
        ASSERT_EQ(grey->w, png->w);
        ASSERT_EQ(grey->h, png->h);
        bool anyOpaque = false;
        // Samples every third pixel both ways to save time: a 10 by 10 sprite is read at 0, 3, 6
        // and 9, which is 16 of its 100 pixels.
        for (int y = 0; y < png->h; y += 3) {
            // Rows can be padded, so each row start uses that surface's own pitch and not width
            // times four.
            auto* a = static_cast<const Uint8*>(png->pixels) + y * png->pitch;
            auto* b = static_cast<const Uint8*>(grey->pixels) + y * grey->pitch;
            for (int x = 0; x < png->w; x += 3) {
                const Uint8* p = a + x * 4;
                const Uint8* q = b + x * 4;
                ASSERT_EQ(q[3], p[3]) << rel << " alpha at " << x << "," << y;
                ASSERT_TRUE(q[0] == q[1] && q[1] == q[2]) << rel << " not grey at " << x << "," << y;
                // One sampled pixel with alpha above 64 of 255 is enough; a sprite that is fainter
                // at every sampled point counts as empty.
                anyOpaque = anyOpaque || p[3] > 64;
            }
        }
        EXPECT_TRUE(anyOpaque) << rel << " is empty";
    }
}

TEST(Art, SidecarsHoldBordersAndPivots) {
    int count = 0;
    for (const auto& e : fs::recursive_directory_iterator(kSrc)) {
        // Unlike Svgs, this walk has no exception for tools, so a .json there needs a generated
        // copy and a PNG as well.
        if (e.path().extension() != ".json") continue;
        std::string rel = fs::relative(e.path(), kSrc).replace_extension().generic_string();
        std::ifstream in(kGen / (rel + ".json"));
        ASSERT_TRUE(in) << rel << ".json not copied";
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object, so the next check reports the file by name.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(j.is_object()) << rel;
        Surface png = Load(kGen / (rel + ".png"));
        ASSERT_TRUE(png) << rel << ": sidecar without sprite";
        if (j.contains("border")) {
            ASSERT_TRUE(j["border"].is_array() && j["border"].size() == 4) << rel;
            // The order is left, bottom, right, top. Opposite borders may meet but not overlap: on
            // a sprite 20 wide, left 10 and right 10 pass, while 11 and 10 fail.
            int l = j["border"][0], b = j["border"][1], r = j["border"][2], t = j["border"][3];
            EXPECT_TRUE(l >= 0 && b >= 0 && r >= 0 && t >= 0) << rel;
            EXPECT_LE(l + r, png->w) << rel;
            EXPECT_LE(b + t, png->h) << rel;
        }
        if (j.contains("pivot")) {
            ASSERT_TRUE(j["pivot"].is_array() && j["pivot"].size() == 2) << rel;
            // A pivot is a fraction of the sprite's size, with both edges allowed, so 0 and 1 pass
            // and a pixel value such as 32 fails.
            for (double v : j["pivot"]) EXPECT_TRUE(v >= 0 && v <= 1) << rel;
        }
        ++count;
    }
    EXPECT_GT(count, 20);
}

TEST(Art, NamesTheGameUsesExist) {
    std::vector<std::string> names = {
        "GameAtlas/MainAtlas/anniu_b_1", "GameAtlas/MainAtlas/anniu_b_2", "GameAtlas/MainAtlas/anniu_b_3",
        "GameAtlas/MainAtlas/anniu_b_4", "GameAtlas/MainAtlas/anniu_a_1", "GameAtlas/MainAtlas/anniu_a_2",
        "GameAtlas/MainAtlas/anniu_c_2", "GameAtlas/MainAtlas/anniu_c_3", "GameAtlas/MainAtlas/ADStubiao",
        "GameAtlas/MainAtlas/zhuanniu3-0", "GameAtlas/MainAtlas/biaoshi_1", "GameAtlas/MainAtlas/biaoshi_2",
        "GameAtlas/MainAtlas/zhendong-01", "GameAtlas/MainAtlas/zhendong-02", "GameAtlas/MainAtlas/ImgTip",
        "GameAtlas/MainAtlas/ImgFinger", "GameAtlas/MainAtlas/daoju_xuanzhe_1", "GameAtlas/MainAtlas/daoju_xuanzhe_2",
        "GameAtlas/MainAtlas/drag-to-shoot", "GameAtlas/MainAtlas/drag-to-shoot_cn",
        "GameAtlas/MainAtlas/drag-to-shoot_korean", "GameAtlas/MainAtlas/drag-to-shoot_portuguese",
        "GameAtlas/MainAtlas/drag-to-shoot_spanish", "GameAtlas/MainAtlas/drag-to-shoot_traditional",
        "GameAtlas/MainAtlas/drag-to-shoot_ru", "GameAtlas/MainAtlas/drag-to-shoot_de",
        "GameAtlas/BattleItemUIIconAtlas/firepower_vip", "GameAtlas/BattleItemUIIconAtlas/firerate_vip",
        "GameAtlas/BattleItemUIIconAtlas/weakenvirus_vip", "GameAtlas/BattleItemUIIconAtlas/baohuzhao",
        "GameAtlas/BattleItemUIIconAtlas/dazhao", "GameAtlas/BattleAtlas/player_plane",
        "GameAtlas/BattleAtlas/bullet_main1", "GameAtlas/BattleAtlas/bullet_main2",
        "GameAtlas/BattleAtlas/bullet_main1_coin", "GameAtlas/BattleAtlas/bullet_main2_coin",
        "GameAtlas/BattleAtlas/coin", "GameAtlas/BattleAtlas/diamond", "GameAtlas/BattleAtlas/heart",
    };
    // Numbered sprites start at 1. There are five of each of these, but seven weapon bullets in
    // the loop after it.
    for (int i = 1; i <= 5; ++i) {
        names.push_back("GameAtlas/MainAtlas/daoju_" + std::to_string(i));
        names.push_back("GameAtlas/WeaponAtlas/weapon_" + std::to_string(i));
        names.push_back("GameAtlas/BattleAtlas/player_weapon_" + std::to_string(i));
    }
    for (int i = 1; i <= 7; ++i) names.push_back("GameAtlas/BattleAtlas/bullet_weapon" + std::to_string(i));
    for (const char* n : {"venom_0", "venom_healer", "venom_slower", "venom_spawner", "venom_tracker",
                          "venom_regenerationer", "venom_splasher", "venom_sprinter", "venom_blaster",
                          "venom_obstacle", "venom_teamer", "venom_copy", "venom_ring"})
        names.push_back(std::string("GameAtlas/BattleAtlas/") + n);
    for (const char* n : {"WeakenVenom", "FastFireRate", "EnhanceBulletDamage", "CoinBullet", "SlowPlayer",
                          "EnhanceVenom", "ExpandVenom", "Wingman"})
        names.push_back(std::string("GameAtlas/BattleItemUIIconAtlas/item_") + n);
    // One sprite for each character of a written number, including the point, whose name ends in a
    // dot.
    for (char c : std::string("0123456789KMBTPEZYS."))
        names.push_back(std::string("GameAtlas/MainAtlas/bingdu_") + c);
    // The extension is appended as text: "bingdu_." has to become "bingdu_..png", and
    // replace_extension would lose its dot. EXPECT lets one run report every absent name.
    for (const std::string& n : names) EXPECT_TRUE(fs::is_regular_file(kGen / (n + ".png"))) << n;

    // The general size test compares a background only with its own SVG; this one pins all seven
    // to the same 1080 by 1920.
    for (int i = 1; i <= 7; ++i) {
        Surface bg = Load(kGen / ("GameAtlas/background_" + std::to_string(i) + ".png"));
        ASSERT_TRUE(bg) << i;
        EXPECT_EQ(bg->w, 1080);
        EXPECT_EQ(bg->h, 1920);
    }
}

TEST(Sound, EveryGameSoundIsBuilt) {
    for (const char* n : {"bgm_1", "coin", "die", "levelGrade", "win", "hit", "fu1", "fu2", "fu3", "fu4", "fu5",
                          "bd1", "bd2", "bd3", "bd4", "bd5", "boss"}) {
        // Each sound must exist under both folders, since either path may be asked for.
        for (const char* dir : {"Sounds/", "GameMuice/"}) {
            fs::path p = kGen / (std::string(dir) + n + ".ogg");
            ASSERT_TRUE(fs::is_regular_file(p)) << p;
            // Existence alone would accept an empty or cut-off encoder output, so 1000 bytes or
            // less fails.
            EXPECT_GT(fs::file_size(p), 1000u) << p;
        }
    }
}

}  // namespace
