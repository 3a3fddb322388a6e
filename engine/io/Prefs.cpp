#include "engine/io/Prefs.h"

#include <sqlite3.h>

#include <cctype>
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
// Another program (a backup tool, a viewer) may briefly hold a lock. Opening waits up to 2 s; a save
// waits less, since a save that still finds the lock taken is kept and retried at the next save.
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kSaveBusyTimeoutMs = 500;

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
    /// `code` receives SQLite's primary result code of the failure (SQLITE_CORRUPT for a failed check).
    static std::unique_ptr<SqlitePrefStore> TryOpen(const std::string& path, std::string& why, int& code) {
        std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore());
        if (!store->Init(path, why)) {
            code = store->_code;
            return nullptr;
        }
        return store;
    }

    ~SqlitePrefStore() override {
        if (!_pending.empty() && _db) {
            sqlite3_busy_timeout(_db, kOpenBusyTimeoutMs);
            FlushPending();
            if (!_pending.empty())
                Log::Error("preference store: " + std::to_string(_pending.size()) +
                           " value(s) could not be saved before closing");
        }
        // The checkpoint connection closes first so that closing ours (the last one) folds the WAL
        // back into the database and removes it.
        _checkpointer.reset();
        FinalizeAll();
        sqlite3_close(_db);
    }

    int GetInt(std::string_view key, int def) override {
        std::lock_guard lock(_mutex);
        if (const Pending* p = FindPending(key)) return p->kind == kInt ? std::get<int>(p->value) : def;
        StmtUse use{Lookup(key)};
        if (sqlite3_step(use.s) != SQLITE_ROW || sqlite3_column_int(use.s, 0) != kInt) return def;
        sqlite3_int64 v = sqlite3_column_int64(use.s, 1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return def;
        return static_cast<int>(v);
    }

    float GetFloat(std::string_view key, float def) override {
        std::lock_guard lock(_mutex);
        if (const Pending* p = FindPending(key)) return p->kind == kFloat ? std::get<float>(p->value) : def;
        StmtUse use{Lookup(key)};
        if (sqlite3_step(use.s) != SQLITE_ROW || sqlite3_column_int(use.s, 0) != kFloat) return def;
        // SQLite stores NaN as NULL.
        if (sqlite3_column_type(use.s, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        // Every float is exactly representable as a double, so this narrowing is exact.
        return static_cast<float>(sqlite3_column_double(use.s, 1));
    }

    std::string GetString(std::string_view key, std::string_view def) override {
        std::lock_guard lock(_mutex);
        if (const Pending* p = FindPending(key))
            return p->kind == kString ? std::get<std::string>(p->value) : std::string(def);
        StmtUse use{Lookup(key)};
        if (sqlite3_step(use.s) != SQLITE_ROW || sqlite3_column_int(use.s, 0) != kString) return std::string(def);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(use.s, 1));
        int bytes = sqlite3_column_bytes(use.s, 1);
        return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
    }

    void SetInt(std::string_view key, int value) override { Save(key, Pending{kInt, value}); }
    void SetFloat(std::string_view key, float value) override { Save(key, Pending{kFloat, value}); }
    void SetString(std::string_view key, std::string_view value) override {
        Save(key, Pending{kString, std::string(value)});
    }

    bool HasKey(std::string_view key) override {
        std::lock_guard lock(_mutex);
        if (FindPending(key)) return true;
        StmtUse use{Lookup(key)};
        return sqlite3_step(use.s) == SQLITE_ROW;
    }

    void DeleteKey(std::string_view key) override {
        std::lock_guard lock(_mutex);
        if (auto it = _pending.find(key); it != _pending.end()) _pending.erase(it);
        StmtUse use{_del.s};
        BindKey(use.s, key);
        Finish(use.s, "delete", key);
    }

    void DeleteAll() override {
        std::lock_guard lock(_mutex);
        _pending.clear();
        StmtUse use{_delAll.s};
        Finish(use.s, "delete", "all keys");
    }

private:
    SqlitePrefStore() = default;

    // A value whose save found the file locked, full or unwritable: kept here, read back by the getters,
    // and written again before the next save (and at closing), so nothing a setter was given is dropped.
    struct Pending {
        Kind kind;
        std::variant<int, float, std::string> value;
    };

    const Pending* FindPending(std::string_view key) const {
        if (_pending.empty()) return nullptr;
        auto it = _pending.find(key);
        return it == _pending.end() ? nullptr : &it->second;
    }

    // One write; false when it did not reach the file.
    bool Write(std::string_view key, const Pending& v) {
        StmtUse use{BindSet(key, v.kind)};
        switch (v.kind) {
            case kInt: sqlite3_bind_int(use.s, 3, std::get<int>(v.value)); break;
            case kFloat: sqlite3_bind_double(use.s, 3, static_cast<double>(std::get<float>(v.value))); break;
            case kString: {
                const std::string& text = std::get<std::string>(v.value);
                sqlite3_bind_text64(use.s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
                break;
            }
        }
        return sqlite3_step(use.s) == SQLITE_DONE;
    }

    void FlushPending() {
        for (auto it = _pending.begin(); it != _pending.end();) {
            if (!Write(it->first, it->second)) return;
            it = _pending.erase(it);
        }
        Log::Info("preference store: the values kept in memory are saved");
        _pendingLogged = false;
    }

    void Save(std::string_view key, Pending v) {
        std::lock_guard lock(_mutex);
        if (!_pending.empty()) {
            // The lock was still taken at the last save: try again without waiting, so a program that
            // keeps it does not stall every save of the game.
            sqlite3_busy_timeout(_db, 0);
            FlushPending();
            sqlite3_busy_timeout(_db, kSaveBusyTimeoutMs);
        }
        if (_pending.empty() && Write(key, v)) return;
        if (!_pendingLogged)
            Log::Error("preference store: cannot write " + std::string(key) + " (" + Errmsg(_db) +
                       "); keeping it in memory and trying again at the next save");
        _pendingLogged = true;
        _pending.insert_or_assign(std::string(key), std::move(v));
    }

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
        NoteCode();
        return false;
    }

    bool Prepare(const char* sql, Stmt& st, std::string& why) {
        if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st.s, nullptr) == SQLITE_OK) return true;
        why = Errmsg(_db);
        NoteCode();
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
        NoteCode();
        return false;
    }

    void NoteCode() { _code = _db ? (sqlite3_extended_errcode(_db) & 0xff) : SQLITE_NOMEM; }

    bool Init(const std::string& path, std::string& why) {
        int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            why = Errmsg(_db);
            _code = rc & 0xff;
            return false;
        }
        // SQLite quietly opens a write-protected file read-only; every setter would then fail.
        if (sqlite3_db_readonly(_db, "main") == 1) {
            why = "the file is read-only";
            _code = SQLITE_READONLY;
            return false;
        }
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, kOpenBusyTimeoutMs);

        std::string mode;
        if (!PragmaText("PRAGMA journal_mode=WAL", mode, why)) return false;
        if (mode != "wal") Log::Warn("preference store " + path + ": WAL unavailable, journal mode is " + mode);
        if (!Exec("PRAGMA synchronous=NORMAL", why)) return false;

        // A whole check is cheap at this size and also catches broken indexes.
        std::string check;
        if (!PragmaText("PRAGMA integrity_check", check, why)) return false;
        if (check != "ok") {
            why = "integrity check: " + OneLine(check);
            _code = SQLITE_CORRUPT;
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
        sqlite3_busy_timeout(_db, kSaveBusyTimeoutMs);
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
    int _code = SQLITE_OK;  // primary result code of a failed open
    std::map<std::string, Pending, std::less<>> _pending;
    bool _pendingLogged = false;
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


enum class Failure { Damaged, Locked, Unwritable };

// Only SQLite's own verdict on the bytes moves a file aside; a lock or unwritable media never does.
Failure Classify(int code) {
    switch (code) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return Failure::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Failure::Locked;
        default: return Failure::Unwritable;
    }
}

