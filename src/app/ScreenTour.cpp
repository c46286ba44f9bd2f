#include "app/ScreenTour.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameScenes.h"
#include "app/RunnerSteps.h"
#include "app/StandIns.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/AutoPlayer.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/UIBoosterElement.h"
#include "bubble/level/UIBubbleTaskWindow.h"
#include "bubble/level/UIBuyBoosterPopup.h"
#include "bubble/level/UILevelCompleteWindow.h"
#include "bubble/level/UIOutOfMovesWindow.h"
#include "bubble/level/UIPauseWindow.h"
#include "bubble/level/UITaskPanelWindow.h"
#include "bubble/level/UITryLevelAgainWindow.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "core/settings/ConstantsNetwork.h"
#include "core/utils/DateTimeUtils.h"
#include "economy/RewardBonus.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferSO.h"
#include "economy/SpecialOffersController.h"
#include "economy/UIBaseSpecialOfferPopup.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "economy/UIFuulSetOfLivesWarning.h"
#include "economy/UILivesFullPopup.h"
#include "economy/UIMoreLivesPopUp.h"
#include "economy/UIOfferSaleButton.h"
#include "economy/UIOfferSalePopup.h"
#include "economy/UIReceiveCurrencyPopup.h"
#include "economy/UIRunesPopup.h"
#include "economy/UISaleNotification.h"
#include "economy/UIThanksForUpdatePopup.h"
#include "economy/UIThanxForWatching.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/WebRequest.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "events/EventsHudButtons.h"
#include "events/UIBanditRewardPopup.h"
#include "events/UIChestReward.h"
#include "events/UIEventSiegePopup.h"
#include "events/UIEventSiegeWinPopup.h"
#include "events/UIFindThePigPopup.h"
#include "events/UIMysteriousChestPopup.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "events/UITowerOfLevelsRewardPopup.h"
#include "island/BaseCharacter.h"
#include "island/BuildingGameObject.h"
#include "island/BuildingInteract.h"
#include "island/CameraController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/UIBubbles.h"
#include "island/UIBuildingIconsContainer.h"
#include "island/UICustomizeBuildingWindow.h"
#include "island/UIDialogueBubble.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "journal/JournalTabs.h"
#include "journal/MarketSettings.h"
#include "journal/ShopController.h"
#include "journal/SouvinirsController.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIJournal_SouvenirsTab.h"
#include "journal/UIMarketCoinButton.h"
#include "journal/UINotEnoughRunesPopup.h"
#include "journal/UINotEnoughRunesWindow.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISailingRewardPopup.h"
#include "journal/UISendingDrakkarsPopup.h"
#include "journal/UISpeedupSailingPopup.h"
#include "online/FacebookActions.h"
#include "online/ISocialLoginReward.h"
#include "online/MessagesManager.h"
#include "online/OnlineHudElements.h"
#include "online/RequestsManager.h"
#include "online/UIConnectionLostPopup.h"
#include "online/UIEndlessLivesPopup.h"
#include "online/UIPushEnablePopup.h"
#include "online/UISocialPopups.h"
#include "online/UIUpdatePopup.h"
#include "online/UIUpdatePosterPopup.h"
#include "platform/Platform.h"
#include "platform/SocialNetwork.h"
#include "shell/EntryScene.h"
#include "shell/StartLoading.h"
#include "shell/UISceneLoadingScreen.h"
#include "store/IapController.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "store/UIOfferBankPopup.h"
#include "store/UIPackBankPopup.h"
#include "store/UIThanksForPurchasePopup.h"
#include "story/ActionManager.h"
#include "story/AllGiftsPacks.h"
#include "story/QuestSystem.h"
#include "story/SceneNodes.h"
#include "story/UIAnimatedGift.h"
#include "story/UIAreaRewardPopup.h"
#include "story/UIChapterCompletedRewardPopup.h"
#include "story/UICharacterDialogueWindow.h"
#include "story/UIDayCompletedRewardPopup.h"
#include "story/UIFewMomentsLater.h"
#include "story/UILivesInboxPopup.h"
#include "story/UIObjectUnlockedPopup.h"
#include "story/UIQuestNotificationController.h"
#include "story/UISharingPopup.h"
#include "story/UISpeedUpPopup.h"
#include "tutorial/FUESystem.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/UIPopupController.h"
#include "tutorial/legacy/FUEManager.h"
#include "tutorial/legacy/FUEPointerController.h"
#include "tutorial/legacy/FUEPopupController.h"
#include "tutorial/legacy/FUETargetController.h"
#include "tutorial/legacy/editor/FUEConsole.h"
#include "tutorial/legacy/editor/FUEEditorManager.h"
#include "tutorial/legacy/editor/StepElement.h"
#include "tutorial/legacy/editor/TutorialElement.h"
#include "tutorial/legacy/editor/UIMenuCommandsController.h"
#include "tutorial/legacy/editor/UIStepMenu.h"
#include "tutorial/legacy/editor/UIStepSettingsMenu.h"
#include "tutorial/legacy/editor/UITargetElement.h"
#include "tutorial/legacy/editor/UITargetsMenu.h"
#include "ui/PopupTemplates.h"
#include "ui/UIBaseWindow.h"
#include "ui/UICurrencyController.h"
#include "ui/UIElementBaseAnimation.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/UISettingsWindow.h"
#include "ui/UIUserInputWindow.h"

namespace Game {

using namespace Engine;

namespace {

// Frames a screen may take to come; the wait for a level's end is longer.
constexpr int kWait = 900;
constexpr int kLevelFrames = 30000;
// The aim is held this many frames before its picture.
constexpr int kHold = 10;
// The pop wave's picture is taken this many frames into it.
constexpr int kIntoWave = 8;
// Frames for the island's camera to glide to a building.
constexpr int kSettle = 120;
// A level at which Norvane's bolt and the dragon's breath are open and neither is free.
constexpr int kBoostersOpenLevel = 12;
// The level from which every shipped offer is on sale.
constexpr int kOffersLevel = 10;

// A part of a picture in its pixels, from the top left.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Shot {
    std::string file;
    std::string caption;
    // A window's picture: the window's object name, its title and whether it has a "Close" button.
    std::string window;
    std::optional<std::pair<std::string, Box>> title;
    bool closeButton = false;
    // Texts that must be drawn there.
    std::vector<std::pair<std::string, Box>> texts;
    // Areas only the background may fill.
    std::vector<Box> clear;
    // What the frame drew, read after it was drawn: its texts and the scenes of its world objects, and the
    // scene that owned the screen.
    std::vector<Render::DrawnText> drawn;
    std::set<std::string> worldScenes;
    std::string scene;
    // The walkers' speech and quest-icon bubbles come and go at random; kept out of a picture but for the
    // one it is of.
    const Engine::GameObject* bubble = nullptr;
};

nlohmann::json ToJson(const Box& box) {
    return {box.x, box.y, box.width, box.height};
}

// A screen rect (pixels from the bottom left) in the picture's pixels, from the top left.
Box BoxOf(const UI::Rect& r, int height) {
    return {static_cast<int>(std::floor(r.x)), height - static_cast<int>(std::ceil(r.y + r.height)),
            static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
}

nlohmann::json ToJson(Color c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

// The drawn texts that can be seen, each with its box, the part its letters took, its colour (its alpha laid
// over what is under it), the colour under it and whether it is an icon's mark.
nlohmann::json DrawnJson(const std::vector<Render::DrawnText>& texts, int height) {
    nlohmann::json list = nlohmann::json::array();
    for (const Render::DrawnText& text : texts) {
        if (text.hidden) continue;
        // Letters wholly above or below the picture (a bar slid out of view) cannot be seen.
        const Box drawn = BoxOf(text.drawn, height);
        if (drawn.y + drawn.height <= 0 || drawn.y >= height) continue;
        const Color c = text.color, u = text.under;
        const Color shown{c.r * c.a + u.r * (1 - c.a), c.g * c.a + u.g * (1 - c.a),
                          c.b * c.a + u.b * (1 - c.a), 1};
        list.push_back({{"text", text.text},
                        {"box", ToJson(BoxOf(text.box, height))},
                        {"drawn", ToJson(drawn)},
                        {"color", ToJson(shown)},
                        {"alpha", c.a},
                        {"mark", text.mark},
                        {"under", ToJson(u)}});
    }
    return list;
}

std::string HtmlEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const char* entity = c == '<'   ? "&lt;"
                             : c == '>' ? "&gt;"
                             : c == '&' ? "&amp;"
                             : c == '"' ? "&quot;"
                                        : nullptr;
        if (entity)
            out += entity;
        else
            out += c;
    }
    return out;
}

bool IslandIsUp() {
    const Scene* active = SceneManager::GetActiveScene();
    return active && active->name() == SceneNames::kIsland && UIGameController::HasInstance();
}

// The windows that are completely open and shown, but the loading curtain.
std::vector<UIBaseWindow*> OpenWindows() {
    std::vector<UIBaseWindow*> open;
    for (UIBaseWindow* window : FindObjectsOfType<UIBaseWindow>())
        if (window->IsWindowCompletelyOpen() && window->IsWindowVisible() &&
            !dynamic_cast<UISceneLoadingScreen*>(window))
            open.push_back(window);
    return open;
}

// The island is up, its curtain gone.
bool OnIsland() {
    if (!IslandIsUp()) return false;
    for (const UISceneLoadingScreen* curtain : FindObjectsOfType<UISceneLoadingScreen>())
        if (!curtain->IsWindowCompletelyClosed()) return false;
    return true;
}

// No canvas group over the object hides it.
bool Shown(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<UI::CanvasGroup>(); group && group->alpha() <= 0)
            return false;
    return true;
}

template <class T>
T* OpenWindowOf() {
    for (UIBaseWindow* window : OpenWindows())
        if (auto* typed = dynamic_cast<T*>(window)) return typed;
    return nullptr;
}

// The button of that name under the object, shown and taking taps.
GameObject* ButtonNamed(const GameObject& root, const std::string& name) {
    for (UI::Button* button : root.GetComponentsInChildren<UI::Button>())
        if (button->gameObject().name() == name && button->IsInteractable()) return &button->gameObject();
    return nullptr;
}

}  // namespace

struct ScreenTour::State {
    Render::View* view = nullptr;
    std::filesystem::path folder;
    std::optional<Shot> pending;
    std::vector<Shot> saved;
    // Ended by an error of the game's when it stops before the end.
    RoutineHandle walk;
    bool ok = false;
    bool failed = false;
};

namespace {

// Walks the screens as a player would, with the window's input, and asks for each screen's picture.
class TourGuide : public Component {
public:
    std::shared_ptr<ScreenTour::State> state;

protected:
    void Start() override { state->walk = StartRoutine(Walk(), "screen tour"); }

private:
    Routine Walk();
    Routine Opening();
    Routine BubbleAndInterlude();
    Routine NewTasksAndSpeedUp();
    Routine AreaReward();
    Routine SharingAndReminders();
    Routine IslandWindows();
    Routine MoreGamesCards();
    Routine JournalTabs();
    Routine TutorialInTheJournal();
    Routine LegacyTutorials();
    Routine LegacyTutorialEditor();
    Routine LegacyStepMenus(FUE_OLD::FUEEditor::StepElement& step);
    Routine ShopAndVideoCard();
    Routine SouvenirsList();
    Routine DrakkarAtItsQuay();
    Routine SailingFaces();
    Routine MarketFaces();
    // Opens the journal on its enhancement tab; nothing once the journal is gone.
    Routine OpenEnhancementTab(Ref<UIQuestJournalWindow> journal);
    Routine SailingRewards();
    Routine DailyBonus();
    Routine ThanksChest();
    Routine OneTimeOffer();
    Routine StoryRewards();
    Routine EventChests();
    Routine Siege();
    Routine HintArrows();
    Routine DailyBonusDays(UIDailyBonusNewPopup& popup, std::string name);
    Routine CustomiseBuilding();
    Routine UpdatePopups();
    Routine UpdatePoster();
    Routine NotEnoughRunes();
    Routine CurrencyPopups();
    Routine PromptPopups();
    Routine SocialWindows();
    Routine OfferPacks();
    Routine BankPagesAndSaleBadge();
    Routine CoinsReward();
    Routine AnimatedGift();
    Routine LivesPopups();
    Routine ConnectionLost();
    template <class T>
    Routine PromptPopup(std::string name);
    template <class Picker>
    Routine FriendsPicker(std::string name);
    Routine LivesInbox(std::vector<FacebookActions::FriendInfo> friends);
    Routine PlayLevel(bool win);

    Box BoxOf(const UI::Rect& r) const { return Game::BoxOf(r, state->view->pixelHeight()); }
    std::pair<std::string, Box> TextPart(const UI::Text& text) const {
        return {text.text(), BoxOf(UI::RectTransformUtility::ScreenRect(text.transform()))};
    }
    // A window's title: its first text that shows something.
    std::optional<std::pair<std::string, Box>> TitleOf(const UIBaseWindow& window) const {
        for (const UI::Text* text : window.gameObject().GetComponentsInChildren<UI::Text>())
            if (!text->text().empty()) return TextPart(*text);
        return std::nullopt;
    }

    // The picture of the frame being drawn.
    Routine Capture(std::string name, Shot shot) {
        shot.file = (state->saved.size() < 9 ? "0" : "") + std::to_string(state->saved.size() + 1) + "-" +
                    name + ".png";
        // The HUD's top row slides in and out: a picture waits for it to stand still.
        const std::function<bool()> topAtRest = [] {
            if (!UIGameController::HasInstance()) return true;
            const UIElementBaseAnimation* top = UIGameController::Instance()->topElementsAnimation.Get();
            return !top || !top->IsAnimationPlaying();
        };
        co_await Until(topAtRest, "the HUD's top row to stand still");
        // The island's walkers are pictured without their initials, which one passing under a text would lay
        // over its letters.
        state->view->scene().SetSpriteShapes(Game::StandInShapeUnmarkedCharacters);
        std::vector<Ref<GameObject>> hidden;
        if (UIGameController::HasInstance() && UIGameController::Instance()->bubbles) {
            UIBubbles& bubbles = *UIGameController::Instance()->bubbles;
            const auto hide = [&](GameObject& bubble) {
                if (&bubble == shot.bubble || !bubble.activeSelf()) return;
                bubble.SetActive(false);
                hidden.emplace_back(&bubble);
            };
            for (const Ref<UIDialogueBubble>& each : bubbles.dialogueBubbles)
                if (each) hide(each->gameObject());
            for (const Ref<UIQuestIconBubble>& each : bubbles.questIconsBubbles)
                if (each) hide(each->gameObject());
        }
        state->pending = std::move(shot);
        co_await NextFrame();
        state->view->scene().SetSpriteShapes(Game::StandInShape);
        for (const Ref<GameObject>& bubble : hidden)
            if (bubble) bubble->SetActive(true);
    }
    Routine CaptureWindow(const std::string& name, const UIBaseWindow& window) {
        Shot shot;
        shot.window = shot.caption = window.gameObject().name();
        shot.title = TitleOf(window);
        if (shot.title) shot.caption += ": " + shot.title->first;
        shot.closeButton = ButtonNamed(window.gameObject(), "Close") != nullptr;
        co_await Capture(name, std::move(shot));
    }

    // The tutorial of the key shows its step, its popup (when it has one) come to rest.
    static std::function<bool()> TutorialStepShown(std::string key, int step) {
        return [key = std::move(key), step] {
            const FUE::Core::FUEManager* manager = FUE::FUESystem::FUEManager();
            if (!manager || !manager->IsActive || manager->Key() != key || manager->CurrentStep() != step)
                return false;
            for (const FUE::FUEPopup* popup : FindObjectsOfType<FUE::FUEPopup>())
                if (popup->IsOpen &&
                    std::fabs(popup->_currentBottomMargin - popup->_targetBottomMargin) > 0.002f)
                    return false;
            return true;
        };
    }

