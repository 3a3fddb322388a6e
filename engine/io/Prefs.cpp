#include "engine/io/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/io/Log.h"

namespace engine {
namespace {

// ---------------------------------------------------------------------------------------------------
// In memory

class MemoryPrefStore final : public PrefStore {
public:
    int GetInt(std::string_view key, int def) override { return Get<int>(key, def); }
    float GetFloat(std::string_view key, float def) override { return Get<float>(key, def); }
    std::string GetString(std::string_view key, std::string_view def) override {
        std::lock_guard lock(_mutex);
        auto it = _values.find(key);
        if (it == _values.end()) return std::string(def);
        const auto* v = std::get_if<std::string>(&it->second);
        return v ? *v : std::string(def);
    }
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    bool HasKey(std::string_view key) override {
        std::lock_guard lock(_mutex);
        return _values.find(key) != _values.end();
    }
    void DeleteKey(std::string_view key) override {
        std::lock_guard lock(_mutex);
        auto it = _values.find(key);
        if (it != _values.end()) _values.erase(it);
    }
    void DeleteAll() override {
        std::lock_guard lock(_mutex);
        _values.clear();
    }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T def) {
        std::lock_guard lock(_mutex);
        auto it = _values.find(key);
        if (it == _values.end()) return def;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : def;
    }
    void Set(std::string_view key, Value value) {
        std::lock_guard lock(_mutex);
        _values.insert_or_assign(std::string(key), std::move(value));
    }

