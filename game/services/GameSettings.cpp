/*
 * Keeps one process-wide JSON object and answers typed lookups from it. Readers go through
 * Values(), which loads the default file when nothing has been loaded; a failed load stores an
 * empty object, so a missing file is tried once and not at each read. A lookup falls back to its
 * default when the key is absent or holds another JSON type. ApplyToGameData copies four values at
 * the moment it is called, so later changes reach GameData only through another call.
 */
#include "game/services/GameSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/io/Log.h"
#include "game/data/GameData.h"

#ifndef CELLBURST_SETTINGS_FILE
#define CELLBURST_SETTINGS_FILE "settings/game.json"
#endif

namespace {

// No value means "not loaded yet", an empty object means "loaded, nothing in it"; only the first
// makes Values() read the file.
std::optional<nlohmann::json>& Storage() {
    static std::optional<nlohmann::json> values;
    return values;
}

}  // namespace

std::string GameSettings::DefaultPath() { return CELLBURST_SETTINGS_FILE; }

bool GameSettings::LoadText(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value. An array or a
    // bare number parses, but is refused because lookups need an object.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Error("settings: not a JSON object");
        Storage() = nlohmann::json::object();
        return false;
    }
    Storage() = std::move(parsed);
    return true;
}

bool GameSettings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("settings: cannot read " + path);
        Storage() = nlohmann::json::object();
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!LoadText(ss.str())) {
        engine::Log::Error("settings: " + path + " is not a JSON object");
        return false;
    }
    return true;
}

void GameSettings::Set(const std::string& key, nlohmann::json value) {
    // Loads the file first if nothing is loaded, so the new value is laid over the file's values
    // and the dereference below has an object.
    Values();
    (*Storage())[key] = std::move(value);
}

void GameSettings::Reset() { Storage().reset(); }

const nlohmann::json& GameSettings::Values() {
    if (!Storage()) Load(DefaultPath());
    return *Storage();
}

bool GameSettings::Has(std::string_view key) {
    const nlohmann::json& v = Values();
    return v.find(key) != v.end();
}

std::string GameSettings::String(std::string_view key, std::string_view def) {
    const nlohmann::json& v = Values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_string()) return std::string(def);
    return it->get<std::string>();
}

int GameSettings::Int(std::string_view key, int def) {
    const nlohmann::json& v = Values();
    auto it = v.find(key);
    // A value written 5.0 is a float to the parser and gives `def` here; Number accepts both 5 and
    // 5.0.
    if (it == v.end() || !it->is_number_integer()) return def;
    return it->get<int>();
}

bool GameSettings::Bool(std::string_view key, bool def) {
    const nlohmann::json& v = Values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_boolean()) return def;
    return it->get<bool>();
}

double GameSettings::Number(std::string_view key, double def) {
    const nlohmann::json& v = Values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_number()) return def;
    return it->get<double>();
}

std::vector<std::string> GameSettings::Strings(std::string_view key) {
    std::vector<std::string> out;
    const nlohmann::json& v = Values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_array()) return out;
    for (const auto& e : *it)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

void GameSettings::ApplyToGameData() {
    GameData::gamePackName = String("packageName");
    GameData::GARDE_URL = String("storeLink");
    GameData::AD_VEDIO = String("adVideoUnitId");
    GameData::AD_INTER = String("adInterstitialUnitId");
}
