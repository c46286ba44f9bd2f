#include "devserver/GameDatabase.h"

#include <array>

namespace {

// Milliseconds a connection waits for another's write lock.
constexpr int kBusyTimeoutMs = 10000;

// Each entry moves the schema one version on; the file's user_version counts the entries applied.
constexpr std::array kMigrations = {
    R"(CREATE TABLE accounts (id TEXT PRIMARY KEY, token TEXT NOT NULL UNIQUE, device TEXT NOT NULL,
                              created INTEGER NOT NULL);
       CREATE INDEX accounts_device ON accounts (device);
       CREATE TABLE identities (service TEXT NOT NULL, credential TEXT NOT NULL, account TEXT NOT NULL,
                                PRIMARY KEY (service, credential));
       CREATE TABLE sessions (session TEXT PRIMARY KEY, account TEXT NOT NULL, created INTEGER NOT NULL);
       CREATE INDEX sessions_account ON sessions (account);
       CREATE TABLE saves (account TEXT PRIMARY KEY, state TEXT NOT NULL, lang TEXT NOT NULL,
                           date INTEGER NOT NULL);
       CREATE TABLE events (id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL,
                            session TEXT NOT NULL, kind TEXT NOT NULL, body TEXT NOT NULL,
                            time INTEGER NOT NULL);
       CREATE TABLE deposits (receipt TEXT PRIMARY KEY, id TEXT NOT NULL, account TEXT NOT NULL,
                              body TEXT NOT NULL);
       CREATE TABLE notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL,
                                   template TEXT NOT NULL, timeout INTEGER NOT NULL);
       CREATE TABLE social (token TEXT PRIMARY KEY, user TEXT NOT NULL);
       CREATE TABLE gifts (id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT NOT NULL,
                           receiver TEXT NOT NULL, request INTEGER NOT NULL, open INTEGER NOT NULL);
       CREATE INDEX gifts_receiver ON gifts (receiver, request, open);
       CREATE TABLE purchases (id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL,
                               time INTEGER NOT NULL);)",
    // Sessions end after an idle time, purchase records name their account, and the social network's
    // players are known by their identity tokens.
    R"(ALTER TABLE sessions ADD COLUMN used INTEGER NOT NULL DEFAULT 0;
       UPDATE sessions SET used = created;
       ALTER TABLE purchases ADD COLUMN account TEXT NOT NULL DEFAULT '';
       CREATE INDEX purchases_account ON purchases (account, time);
       CREATE INDEX identities_account ON identities (account);
       DROP TABLE social;)",
    // Offline events are kept one row per event, a resent one once; deposits are known by their store order.
    R"(CREATE TABLE offline_events (id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL,
                                   session TEXT NOT NULL, type TEXT NOT NULL, time INTEGER NOT NULL,
                                   body TEXT NOT NULL, UNIQUE (session, type, time, body));
       DROP TABLE deposits;
       CREATE TABLE deposits (store_order TEXT PRIMARY KEY, id TEXT NOT NULL, account TEXT NOT NULL,
                              product TEXT NOT NULL, sandbox INTEGER NOT NULL, body TEXT NOT NULL);)",
    // The newest build of each platform and the least one still served, seeded from the content folder.
    R"(CREATE TABLE versions (platform TEXT PRIMARY KEY, latest INTEGER NOT NULL, least INTEGER NOT NULL);)",
    // The SDK calls of the game's local runs, as the game sent them.
    R"(CREATE TABLE sdk_calls (id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT NOT NULL, sink TEXT NOT NULL,
                              method TEXT NOT NULL, arguments TEXT NOT NULL, handle TEXT NOT NULL,
                              time INTEGER NOT NULL);
       CREATE INDEX sdk_calls_time ON sdk_calls (time);)",
    // The special offers and their player segments, in the order the content lists them, seeded from it.
    R"(CREATE TABLE offer_segments (id TEXT PRIMARY KEY, position INTEGER NOT NULL, body TEXT NOT NULL);
       CREATE TABLE offers (id TEXT PRIMARY KEY, position INTEGER NOT NULL, platforms TEXT NOT NULL,
                            least_game_version INTEGER NOT NULL, ends_in INTEGER NOT NULL,
                            body TEXT NOT NULL);)",
    // The social network's payments of each account, as the state check reports them (seeded by tests).
    R"(CREATE TABLE payments (id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL, body TEXT NOT NULL);
       CREATE INDEX payments_account ON payments (account, id);)",
    // The special events the event list names, with their start and end dates ("yyyy-MM-dd"); a database
    // starts with the siege from the day it was made (UTC) for two days.
    R"(CREATE TABLE special_events (id TEXT PRIMARY KEY, start_date TEXT NOT NULL, end_date TEXT NOT NULL);
       INSERT INTO special_events (id, start_date, end_date)
           VALUES ('AssaultOnTheVillage', date('now'), date('now', '+2 days'));)",
};

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

}  // namespace

