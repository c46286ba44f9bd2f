/*
 * Fills the label with the localised unlock sentence, and does nothing when the label reference is
 * empty.
 */
#include "island/UIUnlockText.h"

#include <string>

#include "core/localization/Language.h"
#include "engine/Text.h"

void UIUnlockText::UnlockDragonTricksText(int levelToUnlock) {
    if (UnlockText)
        UnlockText->SetText(Engine::Text::Format(Language::Get("DragonTricks.UnlockText", "UI"),
                                                 std::to_string(levelToUnlock)));
}
