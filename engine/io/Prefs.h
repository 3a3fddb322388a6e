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

/// What opening the store gave.
struct PrefOpen {
    /// The store to use; null when the file is locked by another program past the bounded wait (`error`).
    std::unique_ptr<PrefStore> store;
    /// Why the game must not start (the path and the reason); the file is untouched.
    std::string error;
    /// Set when the game plays from memory (read-only file or folder, full disk, nothing creatable): the
    /// reason, already logged, for the caller to show on its own channels.
    std::string notice;
};

/// Opens (or creates) the SQLite store at `path`, creating missing folders:
/// - a file SQLite calls "not a database" or that fails its integrity check is renamed aside
///   ("<path>.corrupt-<UTC ms>", with its -wal and -shm files) and a fresh store is used;
/// - a file locked by another program (past a bounded wait of 2 s) gives `error` and no store;
/// - a file that cannot be written (read-only file or folder, full disk) is read into a memory store,
///   and left byte for byte as it was;
/// - when no file can be created at all, a memory store is used.
/// A 0-byte file and every file moved aside at an earlier start are named in the log.
PrefOpen OpenPrefStore(const std::string& path);
/// OpenPrefStore for callers without a way to stop: a locked file also gives a memory store.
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
