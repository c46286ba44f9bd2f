#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class kvrDBG;

// The static front of the on-screen debug console: lines go to the active console, or nowhere without one.
class kvrGL {
public:
    kvrGL() = delete;

    static void DBGaddString(const std::string& text);

    // The active console, or none.
    static inline Engine::Ref<kvrDBG> DBG;
};

// The on-screen debug console: the last lines written to it, with secrets masked. It shows itself only
// outside the Production environment while GeneralSettings.bankDebugMode is set; at most one console is
// active, the last one that became active.
class kvrDBG : public Engine::Component {
public:
    // Appends a line; the label keeps the last consolHeght + 2 lines.
    void addString(const std::string& text);
    // The close button.
    void OnButtonClose();

    Engine::Ref<Engine::GameObject> consolGO;
    int consolHeght = 20;
    Engine::Ref<Engine::UI::Text> consolText;

protected:
    void Start() override;
    void OnEnable() override { kvrGL::DBG = this; }
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }

private:
    void Release() {
        if (kvrGL::DBG.Get() == this) kvrGL::DBG.Reset();
    }
};