// A path as a file: URI (RFC 3986 escapes for everything but unreserved characters and slashes).
std::string FileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

// Copies every value of the file into a memory store over a read-only connection. Tries a plain
// read-only open first, then an immutable one (which needs no -shm file) when no -wal file holds commits.
std::unique_ptr<PrefStore> ReadIntoMemory(const std::string& path, std::string& why, int& code) {
    namespace fs = std::filesystem;
    std::error_code ec;
    bool walHasCommits = fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) > 0;
    for (bool immutable : {false, true}) {
        if (immutable && walHasCommits) break;
        std::string uri = FileUri(path) + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        auto fail = [&] {
            why = Errmsg(db);
            code = db ? (sqlite3_extended_errcode(db) & 0xff) : SQLITE_NOMEM;
        };
        if (rc != SQLITE_OK) {
            fail();
            sqlite3_close(db);
            continue;
        }
        sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
        auto memory = MakeMemoryPrefStore();
        sqlite3_stmt* st = nullptr;
        bool ok = false;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
            int step = SQLITE_ROW;
            while ((step = sqlite3_step(st)) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                if (!key) continue;
                switch (sqlite3_column_int(st, 1)) {
                    case kInt: {
                        sqlite3_int64 v = sqlite3_column_int64(st, 2);
                        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                            memory->SetInt(key, static_cast<int>(v));
                        break;
                    }
                    case kFloat:
                        memory->SetFloat(key, sqlite3_column_type(st, 2) == SQLITE_NULL
                                                  ? std::numeric_limits<float>::quiet_NaN()
                                                  : static_cast<float>(sqlite3_column_double(st, 2)));
                        break;
                    case kString: {
                        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                        int bytes = sqlite3_column_bytes(st, 2);
                        memory->SetString(key, text ? std::string_view(text, static_cast<size_t>(bytes))
                                                    : std::string_view());
                        break;
                    }
                    default: break;
                }
            }
            ok = step == SQLITE_DONE;
            if (!ok) fail();
        } else if (std::string(sqlite3_errmsg(db)).starts_with("no such table")) {
            ok = true;  // a database without saved values
        } else {
            fail();
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        if (ok) return memory;
        if (Classify(code) == Failure::Locked) return nullptr;
    }
    return nullptr;
}