    // Steps until the condition holds. When it does not within the frames, the tour has failed: logged, it
    // waits there for the runner to end it.
    Routine Until(std::function<bool()> condition, std::string what, int frames = kWait) {
        for (int i = 0; !condition(); ++i) {
            if (i == frames && !state->failed) {
                Debug::LogError("[x] ScreenTour >> waited in vain for " + what);
                state->failed = true;
            }
            co_await NextFrame();
        }
    }

    // SDL's events for the window, at a point in the engine's screen pixels.
    void Mouse(Uint32 type, Vector2 screen) const {
        SDL_Window* window = state->view->window();
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const float sx = static_cast<float>(width) / static_cast<float>(state->view->pixelWidth());
        const float sy = static_cast<float>(height) / static_cast<float>(state->view->pixelHeight());
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(std::lround(screen.x * sx));
        const int y =
            static_cast<int>(std::lround((static_cast<float>(state->view->pixelHeight()) - screen.y) * sy));
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    Routine Tap(const GameObject& object) {
        // The tutorial's overlay takes the taps while it is shown.
        const std::function<bool()> overlayGone = [] { return !FUE::TutorialCanvas::Shown(); };
        co_await Until(overlayGone, "the tutorial's end");
        const Vector2 centre = UI::RectTransformUtility::ScreenRect(object.transform()).center();
        Mouse(SDL_MOUSEBUTTONDOWN, centre);
        co_await NextFrame();
        Mouse(SDL_MOUSEBUTTONUP, centre);
        co_await NextFrame();
        co_await NextFrame();
    }
    static Routine Key(SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
            co_await NextFrame();
        }
        co_await NextFrame();
    }
    // Closes the window with its close button, or the back key when it has none.
    Routine Close(UIBaseWindow& window) {
        Ref<UIBaseWindow> open(&window);
        // The close may destroy the window: its name is taken first.
        const std::string name = window.gameObject().name();
        if (GameObject* close = ButtonNamed(window.gameObject(), "Close"))
            co_await Tap(*close);
        else
            co_await Key(SDLK_ESCAPE);
        // Named, not a temporary of the co_await: GCC 12 destroys a capturing lambda temporary there twice.
        const std::function<bool()> closed = [open] {
            // Closed and faded out.
            return !open || !open->gameObject().activeInHierarchy() ||
                   (open->IsWindowCompletelyClosed() && (!open->group || open->group->alpha() <= 0));
        };
        co_await Until(closed, "the close of " + name);
    }
    // Closes what is open until nothing is, the back key for what has no close button.
    Routine CloseAll() {
        for (int i = 0; i < 8; ++i) {
            co_await Until(WindowsSettled, "windows to finish opening or closing");
            const std::vector<UIBaseWindow*> open = OpenWindows();
            if (open.empty()) co_return;
            co_await Close(*open.back());
        }
    }
};

Routine TourGuide::Walk() {
    const auto logoPanel = []() -> const GameObject* {
        const auto* logo = FindObjectOfType<Pellomar::Loader::UIAnimationLogo>();
        const Transform* panel = logo ? logo->transform().Find("LogoCanvas/LogoPanel") : nullptr;
        return panel && panel->gameObject().activeInHierarchy() ? &panel->gameObject() : nullptr;
    };
    co_await Until([logoPanel] { return logoPanel() != nullptr; }, "the logo");
    {
        Shot shot;
        shot.caption = "the logo";
        if (const auto* name = logoPanel()->GetComponentInChildren<UI::Text>())
            shot.texts.push_back(TextPart(*name));
        co_await Capture("logo", std::move(shot));
    }
    co_await Until([] { return OpenWindowOf<UIPrivacyPolicyWindow>() != nullptr; }, "the consent window");
    UIPrivacyPolicyWindow* consent = OpenWindowOf<UIPrivacyPolicyWindow>();
    co_await CaptureWindow("consent", *consent);
    co_await Tap(consent->gameObject().GetComponentInChildren<UI::Button>()->gameObject());

    co_await Until(
        [] {
            if (!UIMainController::HasInstance()) return false;
            const StartLoading* screen = UIMainController::Instance()->startLoading.Get();
            return screen && screen->gameObject().activeInHierarchy() && screen->group &&
                   screen->group->alpha() >= 1;
        },
        "the start screen");
    {
        Shot shot;
        shot.caption = "start screen";
        const StartLoading* screen = UIMainController::Instance()->startLoading.Get();
        if (screen->versionTextElement && !screen->versionTextElement->text().empty())
            shot.texts.push_back(TextPart(*screen->versionTextElement));
        co_await Capture("start", std::move(shot));
    }

    co_await Until([] { return OnIsland() && !UIMainController::Instance()->startLoading; },
                   "the island with its HUD", 3 * kWait);
    co_await Opening();
    co_await CloseAll();
    {
        const UIGameController* hud = UIGameController::Instance();
        Shot shot;
        shot.caption = "the island's HUD";
        for (const UI::Text* text : {hud->heartsCountTextElement.Get(), hud->bubblesLevelTextElement.Get()})
            if (text) shot.texts.push_back(TextPart(*text));
        // The currencies' counts and every counter's label, the closed windows' texts left out.
        for (const UI::Text* text : hud->gameObject().GetComponentsInChildren<UI::Text>())
            if (!text->gameObject().GetComponentInParent<UIBaseWindow>() && Shown(text->gameObject()) &&
                (text->GetComponent<LocalizedLabel>() ||
                 (text->gameObject().name() == "Count" &&
                  text->gameObject().GetComponentInParent<UICurrencyController>())))
                shot.texts.push_back(TextPart(*text));
        co_await Capture("island", std::move(shot));
    }
    co_await BubbleAndInterlude();
    co_await NewTasksAndSpeedUp();
    co_await AreaReward();
    co_await SharingAndReminders();
    co_await IslandWindows();
    co_await MoreGamesCards();
    co_await JournalTabs();
    co_await TutorialInTheJournal();
    co_await LegacyTutorials();
    co_await LegacyTutorialEditor();
    co_await ShopAndVideoCard();
    co_await DrakkarAtItsQuay();
    co_await SailingFaces();
    co_await MarketFaces();
    co_await SailingRewards();
    co_await DailyBonus();
    co_await CustomiseBuilding();
    co_await UpdatePopups();
    co_await UpdatePoster();
    co_await NotEnoughRunes();
    co_await CurrencyPopups();
    co_await PromptPopups();
    co_await SocialWindows();
    {
        // The shipped offers wait for level 10 at most: the walk shows them at that level, then goes back.
        ProgressData* progress = Core::Instance()->StorageController()->Progress();
        const int level = progress->BubblesLevel;
        progress->BubblesLevel = std::max(level, kOffersLevel);
        co_await OfferPacks();
        co_await BankPagesAndSaleBadge();
        co_await OneTimeOffer();
        progress->BubblesLevel = level;
    }
    co_await CoinsReward();
    co_await AnimatedGift();
    co_await LivesPopups();
    co_await ConnectionLost();
    co_await PlayLevel(true);
    // The losing level is played further on, where the first two boosters are open but none is held.
    if (StorageController* storage = Core::Instance()->StorageController()) {
        storage->Progress()->BubblesLevel = kBoostersOpenLevel;
        storage->SaveAll();
    }
    co_await PlayLevel(false);
    // Last, as the chest's reward would change the later pictures.
    co_await ThanksChest();
    co_await StoryRewards();
    co_await EventChests();
    co_await Siege();
    // Its install moves the camera and takes time, which the pictures before it do not expect.
    co_await SouvenirsList();
    co_await HintArrows();

    // The gallery.
    nlohmann::json screens = nlohmann::json::array();
    std::string figures;
    for (const Shot& shot : state->saved) {
        nlohmann::json texts = nlohmann::json::array();
        for (const auto& text : shot.texts)
            texts.push_back({{"text", text.first}, {"box", ToJson(text.second)}});
        nlohmann::json clear = nlohmann::json::array();
        for (const Box& box : shot.clear) clear.push_back(ToJson(box));
        nlohmann::json entry = {{"file", shot.file},
                                {"caption", shot.caption},
                                {"texts", texts},
                                {"clear", clear},
                                {"scene", shot.scene},
                                {"worldScenes", shot.worldScenes},
                                {"drawn", DrawnJson(shot.drawn, state->view->pixelHeight())}};
        if (!shot.window.empty()) {
            entry["window"] = {{"name", shot.window}, {"closeButton", shot.closeButton}};
            if (shot.title)
                entry["window"]["title"] = {{"text", shot.title->first}, {"box", ToJson(shot.title->second)}};
        }
        screens.push_back(std::move(entry));
        figures += "<figure><img src=\"" + shot.file + "\" width=\"" +
                   std::to_string(state->view->pixelWidth() / 2) + "\"><figcaption>" +
                   HtmlEscaped(shot.caption) + "</figcaption></figure>\n";
    }
    const nlohmann::json list = {{"width", state->view->pixelWidth()},
                                 {"height", state->view->pixelHeight()},
                                 {"background", ToJson(state->view->scene().background())},
                                 {"screens", screens}};
    std::ofstream(state->folder / "screens.json") << list.dump(2) << "\n";
    std::ofstream(state->folder / "index.html")
        << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Norvanes: every screen</title>\n"
           "<style>body{font-family:sans-serif;background:#222;color:#ddd}"
           "main{display:flex;flex-wrap:wrap;gap:12px}figure{margin:0;width:min-content}"
           "figcaption{font-size:12px}</style></head>\n<body><main>\n"
        << figures << "</main></body></html>\n";
    Debug::Log("[x] ScreenTour >> " + std::to_string(state->saved.size()) + " screens in " +
               (state->folder / "index.html").string());
    state->ok = true;
}

// Each button of the HUD but the play button, pressed in turn: the window it opens is saved and closed.
// The new player's opening cut-scene: a line mid-reveal, two portraits in talk and the name prompt, each line
// moved on by a tap once it is shown whole (the first by Escape), the prompt closed with its default.
Routine TourGuide::Opening() {
    const auto dialogue = [] { return OpenWindowOf<UICharacterDialogueWindow>(); };
    const auto speaking = [dialogue] {
        const UICharacterDialogueWindow* window = dialogue();
        return window && window->IsWindowCompletelyOpen() && window->IsDialoguePanelShown &&
               window->dialogueTextElement->maxVisibleCharacters() > 0;
    };
    co_await Until([speaking, dialogue] { return speaking() && !dialogue()->IsLineRevealed(); },
                   "the opening's first line", 3 * kWait);
    for (int i = 0; i < 20; ++i) co_await NextFrame();
    const auto lineShot = [this, dialogue](const char* caption) {
        const UICharacterDialogueWindow* window = dialogue();
        Shot shot;
        shot.caption = caption;
        for (const auto* plate : {window->_leftLabel.Get(), window->_rightLabel.Get()})
            if (plate->activeInHierarchy())
                shot.texts.push_back(TextPart(*plate->GetComponentInChildren<UI::Text>()));
        shot.texts.push_back(TextPart(*window->dialogueTextElement));
        return shot;
    };
    co_await Capture("dialogue-mid-line", lineShot("the opening: a line appearing letter by letter"));
    bool escaped = false, twoShown = false, promptShown = false;
    const auto running = [] {
        const Locations* island = Locations::Instance();
        return island && island->LC && island->LC->ActionManager()->IsRunning;
    };
    for (int frames = 0; running() && frames < 6 * kWait; ++frames) {
        if (auto* prompt = OpenWindowOf<UIUserInputWindow>(); prompt && prompt->IsWindowCompletelyOpen()) {
            if (!promptShown) {
                promptShown = true;
                co_await CaptureWindow("name-prompt", *prompt);
            }
            co_await Close(*prompt);  // its "Close" keeps the default name
            continue;
        }
        UICharacterDialogueWindow* window = dialogue();
        if (!speaking() || !window->IsLineRevealed() || !window->goAcceptButton->activeInHierarchy()) {
            co_await NextFrame();
            continue;
        }
        const auto shown =
            std::count_if(window->dialogueObjects.begin(), window->dialogueObjects.end(),
                          [](const auto& entry) { return entry.second && entry.second->group->alpha() > 0; });
        if (shown >= 2 && !twoShown) {
            twoShown = true;
            for (int i = 0; i < kSettle; ++i) co_await NextFrame();
            co_await Capture("dialogue-two-portraits",
                             lineShot("the opening: two portraits, the speaker larger"));
        }
        if (!escaped) {
            escaped = true;
            co_await Key(SDLK_ESCAPE);
        } else {
            co_await Tap(window->backImage->gameObject());  // a tap anywhere on the dimmed island
        }
    }
    co_await Until([running] { return !running(); }, "the end of the opening");
}

// A speech bubble over a character the camera shows, then the interlude window of the cut-scenes.
Routine TourGuide::BubbleAndInterlude() {
    const Locations* island = Locations::Instance();
    const Camera* camera =
        CameraController::Instance() ? CameraController::Instance()->MainCamera() : nullptr;
    // The hero when he is in view, else the first character that is.
    BaseCharacter* shown = nullptr;
    if (island && island->LC && camera)
        for (auto& [name, character] : island->LC->GetAllCharacters()) {
            if (!character) continue;
            const Vector3 at = camera->WorldToScreenPoint(character->transform().position());
            // Clear of the HUD's bars, with room above for the bubble.
            if (at.z <= 0 || at.x < 0.2f * static_cast<float>(camera->pixelWidth()) ||
                at.x > 0.8f * static_cast<float>(camera->pixelWidth()) ||
                at.y < 0.2f * static_cast<float>(camera->pixelHeight()) ||
                at.y > 0.6f * static_cast<float>(camera->pixelHeight()))
                continue;
            const bool hero = character->CharacterAI && character->CharacterAI->MainCharacter;
            if (!shown || hero) shown = character.Get();
            if (hero) break;
        }
    UIGameController* hud = UIGameController::Instance();
    if (!shown || !hud->bubbles) {
        Debug::Log("[x] ScreenTour >> no character in view for a bubble");
    } else {
        const Ref<UIDialogueBubble> bubble(hud->bubbles->ShowDialogueBubble(
            *shown, Language::Get("Motivation.Beach", "Phrases_Motivation")));
        for (int i = 0; i < kSettle / 4; ++i) co_await NextFrame();
        if (bubble) {
            Shot shot;
            shot.caption = "a speech bubble over " + shown->gameObject().name();
            shot.bubble = &bubble->gameObject();
            shot.texts.push_back(TextPart(*bubble->dialogueTextElement));
            co_await Capture("bubble", std::move(shot));
            bubble->Hide();
        }
    }
    auto* interlude = hud->GetWindow<UIFewMomentsLater>();
    if (!interlude) {
        Debug::LogError("[x] ScreenTour >> no interlude window");
        state->failed = true;
        co_return;
    }
    const Ref<UIFewMomentsLater> open(interlude);
    interlude->Show();
    // Named, not temporaries of the co_await (see Close).
    const std::function<bool()> opened = [open] { return open && open->IsWindowCompletelyOpen(); };
    const std::function<bool()> closed = [open] { return !open || open->IsWindowCompletelyClosed(); };
    co_await Until(opened, "the interlude");
    for (int i = 0; i < kSettle / 4; ++i) co_await NextFrame();
    co_await CaptureWindow("interlude", *open);
    open->Hide();
    co_await Until(closed, "the interlude's close");
}

// Three new-task cards in flight, then the speed-up popup of a quest being built.
Routine TourGuide::NewTasksAndSpeedUp() {
    UIGameController* hud = UIGameController::Instance();
    UIQuestNotificationController* cards = hud->notController.Get();
    const Locations* island = Locations::Instance();
    Assets::Scripts::Quests::Quest* boat =
        island && island->LC ? island->LC->QuestSystem().GetQuestByName("L1D1Q6_FixTheBoat") : nullptr;
    auto* popup = hud->GetWindow<UISpeedUpPopup>();
    if (!cards || !boat || !popup) {
        Debug::LogError("[x] ScreenTour >> no new-task cards, fishing boat or speed-up popup");
        state->failed = true;
        co_return;
    }
    const auto flown = std::make_shared<bool>(false);
    cards->Show({"L1D1Q2_RaiseTheTent", "L1D1Q3_GatherWood", "L1D1Q4_SplitTheLogs"},
                [flown] { *flown = true; });
    // The first card leaving, the second popping in its slot and the third coming in.
    co_await WaitForSeconds(0.9);
    Shot shot;
    shot.caption = "three new tasks flying in";
    const float width = static_cast<float>(state->view->pixelWidth());
    for (const UIQuestNotification* card : cards->root->GetComponentsInChildren<UIQuestNotification>()) {
        const UI::Rect r = UI::RectTransformUtility::ScreenRect(card->textElement->transform());
        if (r.x >= 0 && r.x + r.width <= width) shot.texts.push_back(TextPart(*card->textElement));
    }
    co_await Capture("new-tasks", std::move(shot));
    // Named, not temporaries of the co_await (see Close).
    const std::function<bool()> landed = [flown] { return *flown; };
    co_await Until(landed, "the new-task cards' end");

    const Ref<UISpeedUpPopup> open(popup);
    popup->OpenPopup([](PopupCallbackParameters) {}, *boat);
    const std::function<bool()> opened = [open] { return open && open->IsWindowCompletelyOpen(); };
    co_await Until(opened, "the speed-up popup");
    co_await CaptureWindow("speed-up", *open);
    co_await Close(*open);
}

// The first area's photograph, taken as its cut-scene takes it, in the area reward popup.
Routine TourGuide::AreaReward() {
    auto* popup = UIGameController::Instance()->GetWindow<UIAreaRewardPopup>();
    if (!popup) {
        Debug::LogError("[x] ScreenTour >> no area reward popup");
        state->failed = true;
        co_return;
    }
    Assets::Scripts::Cutscene::CaptureScreenShotNode photograph;
    photograph.camPos = {0, 30, -10};
    photograph.ortographicSize = 8;
    photograph.locName = "Loc1";
    photograph.Start();
    const Ref<UIAreaRewardPopup> open(popup);
    popup->locName = photograph.locName;
    popup->questName = "L1D1Q9_StartNewDay";
    popup->OpenWindow();
    // Named, not temporaries of the co_await (see Close).
    const std::function<bool()> opened = [open] { return open && open->IsWindowCompletelyOpen(); };
    co_await Until(opened, "the area reward popup");
    co_await CaptureWindow("area-reward", *open);
    co_await Close(*open);
}

// The island framed for a picture with the HUD hidden, the sharing popup with the picture taken, and the
// question whether to allow reminders.
Routine TourGuide::SharingAndReminders() {
    UIGameController* hud = UIGameController::Instance();
    auto* area = hud->GetWindow<UIShareScreenArea>();
    if (!area) {
        Debug::LogError("[x] ScreenTour >> no share area");
        state->failed = true;
        co_return;
    }
    const Ref<UIShareScreenArea> framing(area);
    area->OpenWindow();
    // Named, not temporaries of the co_await (see Close).
    const std::function<bool()> framed = [framing] { return framing && framing->IsWindowCompletelyOpen(); };
    co_await Until(framed, "the share area");
    {
        Shot shot;
        shot.caption = "the island framed for a picture, the HUD hidden";
        co_await Capture("share-area", std::move(shot));
    }
    area->ClickOnShareButton();
    const Ref<UISharingPopup> sharing(UIGameController::Instance()->GetWindow<UISharingPopup>());
    const std::function<bool()> shown = [sharing] { return sharing && sharing->IsWindowCompletelyOpen(); };
    co_await Until(shown, "the sharing popup");
    co_await CaptureWindow("sharing", *sharing);
    // Closed directly: the tour's taps stay with the windows of the screens before.
    sharing->CloseWindow();
    const std::function<bool()> gone = [sharing] { return !sharing || !sharing->IsWindowVisible(); };
    co_await Until(gone, "the close of the sharing popup");

    const Ref<UIPushEnablePopup> push(UIGameController::Instance()->GetWindow<UIPushEnablePopup>());
    if (push) push->OpenWindow();
    const std::function<bool()> asked = [push] { return push && push->IsWindowCompletelyOpen(); };
    co_await Until(asked, "the push popup");
    co_await CaptureWindow("push-enable", *push);
    co_await Close(*push);
}

Routine TourGuide::IslandWindows() {
    std::vector<std::string> paths;
    UIGameController* hud = UIGameController::Instance();
    for (UI::Button* button : hud->gameObject().GetComponentsInChildren<UI::Button>()) {
        const GameObject& object = button->gameObject();
        const UI::Rect r = UI::RectTransformUtility::ScreenRect(object.transform());
        // A window's own buttons are not the HUD's.
        if (&object == hud->PlayButton.Get() || !button->IsInteractable() || r.width < 1 || r.height < 1 ||
            object.GetComponentInParent<UIBaseWindow>())
            continue;
        std::string path;
        for (const Transform* t = &object.transform(); t && t != &hud->transform(); t = t->parent())
            path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
        paths.push_back(path);
    }
    for (const std::string& path : paths) {
        UIGameController* island = UIGameController::Instance();
        const Transform* part = island ? island->transform().Find(path) : nullptr;
        if (!part || !part->gameObject().activeInHierarchy()) continue;
        const std::vector<UIBaseWindow*> before = OpenWindows();
        co_await Tap(part->gameObject());
        UIBaseWindow* opened = nullptr;
        for (int i = 0; i < 120 && !opened; ++i) {
            for (UIBaseWindow* window : OpenWindows())
                if (std::find(before.begin(), before.end(), window) == before.end()) opened = window;
            if (!opened) co_await NextFrame();
        }
        if (!opened) {
            Debug::Log("[x] ScreenTour >> the HUD's " + path + " opens no window");
            continue;
        }
        std::string name = path.substr(path.rfind('/') + 1);
        co_await CaptureWindow("hud-" + name, *opened);
        co_await CloseAll();
    }
}

// The settings window on its more-games tab, opened by the tab's button: a card per promoted game.
Routine TourGuide::MoreGamesCards() {
    co_await CloseAll();
    const Ref<UISettingsWindow> settings(UIGameController::Instance()->GetWindow<UISettingsWindow>());
    if (!settings) {
        Debug::LogError("[x] ScreenTour >> no settings window");
        state->failed = true;
        co_return;
    }
    settings->OpenWindow();
    const std::function<bool()> opened = [settings] {
        return settings && settings->IsWindowCompletelyOpen();
    };
    co_await Until(opened, "the settings window");
    if (settings) co_await Tap(*settings->windowTabs->_moreGamesButton);
    co_await WaitForSeconds(0.3);
    if (settings) co_await CaptureWindow("settings-more-games", *settings);
    co_await CloseAll();
}

// The HUD's journal button with its badge lit, then the journal on each of its four tabs, each opened by its
// button.
Routine TourGuide::JournalTabs() {
    co_await CloseAll();
    UIGameController* hud = UIGameController::Instance();
    if (hud->journalNotificationsController) {
        hud->journalNotificationsController->ShowNotificationByType(NotificationsNames::JournalButton, 100);
        Shot shot;
        shot.caption = "the HUD's journal badge: something new waits in the journal";
        co_await Capture("journal-badge", std::move(shot));
    }
    hud->OpenJournal();
    const Ref<UIQuestJournalWindow> journal(hud->GetWindow<UIQuestJournalWindow>());
    const std::function<bool()> opened = [journal] { return journal && journal->IsWindowCompletelyOpen(); };
    co_await Until(opened, "the journal");
    for (const std::string tab : {"Tasks", "Enhancement", "Souvenirs", "Shop"}) {
        GameObject* button = journal ? ButtonNamed(journal->gameObject(), "Button_" + tab) : nullptr;
        if (!button) {
            Debug::LogError("[x] ScreenTour >> no journal tab button " + tab);
            state->failed = true;
            co_return;
        }
        co_await Tap(*button);
        co_await WaitForSeconds(0.3);
        std::string name = tab;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (journal) co_await CaptureWindow("journal-" + name, *journal);
    }
    co_await CloseAll();
}

// The journal's tutorial, as the island asks for it at level 31: the journal button lit and pointed, then,
// after its menu command opened the journal, the first task lit and pointed. The runner's autoplay ends
// each step.
Routine TourGuide::TutorialInTheJournal() {
    co_await CloseAll();
    FUE::FUESystem::StartTutorial("tutorial_7", {});
    co_await Until(TutorialStepShown("tutorial_7", 0), "the journal tutorial's first step");
    {
        Shot shot;
        shot.caption = "a tutorial step on the island: the journal button lit and pointed";
        co_await Capture("tutorial-journal-button", std::move(shot));
    }
    co_await Until(TutorialStepShown("tutorial_7", 2), "the journal tutorial's step in the journal");
    {
        Shot shot;
        shot.caption = "the tutorial's step in the journal its menu command opened: the first task lit";
        co_await Capture("tutorial-journal-task", std::move(shot));
    }
    co_await Until([] { return !FUE::TutorialCanvas::Shown(); }, "the journal tutorial's end");
    co_await CloseAll();
}

// The legacy tutorials as the tutorial console starts them: the journal tour's lit, pulsing Sailing tab with
// its arrow over the dimmed world, then the level aim's popup with its illustration and play button.
Routine TourGuide::LegacyTutorials() {
    co_await CloseAll();
    const Ref<FUE_OLD::FUEManager> engine(&FUE_OLD::FUEManager::Instance());
    // The step's pieces have come in: nothing of the overlay is busy.
    const auto settled = [engine](const char* key, int step) {
        return engine && engine->IsFUEActive() && engine->Key() == key &&
               engine->CurrentStepNumber() == step && !engine->_targetController->Busy() &&
               !engine->_pointerController->Busy() && !engine->_popupController->Busy();
    };
    engine->StartFUE("journal_tour", {});
    const std::function<bool()> lit = [engine, settled] {
        return settled("journal_tour", 1) && engine->_targetController->Active &&
               engine->_popupController->Active;
    };
    co_await Until(lit, "the journal tour's lit tab");
    {
        Shot shot;
        shot.caption = "a legacy tutorial's step: the journal's Sailing tab lit and pulsing, with its arrow";
        co_await Capture("legacy-tutorial-step", std::move(shot));
    }
    const std::function<bool()> ended = [engine] { return engine && !engine->IsFUEActive(); };
    co_await Until(ended, "the journal tour's end");
    co_await CloseAll();
    engine->StartFUE("level_aim", {});
    const std::function<bool()> play = [engine, settled] {
        const Engine::GameObject* button =
            engine ? engine->_popupController->_visualPopup->_playBtn.Get() : nullptr;
        return settled("level_aim", 0) && engine->_popupController->Active && button &&
               button->activeInHierarchy();
    };
    co_await Until(play, "the level aim's play button");
    {
        Shot shot;
        shot.caption = "a legacy tutorial's illustrated popup with its play button";
        co_await Capture("legacy-visual-popup", std::move(shot));
    }
    co_await Tap(*engine->_popupController->_visualPopup->_playBtn);
    co_await Until(ended, "the level aim's end");
}

// The authors' console with a key typed, then its editor over a tutorial of two steps made there, searched
// by a part of its key so that the create panel shows beside its row. The tour's data folder holds the file.
Routine TourGuide::LegacyTutorialEditor() {
    co_await CloseAll();
    FUEConsole& console = FUEConsole::Open();
    console._consoleInput->SetText("tour");
    co_await WaitForSeconds(0.3);
    {
        Shot shot;
        shot.caption = "the legacy tutorials' console: a key, start and the editor";
        co_await Capture("legacy-console", std::move(shot));
    }
    console.OpenFUEEditor();
    auto* editor = FUE_OLD::FUEManager::Instance()
                       .transform()
                       .GetChild(1)
                       ->gameObject()
                       .GetComponent<FUE_OLD::FUEEditor::FUEEditorManager>();
    editor->_searchInput->SetText("tour");
    editor->AddNewTutorial();
    FUE_OLD::FUEEditor::TutorialElement* tour = nullptr;
    for (const Ref<FUE_OLD::FUEEditor::TutorialElement>& row : editor->_tutorialsList)
        if (row && row->TutorialKey() == "tour") tour = row.Get();
    if (tour) {
        tour->AddStep();
        tour->AddStep();
    }
    editor->_searchInput->SetText("to");
    editor->Search();
    co_await WaitForSeconds(0.3);
    {
        Shot shot;
        shot.caption =
            "the legacy tutorial editor: a row of two steps found by a part of its key, and the "
            "panel that creates a tutorial of the typed key";
        co_await Capture("legacy-editor", std::move(shot));
    }
    if (!tour || tour->_steps.empty()) {
        Debug::LogError("[x] ScreenTour >> the editor made no tour step");
        state->failed = true;
    } else {
        co_await LegacyStepMenus(*tour->_steps.front());
    }
    editor->CloseFUEEditor();
    console.Close();
}

// The menus of a step made in the editor: the step menu, the settings of each step type (the end condition's
// list open on the first), the command tree browsed to the journal's enhancement tab, and the targets menu
// with a path found, one not found and the preview of the first.
Routine TourGuide::LegacyStepMenus(FUE_OLD::FUEEditor::StepElement& step) {
    using namespace FUE_OLD::FUEEditor;
    step.OpenStepMenu();
    UIStepMenu& menu = *step._stepMenu;
    menu._popupText->SetText("FUE.Legacy.JournalTour.Sailing");
    menu.UpdatePopupText();
    menu._popupMarginSlider->SetValue(3);
    co_await WaitForSeconds(0.3);
    {
        Shot shot;
        shot.caption = "a legacy tutorial step's menu: its popup text key and the popup's height";
        co_await Capture("legacy-step-menu", std::move(shot));
    }
    menu.OpenStepSettings();
    UIStepSettingsMenu& settings = *menu._stepSettingsMenu;
    const struct {
        int type;
        const char* name;
        const char* caption;
    } types[] = {
        {0, "legacy-step-settings-ui", "an interface step's settings, the end condition's list open"},
        {2, "legacy-step-settings-island", "an island step's settings, ending after a wait"},
        {3, "legacy-step-settings-level", "a bubble level step's settings"},
    };
    for (const auto& type : types) {
        settings._stepTypeDropdown->SetValue(type.type);
        if (type.type == 0) {
            settings._showArrowToggle->SetIsOn(true);
            settings._endConditionDropdown->Show();
        }
        if (type.type == 2) {
            settings._endConditionDropdown->Hide();
            settings._endConditionDropdown->SetValue(2);
            settings._waitTimeInput->SetText("2.5");
            settings.UpdateWaitTime();
        }
        co_await WaitForSeconds(0.4);
        Shot shot;
        shot.caption = type.caption;
        co_await Capture(type.name, std::move(shot));
    }
    settings._stepTypeDropdown->SetValue(1);
    for (const char* press : {"Journal", "Enhancement"})
        for (const Ref<GameObject>& button : settings._commandController->_menuBtns)
            if (button && button->GetComponentInChildren<UI::Text>()->text() == press) {
                button->GetComponent<UI::Button>()->onClick().Raise();
                break;
            }
    co_await WaitForSeconds(0.3);
    {
        Shot shot;
        shot.caption = "a menu command step's settings: the command tree at the journal's enhancement tab";
        co_await Capture("legacy-command-tree", std::move(shot));
    }
    settings.Close();
    menu.OpenTargetsMenu();
    UITargetsMenu& targets = *menu._targetsMenu;
    for (const char* path : {"UIGameController/Bottom/PlayButton", "UIGameController/Bottom/Harbour"}) {
        targets.AddTarget();
        UITargetElement& row = *targets._targets.back();
        row._targetPathInput->SetText(path);
        row.TargetPathUpdate();
    }
    targets._targets.front()->ViewTarget();
    co_await WaitForSeconds(0.4);
    {
        Shot shot;
        shot.caption = "a step's target paths, one found and one not, with the preview of the found one";
        co_await Capture("legacy-targets-menu", std::move(shot));
    }
    menu.Close();
}

// The journal's shop with the catalogue unlocked and an item of each subtab owned, first its buildings, then
// its drakkars, and the tasks tab offering its video card. The shop's records and the video flag are put
// back.
Routine TourGuide::ShopAndVideoCard() {
    co_await CloseAll();
    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    const std::vector<ShopItem_Data> records = progress->ShopItems_Data;
    const bool videos = progress->ADS_isCanShow;
    Shop::ShopController* shop = Core::Instance()->ShopController();
    for (const char* id : {"shop_tent_2", "shop_well_2", "shop_drakkar_2", "shop_drakkar_3"})
        if (const Shop::ShopItem* item = shop->GetShopItemById(id)) {
            shop->Unlock_ShopItem(*item);
            shop->Set_IsAvailable(*item, true);
            if (std::string_view(id) == "shop_well_2" || std::string_view(id) == "shop_drakkar_3")
                shop->Buy_ShopItem(*item);
        }
    progress->ADS_isCanShow = true;
    UIGameController* hud = UIGameController::Instance();
    hud->OpenJournal();
    const Ref<UIQuestJournalWindow> journal(hud->GetWindow<UIQuestJournalWindow>());
    const std::function<bool()> opened = [journal] { return journal && journal->IsWindowCompletelyOpen(); };
    co_await Until(opened, "the journal");
    for (const auto& [button, name] :
         {std::pair{"Button_Shop", "shop-buildings"}, std::pair{"Drakkar-Btn", "shop-drakkars"},
          std::pair{"Button_Tasks", "journal-tasks-video"}}) {
        GameObject* shown = journal ? ButtonNamed(journal->gameObject(), button) : nullptr;
        if (!shown) {
            Debug::LogError(std::string("[x] ScreenTour >> no journal button ") + button);
            state->failed = true;
            break;
        }
        co_await Tap(*shown);
        co_await WaitForSeconds(0.3);
        if (std::string_view(name) == "journal-tasks-video") {
            const std::function<bool()> card = [journal] {
                if (!journal) return true;
                for (const UIJournalAdsCard* each :
                     journal->gameObject().GetComponentsInChildren<UIJournalAdsCard>())
                    if (each->gameObject().activeInHierarchy()) return true;
                return false;
            };
            co_await Until(card, "the tasks tab's video card");
            co_await WaitForSeconds(0.5);
        }
        if (journal) co_await CaptureWindow(name, *journal);
    }
    co_await CloseAll();
    progress->ShopItems_Data = records;
    progress->ADS_isCanShow = videos;
}

// The souvenirs tab with one souvenir installed and one to install, then the panda that installing the
// second brings, beside its place once the camera has come back out. The records, the panda and the place's
// skin are put back.
Routine TourGuide::OpenEnhancementTab(Ref<UIQuestJournalWindow> journal) {
    if (!journal) co_return;
    journal->OpenWindow();
    const std::function<bool()> opened = [journal] { return journal && journal->IsWindowCompletelyOpen(); };
    co_await Until(opened, "the journal");
    if (journal) journal->SwitchTab(journal->EnchancementTab());
}

Routine TourGuide::SouvenirsList() {
    co_await CloseAll();
    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    const std::vector<SouvenirItem_Data> records = progress->SouvenirsItems_Data;
    Souvenirs::SouvinirsController* souvenirs = Core::Instance()->SouvinirsController();
    const Souvenirs::SouvenirItem* installed = souvenirs->GetItemById("souvenir_1_L3");
    const Souvenirs::SouvenirItem* panda = souvenirs->GetItemById("souvenir_2_L2");
    if (!installed || !panda) {
        Debug::LogError("[x] ScreenTour >> no souvenirs to show");
        state->failed = true;
        co_return;
    }
    souvenirs->Set_Status(*installed, Souvenirs::Status::Installed);
    souvenirs->Set_Status(*panda, Souvenirs::Status::Unlocked);
    const CameraController* before = CameraController::Instance();
    const Vector2 view = before ? before->GetPosition() : Vector2{};
    UIGameController* hud = UIGameController::Instance();
    hud->OpenJournal();
    const Ref<UIQuestJournalWindow> journal(hud->GetWindow<UIQuestJournalWindow>());
    const std::function<bool()> opened = [journal] { return journal && journal->IsWindowCompletelyOpen(); };
    co_await Until(opened, "the journal");
    GameObject* tab = journal ? ButtonNamed(journal->gameObject(), "Button_Souvenirs") : nullptr;
    if (tab) {
        co_await Tap(*tab);
        co_await WaitForSeconds(0.3);
    }
    GameObject* install = journal ? ButtonNamed(journal->gameObject(), "Install") : nullptr;
    if (!tab || !install) {
        Debug::LogError("[x] ScreenTour >> no souvenir to install");
        state->failed = true;
        co_return;
    }
    co_await CaptureWindow("souvenirs-list", *journal);
    co_await Tap(*install);
    const std::string place = panda->InstallSouvenirContainer().BuildingName;
    const std::function<bool()> shown = [place] {
        BuildingGameObject* building = Locations::FindBuildingByName(place);
        const SkinObject* skin = building ? building->GetCurrentBuildingSkin() : nullptr;
        return skin && skin->id > 0;
    };
    co_await Until(shown, "the souvenir on the island");
    // Over the panda, which is already strolling.
    BaseCharacter* character = Locations::Instance()->LC->GetCharacterByName("Panda");
    CameraController* over = CameraController::Instance();
    if (!character || !over) {
        Debug::LogError("[x] ScreenTour >> no panda on the island");
        state->failed = true;
        co_return;
    }
    over->SetTargetTransformInstantly(character->transform());
    for (int i = 0; i < kSettle / 4; ++i) co_await NextFrame();
    Shot shot;
    shot.caption = "the panda the bamboo souvenir brings, beside the bamboo on its place in the town";
    co_await Capture("souvenirs-panda", std::move(shot));
    // The camera zooms back out, then goes back to where it was.
    co_await WaitForSeconds(Norvanes::Journal::Souvenirs::UISouvenirElement::kZoomBackDelay);
    if (CameraController* camera = CameraController::Instance()) {
        camera->ZoomCameraImmediately(1);
        camera->MoveCameraToPosition(view);
        const std::function<bool()> back = [] {
            const CameraController* at = CameraController::Instance();
            return !at || at->GetDistanceToTargetPosition() < 0.05f;
        };
        co_await Until(back, "the camera's return");
    }
    LocationController* model = Locations::Instance()->LC.get();
    model->RemoveCharacterFromScene("Panda");
    model->ProgressBuilding(place, 0);
    progress->SouvenirsItems_Data = records;
    Core::Instance()->StorageController()->SaveAll();
}

// The ship at its quay in the town, its sail opened, and the quay empty while it is at sea; the ship is then
// shown as the voyages leave it.
Routine TourGuide::DrakkarAtItsQuay() {
    co_await CloseAll();
    BuildingGameObject* ship = Locations::FindBuildingByName("L2_Drakkar");
    ShowDrakkar* drakkar = UIGameController::Instance()->ShowDrakkar();
    if (!ship || !drakkar || !CameraController::Instance()) {
        Debug::LogError("[x] ScreenTour >> no drakkar on the island");
        state->failed = true;
        co_return;
    }
    ship->AimCamera();
    for (const bool atQuay : {true, false}) {
        atQuay ? drakkar->Show() : drakkar->Hide();
        for (int i = 0; i < kSettle; ++i) co_await NextFrame();
        Shot shot;
        shot.caption = atQuay ? "the drakkar at its quay in the town, its sail open"
                              : "the drakkar's quay while it is at sea";
        co_await Capture(atQuay ? "drakkar-at-quay" : "drakkar-at-sea", std::move(shot));
    }
    const DrakkarPacksController* packs = Core::Instance()->DrakkarPackController();
    if (!packs || !packs->Get_IsTimerOn() || packs->IsAllPacksCompleted()) drakkar->Show();
}

// The journal's market subtab locked, with growing cards (Play and Get, Upgrade and the time left) and with
// completed ones; then the first market's coin pickup just tapped, its "+50" rising. The markets' saved state
// is put back afterwards.
Routine TourGuide::MarketFaces() {
    co_await CloseAll();
    UIGameController* hud = UIGameController::Instance();
    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    const bool unlocked = progress->IsMarketUnlock;
    const std::vector<MarketItem_Data> records = progress->MarketItems;
    const int now = DateTimeUtils::GetCurrentTime();
    struct Face {
        const char* name;
        bool unlocked;
        std::vector<MarketItem_Data> records;
    };
    const Face faces[] = {
        {"market-locked", false, {}},
        {"market-growing",
         true,
         {{0, 1, 2, now, false, false}, {1, 1, 6, now + 5 * 3600 + 125, false, false}}},
        {"market-completed", true, {{0, 2, 8, now + 3600, false, true}, {1, 2, 9, now, false, true}}},
    };
    const Ref<UIQuestJournalWindow> journal(hud->GetWindow<UIQuestJournalWindow>());
    for (const Face& face : faces) {
        progress->IsMarketUnlock = face.unlocked;
        progress->MarketItems = face.records;
        if (!journal) break;
        co_await OpenEnhancementTab(journal);
        if (!journal) break;
        journal->enchancemenJournal->SwitchSubTab(journal->enchancemenJournal->MarketSubtab());
        co_await WaitForSeconds(0.3);
        if (journal) co_await CaptureWindow(face.name, *journal);
        co_await CloseAll();
    }
    progress->IsMarketUnlock = true;
    progress->MarketItems = {{0, 1, 0, 0, false, false}};
    Markets::RestartPickups();
    const Ref<UIMarketCoinButton> pickup(hud->bubbles ? hud->bubbles->MarketCoinButtons.front().Get()
                                                      : nullptr);
    const std::function<bool()> shown = [pickup] { return pickup && pickup->IsShown(); };
    co_await Until(shown, "the market's coin pickup");
    // The camera over the first market's building, where the pickup is pinned.
    if (CameraController* camera = CameraController::Instance())
        if (const MarketItem* first = Markets::Settings() ? Markets::Settings()->Item(0) : nullptr)
            camera->MoveCameraByTargetPosition(
                {first->BuildingCameraPosition.x, 0, first->BuildingCameraPosition.y},
                camera->defaultLerpValue);
    co_await WaitForSeconds(2);
    if (pickup) pickup->OnButtonClick_Get();
    co_await WaitForSeconds(0.1);
    Shot shot;
    shot.caption = "the first market's coin pickup just tapped: its \"+50\" rising";
    if (pickup && pickup->_coinsCountValue) shot.texts.push_back(TextPart(*pickup->_coinsCountValue));
    co_await Capture("market-pickup", std::move(shot));
    // Hidden by the check that follows its text.
    co_await WaitForSeconds(UIMarketCoinButton::kTextSeconds + 2 * UIMarketCoinButton::kCheckPeriod);
    progress->IsMarketUnlock = unlocked;
    progress->MarketItems = records;
    for (const Ref<UIMarketCoinButton>& each :
         hud->bubbles ? hud->bubbles->MarketCoinButtons : std::vector<Ref<UIMarketCoinButton>>{})
        if (each) each->StopCheck();
}

// The journal's sailing subtab for each state of the first pack and with no drakkars left, then the
// speed-up popup with the subtab's and the shop's texts and the meet popup. The voyages' saved state is put
// back afterwards.
Routine TourGuide::SailingFaces() {
    co_await CloseAll();
    UIGameController* hud = UIGameController::Instance();
    StorageController* storage = Core::Instance()->StorageController();
    ProgressData* progress = storage->Progress();
    const bool unlocked = progress->drakkar_IsUnlocked;
    const bool questDone = progress->drakkar_IsDrakkar_1_QuestDone;
    const int packId = progress->drakkar_CurrentPackId;
    const std::vector<DrakkarPack_Data> records = progress->DrakkarPacks_Data;
    const int now = DateTimeUtils::GetCurrentTime();
    struct Face {
        const char* name;
        int status;
        int won;
        bool questDone;
        bool timerOn;
        int endTime;
        bool completed;
    };
    const Face faces[] = {
        {"sailing-play", 1, 2, false, false, 0, false},
        {"sailing-send-locked", 1, 5, false, false, 0, false},
        {"sailing-send", 1, 5, true, false, 0, false},
        {"sailing-meet", 4, 5, true, true, now - 10, false},
        {"sailing-no-drakkars", 0, 5, true, true, now - 10, true},
        // Last: its timer runs on once the journal is closed, until it is stopped below.
        {"sailing-speedup", 3, 5, true, true, now + 2 * 3600 + 125, false},
    };
    const Ref<UIQuestJournalWindow> journal(hud->GetWindow<UIQuestJournalWindow>());
    progress->drakkar_IsUnlocked = true;
    for (const Face& face : faces) {
        progress->drakkar_CurrentPackId = 1;
        DrakkarPack_Data record;
        record.PackId = 1;
        record.Status = face.status;
        record.CurrentLevelId = face.won;
        record.IsTimerOn = face.timerOn;
        record.EndTime = face.endTime;
        record.IsCompleted = face.completed;
        progress->DrakkarPacks_Data = {record};
        // Every pack met: the last one current.
        if (face.completed) {
            for (int id = 2; id <= 7; ++id) {
                record.PackId = id;
                progress->DrakkarPacks_Data.push_back(record);
            }
            progress->drakkar_CurrentPackId = 7;
        }
        progress->drakkar_IsDrakkar_1_QuestDone = face.questDone;
        if (!journal) break;
        co_await OpenEnhancementTab(journal);
        if (!journal) break;
        co_await WaitForSeconds(0.3);
        if (journal) co_await CaptureWindow(face.name, *journal);
        co_await CloseAll();
    }
    if (journal && journal->enchancemenJournal && journal->enchancemenJournal->SailingSubtab())
        journal->enchancemenJournal->SailingSubtab()->StopSpeedupTimer();
    for (const bool fromShop : {false, true}) {
        auto* popup = hud->GetWindow<UISpeedupSailingPopup>();
        if (!popup) break;
        popup->IsFromShopTab = fromShop;
        if (popup->TextPrice())
            popup->TextPrice()->SetText(Text::Format(
                Language::Get(UISpeedupSailingPopup::kPrice, Constants::LOCALIZATION_SHEET_UI), 100));
        const std::string name = fromShop ? "sailing-speedup-popup-shop" : "sailing-speedup-popup";
        popup->OpenWindow();
        co_await Until([] { return OpenWindowOf<UISpeedupSailingPopup>() != nullptr && WindowsSettled(); },
                       name);
        if (UISpeedupSailingPopup* open = OpenWindowOf<UISpeedupSailingPopup>()) {
            co_await CaptureWindow(name, *open);
            co_await Close(*open);
        }
    }
    co_await PromptPopup<UIMeetSailingPopup>("sailing-meet-popup");
    progress->drakkar_IsUnlocked = unlocked;
    progress->drakkar_IsDrakkar_1_QuestDone = questDone;
    progress->drakkar_CurrentPackId = packId;
    progress->DrakkarPacks_Data = records;
    storage->SaveAll();
}

// A drakkar back: its marker over the ship, then the reward popup with the first pack's rewards and its coins
// on their way to the HUD. The voyages' saved state, the coins and the boosters are put back afterwards.
Routine TourGuide::SailingRewards() {
    co_await CloseAll();
    UIGameController* hud = UIGameController::Instance();
    StorageController* storage = Core::Instance()->StorageController();
    ProgressData* progress = storage->Progress();
    BuildingGameObject* ship = Locations::FindBuildingByName(UISailingRewardNotification::kShip);
    UISailingRewardNotification* marker =
        hud->bubbles ? hud->bubbles->SailingRewardNotification.Get() : nullptr;
    if (!ship || !marker || !CameraController::Instance()) {
        Debug::LogError("[x] ScreenTour >> no drakkar marker on the island");
        state->failed = true;
        co_return;
    }
    const int packId = progress->drakkar_CurrentPackId;
    const std::vector<DrakkarPack_Data> records = progress->DrakkarPacks_Data;
    const auto boosters = progress->Boosters;
    const auto souvenirs = progress->SouvenirsItems_Data;
    const int sent = progress->Analytics_DrakkarSentCount;
    GameController* game = Core::Instance()->GameController();
    const int coins = game->GetCoins();
    DrakkarPack_Data record;
    record.PackId = 1;
    record.CurrentLevelId = 5;
    record.Status = static_cast<int>(Drakkar::ButtonStatus::Meet);
    record.IsTimerOn = true;
    record.EndTime = DateTimeUtils::GetCurrentTime() - 10;
    progress->drakkar_CurrentPackId = 1;
    progress->DrakkarPacks_Data = {record};
    ship->AimCamera();
    marker->Open();
    for (int i = 0; i < kSettle; ++i) co_await NextFrame();
    {
        Shot shot;
        shot.caption = "the marker of a drakkar back with its rewards, over the ship";
        for (const UI::Text* text : marker->gameObject().GetComponentsInChildren<UI::Text>())
            if (Shown(text->gameObject())) shot.texts.push_back(TextPart(*text));
        co_await Capture("sailing-reward-marker", std::move(shot));
    }
    marker->ForcedClose();
    const Ref<UISailingRewardPopup> reward(hud->GetWindow<UISailingRewardPopup>());
    if (reward) reward->OpenWindow();
    const std::function<bool()> opened = [reward] { return reward && reward->IsWindowCompletelyOpen(); };
    co_await Until(opened, "the sailing reward popup");
    if (reward) co_await CaptureWindow("sailing-reward-popup", *reward);
    if (GameObject* receive = reward ? ButtonNamed(reward->gameObject(), "ReceiveReward") : nullptr)
        co_await Tap(*receive);
    co_await WaitForSeconds(0.5);
    if (reward) co_await CaptureWindow("sailing-reward-flight", *reward);
    const std::function<bool()> gone = [reward] { return !reward; };
    co_await Until(gone, "the close of the sailing reward popup");
    progress->drakkar_CurrentPackId = packId;
    progress->DrakkarPacks_Data = records;
    progress->Boosters = boosters;
    progress->SouvenirsItems_Data = souvenirs;
    progress->Analytics_DrakkarSentCount = sent;
    game->AddCurrency(coins - game->GetCoins(), SoftCurrencyType::Coins, "tour", true);
    storage->SaveAll();
}

// The daily board tapped on the island opens the daily bonus on the current day; the camera is first aimed at
// the board, as a quest aims it at a building. Then the window on day 5 with the next pack revealed, and,
// closed with its claim left open, the floating button over the board.
Routine TourGuide::DailyBonus() {
    BuildingGameObject* board = Locations::FindBuildingByName("L1_DailyBoard");
    const SkinObject* skin = board ? board->GetCurrentBuildingSkin() : nullptr;
    if (!skin || skin->data.spriteRenderersList.empty() || !CameraController::Instance()) {
        Debug::Log("[x] ScreenTour >> no daily board on the island");
        co_return;
    }
    const Ref<SpriteRenderer> sprite(skin->data.spriteRenderersList.front().Get());
    board->AimCamera();
    for (int i = 0; i < kSettle; ++i) co_await NextFrame();
    const Camera* camera = CameraController::Instance()->MainCamera();
    if (!sprite || !camera) co_return;
    const Vector3 at = camera->WorldToScreenPoint(sprite->transform().position());
    Mouse(SDL_MOUSEBUTTONDOWN, {at.x, at.y});
    co_await NextFrame();
    Mouse(SDL_MOUSEBUTTONUP, {at.x, at.y});
    UIDailyBonusNewPopup* popup = nullptr;
    for (int i = 0; i < 120 && !popup; ++i) {
        popup = OpenWindowOf<UIDailyBonusNewPopup>();
        if (!popup) co_await NextFrame();
    }
    if (!popup) {
        Debug::Log("[x] ScreenTour >> the daily board opens no window");
        co_return;
    }
    co_await DailyBonusDays(*popup, "daily-bonus");
    co_await CloseAll();

    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    progress->daysBonus_CurrentPackId = 1;
    progress->daysBonus_CurrentDayId = 4;
    progress->dayBonus_IsDayWasIncremented = false;
    progress->dayBonus_IsBottomElementsUnlocked = true;
    progress->dayBonus_LastSavedDay =
        DateTimeUtils::GetCurrentTime() - UIDailyBonusNewPopup::SECONDS_IN_DAY - 3600;
    popup = UIGameController::Instance()->GetWindow<UIDailyBonusNewPopup>();
    if (!popup) co_return;
    popup->OpenWindow();
    co_await DailyBonusDays(*popup, "daily-bonus-day-5");

    // The button as the start screen sets it up for a player who met the daily bonus; the close lets it show.
    auto* button = FindObjectOfType<DailyBonusButton>();
    if (!button || !Locations::Instance()) {
        Debug::LogError("[x] ScreenTour >> no floating daily-bonus button");
        state->failed = true;
        co_return;
    }
    button->Init();
    button->CheckShow(*Locations::Instance());
    co_await CloseAll();
    const Ref<DailyBonusButton> shown(button);
    const auto visible = [shown] {
        return shown && shown->_canvasGroup && shown->_canvasGroup->alpha() >= 1;
    };
    co_await Until(visible, "the floating daily-bonus button");
    for (int i = 0; i < kSettle; ++i) co_await NextFrame();
    Shot shot;
    shot.caption = "the floating daily-bonus button over the daily board";
    for (const UI::Text* text : button->gameObject().GetComponentsInChildren<UI::Text>())
        shot.texts.push_back(TextPart(*text));
    co_await Capture("daily-bonus-button", std::move(shot));
    // Taken since, so that the island's walkers' labels never pass under it in the later pictures.
    Core::Instance()->StorageController()->Progress()->isDailyBonusAvailable = false;
    const auto hidden = [shown] {
        return !shown || !shown->_canvasGroup || shown->_canvasGroup->alpha() <= 0;
    };
    co_await Until(hidden, "the floating daily-bonus button's hiding");
}

// The thanks-for-watching window's chest before the tap on the window and open with its reward after it.
Routine TourGuide::ThanksChest() {
    co_await CloseAll();
    auto* window = UIGameController::Instance()->GetWindow<UIThanxForWatching>();
    if (!window || !window->BackgroundButton) {
        Debug::LogError("[x] ScreenTour >> no thanks-for-watching window");
        state->failed = true;
        co_return;
    }
    const Ref<UIThanxForWatching> open(window);
    window->OpenWindow();
    const auto opened = [open] { return !open || open->IsWindowCompletelyOpen(); };
    co_await Until(opened, "the thanks-for-watching window");
    if (!open) co_return;
    co_await CaptureWindow("thanks-chest", *open);
    co_await Tap(open->BackgroundButton->gameObject());
    const auto shown = [open] {
        if (!open || open->chests.empty() || !open->chests[0]) return true;
        const GameObject* copy = open->chests[0]->TempBonus();
        const RewardBonus* chest = copy ? copy->GetComponent<RewardBonus>() : nullptr;
        return chest && chest->Item() && chest->Item()->alpha() >= 1;
    };
    co_await Until(shown, "the chest's reward");
    if (open) co_await CaptureWindow("thanks-chest-open", *open);
    // The first flyer on its way to its HUD target.
    const std::string flyer = open ? RewardBonus::FlyerTemplate(open->Reward().rewardType) : std::string();
    const auto flying = [open, flyer] {
        if (!open) return true;
        const Transform& t = open->transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i)->gameObject().name().starts_with(flyer)) return true;
        return false;
    };
    co_await Until(flying, "the chest's flyers");
    co_await WaitForSeconds(0.2);
    if (open) co_await CaptureWindow("thanks-chest-flight", *open);
    const auto closed = [open] { return !open || !open->IsWindowVisible(); };
    co_await Until(closed, "the thanks-for-watching window's close");
}

