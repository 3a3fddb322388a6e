#pragma once
// The build's settings: one flat JSON object of named keys in settings/game.json (package name, store
// link and its allowed hosts, service ids and tokens, web-service address, start-scene switches).
// Identifiers live here and never in code; logs show at most a masked prefix of them (ServiceEvents::Mask).
//
//   std::string base = GameSettings::String("webServiceBaseUrl");
//
// The file is read on first use from the path compiled into cb_game (CELLBURST_SETTINGS_FILE); tests
// replace the values with LoadText or Set. A missing or malformed file is logged and leaves no values.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class GameSettings {
public:
    /// The compiled-in path of settings/game.json.
    static std::string DefaultPath();
    /// Replaces every value with the file's object; false (and no values) when it cannot be read.
    static bool Load(const std::string& path);
    /// The same from JSON text.
    static bool LoadText(std::string_view text);
    /// Sets one value (tests, command-line overrides).
    static void Set(const std::string& key, nlohmann::json value);
    /// Forgets everything; the next read loads the default file again.
    static void Reset();

    static bool Has(std::string_view key);
    /// The value as text; numbers and booleans are not converted, so a wrongly typed value gives `def`.
    static std::string String(std::string_view key, std::string_view def = {});
    static int Int(std::string_view key, int def = 0);
    static bool Bool(std::string_view key, bool def = false);
    static double Number(std::string_view key, double def = 0);
    /// An array of texts (entries of other types are skipped); empty when missing.
    static std::vector<std::string> Strings(std::string_view key);

    /// Copies the build settings the game state holds: package name, store link, ad unit ids.
    static void ApplyToGameData();

private:
    static const nlohmann::json& Values();
};
