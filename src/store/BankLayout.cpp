#include "store/BankLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/PopupTemplates.h"

void BankLayout::BuildFrame(Engine::GameObject& root, const std::string& panel) {
    using PopupTemplates::Place;
    Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWidth / 2, -kHeight / 2},
          {kWidth / 2, kHeight / 2});
    PopupTemplates::AddPanel(root, panel);
    Engine::UI::Text* title = PopupTemplates::AddLocalizedLabel(root, "Title", "BankPopup.Title");
    Place(title->transform(), {0, 1}, {1, 1}, {kMargin, -kMargin - kTitleRow}, {-kMargin, -kMargin});
    PopupTemplates::Style(*title, 64);
}