// The finished day's chest closed and opening, the day's gifts, the unlocked shop items and the find-the-pig
// popup; their grants change nothing pictured later.
// The magic chest's widget empty and full, its window closed and open; past the last main level the tower's
// button, its map in play and complete, and the floor chest closed and open. Each chest is waited out to
// its close.
Routine TourGuide::EventChests() {
    co_await CloseAll();
    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    UIGameController* hud = UIGameController::Instance();
    ChestUI* chest = hud->chest.Get();
    if (!chest) co_return;
    progress->isChestEnable = true;
    progress->rewardsList.clear();
    progress->indexes.clear();
    progress->levelsToOpenChest = 10;
    for (const int levels : {3, 10}) {
        progress->currentLevelInChest = levels;
        chest->UpdateValues();
        Shot shot;
        shot.caption =
            levels < 10 ? "the magic chest counting its levels" : "the magic chest with a chest waiting";
        for (const UI::Text* text : chest->gameObject().GetComponentsInChildren<UI::Text>())
            if (Shown(text->gameObject())) shot.texts.push_back(TextPart(*text));
        co_await Capture(levels < 10 ? "chest-widget-empty" : "chest-widget-full", std::move(shot));
    }
    chest->OpenChest();
    const Ref<UIChestReward> reward(hud->GetWindow<UIChestReward>());
    const std::function<bool()> rewardOpen = [reward] { return reward && reward->IsWindowCompletelyOpen(); };
    co_await Until(rewardOpen, "the magic chest's window");
    co_await CaptureWindow("chest-reward-closed", *reward);
    co_await Tap(*ButtonNamed(reward->gameObject(), "ChestTap"));
    const std::function<bool()> cells = [reward] { return !reward || !reward->childs.empty(); };
    co_await Until(cells, "the magic chest's rewards");
    co_await WaitForSeconds(0.3f);
    if (reward) co_await CaptureWindow("chest-reward-open", *reward);
    const std::function<bool()> rewardGone = [reward] { return !reward; };
    co_await Until(rewardGone, "the close of the magic chest's window");

    const int level = progress->BubblesLevel;
    progress->BubblesLevel = Core::Instance()->GameController()->GameSettings().maxBubblesLevel + 1;
    progress->TowerOfLevels_IsQuestShowed = true;
    UIAllLevelCompleteButton* tower = hud->AllLevelCompleteButton.Get();
    tower->Init();
    tower->CheckEnabled();
    {
        Shot shot;
        shot.caption = "the tower of levels' button in place of the play button";
        for (const UI::Text* text : tower->gameObject().GetComponentsInChildren<UI::Text>())
            if (Shown(text->gameObject())) shot.texts.push_back(TextPart(*text));
        co_await Capture("tower-button", std::move(shot));
    }
    for (const int won : {3, 10}) {
        progress->TowerOfLevels_CurrentProgress = won;
        co_await Tap(*ButtonNamed(tower->gameObject(), "TowerButton"));
        const Ref<UITheTowerOfLevelsPopup> map(hud->GetWindow<UITheTowerOfLevelsPopup>());
        const std::function<bool()> mapOpen = [map] { return map && map->IsWindowCompletelyOpen(); };
        co_await Until(mapOpen, "the tower's map");
        co_await CaptureWindow(won < 10 ? "tower-map" : "tower-map-complete", *map);
        if (won < 10) {
            map->CloseWindow();
            const std::function<bool()> mapGone = [map] { return !map; };
            co_await Until(mapGone, "the close of the tower's map");
        }
    }
    const std::function<bool()> floorChestOpen = [] {
        const UITowerOfLevelsRewardPopup* open = OpenWindowOf<UITowerOfLevelsRewardPopup>();
        return open && open->IsWindowCompletelyOpen();
    };
    co_await Until(floorChestOpen, "the floor chest's window");
    const Ref<UITowerOfLevelsRewardPopup> floorChest(OpenWindowOf<UITowerOfLevelsRewardPopup>());
    co_await CaptureWindow("tower-chest-closed", *floorChest);
    co_await Tap(*ButtonNamed(floorChest->gameObject(), "TowerChestTap"));
    co_await WaitForSeconds(UITowerOfLevelsRewardPopup::kChestSeconds + 0.3f);
    if (floorChest) co_await CaptureWindow("tower-chest-open", *floorChest);
    const std::function<bool()> floorChestGone = [floorChest] { return !floorChest; };
    co_await Until(floorChestGone, "the close of the floor chest's window");
    progress->BubblesLevel = level;
    tower->CheckEnabled();
}

