#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogType { Log, Warning, Error, Exception };

const char* ToString(LogType type);

// The engine log. Every line goes to the registered hooks (message, stack trace, kind) and, unless switched
// off, to the console. The global switch drops every line, as a release build does.
class Debug {
public:
    using Hook = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& e, const Object* context = nullptr);
    static void LogException(std::exception_ptr e, const Object* context = nullptr);

    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void SetConsoleOutput(bool enabled);

private:
    friend class LogHold;
    static void Write(LogType type, std::string_view message, const Object* context);
    static void Emit(LogType type, const std::string& message, const std::string& stackTrace);
};

// Holds back the lines written while it is alive: Release writes them as they came (to an outer hold, if
// any); those still held when it ends are dropped. For work that may be undone and done again.
class LogHold {
public:
    LogHold();
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    void Release();

private:
    friend class Debug;
    struct Line {
        LogType type;
        std::string message, stackTrace;
    };
    LogHold* outer_;
    std::vector<Line> lines_;
    bool released_ = false;
};

struct LogEntry {
    LogType type;
    std::string message;
};

// Collects every log line while alive (for tests and tools).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    std::vector<std::string> Messages() const;
    bool Contains(std::string_view message) const;
    bool ContainsSubstring(std::string_view part) const;
    size_t Count(LogType type) const;
    void Clear() { entries_.clear(); }

private:
    int hook_;
    std::vector<LogEntry> entries_;
};

}  // namespace Engine
