/*
 * Builds the start settings from a JSON file, beginning with the struct's defaults and replacing a
 * field only when its key holds a usable value. A file is read whole and handed to the text
 * parser, which can also be called directly. Problems are logged and do not stop loading.
 */
#include "game/core/StartSceneSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "game/services/GameSettings.h"

// Matching is exact and case-sensitive; other text gives nullopt, leaving the fallback to the
// caller.
std::optional<GameTestMode> StartSceneSettings::ParseTestMode(std::string_view text) {
    if (text == "NoTest" || text == "0") return GameTestMode::NoTest;
    if (text == "Record" || text == "1") return GameTestMode::Record;
    if (text == "RecordUnlimitCoin" || text == "2") return GameTestMode::RecordUnlimitCoin;
    if (text == "GreenColor" || text == "3") return GameTestMode::GreenColor;
    return std::nullopt;
}

std::string StartSceneSettings::DefaultPath() { return GameSettings::DefaultPath(); }

StartSceneSettings StartSceneSettings::FromFile(const std::string& path) {
    // An empty path means defaults without an error line, unlike a path that cannot be read.
    if (path.empty()) return {};
    std::ifstream in(path);
    if (!in) {
        engine::Log::Error("start settings: cannot read " + path);
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromJsonText(text.str(), path);
}

StartSceneSettings StartSceneSettings::FromJsonText(std::string_view text, const std::string& source) {
    StartSceneSettings s;
    // With exceptions off, malformed text yields a discarded value, which is not an object either,
    // so the check below covers both cases.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("start settings: " + source + " is not a JSON object");
        return s;
    }
    auto readBool = [&](const char* key, bool& out) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (it->is_boolean()) out = it->get<bool>();
        else engine::Log::Error(std::string("start settings: ") + key + " is not true or false in " + source);
    };
    readBool("urlController", s.urlController);
    readBool("isTest", s.isTest);
    readBool("withOutSDK", s.withOutSDK);
    if (auto it = doc.find("testState"); it != doc.end()) {
        std::optional<GameTestMode> mode;
        // Integers go through the same text table: 2 becomes "2" and gives RecordUnlimitCoin. A
        // value such as 2.0 is not an integer in JSON terms, so it logs an error and the default
        // stays.
        if (it->is_string()) mode = ParseTestMode(it->get<std::string>());
        else if (it->is_number_integer()) mode = ParseTestMode(std::to_string(it->get<int>()));
        if (mode) s.testState = *mode;
        else engine::Log::Error("start settings: testState is not a test mode in " + source);
    }
    return s;
}