Routine TourGuide::StoryRewards() {
    co_await CloseAll();
    UIGameController* hud = UIGameController::Instance();
    auto* chest = hud->GetWindow<UIChapterCompletedRewardPopup>();
    auto* day = hud->GetWindow<UIDayCompletedRewardPopup>();
    auto* unlocked = hud->GetWindow<UIObjectUnlockedPopup>();
    auto* pig = hud->GetWindow<UIFindThePigPopup>();
    if (!chest || !day || !unlocked || !pig) {
        Debug::LogError("[x] ScreenTour >> no day's chest, day reward, unlocked items or find-the-pig popup");
        state->failed = true;
        co_return;
    }
    const Ref<UIChapterCompletedRewardPopup> open(chest);
    chest->chapter = "training";
    chest->day = "1";
    chest->OpenPopup([](PopupCallbackParameters) {});
    const std::function<bool()> chestOpen = [] {
        return OpenWindowOf<UIChapterCompletedRewardPopup>() != nullptr && WindowsSettled();
    };
    co_await Until(chestOpen, "the day's chest");
    co_await CaptureWindow("day-chest-closed", *chest);
    co_await Tap(*ButtonNamed(chest->gameObject(), "Chest"));
    const std::function<bool()> opening = [open] {
        return !open || (open->_animChest && open->_animChest->gameObject().activeSelf());
    };
    co_await Until(opening, "the day's chest opening");
    co_await WaitForSeconds(UICoinsRewardPopup::kChestSeconds / 2);
    if (open) co_await CaptureWindow("day-chest-opening", *open);
    const std::function<bool()> chestGone = [open] { return !open || open->IsWindowCompletelyClosed(); };
    co_await Until(chestGone, "the day's chest's close", 3 * kWait);
    co_await Until(WindowsSettled, "the close of the day's chest");

    const std::vector<std::pair<UIBaseWindow*, std::string>> popups{
        {day, "day-reward"}, {unlocked, "shop-items-unlocked"}, {pig, "find-the-pig"}};
    day->chapter = "training";
    day->day = 1;
    day->OpenPopup([](PopupCallbackParameters) {});
    for (const auto& [window, name] : popups) {
        if (window == unlocked) {
            const Shop::ShopController* shop = Core::Instance()->ShopController();
            std::vector<const Shop::ShopItem*> items;
            for (const char* id : {"shop_tent_2", "shop_well_2"})
                if (const Shop::ShopItem* item = shop->GetShopItemById(id)) items.push_back(item);
            unlocked->Init();
            unlocked->OpenWindow(std::move(items), [] {});
        }
        if (window == pig) pig->OpenWindow();
        const Ref<UIBaseWindow> shown(window);
        const std::function<bool()> opened = [shown] {
            return shown && shown->IsWindowCompletelyOpen() && WindowsSettled();
        };
        co_await Until(opened, name);
        co_await CaptureWindow(name, *window);
        co_await Close(*window);
    }
}

