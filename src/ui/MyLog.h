#pragma once

#include <deque>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// An on-screen copy of the engine log, kept while the component is enabled, with secrets masked.
class MyLog : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> TextArea;
    std::string myLog;
    std::deque<std::string> myLogQueue;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);

    int hook_ = -1;
};