    std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
};

// ---------------------------------------------------------------------------------------------------
// SQLite
//
// Why a setter is durable against a killed process yet cheap: every setter is one autocommit
// statement, so it has committed when sqlite3_step returns. In WAL mode a commit is an append to the
// -wal file with write(); with synchronous=NORMAL there is no fsync at commit, but the bytes are already
// in the kernel's page cache, which outlives the process (SIGKILL included) and is read back by the
// next open's WAL recovery. Only a power cut or kernel crash can lose the last commits, and even then
// the file stays consistent. The fsyncs happen at checkpoints, which run on a background thread.

enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr int kCheckpointPages = 256;  // WAL size (pages) that wakes the background checkpoint
constexpr int kBusyTimeoutMs = 2000;   // a second game process may briefly hold the write lock

std::string Errmsg(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// The integrity report can run to hundreds of lines; the log gets the start of it.
std::string OneLine(std::string text) {
    constexpr std::size_t kMax = 160;
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

// Resets a statement when a call is done with it, so no read transaction stays open.
struct StmtUse {
    sqlite3_stmt* s;
    ~StmtUse() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

// Copies WAL frames back into the database on its own connection, so the fsyncs a checkpoint needs
// never stall the thread that calls the setters. A passive checkpoint never blocks the writer.
class Checkpointer {
public:
    explicit Checkpointer(std::string path) : _path(std::move(path)), _thread([this] { Run(); }) {}
    ~Checkpointer() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_one();
        _thread.join();
    }
    void Request() {
        {
            std::lock_guard lock(_mutex);
            _requested = true;
        }
        _wake.notify_one();
    }

private:
    void Run() {
        sqlite3* db = nullptr;
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stop || _requested; });
            if (_stop) break;
            _requested = false;
            lock.unlock();
            if (!db && sqlite3_open_v2(_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
                           SQLITE_OK) {
                sqlite3_close(db);
                db = nullptr;
            }
            if (db) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
        lock.unlock();
        sqlite3_close(db);
    }

    std::string _path;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
    bool _requested = false;
    std::thread _thread;
};

class SqlitePrefStore final : public PrefStore {
public:
    /// Opens and checks the file; null (with the reason in `why`) when it cannot be used.
    static std::unique_ptr<SqlitePrefStore> TryOpen(const std::string& path, std::string& why) {
        std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore());
        if (!store->Init(path, why)) return nullptr;
        return store;
    }

    ~SqlitePrefStore() override {
        // The checkpoint connection closes first so that closing ours (the last one) folds the WAL
        // back into the database and removes it.
        _checkpointer.reset();
        FinalizeAll();
        sqlite3_close(_db);
    }

    int GetInt(std::string_view key, int def) override {
        std::lock_guard lock(_mutex);
        StmtUse use{Lookup(key)};
        if (sqlite3_step(use.s) != SQLITE_ROW || sqlite3_column_int(use.s, 0) != kInt) return def;
        sqlite3_int64 v = sqlite3_column_int64(use.s, 1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return def;
        return static_cast<int>(v);
    }

    float GetFloat(std::string_view key, float def) override {
        std::lock_guard lock(_mutex);
        StmtUse use{Lookup(key)};
        if (sqlite3_step(use.s) != SQLITE_ROW || sqlite3_column_int(use.s, 0) != kFloat) return def;
        // SQLite stores NaN as NULL.
        if (sqlite3_column_type(use.s, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        // Every float is exactly representable as a double, so this narrowing is exact.
        return static_cast<float>(sqlite3_column_double(use.s, 1));
    }

    std::string GetString(std::string_view key, std::string_view def) override {
        std::lock_guard lock(_mutex);
        StmtUse use{Lookup(key)};
        if (sqlite3_step(use.s) != SQLITE_ROW || sqlite3_column_int(use.s, 0) != kString) return std::string(def);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(use.s, 1));
        int bytes = sqlite3_column_bytes(use.s, 1);
        return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
    }

    void SetInt(std::string_view key, int value) override {
        std::lock_guard lock(_mutex);
        StmtUse use{BindSet(key, kInt)};
        sqlite3_bind_int(use.s, 3, value);
        Finish(use.s, "write", key);
    }

    void SetFloat(std::string_view key, float value) override {
        std::lock_guard lock(_mutex);
        StmtUse use{BindSet(key, kFloat)};
        sqlite3_bind_double(use.s, 3, static_cast<double>(value));
        Finish(use.s, "write", key);
    }

    void SetString(std::string_view key, std::string_view value) override {
        std::lock_guard lock(_mutex);
        StmtUse use{BindSet(key, kString)};
        sqlite3_bind_text64(use.s, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        Finish(use.s, "write", key);
    }

    bool HasKey(std::string_view key) override {
        std::lock_guard lock(_mutex);
        StmtUse use{Lookup(key)};
        return sqlite3_step(use.s) == SQLITE_ROW;
    }

    void DeleteKey(std::string_view key) override {
        std::lock_guard lock(_mutex);
        StmtUse use{_del.s};
        BindKey(use.s, key);
        Finish(use.s, "delete", key);
    }

    void DeleteAll() override {
        std::lock_guard lock(_mutex);
        StmtUse use{_delAll.s};
        Finish(use.s, "delete", "all keys");
    }

private:
    SqlitePrefStore() = default;

    void FinalizeAll() {
        for (Stmt* st : {&_get, &_set, &_del, &_delAll}) {
            sqlite3_finalize(st->s);
            st->s = nullptr;
        }
    }

    bool Exec(const char* sql, std::string& why) {
        char* err = nullptr;
        if (sqlite3_exec(_db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
        why = err ? err : Errmsg(_db);
        sqlite3_free(err);
        return false;
    }

    bool Prepare(const char* sql, Stmt& st, std::string& why) {
        if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st.s, nullptr) == SQLITE_OK) return true;
        why = Errmsg(_db);
        return false;
    }

    // The first row of a one-column pragma; false with the reason on an error.
    bool PragmaText(const char* sql, std::string& out, std::string& why) {
        Stmt st;
        if (!Prepare(sql, st, why)) return false;
        int rc = sqlite3_step(st.s);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
            out = text ? text : "";
            return true;
        }
        if (rc == SQLITE_DONE) {
            out.clear();
            return true;
        }
        why = Errmsg(_db);
        return false;
    }

    bool Init(const std::string& path, std::string& why) {
        int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            why = Errmsg(_db);
            return false;
        }
        // SQLite quietly opens a write-protected file read-only; every setter would then fail.
        if (sqlite3_db_readonly(_db, "main") == 1) {
            why = "the file is read-only";
            return false;
        }
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, kBusyTimeoutMs);

        std::string mode;
        if (!PragmaText("PRAGMA journal_mode=WAL", mode, why)) return false;
        if (mode != "wal") Log::Warn("preference store " + path + ": WAL unavailable, journal mode is " + mode);
        if (!Exec("PRAGMA synchronous=NORMAL", why)) return false;

        // A whole check is cheap at this size and also catches broken indexes.
        std::string check;
        if (!PragmaText("PRAGMA integrity_check", check, why)) return false;
        if (check != "ok") {
            why = "integrity check: " + OneLine(check);
            return false;
        }
        if (!Exec("CREATE TABLE IF NOT EXISTS prefs("
                  "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                  why))
            return false;
        if (!Prepare("SELECT kind, value FROM prefs WHERE key = ?1", _get, why) ||
            !Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                     _set, why) ||
            !Prepare("DELETE FROM prefs WHERE key = ?1", _del, why) || !Prepare("DELETE FROM prefs", _delAll, why))
            return false;

        if (mode == "wal") {
            _checkpointer = std::make_unique<Checkpointer>(path);
            // Replaces SQLite's own automatic checkpoint, which would run inside a setter.
            sqlite3_wal_hook(_db, &SqlitePrefStore::OnCommit, this);
        }
        return true;
    }

    static int OnCommit(void* self, sqlite3*, const char*, int pages) {
        auto* store = static_cast<SqlitePrefStore*>(self);
        if (pages >= kCheckpointPages && store->_checkpointer) store->_checkpointer->Request();
        return SQLITE_OK;
    }

    static void BindKey(sqlite3_stmt* s, std::string_view key) {
        sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3_stmt* Lookup(std::string_view key) {
        BindKey(_get.s, key);
        return _get.s;
    }

    sqlite3_stmt* BindSet(std::string_view key, Kind kind) {
        BindKey(_set.s, key);
        sqlite3_bind_int(_set.s, 2, kind);
        return _set.s;
    }

    void Finish(sqlite3_stmt* s, const char* what, std::string_view key) {
        int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE)
            Log::Error("preference store: cannot " + std::string(what) + " " + std::string(key) + ": " + Errmsg(_db));
    }

    std::mutex _mutex;
    sqlite3* _db = nullptr;
    Stmt _get, _set, _del, _delAll;
    std::unique_ptr<Checkpointer> _checkpointer;
};

std::int64_t UtcMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Renames the database and its WAL and shared-memory files aside; returns the new path, or empty.
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string base = path + ".corrupt-" + std::to_string(UtcMillis());
    std::string aside = base;
    for (int n = 1; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) aside = base + "-" + std::to_string(n);
    if (fs::exists(path, ec)) {
        fs::rename(path, aside, ec);
        if (ec) return {};
    }
    for (const char* sidecar : {"-wal", "-shm"}) {
        if (fs::exists(path + sidecar, ec)) fs::rename(path + sidecar, aside + sidecar, ec);
    }
    return aside;
}

}  // namespace

