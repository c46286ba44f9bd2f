/*
 * Checks text styles with the game's real resources: a component holds a style name, loads that
 * style and applies it to the label on its object. Localized styles refer to other styles by path
 * and choose them by the current language, which is global state. Each test therefore starts in
 * English, and most then switch the language or change a label and compare font, size or colour.
 * The last test covers the wording of durations, which depends on the same language.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/localization/Language.h"
#include "core/text/TextStyleBase.h"
#include "core/text/TextStyleComponent.h"
#include "core/text/TextUtils.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Relative to the resources folder, and style names follow without a file extension.
const std::string kStyles = "TextStyles/NewTextStyles/";

class TextStylesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        // The language outlives a test and TearDown does not restore it, so it is set here each
        // time.
        ASSERT_TRUE(Language::SwitchLanguage(LanguageCode::EN));
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Application::SetResourcesPath({});
    }

    // An object with a label and a style component of class T.
    template <class T>
    std::pair<T*, Engine::UI::Text*> Labelled(const std::string& name, Engine::GameObject* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
        // Braces evaluate from left to right, so the style component is added while the object has
        // no label yet; it has to find the label later, when a style is applied.
        return {object->AddComponent<T>(), object->AddComponent<Engine::UI::Text>()};
    }
};

TEST_F(TextStylesTest, EveryShippedStyleLoadsAndNamesOnlyShippedStyles) {
    const fs::path folder = NORVANES_SOURCE_DIR "/content/resources/" + kStyles;
    int count = 0;
    for (const auto& file : fs::directory_iterator(folder)) {
        const std::string path = kStyles + file.path().stem().string();
        const auto style = TextStyleBase::Load(path);
        ASSERT_NE(style, nullptr) << path;
        ++count;
        // Only a localized style names other styles. Both its defaults and its lists for each
        // language are followed, since a broken path would otherwise show up only in that
        // language.
        if (const auto* localized = dynamic_cast<const TextStyleLocalized*>(style.get())) {
            for (const auto& part : localized->defaultTextStyles)
                EXPECT_NE(TextStyleBase::Load(part), nullptr) << part;
            for (const auto& record : localized->languageTextStyles)
                for (const auto& part : record.textStyles)
                    EXPECT_NE(TextStyleBase::Load(part), nullptr) << part;
        }
    }
    // Keeps the test from passing on an empty folder, where the loop would check nothing.
    EXPECT_GT(count, 0);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(TextStylesTest, TheTitleStyleFollowsTheLanguage) {
    struct Case {
        LanguageCode language;
        std::string font;
        int size;
    };
    // Russian changes font and size, German only the size, and French gives the same result as
    // English. A new label in each pass keeps one language's values from hiding a failure in the
    // next.
    for (const Case& c :
         {Case{LanguageCode::EN, "DejaVuSans-Bold", 48},
          Case{LanguageCode::RU, "DejaVuSansCondensed-Bold", 40},
          Case{LanguageCode::DE, "DejaVuSans-Bold", 40}, Case{LanguageCode::FR, "DejaVuSans-Bold", 48}}) {
        ASSERT_TRUE(Language::SwitchLanguage(c.language));
        auto [component, label] = Labelled<TextStyleComponent>("Title");
        component->styleName = "Title";
        component->ApplyStyle();
        EXPECT_EQ(label->font(), c.font) << LanguageCodes::Name(c.language);
        EXPECT_EQ(label->fontSize(), c.size) << LanguageCodes::Name(c.language);
        EXPECT_TRUE(label->enableVertexGradient());
        EXPECT_EQ(label->colorGradientPreset(), "GoldGradient");
        EXPECT_EQ(label->fontMaterial(), "");  // localized fonts leave the material alone
    }
}

TEST_F(TextStylesTest, AComponentWithoutAStyleChangesNothing) {
    auto [component, label] = Labelled<TextStyleComponent>("Plain");
    component->styleName = "NoSuchStyle";
    // 17 is not the size a new label has, so a reset to the default would be noticed too.
    label->SetFontSize(17);
    component->ApplyStyle();
    EXPECT_EQ(component->_cachedStyle, nullptr);
    EXPECT_EQ(label->fontSize(), 17);
}

TEST_F(TextStylesTest, ApplyingToChildrenSkipsLabelsUnderInactiveObjects) {
    auto [component, rootLabel] = Labelled<TextStyleComponent>("Root");
    component->applyToChilds = true;
    component->styleName = "BodySize";
    Engine::GameObject& root = component->gameObject();
    auto* shown = Engine::GameObject::Create("Shown", &root.transform())->AddComponent<Engine::UI::Text>();
    auto* hiddenObject = Engine::GameObject::Create("Hidden", &root.transform());
    // "Deep" is active itself and only its parent is switched off, so the whole chain of parents
    // counts. Its label keeps the default 14 while the others get 28.
    auto* hidden =
        Engine::GameObject::Create("Deep", &hiddenObject->transform())->AddComponent<Engine::UI::Text>();
    hiddenObject->SetActive(false);

    component->ApplyStyle();
    EXPECT_EQ(rootLabel->fontSize(), 28);
    EXPECT_EQ(shown->fontSize(), 28);
    EXPECT_EQ(hidden->fontSize(), 14);
}

TEST_F(TextStylesTest, ALocalizedStyleWithoutTheLanguageAppliesItsDefaultsAndSkipsUnsetEntries) {
    TextStyleLocalized style;
    // The empty and the missing entry are passed over without stopping the list: TitleColor comes
    // after both and still takes effect.
    style.defaultTextStyles = {"", kStyles + "BodySize", kStyles + "Missing", kStyles + "TitleColor"};
    style.languageTextStyles = {{"RU", {kStyles + "TitleSize"}}};
    ASSERT_TRUE(Language::SwitchLanguage(LanguageCode::ES));
    Engine::UI::Text* label = Engine::GameObject::Create("Label")->AddComponent<Engine::UI::Text>();
    style.ApplyStyle(*label);
    EXPECT_EQ(label->fontSize(), 28);
    EXPECT_EQ(label->color(), (Engine::Color{1, 0.86f, 0.42f, 1}));

    ASSERT_TRUE(Language::SwitchLanguage(LanguageCode::RU));
    style.ApplyStyle(*label);
    EXPECT_EQ(label->fontSize(), 48);
}

TEST_F(TextStylesTest, OnlyTheLocalizedComponentFollowsALanguageSwitch) {
    auto [localized, localizedLabel] = Labelled<LocalizedTextStyleComponent>("Localized");
    auto [plain, plainLabel] = Labelled<TextStyleComponent>("Plain");
    for (TextStyleComponent* component : {static_cast<TextStyleComponent*>(localized), plain}) {
        component->styleName = "MainFont";
        component->ApplyStyle();
    }
    ASSERT_EQ(localizedLabel->font(), "DejaVuSans-Bold");

    // ApplyStyle is not called again, so the new font on the localized label comes from its
    // component reacting to the switch.
    ASSERT_TRUE(Language::SwitchLanguage(LanguageCode::RU));
    EXPECT_EQ(localizedLabel->font(), "DejaVuSansCondensed-Bold");
    EXPECT_EQ(plainLabel->font(), "DejaVuSans-Bold");
}

TEST_F(TextStylesTest, DurationsTakeTheLargestWholeUnitInTheirLanguage) {
    EXPECT_EQ(TextUtils::SecondsToText(59), "0:59");
    EXPECT_EQ(TextUtils::SecondsToText(5), "0:05");
    EXPECT_EQ(TextUtils::SecondsToText(61), "01:01");
    EXPECT_EQ(TextUtils::SecondsToText(3600), "1h 00m");
    // 25 * 3600 seconds are one day and one hour. Minutes after hours are padded to two digits,
    // hours after days are not.
    EXPECT_EQ(TextUtils::SecondsToText(25 * 3600), "1d 1h");
    ASSERT_TRUE(Language::SwitchLanguage(LanguageCode::RU));
    EXPECT_EQ(TextUtils::SecondsToText(3 * 3600 + 5 * 60), "3 ч 05 мин");
}

}  // namespace
