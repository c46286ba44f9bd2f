/*
 * Hooks into the engine log while enabled and rebuilds the displayed text from a queue of redacted
 * entries on every message.
 */
#include "ui/MyLog.h"

#include "core/utils/LogRedaction.h"

void MyLog::OnEnable() {
    hook_ = Engine::Debug::AddHook([this](const std::string& message, const std::string& stackTrace,
                                          Engine::LogType type) { HandleLog(message, stackTrace, type); });
}

void MyLog::OnDisable() {
    // An id of -1 means no hook is held, so nothing is removed twice.
    if (hook_ >= 0) Engine::Debug::RemoveHook(hook_);
    hook_ = -1;
}

void MyLog::HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type) {
    myLogQueue.push_back("\n [" + std::string(Engine::ToString(type)) +
                         "] : " + LogRedaction::Redact(message));
    // Exceptions alone add a second entry, their redacted stack trace.
    if (type == Engine::LogType::Exception) myLogQueue.push_back("\n" + LogRedaction::Redact(stackTrace));
    myLog.clear();
    for (const std::string& entry : myLogQueue) myLog += entry;
    if (TextArea) TextArea->SetText(myLog);
}