std::unique_ptr<PrefStore> MakeMemoryPrefStore() { return std::make_unique<MemoryPrefStore>(); }

std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    std::string why;
    if (auto store = SqlitePrefStore::TryOpen(path, why)) return store;

    bool existed = fs::exists(path, ec);
    if (existed) {
        std::string aside = MoveAside(path);
        if (aside.empty()) {
            Log::Error("preference store " + path + " cannot be used (" + why +
                       ") and cannot be moved aside; progress will not be saved this session");
            return MakeMemoryPrefStore();
        }
        Log::Error("preference store " + path + " cannot be used (" + why + "); moved it to " + aside +
                   " and starting fresh");
        std::string again;
        if (auto store = SqlitePrefStore::TryOpen(path, again)) return store;
        why = again;
    }
    Log::Error("preference store " + path + " cannot be created (" + why +
               "); progress will not be saved this session");
    return MakeMemoryPrefStore();
}

namespace {
std::unique_ptr<PrefStore>& Installed() {
    static std::unique_ptr<PrefStore> store;
    return store;
}
}  // namespace

void Prefs::Install(std::unique_ptr<PrefStore> store) {
    Installed() = store ? std::move(store) : MakeMemoryPrefStore();
}

PrefStore& Prefs::Store() {
    auto& store = Installed();
    if (!store) store = MakeMemoryPrefStore();
    return *store;
}

}  // namespace engine
