/*
 * Carries debug lines from the static DBGaddString to the console registered in kvrGL::DBG, where
 * they are masked and appended to a label of limited length. Start decides by the build settings
 * whether the console stays active and registered.
 */
#include "ui/kvrGL.h"

#include <algorithm>

#include "core/settings/BuiltInSettings.h"
#include "core/utils/LogRedaction.h"

void kvrGL::DBGaddString(const std::string& text) {
    if (kvrDBG* console = DBG.Get()) console->addString(text);
}

void kvrDBG::Start() {
    const GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    if (settings.IsProductionBuild() || !settings.bankDebugMode) {
        gameObject().SetActive(false);
        Release();
        return;
    }
    gameObject().SetActive(true);
    kvrGL::DBG = this;
    if (consolGO) consolText = consolGO->GetComponent<Engine::UI::Text>();
}

void kvrDBG::addString(const std::string& text) {
    if (!consolText) return;
    const std::string all = consolText->text() + "\n" + LogRedaction::Redact(text);
    // With consolHeght 20, a 23rd line makes 22 breaks: at k = 1, 20 < 21 moves the cut past the
    // first line, at k = 2, 20 < 20 fails, and 22 lines stay.
    const auto breaks = static_cast<int>(std::count(all.begin(), all.end(), '\n'));
    size_t cut = 0;
    int k = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] != '\n') continue;
        ++k;
        if (consolHeght < breaks - k) cut = i + 1;
    }
    consolText->SetText(all.substr(cut));
}

void kvrDBG::OnButtonClose() {
    gameObject().SetActive(false);
    Release();
}