// The siege's HUD element beside the pig's button; its map in play and with the third chest opening, that
// chest's window, the reminder of the fifth chest and the fifth chest's window. Each chest is taken.
Routine TourGuide::Siege() {
    co_await CloseAll();
    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    UIGameController* hud = UIGameController::Instance();
    if (!hud->Siege || !hud->Pig) {
        Debug::LogError("[x] ScreenTour >> no siege element or pig button");
        state->failed = true;
        co_return;
    }
    progress->AssaultOnTheVillage_IsEnable = true;
    progress->isFindThePigEnable = true;
    hud->Siege->CheckEnabled();
    hud->Pig->CheckEnabled();
    {
        Shot shot;
        shot.caption = "the siege's element over the pig's button";
        for (const Component* part :
             {static_cast<const Component*>(hud->Siege.Get()), static_cast<const Component*>(hud->Pig.Get())})
            for (const UI::Text* text : part->gameObject().GetComponentsInChildren<UI::Text>())
                if (Shown(text->gameObject())) shot.texts.push_back(TextPart(*text));
        co_await Capture("siege-element-and-pig-button", std::move(shot));
    }
    progress->AssaultOnTheVillage_CurrentProgress = 2;
    progress->AssaultOnTheVillage_IsThirdLevelCompleted = false;
    progress->AssaultOnTheVillage_IsFifthLevelCompleted = false;
    co_await Tap(*ButtonNamed(hud->Siege->gameObject(), "Siege"));
    const Ref<UIEventSiegePopup> map(hud->GetWindow<UIEventSiegePopup>());
    const std::function<bool()> mapOpen = [map] { return map && map->IsWindowCompletelyOpen(); };
    co_await Until(mapOpen, "the siege's map");
    co_await CaptureWindow("siege-map", *map);
    map->CloseWindow();
    const std::function<bool()> mapGone = [map] { return !map; };
    co_await Until(mapGone, "the close of the siege's map");

    for (const int won : {3, 5}) {
        progress->AssaultOnTheVillage_CurrentProgress = won;
        progress->AssaultOnTheVillage_IsThirdLevelCompleted = won == 5;
        if (won == 3) {
            const Ref<UIEventSiegePopup> opening(hud->GetWindow<UIEventSiegePopup>());
            opening->OpenWindow();
            const std::function<bool()> chestShown = [opening] {
                return !opening || (opening->_chestAnimations[0] &&
                                    opening->_chestAnimations[0]->gameObject().activeSelf());
            };
            co_await Until(chestShown, "the siege map's chest");
            co_await WaitForSeconds(UIEventSiegePopup::kChestSeconds / 2);
            if (opening) co_await CaptureWindow("siege-map-chest-opening", *opening);
        } else {
            auto* reminder = hud->GetWindow<UIEventSiegeWinPopup>();
            reminder->OpenWindow();
            const Ref<UIEventSiegeWinPopup> shown(reminder);
            const std::function<bool()> reminderOpen = [shown] {
                return shown && shown->IsWindowCompletelyOpen();
            };
            co_await Until(reminderOpen, "the siege's reminder");
            co_await CaptureWindow("siege-reminder", *reminder);
            reminder->ClickOnGetButton();
        }
        const std::function<bool()> chestOpen = [] {
            const UIBanditRewardPopup* open = OpenWindowOf<UIBanditRewardPopup>();
            return open && open->IsWindowCompletelyOpen();
        };
        co_await Until(chestOpen, "the siege chest's window");
        const Ref<UIBanditRewardPopup> chest(OpenWindowOf<UIBanditRewardPopup>());
        co_await CaptureWindow(won == 3 ? "siege-chest-third" : "siege-chest-fifth", *chest);
        // The chest shown of the two.
        co_await Tap(
            chest->_rewardButtons[static_cast<std::size_t>(chest->CurrentChestIndex())]->gameObject());
        const std::function<bool()> chestGone = [chest] { return !chest; };
        co_await Until(chestGone, "the close of the siege chest's window");
        co_await CloseAll();
    }
    progress->AssaultOnTheVillage_IsEnable = false;
    progress->isFindThePigEnable = false;
    hud->Siege->CheckEnabled();
    hud->Pig->CheckEnabled();
}

