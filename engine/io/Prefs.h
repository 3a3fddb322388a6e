#pragma once
// The preference store: int, float and string values by key, with defaults for missing keys.
// Every setter is durable when it returns (SQLite in WAL mode, synchronous=NORMAL): a process killed
// right after a setter keeps the value. Tests use the in-memory store.
//
// Each key holds one value of one type; a setter replaces the value and its type. A getter of one type
// for a key stored as another type returns the default (as the common engines do), so a renamed or
// retyped setting never reads garbage. Floats round-trip bit-exact (NaN comes back as a quiet NaN).
// The stores are safe to use from several threads, though the game only uses them on the main thread.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual int GetInt(std::string_view key, int def) = 0;
    virtual float GetFloat(std::string_view key, float def) = 0;
    virtual std::string GetString(std::string_view key, std::string_view def) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

/// Opens (or creates) the SQLite store at `path`. A file that cannot be opened or fails its integrity
/// check is renamed aside ("<path>.corrupt-<UTC ms>") with an error line, and a fresh store is used.
/// Missing directories are created. When not even a fresh file can be made there, an error is logged
/// and an in-memory store is returned so the game still runs.
std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path);
std::unique_ptr<PrefStore> MakeMemoryPrefStore();

/// The game's store. Until Install is called it is an in-memory store.
class Prefs {
public:
    /// Replaces the store; null installs a fresh in-memory store.
    static void Install(std::unique_ptr<PrefStore> store);
    static PrefStore& Store();

    static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0) { return Store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = {}) {
        return Store().GetString(key, def);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
};

}  // namespace engine