// A file moved aside stays until someone deletes it; every start says where it is.
void RemindMovedAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    std::string prefix = p.filename().string() + ".corrupt-";
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || name.ends_with("-wal") || name.ends_with("-shm")) continue;
        Log::Warn("preference store: " + it->path().string() +
                  " is a damaged store moved aside at an earlier start; it is kept until you delete it");
    }
}

}  // namespace

std::unique_ptr<PrefStore> MakeMemoryPrefStore() { return std::make_unique<MemoryPrefStore>(); }

std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::string& path) {
    PrefOpen opened = OpenPrefStore(path);
    if (opened.store) return std::move(opened.store);
    Log::Error(opened.error + "; progress will not be saved this session");
    return MakeMemoryPrefStore();
}

PrefOpen OpenPrefStore(const std::string& path) {
    namespace fs = std::filesystem;
    PrefOpen out;
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    bool existed = fs::exists(path, ec);
    if (existed && fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec)
        Log::Warn("preference store " + path + " is an empty file (0 bytes): there is no saved progress in it");
    RemindMovedAside(path);

    auto memoryWith = [&](std::unique_ptr<PrefStore> store, const std::string& notice) {
        Log::Error(notice);
        out.notice = notice;
        out.store = store ? std::move(store) : MakeMemoryPrefStore();
        return std::move(out);
    };
    auto locked = [&](const std::string& why) {
        out.error = "preference store " + path + " is locked by another program (" + why +
                    "); the file is left as it is; close that program and start again";
        Log::Error(out.error);
        return std::move(out);
    };

    std::string why;
    int code = SQLITE_OK;
    if (auto store = SqlitePrefStore::TryOpen(path, why, code)) {
        out.store = std::move(store);
        return out;
    }
    switch (Classify(code)) {
        case Failure::Locked: return locked(why);
        case Failure::Damaged: {
            if (!existed) break;
            std::string aside = MoveAside(path);
            if (aside.empty())
                return memoryWith(nullptr, "preference store " + path + " is damaged (" + why +
                                               ") and cannot be moved aside; playing with no saved progress, and "
                                               "nothing of this session will be saved");
            Log::Error("preference store " + path + " cannot be used (" + why + "); moved it to " + aside +
                       " and starting fresh");
            std::string again;
            if (auto store = SqlitePrefStore::TryOpen(path, again, code)) {
                out.store = std::move(store);
                return out;
            }
            why = again;
            existed = false;
            break;
        }
        case Failure::Unwritable: break;
    }
    if (!existed)
        return memoryWith(nullptr, "preference store " + path + " cannot be created (" + why +
                                       "); progress will not be saved this session");
    // The file is there but cannot be written (read-only file or folder, full disk): play with its
    // values and leave it exactly as it is.
    std::string readWhy;
    int readCode = SQLITE_OK;
    if (auto copy = ReadIntoMemory(path, readWhy, readCode))
        return memoryWith(std::move(copy), "preference store " + path + " cannot be written (" + why +
                                               "); playing with the saved values, but nothing of this session "
                                               "will be saved");
    if (Classify(readCode) == Failure::Locked) return locked(readWhy);
    return memoryWith(nullptr, "preference store " + path + " cannot be written (" + why + ") or read (" + readWhy +
                                   "); playing with no saved progress; the file is left as it is");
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