// The first day's arrows with the tent's quest available: at the journal button with runes enough, at the
// play button without, at the task card in the journal; the siege's arrow; the journal button's cycle hint.
// The quests, runes and flags go back as they were.
Routine TourGuide::HintArrows() {
    co_await CloseAll();
    UIGameController* hud = UIGameController::Instance();
    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    GameController* game = Core::Instance()->GameController();
    auto& story = Locations::Instance()->LC->QuestSystem();
    std::map<std::string, Assets::Scripts::Quests::Quest::State> states;
    for (const auto& [id, quest] : story.AllQuests) states[id] = quest->Status;
    for (const char* id : {"L1D1Q0_Start", "L1D1Q1_ClearTheBeach"})
        story.GetQuestByName(id)->Status = Assets::Scripts::Quests::Quest::State::Complete;
    story.GetQuestByName("L1D1Q2_RaiseTheTent")->Status = Assets::Scripts::Quests::Quest::State::Available;
    const int runes = game->GetRunes();
    const bool introShown = progress->IsIntroVideoShowed;
    progress->IsIntroVideoShowed = true;
    FueArrowController& arrows = hud->FueArrowController();
    const auto island = [](const char* caption) {
        Shot shot;
        shot.caption = caption;
        return shot;
    };
    game->AddCurrency(std::max(0, 1 - runes), SoftCurrencyType::Runes, "ScreenTour", true);
    arrows.JournalAndPlay.CheckShow(Norvanes::ArrowTarget::Journal);
    co_await WaitForSeconds(0.3);
    co_await Capture("arrow-journal", island("the first day's arrow at the journal button: runes enough"));
    game->ResetCurrency(SoftCurrencyType::Runes, "ScreenTour", true);
    arrows.JournalAndPlay.CheckShow(Norvanes::ArrowTarget::NONE);
    co_await WaitForSeconds(0.3);
    co_await Capture("arrow-play", island("the first day's arrow at the play button: runes short"));
    game->AddCurrency(1, SoftCurrencyType::Runes, "ScreenTour", true);
    hud->OpenJournal();
    const Ref<UIQuestJournalWindow> journal(hud->GetWindow<UIQuestJournalWindow>());
    const std::function<bool()> opened = [journal] { return journal && journal->IsWindowCompletelyOpen(); };
    co_await Until(opened, "the journal");
    co_await WaitForSeconds(0.3);
    if (journal) co_await CaptureWindow("arrow-task-card", *journal);
    if (journal) journal->CloseWindow();
    const std::function<bool()> closed = [journal] {
        return !journal || journal->IsWindowCompletelyClosed();
    };
    co_await Until(closed, "the close of the journal");
    co_await CloseAll();
    arrows.JournalAndPlay.Stop_CheckShow();

    const bool siegeEnabled = progress->AssaultOnTheVillage_IsEnable;
    const bool siegeEnded = progress->FueArrow_SiegeFue_Ended;
    progress->AssaultOnTheVillage_IsEnable = true;
    progress->FueArrow_SiegeFue_Ended = false;
    hud->Siege->CheckEnabled();
    arrows.Siege.CheckShow();
    co_await WaitForSeconds(0.3);
    co_await Capture("arrow-siege", island("the arrow at the siege's button, until its tutorial is seen"));
    arrows.Siege.Stop_CheckShow();
    progress->AssaultOnTheVillage_IsEnable = siegeEnabled;
    progress->FueArrow_SiegeFue_Ended = siegeEnded;
    hud->Siege->CheckEnabled();

    FUE::FUESystem::StartFUECycle("cycle_journal_button");
    co_await WaitForSeconds(0.5);
    co_await Capture("cycle-hint", island("a cycle hint: a hand over the journal button, then an arrow"));
    FUE::FUESystem::StopFUECycle();

    for (const auto& [id, state] : states)
        if (auto* quest = story.GetQuestByName(id)) quest->Status = state;
    game->ResetCurrency(SoftCurrencyType::Runes, "ScreenTour", true);
    game->AddCurrency(runes, SoftCurrencyType::Runes, "ScreenTour", true);
    progress->IsIntroVideoShowed = introShown;
    co_await WaitForSeconds(1.0);
}

// Waits for the window's days and its opening, then takes its picture.
Routine TourGuide::DailyBonusDays(UIDailyBonusNewPopup& popup, std::string name) {
    const Ref<UIDailyBonusNewPopup> open(&popup);
    const auto filled = [open] { return !open || (open->FilledAt() && open->IsWindowCompletelyOpen()); };
    co_await Until(filled, "the daily bonus's days");
    if (open) co_await CaptureWindow(name, popup);
}

// A long press on the first customisable building: the press arrow shows where the finger is held, then the
// customisation window opens.
Routine TourGuide::CustomiseBuilding() {
    co_await CloseAll();
    BuildingInteract* part = nullptr;
    for (BuildingInteract* candidate : FindObjectsOfType<BuildingInteract>()) {
        const BuildingGameObject* building = candidate->targetBuilding.Get();
        if (building && building->buildingType == BuildingGameObject::BuildingType::Customizable &&
            candidate->gameObject().activeInHierarchy() && !candidate->sprites.empty() &&
            candidate->sprites[0]) {
            part = candidate;
            break;
        }
    }
    if (!part || !CameraController::Instance()) {
        Debug::Log("[x] ScreenTour >> no customisable building on the island");
        co_return;
    }
    const Ref<SpriteRenderer> sprite(part->sprites[0].Get());
    part->targetBuilding->AimCamera();
    for (int i = 0; i < kSettle; ++i) co_await NextFrame();
    const Camera* camera = CameraController::Instance()->MainCamera();
    if (!sprite || !camera) co_return;
    const Vector3 at = camera->WorldToScreenPoint(sprite->transform().position());
    Mouse(SDL_MOUSEBUTTONDOWN, {at.x, at.y});
    const auto arrow = [] {
        const UIBuildingIconsContainer* icons =
            UIBuildingIconsContainer::HasInstance() ? UIBuildingIconsContainer::Instance() : nullptr;
        const UIBuildingArrowIcon* shown = icons ? icons->buildingArrowIcon.Get() : nullptr;
        return shown && shown->gameObject().activeInHierarchy() && !shown->_images.empty() &&
               shown->_images.back() && shown->_images.back()->activeSelf();
    };
    // The arrow fills a segment at a time while the press is held.
    co_await Until(arrow, "the filled press arrow");
    {
        Shot shot;
        shot.caption = "a long press on a building: the arrow where it is held";
        co_await Capture("press-hint", std::move(shot));
    }
    co_await Until([] { return OpenWindowOf<UICustomizeBuildingWindow>() != nullptr; },
                   "the customisation window");
    Mouse(SDL_MOUSEBUTTONUP, {at.x, at.y});
    co_await NextFrame();
    co_await CaptureWindow("customise", *OpenWindowOf<UICustomizeBuildingWindow>());
    co_await CloseAll();
}

// The update popup as the version check opens it over the game, in both forms: the soft one is skipped with
// its button; the hard one offers no way on but the store and quitting, so the walk closes it itself.
Routine TourGuide::UpdatePopups() {
    co_await CloseAll();
    for (const auto type : {UIUpdatePopup::UpdateType::SoftUpdate, UIUpdatePopup::UpdateType::HardUpdate}) {
        const bool soft = type == UIUpdatePopup::UpdateType::SoftUpdate;
        if (!UIUpdatePopup::Show(type, nullptr)) {
            co_await Until([] { return false; }, "the update popup");
            co_return;
        }
        co_await Until([] { return OpenWindowOf<UIUpdatePopup>() != nullptr && WindowsSettled(); },
                       "the update popup");
        UIUpdatePopup& popup = *OpenWindowOf<UIUpdatePopup>();
        co_await CaptureWindow(soft ? "update-soft" : "update-hard", popup);
        Ref<UIUpdatePopup> open(&popup);
        if (soft)
            co_await Tap(*ButtonNamed(popup.gameObject(), "SkipButton"));
        else
            popup.CloseWindow();
        const std::function<bool()> gone = [open] { return !open; };
        co_await Until(gone, "the close of the update popup");
    }
}

// The poster of the coming version that the journal's update card opens.
Routine TourGuide::UpdatePoster() {
    co_await CloseAll();
    co_await PromptPopup<UIUpdatePosterPopup>("update-poster");
}

// The popup that a task the runes do not cover opens; opened here as the journal's tasks tab opens it, since
// a task the player can pay for would start its quest.
Routine TourGuide::NotEnoughRunes() {
    co_await CloseAll();
    auto* popup = UIGameController::Instance()->GetWindow<UINotEnoughRunesPopup>();
    if (!popup) {
        Debug::LogError("[x] ScreenTour >> no not-enough-runes popup");
        state->failed = true;
        co_return;
    }
    const Ref<UINotEnoughRunesPopup> open(popup);
    popup->OpenWindow();
    const std::function<bool()> opened = [open] { return open && open->IsWindowCompletelyOpen(); };
    co_await Until(opened, "the not-enough-runes popup");
    co_await CaptureWindow("not-enough-runes", *open);
    co_await CloseAll();
}

// The runes popup with its second picture highlighted, the window naming a missing currency for each
// currency, the popup telling where each currency comes from once its elements have popped in, and the magic
// chest's progress.
Routine TourGuide::CurrencyPopups() {
    co_await CloseAll();
    UIGameController* hud = UIGameController::Instance();
    hud->OnRunesButtonClick();
    const Ref<UIRunesPopup> runes(hud->GetWindow<UIRunesPopup>());
    if (!runes) {
        Debug::LogError("[x] ScreenTour >> no runes popup");
        state->failed = true;
        co_return;
    }
    co_await WaitForSeconds(UIRunesPopup::kHighlightDelay + 1.5 * UIRunesPopup::kHighlightStep);
    if (runes) co_await CaptureWindow("runes-popup-mid-cycle", *runes);
    co_await CloseAll();
    for (const SoftCurrencyType type : {SoftCurrencyType::Runes, SoftCurrencyType::Coins}) {
        const std::string name = type == SoftCurrencyType::Coins ? "coins" : "runes";
        auto* window = UIGameController::Instance()->GetWindow<UINotEnoughRunesWindow>();
        window->currencyType = type;
        window->OpenWindow();
        co_await Until([] { return OpenWindowOf<UINotEnoughRunesWindow>() != nullptr && WindowsSettled(); },
                       "the not-enough-" + name + " window");
        co_await CaptureWindow("not-enough-" + name + "-window", *window);
        co_await CloseAll();

        const GameObject* info = ButtonNamed(UIGameController::Instance()->gameObject(),
                                             type == SoftCurrencyType::Coins ? "CoinsInfo" : "RunesInfo");
        if (!info) {
            co_await Until([] { return false; }, "the " + name + "' \"?\" button");
            co_return;
        }
        co_await Tap(*info);
        co_await Until([] { return OpenWindowOf<UIReceiveCurrencyPopup>() != nullptr && WindowsSettled(); },
                       "the popup of where " + name + " come from");
        co_await WaitForSeconds(UIReceiveCurrencyPopup::kPopsTime);
        co_await CaptureWindow("receive-" + name, *OpenWindowOf<UIReceiveCurrencyPopup>());
        co_await CloseAll();
    }
    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    progress->currentLevelInChest = 3;
    progress->levelsToOpenChest = 10;
    if (ChestUI* chest = UIGameController::Instance()->chest.Get()) chest->OpenChest();
    co_await Until([] { return OpenWindowOf<UIMysteriousChestPopup>() != nullptr && WindowsSettled(); },
                   "the magic chest's progress");
    co_await CaptureWindow("mysterious-chest", *OpenWindowOf<UIMysteriousChestPopup>());
    co_await CloseAll();
}

