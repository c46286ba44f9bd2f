#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

// The game server's state in one SQLite file: the schema is made at start and moved on by migrations
// counted in the file's user_version; a file of a newer version is refused. WAL journal, a busy time-out,
// one connection per thread. Every value goes in as a bound parameter.
class GameDatabase {
public:
    // The version the last migration leaves.
    static int SchemaVersion();

    GameDatabase() = default;
    ~GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    // Opens (making or migrating) the file; false with `error` set when it cannot be used.
    bool Open(const std::filesystem::path& file, std::string& error);
    // The calling thread's connection; null before Open or when it cannot be opened.
    sqlite3* Connection();

private:
    sqlite3* OpenConnection(std::string& error) const;
    bool Migrate(sqlite3* db, std::string& error) const;

    std::filesystem::path file_;
    std::mutex mutex_;
    std::map<std::thread::id, sqlite3*> connections_;
};

// One prepared statement; the first failure is kept and every later call does nothing.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(std::string_view text);
    Statement& Bind(std::int64_t value);
    // Steps once: true while it gives a row.
    bool Next();
    // Steps to the end; false on failure.
    bool Run();
    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    bool Failed() const { return failed_; }

private:
    sqlite3_stmt* statement_ = nullptr;
    int index_ = 0;
    bool failed_ = false;
};

// BEGIN IMMEDIATE (the write lock at once) or BEGIN; rolled back unless committed.
class Transaction {
public:
    Transaction(sqlite3* db, bool immediate);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool Began() const { return began_; }
    bool Commit();

private:
    sqlite3* db_;
    bool began_ = false;
    bool done_ = false;
};
