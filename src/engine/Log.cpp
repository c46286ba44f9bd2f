/*
 * Takes a log call through one shared state to the console and the hooks. The calls for each kind
 * of line meet in Write, which drops the line, stores it in the innermost hold or hands it to Emit
 * for output. Holds form a stack linked through outer_, so they must end in the reverse order of
 * their making. A capture is just another hook, so it sees a held line once the outermost hold
 * lets it out.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <typeinfo>

#include "engine/Object.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

namespace {
struct LogState {
    std::map<int, Debug::Hook> hooks;
    int nextHook = 0;
    bool enabled = true;
    bool console = true;
    LogHold* hold = nullptr;  // the innermost
};
LogState& State() {
    static detail::NoDestructor<LogState> s;
    return *s;
}
}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Debug::Log(std::string_view message, const Object* context) {
    Write(LogType::Log, message, context);
}
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}

void Debug::LogException(const std::exception& e, const Object* context) {
    Write(LogType::Exception, e.what(), context);
}

void Debug::LogException(std::exception_ptr e, const Object* context) {
    try {
        // Rethrowing is how the exception behind the pointer is reached; a null pointer logs
        // nothing.
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex, context);
    } catch (...) {
        Write(LogType::Exception, "unknown exception", context);
    }
}

int Debug::AddHook(Hook hook) {
    auto& s = State();
    // Ids count up from 1 and aren't reused, so a stale id can't remove a newer hook. The map's
    // order makes hooks run in the order they were added.
    s.hooks[++s.nextHook] = std::move(hook);
    return s.nextHook;
}

void Debug::RemoveHook(int id) {
    State().hooks.erase(id);
}
void Debug::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Debug::IsEnabled() {
    return State().enabled;
}
void Debug::SetConsoleOutput(bool enabled) {
    State().console = enabled;
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    auto& s = State();
    if (!s.enabled) return;
    std::string text(message);
    std::string trace;
    // The id becomes text now, so a held line keeps no pointer to an object that may be gone by
    // its release.
    if (context) trace = "context: instance " + std::to_string(context->GetInstanceID());
    if (s.hold) {
        s.hold->lines_.push_back({type, std::move(text), std::move(trace)});
        return;
    }
    Emit(type, text, trace);
}

void Debug::Emit(LogType type, const std::string& message, const std::string& stackTrace) {
    auto& s = State();
    if (s.console) {
        FILE* out = type == LogType::Log ? stdout : stderr;
        // Each line leaves at once, so that a game killed or crashing keeps its log on a pipe too.
        if (type == LogType::Log) {
            std::fprintf(out, "%s\n", message.c_str());
            std::fflush(out);
        } else {
            // The C standard keeps stderr from being fully buffered, unlike stdout on a pipe,
            // hence no flush here.
            std::fprintf(out, "[%s] %s\n", ToString(type), message.c_str());
        }
    }
    // Copy: a hook may add or remove hooks.
    const auto hooks = s.hooks;
    // A hook removed during this loop still gets this line, and one added gets the next.
    for (const auto& [id, hook] : hooks) hook(message, stackTrace, type);
}

LogHold::LogHold() : outer_(State().hold) {
    State().hold = this;
}

LogHold::~LogHold() {
    // Release has already unlinked this hold; doing it again could cut off one opened since.
    if (!released_) State().hold = outer_;
}

void LogHold::Release() {
    if (released_) return;
    released_ = true;
    auto& s = State();
    // Unlink before the loop: a hook that logs from Emit would otherwise append to lines_ while it
    // is being walked.
    s.hold = outer_;
    for (Line& line : lines_) {
        if (outer_)
            outer_->lines_.push_back(std::move(line));
        else
            Debug::Emit(line.type, line.message, line.stackTrace);
    }
    lines_.clear();
}

LogCapture::LogCapture()
    : hook_(Debug::AddHook([this](const std::string& m, const std::string&, LogType t) {
          entries_.push_back({t, m});
      })) {}

LogCapture::~LogCapture() {
    Debug::RemoveHook(hook_);
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(std::string_view message) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message == message; });
}

// An empty part matches any stored line.
bool LogCapture::ContainsSubstring(std::string_view part) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(part) != std::string::npos; });
}

size_t LogCapture::Count(LogType type) const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.type == type; }));
}

}  // namespace Engine