// The popups the hint prompts open after a level, each closed with its button; the thanks popup's close
// brings the coins reward, closed in turn.
Routine TourGuide::PromptPopups() {
    co_await CloseAll();
    co_await PromptPopup<UIMoreFriendsPopup>("prompt-more-friends");
    co_await PromptPopup<UIInviteFriendsPopUp>("prompt-invite-friends");
    co_await PromptPopup<UIFollowUsPopup>("prompt-follow-us");
    co_await PromptPopup<UISendingDrakkarsPopup>("prompt-sending-drakkars");
    co_await PromptPopup<UIThanksForUpdatePopup>("prompt-thanks-for-update");
    co_await Until([] { return OpenWindowOf<UICoinsRewardPopup>() != nullptr; }, "the coins reward popup");
    OpenWindowOf<UICoinsRewardPopup>()->CloseWindow();
    co_await Until(WindowsSettled, "the close of the coins reward popup");
}

// The social windows: first, logged out, the island's social button and the login reminder's; then, with the
// development directory's first player logged in, the picker of the directory's players to invite.
Routine TourGuide::SocialWindows() {
    co_await CloseAll();
    UIGameController* hud = UIGameController::Instance();
    Core::Instance()->StorageController()->Progress()->canShowFacebookButton = true;
    if (hud->FacebookButton) hud->FacebookButton->CheckActive();
    FacebookActions::CallFbReminderCb();
    co_await NextFrame();
    {
        Shot shot;
        shot.caption = "the island's social buttons";
        for (const char* path : {"Bottom/Facebook", "Bottom/FbLoginReminder/FbLoginReminderButton"})
            if (const Transform* button = hud->transform().Find(path))
                if (const auto* label = button->gameObject().GetComponentInChildren<UI::Text>())
                    shot.texts.push_back(TextPart(*label));
        co_await Capture("social-buttons", std::move(shot));
    }
    co_await PromptPopup<UIFacebookloginPopUp>("social-login-popup");
    co_await PromptPopup<UIFacebookBackGround>("social-backdrop");
    co_await PromptPopup<UIInvitePopup>("social-invite-popup");
    co_await PromptPopup<UIInviteFriendsWindow>("social-invite-window");

    std::shared_ptr<WebRequest> request = WebRequest::Get(ConstantsNetwork::GetBaseURL() + "v2/social");
    request->Send();
    const std::function<bool()> listed = [request] { return request->IsDone(); };
    co_await Until(listed, "the server's social directory");
    auto social = std::make_shared<Platform::DesktopSocialNetwork>();
    social->directory = Game::SocialDirectory(request->Text(), ConstantsNetwork::GetBaseURL())
                            .value_or(std::vector<Platform::SocialPlayer>{});
    Platform::SetSocialNetwork(social);
    social->LogIn(social->directory.empty() ? std::string() : social->directory.front().id);
    co_await FriendsPicker<UIInviteFriendsPopUp>("social-invite-friends");
    co_await FriendsPicker<UIAskLivesPopup>("lives-ask-friends");
    co_await FriendsPicker<UISendLivesPopup>("lives-send-friends");
    std::vector<FacebookActions::FriendInfo> friends;
    if (!social->directory.empty())
        for (const std::string& id : social->directory.front().friends)
            if (auto info = FacebookActions::GetUserDataById(id)) friends.push_back(*info);
    co_await LivesInbox(std::move(friends));
    FacebookActions::FacebookLogout();
}

// A picker of the logged-in player's friends, its rows ticked.
template <class Picker>
Routine TourGuide::FriendsPicker(std::string name) {
    co_await CloseAll();
    auto* picker = UIGameController::Instance()->GetWindow<Picker>();
    if (!picker) {
        co_await Until([] { return false; }, name);
        co_return;
    }
    picker->OpenWindow();
    const Ref<Picker> open(picker);
    const std::function<bool()> filled = [open] {
        return open && open->FriendsContainer->Count() > 0 && WebRequest::InFlightCount() == 0 &&
               WindowsSettled();
    };
    co_await Until(filled, "the friends of " + name);
    // The ticks follow the rows on the next frame.
    co_await NextFrame();
    co_await CaptureWindow(name, *picker);
    co_await Close(*picker);
    co_await CloseAll();
}

// The lives inbox with a friend's request, a friend's gift and an in-game gift, then the HUD's hearts badge
// counting them.
Routine TourGuide::LivesInbox(std::vector<FacebookActions::FriendInfo> friends) {
    co_await CloseAll();
    UIGameController* hud = UIGameController::Instance();
    auto* inbox = hud->GetWindow<UILivesInboxPopup>();
    if (!inbox || friends.size() < 2) {
        co_await Until([] { return false; }, "the lives inbox and two friends");
        co_return;
    }
    RequestsManager* inGame = Core::Instance()->RequestsManager();
    RequestInfo gift;
    gift.Type = RequestInfo::RequestType::Gift;
    gift.Pack = "LivesGift";
    inGame->AddRequest(&gift);
    const Ref<UILivesInboxPopup> open(inbox);
    inbox->OpenWindow();
    // The server's lists come first; the rows shown then stand for what friends sent.
    const std::function<bool()> listed = [open] {
        return open && open->IsWindowVisible() && WebRequest::InFlightCount() == 0 && WindowsSettled();
    };
    co_await Until(listed, "the lives inbox's lists");
    std::vector<RequestInfo> sent(2);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        sent[i].Sender = friends[i];
        sent[i].Type = i == 0 ? RequestInfo::RequestType::Request : RequestInfo::RequestType::Gift;
        sent[i].Pack = MessagesManager::kFriendsPack;
    }
    if (open) open->OnGotRequests(false, sent);
    co_await WaitForSeconds(0.5);
    if (open) co_await CaptureWindow("lives-inbox", *open);
    if (open) co_await Close(*open.Get());
    co_await CloseAll();
    if (UIHeartsNotificationElement* badge =
            hud->notificationsPanel ? hud->notificationsPanel->heartsNotificationElement.Get() : nullptr) {
        Shot shot;
        shot.caption = "the HUD's hearts badge: lives requests and gifts waiting";
        if (badge->heartsMessagesTextElement)
            shot.texts.push_back(TextPart(*badge->heartsMessagesTextElement));
        co_await Capture("hearts-badge", std::move(shot));
        badge->UpdateElement(0);
    }
    inGame->RemoveRequest(gift);
}

// Each offer the server listed, its pack shown over the pack bank as a sale shows it, then closed.
Routine TourGuide::OfferPacks() {
    co_await CloseAll();
    SpecialOffersController* offers = Core::Instance()->SpecialOffers();
    const std::function<bool()> loaded = [offers] { return offers && offers->IsLoaded(); };
    co_await Until(loaded, "the server's offers");
    std::vector<std::string> keys;
    for (const auto& offer : offers->Offers()) keys.push_back(offer->Id);
    for (const std::string& key : keys) {
        SpecialOffer* offer = offers->GetByKey(key);
        const std::shared_ptr<SpecialOfferSO> settings = offer ? offers->GetSpecialOfferSO(*offer) : nullptr;
        UIBaseSpecialOfferPopup* pack = settings ? settings->GetSpecialOfferPopup(*offer) : nullptr;
        if (!pack) {
            co_await Until([] { return false; }, "the pack of offer " + key);
            co_return;
        }
        settings->ShowPopup(*offer);
        const Ref<UIBaseSpecialOfferPopup> open(pack);
        const std::function<bool()> shown = [open] {
            return open && open->IsWindowVisible() && WindowsSettled();
        };
        co_await Until(shown, "the pack of offer " + key);
        co_await CaptureWindow("offer-" + key, *pack);
        co_await CloseAll();
    }
}

// The one-time offer's HUD button at the level it shows from, with its arrow, and the popup it opens.
Routine TourGuide::OneTimeOffer() {
    co_await CloseAll();
    UIGameController* hud = UIGameController::Instance();
    UIOfferSaleButton* button = hud->OfferSaleButton.Get();
    if (!button || !Core::Instance()->SpecialOffers()->GetOneTimeSpecialOffer()) {
        co_await Until([] { return false; }, "the one-time offer's button");
        co_return;
    }
    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    const int level = progress->BubblesLevel;
    const int streak = progress->WinningStreak;
    progress->BubblesLevel = UIOfferSaleButton::kFirstLevel;
    progress->WinningStreak = 0;
    PlayerPrefs::DeleteKey(UIOfferSaleButton::kArrowPreference);
    button->CheckActive();
    {
        Shot shot;
        shot.caption = "the one-time offer's button";
        if (const Transform* label = button->transform().Find("Label"))
            shot.texts.push_back(TextPart(*label->gameObject().GetComponent<UI::Text>()));
        co_await Capture("offer-sale-button", std::move(shot));
    }
    co_await PromptPopup<UIOfferSalePopup>("offer-sale-popup");
    progress->BubblesLevel = level;
    progress->WinningStreak = streak;
    button->CheckActive();
}

// The pack bank's two pages with the packs the offers place there, then the sale badge of a timed offer on
// the HUD.
Routine TourGuide::BankPagesAndSaleBadge() {
    co_await CloseAll();
    auto* bank = UIGameController::Instance()->GetWindow<UIPackBankPopup>();
    if (!bank) {
        co_await Until([] { return false; }, "the pack bank");
        co_return;
    }
    const Ref<UIPackBankPopup> open(bank);
    bank->OpenWindow();
    const std::function<bool()> shown = [open] {
        return open && open->IsWindowVisible() && WindowsSettled();
    };
    co_await Until(shown, "the pack bank's first page");
    co_await CaptureWindow("bank-page-1", *bank);
    bank->LookMoreButton();
    co_await Until(shown, "the pack bank's second page");
    co_await CaptureWindow("bank-page-2", *bank);
    co_await CloseAll();

    // A discount card: the offers' first store offer standing for a bank product, sold in the bank too.
    StoreSpecialOffer* discount = nullptr;
    for (const auto& offer : Core::Instance()->SpecialOffers()->Offers())
        if (auto* store = dynamic_cast<StoreSpecialOffer*>(offer.get());
            store && !discount && !store->PreviousProductKey.empty())
            discount = store;
    if (discount) {
        const SpecialOfferLocation flags = discount->LocationFlags;
        discount->LocationFlags = SpecialOfferLocations::With(flags, SpecialOfferLocation::Bank);
        bank->OpenWindow();
        co_await Until(shown, "the pack bank with a discount card");
        co_await CaptureWindow("bank-discount", *bank);
        co_await CloseAll();
        discount->LocationFlags = flags;
    }

    // The tabbed bank, which no window of the game opens: its first page, then its coins page by its tab.
    auto* tabbed = UIGameController::Instance()->GetWindow<UIOfferBankPopup>();
    tabbed->OpenWindow();
    const std::function<bool()> tabbedShown = [open = Ref<UIOfferBankPopup>(tabbed)] {
        return open && open->IsWindowVisible() && WindowsSettled();
    };
    co_await Until(tabbedShown, "the tabbed bank");
    co_await WaitForSeconds(0.5);
    co_await CaptureWindow("bank-tabbed", *tabbed);
    tabbed->ShowCoins();
    co_await WaitForSeconds(2.5);
    co_await CaptureWindow("bank-tabbed-coins", *tabbed);
    co_await CloseAll();

    // The busy window of the bank's connection check, and the thanks popup after a purchase.
    auto* busy = UIGameController::Instance()->GetWindow<UIBankLoadingWindow>();
    busy->OpenWindow();
    // Named, not temporaries of the co_await (see Close).
    const std::function<bool()> busyShown = [open = Ref<UIBankLoadingWindow>(busy)] {
        return open && open->IsWindowVisible() && WindowsSettled();
    };
    co_await Until(busyShown, "the bank's busy window");
    co_await CaptureWindow("bank-busy", *busy);
    co_await CloseAll();
    Core::Instance()->IapController()->ShowThankForPurchaseWindow();
    auto* thanks = UIMainController::Instance()->GetWindow<UIThanksForPurchasePopup>();
    const std::function<bool()> thanksShown = [open = Ref<UIThanksForPurchasePopup>(thanks)] {
        return open && open->IsWindowVisible() && WindowsSettled();
    };
    co_await Until(thanksShown, "the thanks popup");
    co_await CaptureWindow("thanks-for-purchase", *thanks);
    thanks->CloseWindow();
    co_await CloseAll();

    UIGameController* hud = UIGameController::Instance();
    auto* badge = hud->notificationsPanel ? dynamic_cast<UISaleNotificationContainer*>(
                                                hud->notificationsPanel->saleNotificationContainer.Get())
                                          : nullptr;
    SpecialOffersController* offers = Core::Instance()->SpecialOffers();
    SpecialOffer* sale = nullptr;
    for (const auto& offer : offers->Offers()) {
        const std::shared_ptr<SpecialOfferSO> settings = offers->GetSpecialOfferSO(*offer);
        if (!sale && offer->IsTimedOffer() && settings && !settings->saleNotificationName.empty())
            sale = offer.get();
    }
    if (!badge || !sale) {
        co_await Until([] { return false; }, "the HUD's sale badge");
        co_return;
    }
    badge->ShowNotification(*sale);
    co_await NextFrame();
    Shot shot;
    shot.caption = "the HUD's sale badge";
    for (const auto& [key, element] : badge->GetAllItems())
        if (element && element->_percentTextElement)
            shot.texts.push_back(TextPart(*element->_percentTextElement));
    co_await Capture("sale-badge", std::move(shot));
    badge->HideNotification();
}

// The first-login coins reward: the chest closed, then opened by its tap with the amount shown; the sequence
// then flies the coins to the HUD and closes the popup.
Routine TourGuide::CoinsReward() {
    co_await CloseAll();
    auto* popup = UIGameController::Instance()->GetWindow<UICoinsRewardPopup>();
    if (!popup) {
        co_await Until([] { return false; }, "the coins reward popup");
        co_return;
    }
    const Ref<UICoinsRewardPopup> open(popup);
    if (const auto* reward = Core::Instance()->Service<ISocialLoginReward>()) popup->Coins = reward->Coins();
    popup->OpenWindow(std::string("facebook_reward"));
    co_await Until([] { return OpenWindowOf<UICoinsRewardPopup>() != nullptr && WindowsSettled(); },
                   "the coins reward popup");
    co_await CaptureWindow("coins-reward-chest-closed", *popup);
    co_await Tap(*ButtonNamed(popup->gameObject(), "Chest"));
    // Named, not temporaries of the co_await (see Close).
    const std::function<bool()> opening = [open] {
        return !open || (open->_animChest && open->_animChest->gameObject().activeSelf());
    };
    co_await Until(opening, "the chest's opening");
    co_await WaitForSeconds(UICoinsRewardPopup::kChestSeconds / 2);
    if (open) co_await CaptureWindow("coins-reward-chest-opening", *open);
    const std::function<bool()> gone = [open] { return !open || open->IsWindowCompletelyClosed(); };
    co_await Until(gone, "the coins reward's close", 3 * kWait);
    co_await Until(WindowsSettled, "the close of the coins reward popup");
}

