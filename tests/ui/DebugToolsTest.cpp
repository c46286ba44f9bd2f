/*
 * Checks the debugging aids: an on-screen console, a log view, a frame-rate counter and the
 * masking of secrets in text. The console and the counter depend on the shared general settings,
 * so a test changes these before it creates the component. Lines reach the console through a
 * static call that goes to whichever console is registered at that moment, while the log view
 * picks up what is logged through the engine. Both mask secrets before showing a line.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/settings/BuiltInSettings.h"
#include "core/utils/LogRedaction.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/FpsCounterC.h"
#include "ui/MyLog.h"
#include "ui/kvrGL.h"

namespace {

using TestSupport::Step;

class DebugToolsTest : public TestSupport::EngineTest {
protected:
    // The built-in settings are read afresh after each test's engine reset.
    // A console whose label is on a child object.
    kvrDBG* MakeConsole(int height) {
        auto* object = Engine::GameObject::Create("Console");
        auto* console = object->AddComponent<kvrDBG>();
        console->consolGO = Engine::GameObject::Create("Text", &object->transform());
        label = console->consolGO->AddComponent<Engine::UI::Text>();
        console->consolHeght = height;
        // The first frame runs only after the label and the height are set. The settings a test
        // needs must be in place before this helper is called.
        Step();
        return console;
    }

    Engine::UI::Text* label = nullptr;
};

TEST_F(DebugToolsTest, TheConsoleShowsOnlyOutsideProductionWithBankDebugMode) {
    struct Case {
        GeneralSettings::Environment environment;
        bool bankDebugMode;
        bool shown;
    };
    for (const Case& c : {Case{GeneralSettings::Environment::Development, true, true},
                          Case{GeneralSettings::Environment::Office, true, true},
                          Case{GeneralSettings::Environment::Office, false, false},
                          Case{GeneralSettings::Environment::Production, true, false}}) {
        BuiltInSettings::GetGeneralSettings().environment = c.environment;
        BuiltInSettings::GetGeneralSettings().bankDebugMode = c.bankDebugMode;
        kvrDBG* console = MakeConsole(5);
        EXPECT_EQ(console->gameObject().activeSelf(), c.shown);
        // A console that hides itself must not register either, so the line added next goes
        // nowhere and its label stays empty.
        EXPECT_EQ(kvrGL::DBG.Get() == console, c.shown);
        kvrGL::DBGaddString("line");
        EXPECT_EQ(label->text(), c.shown ? "\nline" : "");
        Engine::Destroy(console->gameObject());
        // The destruction takes effect in this frame and also ends the registration, so the next
        // case starts without a console.
        Step();
        EXPECT_FALSE(kvrGL::DBG);
    }
}

TEST_F(DebugToolsTest, TheConsoleKeepsItsLastLinesAndMasksSecrets) {
    BuiltInSettings::GetGeneralSettings().environment = GeneralSettings::Environment::Development;
    kvrDBG* console = MakeConsole(2);
    for (const char* line : {"1", "2", "3", "4", "5"}) kvrGL::DBGaddString(line);
    // The label keeps two lines more than consolHeght: four at a height of 2, and two at a height
    // of 0 below.
    EXPECT_EQ(label->text(), "2\n3\n4\n5");

    // The new height shows with the next line added, which cuts the older ones.
    console->consolHeght = 0;
    kvrGL::DBGaddString("buy token=abc123 ok");
    EXPECT_EQ(label->text(), "5\nbuy token=*** ok");

    console->OnButtonClose();
    EXPECT_FALSE(console->gameObject().activeSelf());
    EXPECT_FALSE(kvrGL::DBG);
    // With no console registered the line is dropped, and the closed label keeps its last text.
    kvrGL::DBGaddString("ignored");
    EXPECT_EQ(label->text(), "5\nbuy token=*** ok");
}

TEST_F(DebugToolsTest, SecretsAreMaskedWhereverALineCarriesThem) {
    struct Case {
        const char* line;
        const char* shown;
    };
    // Only the value is replaced; the name, the separator and the word "Basic" stay. A value ends
    // at a delimiter such as &, a comma, a semicolon or the closing quote, so "&id=7" survives.
    // Names match in either case and inside longer ones, as in "Password" and "access_token". A
    // line without such a name comes back unchanged.
    for (const Case& c : {
             Case{"login ok, token=abc.DEF-123&id=7", "login ok, token=***&id=7"},
             Case{R"({"id":7,"session":"s-9f8e","name":"Bo"})", R"({"id":7,"session":"***","name":"Bo"})"},
             Case{"Authorization: Basic QWxhZGRpbjpvcGVu", "Authorization: Basic ***"},
             Case{"X-Session-Id: 42, access_token: zz", "X-Session-Id: ***, access_token: ***"},
             Case{"signKey = k1; Password=hunter2", "signKey = ***; Password=***"},
             Case{"level 12 won with 3 moves left", "level 12 won with 3 moves left"},
         })
        EXPECT_EQ(LogRedaction::Redact(c.line), c.shown) << c.line;
}

TEST_F(DebugToolsTest, TheLogViewCopiesTheLogWhileEnabled) {
    auto* object = Engine::GameObject::Create("Log");
    auto* view = object->AddComponent<MyLog>();
    view->TextArea = object->AddComponent<Engine::UI::Text>();
    Engine::Debug::Log("hello");
    Engine::Debug::LogError("reply {\"token\":\"t0k\"}");
    // Each entry starts with a line break, so the text does too. No frame was run: the label
    // follows each log call directly.
    EXPECT_EQ(view->TextArea->text(), "\n [Log] : hello\n [Error] : reply {\"token\":\"***\"}");
    object->SetActive(false);
    Engine::Debug::Log("unheard");
    // The inactive view misses the new line but keeps the two it had.
    EXPECT_EQ(view->myLogQueue.size(), 2u);
}

TEST_F(DebugToolsTest, TheFrameCounterShowsTheMeanRateInDebugModeOnly) {
    BuiltInSettings::GetGeneralSettings().environment = GeneralSettings::Environment::Development;
    BuiltInSettings::GetGeneralSettings()._debugMode = true;
    auto* object = Engine::GameObject::Create("Fps");
    auto* counter = object->AddComponent<FpsCounterC>();
    counter->Text = object->AddComponent<Engine::UI::Text>();
    Step(0.25f);  // Start and the first update: 0.25 s of the interval left
    // Each frame adds its own rate, 1 / 0.125 = 8 here and 4 for the first. The result is the mean
    // of the rates, 20 / 3 = 6.67, and not three frames over half a second, which would be 6.
    // Until the interval ends the label stays empty.
    Step(0.125f);
    EXPECT_EQ(counter->Text->text(), "");
    Step(0.125f);  // the interval ends: (4 + 8 + 8) / 3
    EXPECT_EQ(counter->Text->text(), "FPS - 6.67");

    BuiltInSettings::GetGeneralSettings()._debugMode = false;
    // A new counter is made after the switch, and its first frame turns its label off.
    auto* off = Engine::GameObject::Create("Off")->AddComponent<FpsCounterC>();
    off->Text = off->gameObject().AddComponent<Engine::UI::Text>();
    Step();
    EXPECT_FALSE(off->Text->enabled());
}

}  // namespace