int GameDatabase::SchemaVersion() {
    return static_cast<int>(kMigrations.size());
}

GameDatabase::~GameDatabase() {
    for (const auto& [thread, db] : connections_) sqlite3_close_v2(db);
}

bool GameDatabase::Open(const std::filesystem::path& file, std::string& error) {
    file_ = file;
    sqlite3* db = OpenConnection(error);
    if (!db) return false;
    if (!Migrate(db, error)) {
        sqlite3_close_v2(db);
        return false;
    }
    std::lock_guard lock(mutex_);
    connections_[std::this_thread::get_id()] = db;
    return true;
}

sqlite3* GameDatabase::Connection() {
    std::lock_guard lock(mutex_);
    if (file_.empty()) return nullptr;
    sqlite3*& db = connections_[std::this_thread::get_id()];
    std::string error;
    if (!db) db = OpenConnection(error);
    return db;
}

sqlite3* GameDatabase::OpenConnection(std::string& error) const {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file_.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (!Exec(db, "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;", error)) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

bool GameDatabase::Migrate(sqlite3* db, std::string& error) const {
    std::int64_t current = 0;
    {
        // Finalized before the migrations: a pending statement locks the tables a migration drops.
        Statement version(db, "PRAGMA user_version");
        if (!version.Next()) {
            error = "cannot read the schema version";
            return false;
        }
        current = version.Int(0);
    }
    if (current > SchemaVersion()) {
        error = "the database is of schema version " + std::to_string(current) +
                ", newer than this server's " + std::to_string(SchemaVersion());
        return false;
    }
    for (auto step = current; step < SchemaVersion(); ++step) {
        Transaction transaction(db, true);
        const std::string bump = "PRAGMA user_version = " + std::to_string(step + 1);
        if (!transaction.Began() || !Exec(db, kMigrations[static_cast<std::size_t>(step)], error) ||
            !Exec(db, bump.c_str(), error) || !transaction.Commit()) {
            if (error.empty()) error = sqlite3_errmsg(db);
            error = "migration to version " + std::to_string(step + 1) + " failed: " + error;
            return false;
        }
    }
    return true;
}

Statement::Statement(sqlite3* db, const char* sql) {
    failed_ = !db || sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK;
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::Bind(std::string_view text) {
    if (!failed_)
        failed_ = sqlite3_bind_text(statement_, ++index_, text.data(), static_cast<int>(text.size()),
                                    SQLITE_TRANSIENT) != SQLITE_OK;
    return *this;
}

Statement& Statement::Bind(std::int64_t value) {
    if (!failed_) failed_ = sqlite3_bind_int64(statement_, ++index_, value) != SQLITE_OK;
    return *this;
}

bool Statement::Next() {
    if (failed_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    failed_ = rc != SQLITE_DONE;
    return false;
}

bool Statement::Run() {
    while (Next()) {
    }
    return !failed_;
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
}

std::int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

Transaction::Transaction(sqlite3* db, bool immediate) : db_(db) {
    began_ = db && sqlite3_exec(db, immediate ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr) ==
                       SQLITE_OK;
}

Transaction::~Transaction() {
    if (began_ && !done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Transaction::Commit() {
    if (!began_ || done_) return false;
    done_ = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    return done_;
}