namespace {

// The gift box's picture in a state: the closed chest, or the open one.
class GiftBoxPose : public StateMachineBehaviour {
public:
    explicit GiftBoxPose(std::string sprite) : sprite_(std::move(sprite)) {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        if (auto* picture = animator.GetComponent<UI::Image>()) picture->SetSprite(sprite_);
    }

private:
    std::string sprite_;
};

// A gift box on the HUD as the day and chapter rewards show one: the chest, "Close" and "Open" poses, the
// spawn point inside it and the show point above it, the press wired to the box.
UIAnimatedGift& MakeGiftBox(Transform& parent, std::shared_ptr<GiftNode> origin) {
    if (!StateMachineBehaviour::IsRegistered("GiftBoxPose"))
        StateMachineBehaviour::Register("GiftBoxPose",
                                        [](const Json& fields) -> StateMachineBehaviour::Factory {
                                            const std::string sprite = fields.value("sprite", std::string());
                                            return [sprite] { return std::make_unique<GiftBoxPose>(sprite); };
                                        });
    GameObject* box = GameObject::Create("UIAnimatedGift", &parent);
    PopupTemplates::Place(box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-150, -250}, {150, 50});
    PopupTemplates::AddPanel(*box, "CoinsReward_Chest");
    auto* gift = box->AddComponent<UIAnimatedGift>();
    gift->animController = box->AddComponent<Animator>();
    gift->animController->SetRuntimeAnimatorController(
        AnimatorController::FromJson(Json::parse(R"({"layers": [
        {"defaultState": "Close", "states": [
            {"name": "Close", "length": 0.3,
             "behaviours": [{"$type": "GiftBoxPose", "sprite": "CoinsReward_Chest"}]},
            {"name": "Open", "length": 0.5,
             "behaviours": [{"$type": "GiftBoxPose", "sprite": "CoinsReward_ChestOpen"}]}]}]})")));
    gift->spawnPosition = GameObject::Create("SpawnPosition", &box->transform());
    PopupTemplates::Fill(gift->spawnPosition->transform());
    gift->showPosition = GameObject::Create("ShowPosition", &box->transform());
    PopupTemplates::Place(gift->showPosition->transform(), {0.5f, 1}, {0.5f, 1}, {-10, 190}, {10, 210});
    gift->Origin = std::move(origin);
    box->AddComponent<UI::Button>()->onClick().Subscribe([kept = Ref<UIAnimatedGift>(gift)] {
        if (kept) kept->OnGiftClick();
    });
    return *gift;
}

}  // namespace

// The first gift of the first day's reward pack in its box: pressed, the box opens and the gift's view
// rises out of it; the picture is taken near the top of the rise, where its amount is clear of the box.
Routine TourGuide::AnimatedGift() {
    co_await CloseAll();
    const auto* pack = dynamic_cast<const GiftsPack*>(AllGiftsPacks::Game().GetPack("trainingDay1Reward"));
    if (!pack || pack->giftList.empty()) {
        co_await Until([] { return false; }, "the first day's gift pack");
        co_return;
    }
    // Over a panel, as the reward windows show it: the island's walkers and birds stay out of the picture.
    const Ref<GameObject> backdrop(
        GameObject::Create("GiftBackdrop", &UIGameController::Instance()->transform()));
    PopupTemplates::Fill(backdrop->transform());
    PopupTemplates::AddPanel(*backdrop, UIDayCompletedRewardPopup::kWindowName);
    const Ref<UIAnimatedGift> box(&MakeGiftBox(backdrop->transform(), pack->giftList.front()));
    co_await NextFrame();
    co_await Tap(box->gameObject());
    const std::function<bool()> rising = [box] { return !box || box->gift; };
    co_await Until(rising, "the gift's view");
    co_await WaitForSeconds(0.8f * UIAnimatedGift::START_TWEEN_DURATION);
    if (box && box->gift) {
        Shot shot;
        shot.caption = "an animated gift: the box open, the gift rising out of it";
        if (box->gift->text) shot.texts.push_back(TextPart(*box->gift->text));
        co_await Capture("animated-gift-rising", std::move(shot));
    }
    const Ref<UIBaseGift> view = box ? box->gift : Ref<UIBaseGift>();
    const std::function<bool()> gone = [view] { return !view; };
    co_await Until(gone, "the gift's flight");
    if (backdrop) Destroy(*backdrop.Get());
}

// The more-lives popup short of hearts (the timer to the next heart, the refill and the video offer), the
// lives-full popup, the endless hearts' popup and the warning of a gift waiting for room.
Routine TourGuide::LivesPopups() {
    co_await CloseAll();
    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    GameController* game = Core::Instance()->GameController();
    for (int i = 0; i < 3; ++i) game->TrySubstractHeart();
    progress->ADS_HeartsPopup_TimeToNextWatchReady = 0;
    progress->ADS_isCanShow = true;
    UIGameController* hud = UIGameController::Instance();
    auto* more = hud->GetWindow<UIMoreLivesPopUp>();
    if (!more) {
        co_await Until([] { return false; }, "the more-lives popup");
        co_return;
    }
    more->OpenPopup([](PopupCallbackParameters) {});
    co_await Until([] { return OpenWindowOf<UIMoreLivesPopUp>() != nullptr && WindowsSettled(); },
                   "more-lives");
    // The video offer is checked each second.
    co_await WaitForSeconds(UIMoreLivesPopUp::kVideoCheckSeconds + 0.2);
    if (UIMoreLivesPopUp* shown = OpenWindowOf<UIMoreLivesPopUp>()) {
        Shot shot;
        shot.window = shot.caption = shown->gameObject().name();
        shot.title = TitleOf(*shown);
        if (shot.title) shot.caption += ": " + shot.title->first;
        shot.closeButton = ButtonNamed(shown->gameObject(), "Close") != nullptr;
        if (shown->_timerText) shot.texts.push_back(TextPart(*shown->_timerText));
        shot.caption +=
            std::string(" (next heart in ") + shown->_timerText->text() +
            (shown->_objectHeartAndButton && shown->_objectHeartAndButton->activeSelf() ? ", video offered)"
                                                                                        : ")");
        co_await Capture("more-lives", std::move(shot));
    }
    co_await CloseAll();
    game->RefillHearts();
    co_await PromptPopup<UILivesFullPopup>("lives-full");
    co_await PromptPopup<UIEndlessLivesPopup>("lives-endless");
    co_await PromptPopup<UINoInternetConnectionForAdsPopup>("no-internet-for-videos");
    co_await PromptPopup<UIFuulSetOfLivesWarning>("lives-full-set-warning");
    co_await CloseAll();
}

// The connection-lost popup for each of its kinds: the social login, the bank and the daily bonus.
Routine TourGuide::ConnectionLost() {
    co_await CloseAll();
    for (const auto& [kind, name] :
         {std::pair{EnternetChekingType::FB, "connection-lost-social"},
          std::pair{EnternetChekingType::Bank, "connection-lost-bank"},
          std::pair{EnternetChekingType::DailyBonus, "connection-lost-daily-bonus"}}) {
        auto* popup = UIGameController::Instance()->GetWindow<UIConnectionLostPopup>();
        if (!popup) {
            co_await Until([] { return false; }, name);
            co_return;
        }
        popup->type = kind;
        co_await PromptPopup<UIConnectionLostPopup>(name);
    }
}

template <class T>
Routine TourGuide::PromptPopup(std::string name) {
    T* popup = UIGameController::Instance()->GetWindow<T>();
    if (!popup) {
        co_await Until([] { return false; }, name);
        co_return;
    }
    popup->OpenWindow();
    co_await Until([] { return OpenWindowOf<T>() != nullptr && WindowsSettled(); }, name);
    co_await CaptureWindow(name, *popup);
    co_await Close(*popup);
}

// A level from the island's play button, through its task window, played with the mouse to its end: won with
// the greedy aim, or lost with shots that pop nothing.
Routine TourGuide::PlayLevel(bool win) {
    co_await CloseAll();
    co_await Tap(*UIGameController::Instance()->PlayButton);
    co_await Until([] { return OpenWindowOf<UIBubbleTaskWindow>() != nullptr; }, "the task window");
    if (win) co_await CaptureWindow("task-window", *OpenWindowOf<UIBubbleTaskWindow>());
    co_await Tap(*ButtonNamed(OpenWindowOf<UIBubbleTaskWindow>()->gameObject(), "Play"));
    if (win) {
        const auto curtain = []() -> UISceneLoadingScreen* {
            for (UISceneLoadingScreen* screen : FindObjectsOfType<UISceneLoadingScreen>())
                if (screen->IsWindowCompletelyOpen()) return screen;
            return nullptr;
        };
        co_await Until([curtain] { return curtain() != nullptr; }, "the loading curtain");
        // A screen, not a window: the curtain has no title.
        Shot shot;
        shot.caption = "the loading curtain";
        co_await Capture("curtain", std::move(shot));
        co_await Until([] { return OpenWindowOf<UITaskPanelWindow>() != nullptr; }, "the task panel");
        co_await CaptureWindow("task-panel", *OpenWindowOf<UITaskPanelWindow>());
        co_await Until(TutorialStepShown("tutorial_level_1", 0), "the first level's tutorial");
        Shot step;
        step.caption = "the first level's tutorial: the field dimmed, its popup and the hand on the gun";
        co_await Capture("tutorial-level-step", std::move(step));
    }
    const auto ready = [] {
        const FieldController* field = FieldController::Instance();
        const GunController* gun = field ? field->gun.Get() : nullptr;
        return gun && field->isFieldReady() && !gun->isAIMing && gun->StepsCount() > 0 &&
               !gun->VisibleElements.empty() && OpenWindows().empty() && !FUE::TutorialCanvas::Shown();
    };
    co_await Until(ready, "the level's field");
    if (win) {
        // Between the field's lowest cell and the gun only the background shows.
        FieldController* field = FieldController::Instance();
        const GunController* gun = field->gun.Get();
        float lowest = field->TR().position().y;
        for (const FieldItem* cell : field->GetAllItems()) lowest = std::min(lowest, cell->Position().y);
        const float gunTop = gun->transform().position().y + 3.5f;
        Shot shot;
        shot.caption = "a level at its start";
        if (lowest - 1 > gunTop) {
            const Vector3 a = gun->cam->WorldToScreenPoint({-5, gunTop, 0});
            const Vector3 b = gun->cam->WorldToScreenPoint({5, lowest - 1, 0});
            shot.clear.push_back(BoxOf({a.x, a.y, b.x - a.x, b.y - a.y}));
        }
        co_await Capture("level-start", std::move(shot));

        co_await Tap(*ButtonNamed(HUDController::Instance()->gameObject(), "PauseButton"));
        co_await Until([] { return OpenWindowOf<UIPauseWindow>() != nullptr; }, "the pause window");
        co_await CaptureWindow("pause", *OpenWindowOf<UIPauseWindow>());
        co_await Close(*OpenWindowOf<UIPauseWindow>());
    }
    if (!win) {
        // The third level's tutorial, asked for here at a later level: its popup with the illustration.
        FUE::FUESystem::StartTutorial("tutorial_level_3", {});
        co_await Until(TutorialStepShown("tutorial_level_3", 0), "the third level's tutorial");
        Shot step;
        step.caption = "the third level's tutorial: a popup with its illustration of a shot off the wall";
        co_await Capture("tutorial-visual-popup", std::move(step));
        co_await Until([] { return !FUE::TutorialCanvas::Shown(); }, "the third level's tutorial's end");
        // A booster button without a booster offers to buy one.
        GameObject* button = nullptr;
        for (const UIBoosterElement* booster : FindObjectsOfType<UIBoosterElement>())
            if (booster->boosterType == BoosterType::NorvanesBolt)
                button = ButtonNamed(booster->gameObject(), "Button");
        if (!button) co_await Until([] { return false; }, "Norvane's bolt's button");
        co_await Tap(*button);
        co_await Until([] { return OpenWindowOf<UIBuyBoosterPopup>() != nullptr; },
                       "the booster's buy popup");
        co_await CaptureWindow("booster-buy", *OpenWindowOf<UIBuyBoosterPopup>());
        co_await Close(*OpenWindowOf<UIBuyBoosterPopup>());
        co_await Until(ready, "the level's field after the popup");
    }
    bool aimShown = !win, waveShown = !win;
    for (int frame = 0;; ++frame) {
        if (frame == kLevelFrames) co_await Until([] { return false; }, "the level's end");
        if (auto* complete = OpenWindowOf<UILevelCompleteWindow>()) {
            co_await CaptureWindow("won", *complete);
            co_await Tap(*ButtonNamed(complete->gameObject(), "Continue"));
            break;
        }
        if (auto* outOfMoves = OpenWindowOf<UIOutOfMovesWindow>(); outOfMoves && !outOfMoves->isClicked) {
            const bool free = outOfMoves->freeButton && outOfMoves->freeButton->activeInHierarchy();
            if (!free) co_await CaptureWindow("out-of-moves", *outOfMoves);
            co_await Tap(*ButtonNamed(outOfMoves->gameObject(), free ? "Free" : "Close"));
            continue;
        }
        if (auto* again = OpenWindowOf<UITryLevelAgainWindow>(); again && !again->isButtonClicked) {
            co_await CaptureWindow("try-again", *again);
            co_await Tap(*ButtonNamed(again->gameObject(), "Leave"));
            break;
        }
        if (!ready()) {
            co_await NextFrame();
            continue;
        }
        FieldController& field = *FieldController::Instance();
        GunController& gun = *field.gun;
        const std::optional<ScriptedAim::Shot> shot =
            win ? ScriptedAim::Choose(field, gun) : ScriptedAim::ChooseMiss(field, gun);
        const Vector3 origin = gun.transform().position();
        const Vector2 aim = shot ? shot->aimPoint : Vector2{origin.x, origin.y + 8};
        const Vector3 screen = gun.cam->WorldToScreenPoint(Vector3(aim));
        Mouse(SDL_MOUSEBUTTONDOWN, {screen.x, screen.y});
        co_await NextFrame();
        Mouse(SDL_MOUSEMOTION, {screen.x, screen.y});
        co_await NextFrame();
        if (!aimShown) {
            for (int i = 0; i < kHold; ++i) co_await NextFrame();
            Shot picture;
            picture.caption = "aiming";
            co_await Capture("aiming", std::move(picture));
            aimShown = true;
        }
        Mouse(SDL_MOUSEBUTTONUP, {screen.x, screen.y});
        co_await NextFrame();
        if (!waveShown && shot && shot->outcome.popped >= 3) {
            co_await Until(
                [] { return FieldController::Instance() && FieldController::Instance()->waveFlag(); },
                "a pop wave");
            for (int i = 0; i < kIntoWave; ++i) co_await NextFrame();
            Shot picture;
            picture.caption = "a pop wave";
            co_await Capture("mid-wave", std::move(picture));
            waveShown = true;
        }
        co_await NextFrame();
    }
    co_await Until(OnIsland, "the island after the level", 3 * kWait);
    // The hint prompt's turn comes 1.05 s after the curtain; what it opens is closed below.
    const double back = Time::time();
    const std::function<bool()> promptDone = [back] { return Time::time() - back >= 1.5; };
    co_await Until(promptDone, "the hint prompt's turn");
    // Back on the island: it draws its own world again, under its HUD; after the lost level the hearts
    // counter shows a heart fewer and the time to the next.
    co_await CloseAll();
    Shot shot;
    shot.caption = win ? "the island after a won level" : "the island after a lost level";
    co_await Capture(win ? "island-after-win" : "island-after-loss", std::move(shot));
}

}  // namespace

ScreenTour::ScreenTour(Render::View& view, std::filesystem::path folder) : state_(std::make_shared<State>()) {
    state_->view = &view;
    state_->folder = std::move(folder);
    std::error_code error;
    std::filesystem::create_directories(state_->folder, error);
    view.scene().KeepDrawnTexts(true);
    GameObject* guide = GameObject::Create("ScreenTour");
    DontDestroyOnLoad(guide);
    guide->AddComponent<TourGuide>()->state = state_;
}

ScreenTour::~ScreenTour() = default;

void ScreenTour::AfterDraw() {
    if (!state_->pending) return;
    Shot shot = std::move(*state_->pending);
    state_->pending.reset();
    shot.drawn = state_->view->scene().drawnTexts();
    shot.worldScenes = state_->view->scene().worldScenes();
    if (const Scene* active = SceneManager::GetActiveScene()) shot.scene = active->name();
    std::string error;
    if (!state_->view->SavePng(state_->folder / shot.file, &error)) {
        Debug::LogError("[x] ScreenTour >> " + shot.file + ": " + error);
        state_->failed = true;
        return;
    }
    Debug::Log("[x] ScreenTour >> " + shot.file + " (" + shot.caption + ")");
    state_->saved.push_back(std::move(shot));
}

bool ScreenTour::finished() const {
    return state_->failed || state_->ok || (state_->walk && !state_->walk.IsRunning());
}

bool ScreenTour::succeeded() const {
    return state_->ok && !state_->failed;
}

}  // namespace Game
