/*
 * Builds the journal window, its tabs and its row templates in code, and plugs the journal into
 * the game: controllers into the service registry, windows into the popup database, the HUD button
 * and badges into scene slots, and refresh steps into the island arrival. The builders create each
 * object under its parent, place its rect and store it in the component that later shows, hides or
 * fills it, so the order of creation decides both what lies on top and which references exist.
 * Tab, row and card buttons call back through an Engine::Ref that is tested first. The templates
 * are registered by name, and the tabs and spawners refer to them by that name.
 */
#include "journal/JournalModule.h"

#include <functional>
#include <memory>
#include <utility>

#include "core/Core.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/EventsHudButtons.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "journal/MarketSettings.h"
#include "journal/SailSpineAnimate.h"
#include "journal/ShopController.h"
#include "journal/SouvinirsController.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIJournal_ShopTab.h"
#include "journal/UIJournal_SouvenirsTab.h"
#include "journal/UIMarketCoinButton.h"
#include "journal/UIMarketElement.h"
#include "journal/UINotEnoughRunesPopup.h"
#include "journal/UINotEnoughRunesWindow.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISailingRewardPopup.h"
#include "journal/UISendingDrakkarsPopup.h"
#include "journal/UISpeedupSailingPopup.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"
#include "ui/UINotification.h"
#include "ui/UIProgressBar.h"
#include "ui/UIUpdater.h"

// Used here only as a template argument that orders the start-up, so a declaration without the
// class's header is enough.
class MessagesManager;

namespace {

// The journal's controllers come before the inbox in the start-up.
template <class T>
void ProvideBeforeInbox(ServiceRegistry& services, const char* name, ServiceRegistry::Starter<T> start = {}) {
    // The maker passes no arguments, so T needs a default constructor. Work that needs the
    // registry or other services belongs in the starter, which receives both the finished object
    // and the registry.
    services.Provide<T>(
        name, [](ServiceRegistry&) { return std::make_unique<T>(); },
        ServiceRegistry::Before<MessagesManager>(), std::move(start));
}

// A journal tab on a new child object filling the room under the tab strip; it starts hidden.
template <class T>
T* AddTab(Engine::Transform& parent, const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    object->transform().MakeRect();
    PopupTemplates::Fill(object->transform());
    Engine::UI::CanvasGroup* group = object->AddComponent<Engine::UI::CanvasGroup>();
    // Hidden through the group rather than by deactivating, so the tab's object stays active.
    // Alpha alone would not do: without the raycast switch the invisible tab would still take
    // touches meant for the tab sharing its room.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    T* tab = object->AddComponent<T>();
    // The tab gets the same group that was just cleared, so it can undo both settings when it
    // opens. T therefore needs a _canvasGroup member.
    tab->_canvasGroup = group;
    return tab;
}

// Links two places: RegisterBadge stores BuildBadge under this name, and AddBadgeSpawner hands the
// name to every spawner it makes. Both have to use the constant, or a spawner would ask for a
// template that is not there.
constexpr const char* kBadgeTemplate = "JournalBadge";

// A red badge at the top right corner of its button, with its number.
void BuildBadge(Engine::GameObject& root) {
    root.transform().MakeRect();
    // Both anchors sit on the parent's top right corner, so the offsets alone give the size: from
    // -56 to 0 on each axis, a 56 by 56 square that lies inside the button.
    PopupTemplates::Place(root.transform(), {1, 1}, {1, 1}, {-56, -56}, {0, 0});
    PopupTemplates::AddPanel(root, "badge_red");
    auto* badge = root.AddComponent<UINotification>();
    badge->notifier = &root;
    badge->number = HudParts::AddFilledText(root, "Number", 36);
}

void RegisterBadge() {
    // A name already registered is skipped, so building the HUD part again does not register the
    // builder twice.
    if (!Engine::Templates::Has(kBadgeTemplate)) Engine::Templates::Register(kBadgeTemplate, BuildBadge);
}

UINotificationSpawner* AddBadgeSpawner(Engine::GameObject& object, NotificationsNames name) {
    // The spawner is returned so that a caller can also choose its parentName; the journal's HUD
    // button leaves that at the component's own default.
    auto* badge = object.AddComponent<UINotificationSpawner>();
    badge->Name = name;
    badge->UINotificationTemplate = kBadgeTemplate;
    return badge;
}

// The journal's layout (canvas units): the title, the tab strip, the tab's room and the bottom buttons.
constexpr float kJournalWidth = 940;
constexpr float kJournalHeight = 1400;
constexpr float kInset = 50;
// Tops are written as positive distances down from the window's upper edge. Offsets grow upwards,
// so the builders negate them when placing a part.
constexpr float kTitleTop = 30;
constexpr float kTitleHeight = 90;
constexpr float kStripTop = 140;
constexpr float kStripHeight = 110;
constexpr float kTabGap = 14;
// The top of the tabs' room, measured down from the window's top: 140 + 110 + 20 = 270, which
// leaves 20 units under the strip.
constexpr float kTabTop = kStripTop + kStripHeight + 20;
constexpr float kBottomRow = 140;
// The bottom of the tabs' room, measured up from the window's lower edge: 50 + 140 + 20 = 210. The
// room is thus 1400 - 270 - 210 = 920 high and 940 - 2 * 50 = 840 wide; a taller strip or button
// row takes its extra height from the tabs.
constexpr float kTabBottom = kInset + kBottomRow + 20;
// This height and the next enter the sums of the tasks tab, the sailing subtab and the market
// card, so changing either one moves what stands below it in all three.
constexpr float kHeaderRow = 60;
constexpr float kProgressRow = 40;
// The list's first card with the gap under it, which the task card's arrow points up at.
constexpr float kFirstCardHeight = 186;
constexpr int kHeaderFont = 40;
constexpr int kTabFont = 28;

// The marker of a strip button: the look its tab's button takes while marked, under the label, `outset`
// beyond the button.
struct StripMarker {
    const char* name;
    const char* sprite;
    // With 0 the marker covers exactly the button, which suits a shade; a positive value makes it
    // stick out on all four sides, which suits a frame.
    float outset;
    Engine::Color tint;
};

// A button of a tab strip at the next of its `slots` slots, with its tab's marker (hidden at first).
Engine::GameObject* AddStripButton(Engine::Transform& strip, JournalTabBase& tab, int slots, const char* name,
                                   const char* key, StripMarker look, std::function<void()> onClick) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &strip);
    object->transform().MakeRect();
    const float count = static_cast<float>(slots);
    // The strip is as wide as the tabs' room, 840. Four slots share it less three gaps of 14, (840
    // - 42) / 4 = 199.5 each; two slots share it less one gap, (840 - 14) / 2 = 413 each.
    const float width = (kJournalWidth - 2 * kInset - (count - 1) * kTabGap) / count;
    // The new button is already a child of the strip, so the child count less one is its slot. The
    // third of four starts at 2 * (199.5 + 14) = 427. The strip must therefore hold nothing but
    // these buttons, added from left to right.
    const float left = static_cast<float>(strip.childCount() - 1) * (width + kTabGap);
    PopupTemplates::Place(object->transform(), {0, 0}, {0, 1}, {left, 0}, {left + width, 0});
    Engine::GameObject* marker = Engine::GameObject::Create(look.name, &object->transform());
    marker->transform().MakeRect();
    // Anchored to all four corners of the button; the negated outset at the lower left and the
    // plain one at the upper right push the edges outwards. An outset of 6 turns a width of 199.5
    // into 211.5.
    PopupTemplates::Place(marker->transform(), {0, 0}, {1, 1}, {-look.outset, -look.outset},
                          {look.outset, look.outset});
    Engine::UI::Image* panel = PopupTemplates::AddPanel(*marker, look.sprite);
    panel->SetColor(look.tint);
    // The marker may reach past the button, and as a raycast target it would catch touches out
    // there, in the gap between two buttons.
    panel->SetRaycastTarget(false);
    marker->SetActive(false);
    auto* button = object->AddComponent<Engine::UI::Button>();
    button->onClick().Subscribe(std::move(onClick));
    // Created after the marker: later siblings are drawn on top, so a shade or a frame does not
    // hide the word.
    Engine::UI::Text* label = PopupTemplates::AddLocalizedLabel(*object, "Text", key);
    PopupTemplates::DressRow(*object);
    // Four to a row: the longest tab name fits on one line.
    label->SetFontSize(kTabFont);
    auto* tabButton = object->AddComponent<Norvanes::Journal::JournalTabButton>();
    // The tab reaches its button through this component, and the button's marker through
    // _objectActive. An already built tab is needed for that, which is why the callers add the
    // tabs before their strip buttons.
    tabButton->_objectActive = marker;
    tab._tabButton = tabButton;
    return object;
}

// A tab's button in the strip, at its slot of four, with a frame round it while its tab shows, and its badge.
void AddTabButton(Engine::Transform& strip, JournalTabBase& tab, const char* name, const char* key,
                  NotificationsNames badge, ParentName group, std::function<void()> onClick) {
    // The slot count has to match the number of buttons the journal adds; a fifth would start at 4
    // * 213.5 = 854, beyond the 840 of the strip. The frame of 6 fits the gap of 14: two
    // neighbouring frames would still be 2 apart.
    Engine::GameObject* object =
        AddStripButton(strip, tab, 4, name, key, {"Selected", "tab_selected", 6, Engine::Color::white()},
                       std::move(onClick));
    AddBadgeSpawner(*object, badge)->parentName = group;
}

// A label over the whole tab: by default, the tab opens later in the story.
Engine::GameObject* AddLockedCover(JournalTabBase& tab, const char* key = "JournalWindow.Locked") {
    // Becomes the last child of the tab so far, so it has to be added after the content it should
    // cover. It is left active; the caller stores it where the tab can switch it.
    Engine::UI::Text* cover = PopupTemplates::AddLocalizedLabel(tab.gameObject(), "LockedCover", key);
    cover->transform().MakeRect();
    PopupTemplates::Fill(cover->transform());
    PopupTemplates::Style(*cover, kHeaderFont);
    return &cover->gameObject();
}

// A named child with its rect set in one call. Where the two anchors coincide on an axis, the
// offsets give position and size; where they differ, the offsets are margins from the anchored
// edges, negative at the top and right. Anchors {0, 1} and {1, 1} with offsets {0, -60} and {0, 0}
// make a strip 60 high along the parent's top edge. With both offsets left out the part fills its
// anchored area exactly.
Engine::GameObject* AddPart(Engine::Transform& parent, const char* name, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 offsetMin = {0, 0},
                            Engine::Vector2 offsetMax = {0, 0}) {
    Engine::GameObject* part = Engine::GameObject::Create(name, &parent);
    part->transform().MakeRect();
    PopupTemplates::Place(part->transform(), anchorMin, anchorMax, offsetMin, offsetMax);
    return part;
}

// The tasks tab's head: the day on the left, the player's bubble level with its word on the right, the day's
// progress bar under them; the cards' room below.
void BuildTasksTab(UIJournal_TasksTab& tasks) {
    Engine::Transform& tab = tasks.transform();
    Engine::GameObject* day = AddPart(tab, "DayNumber", {0, 1}, {0.5f, 1}, {0, -kHeaderRow}, {0, 0});
    tasks.dayNumberText = PopupTemplates::Style(*day->AddComponent<Engine::UI::Text>(), kHeaderFont,
                                                Engine::UI::TextAnchor::MiddleLeft);
    Engine::UI::Text* levelWord =
        PopupTemplates::AddLocalizedLabel(tab.gameObject(), "BubbleLevelLabel", "JournalWindow.BubbleLevel");
    levelWord->transform().MakeRect();
    // Right-aligned and ending 110 from the tab's right edge, while the number after it starts at
    // 100, left-aligned. The pair reads as one phrase with 10 units between, however long the
    // translated word is within its half.
    PopupTemplates::Place(levelWord->transform(), {0.5f, 1}, {1, 1}, {0, -kHeaderRow}, {-110, 0});
    PopupTemplates::Style(*levelWord, kHeaderFont, Engine::UI::TextAnchor::MiddleRight);
    Engine::GameObject* level = AddPart(tab, "BubbleLevel", {1, 1}, {1, 1}, {-100, -kHeaderRow}, {0, 0});
    tasks.bubbleShooterLevel = PopupTemplates::Style(*level->AddComponent<Engine::UI::Text>(), kHeaderFont,
                                                     Engine::UI::TextAnchor::MiddleLeft);
    // Runs from 70 to 110 below the tab's top: the header row of 60, a gap of 10, then the 40 of
    // the bar itself.
    Engine::GameObject* progress = AddPart(tab, "DailyProgress", {0, 1}, {1, 1},
                                           {0, -kHeaderRow - 10 - kProgressRow}, {0, -kHeaderRow - 10});
    auto* bar = progress->AddComponent<UIProgressBar>();
    bar->_slider = progress->AddComponent<Engine::UI::Slider>();
    tasks.dailyQuestProgress = bar;
    // Starts 60 + 30 + 40 = 130 below the top, which is 20 under the progress bar, and takes the
    // rest of the tab.
    tasks._questsElementsParent =
        AddPart(tab, "QuestsList", {0, 0}, {1, 1}, {0, 0}, {0, -kHeaderRow - 30 - kProgressRow});
    // Under the list's first card, pointing up at it.
    constexpr float kListTop = -kHeaderRow - 30 - kProgressRow;
    // An empty rect over the first card, from 130 to 130 + 186 = 316 below the top, that only
    // carries the arrow. kListTop repeats the list's own top offset; if one of them changes alone,
    // the arrow no longer points at the card.
    Engine::GameObject* firstCard =
        AddPart(tab, "FueArrowPlace", {0, 1}, {1, 1}, {0, kListTop - kFirstCardHeight}, {0, kListTop});
    tasks.fueArrow = FueArrowController::AddArrow(*firstCard, "FueArrow", true);
}

// The sailing subtab: the pack's number, its quest condition and won levels with their check marks, the
// voyage's timer and the five action buttons in one place; the locked face and the face without drakkars
// over the whole subtab.
void BuildSailingSubtab(UIEnchancement_Sailing& sailing, UIQuestJournalWindow& journal) {
    Engine::Transform& tab = sailing.transform();
    // All that belongs to a running pack hangs under this one object, so switching it off clears
    // the subtab at once. The two labels made at the end are its siblings, not its children, and
    // can stay visible without it.
    Engine::GameObject* content = AddPart(tab, "Content", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    sailing._objectContent = content;
    Engine::Transform& room = content->transform();
    sailing._textLevel = PopupTemplates::Style(
        *AddPart(room, "Level", {0, 1}, {1, 1}, {0, -kHeaderRow}, {0, 0})->AddComponent<Engine::UI::Text>(),
        kHeaderFont);
    // The quest condition: its description and title, or its title alone, with "Done" once it is.
    constexpr float kConditionTop = kHeaderRow + 30;
    // The block runs from 60 + 30 = 90 to 90 + 2 * 70 = 230 below the top. Its left three quarters
    // hold the texts, its right quarter the check mark.
    constexpr float kConditionRow = 70;
    Engine::GameObject* condition = AddPart(room, "ConditionQuests", {0, 1}, {1, 1},
                                            {0, -kConditionTop - 2 * kConditionRow}, {0, -kConditionTop});
    sailing._objectConditionQuests = condition;
    Engine::UI::Text* description =
        PopupTemplates::AddLocalizedLabel(*condition, "Description", "JournalEnhancement.Sailing.Condition");
    description->transform().MakeRect();
    PopupTemplates::Place(description->transform(), {0, 0.5f}, {0.75f, 1});
    PopupTemplates::Style(*description, kTabFont, Engine::UI::TextAnchor::MiddleLeft);
    sailing._textConditionQuestsDescription = description;
    sailing._textConditionQuestsTitle =
        PopupTemplates::Style(*AddPart(condition->transform(), "Title", {0, 0}, {0.75f, 0.5f}, {0, 0}, {0, 0})
                                   ->AddComponent<Engine::UI::Text>(),
                              kHeaderFont, Engine::UI::TextAnchor::MiddleLeft);
    // Takes the full height of the block, over both the description and the title, so the two
    // forms of the condition must not be shown together.
    sailing._textConditionQuestsTitleOnly = PopupTemplates::Style(
        *AddPart(condition->transform(), "TitleOnly", {0, 0}, {0.75f, 1}, {0, 0}, {0, 0})
             ->AddComponent<Engine::UI::Text>(),
        kHeaderFont, Engine::UI::TextAnchor::MiddleLeft);
    // Shared by the quest condition and the won levels. The mark fills the right quarter of its
    // block over the whole height, and its object is returned so that the subtab can switch it
    // apart from the block.
    const auto addCheck = [](Engine::GameObject& block) {
        Engine::UI::Text* check =
            PopupTemplates::AddLocalizedLabel(block, "Check", "JournalEnhancement.Sailing.Done");
        check->transform().MakeRect();
        PopupTemplates::Place(check->transform(), {0.75f, 0}, {1, 1});
        PopupTemplates::Style(*check, kHeaderFont, Engine::UI::TextAnchor::MiddleRight);
        return &check->gameObject();
    };
    sailing._objectConditionQuest_Check = addCheck(*condition);
    // The won levels: their word, "won/total" and the slider.
    constexpr float kLevelsTop = kConditionTop + 2 * kConditionRow + 30;
    // Starts 90 + 140 + 30 = 260 below the top and is 60 + 10 + 40 = 110 high: the word and its
    // value in the first row, the slider along the bottom edge, 10 between them.
    Engine::GameObject* levels = AddPart(room, "ConditionBubblesLevels", {0, 1}, {1, 1},
                                         {0, -kLevelsTop - kHeaderRow - 10 - kProgressRow}, {0, -kLevelsTop});
    sailing._objectConditionBubblesLevels = levels;
    Engine::UI::Text* won =
        PopupTemplates::AddLocalizedLabel(*levels, "BubbleLevelLabel", "JournalWindow.SailingLevels");
    won->transform().MakeRect();
    PopupTemplates::Place(won->transform(), {0, 1}, {0.55f, 1}, {0, -kHeaderRow}, {0, 0});
    PopupTemplates::Style(*won, kHeaderFont, Engine::UI::TextAnchor::MiddleRight);
    // "won/total" right after its word.
    sailing.BubbleLevelText = PopupTemplates::Style(
        *AddPart(levels->transform(), "BubbleLevelText", {0.55f, 1}, {0.75f, 1}, {16, -kHeaderRow}, {0, 0})
             ->AddComponent<Engine::UI::Text>(),
        kHeaderFont, Engine::UI::TextAnchor::MiddleLeft);
    Engine::GameObject* levelsCheck = addCheck(*levels);
    // The full height given by addCheck would carry the mark down over the slider, which spans the
    // whole width here, so it is placed again in the row of the word only.
    PopupTemplates::Place(levelsCheck->transform(), {0.75f, 1}, {1, 1}, {0, -kHeaderRow}, {0, 0});
    sailing._objectConditionBubblesLevels_Check = levelsCheck;
    sailing.BubbleLevelSlider =
        AddPart(levels->transform(), "BubbleLevelSlider", {0, 0}, {1, 0}, {0, 0}, {0, kProgressRow})
            ->AddComponent<Engine::UI::Slider>();
    // The voyage's time left over the buttons.
    constexpr float kButtonRow = 140;
    // Measured from the bottom: the buttons take 140, the timer stands 20 above them, from 160 to
    // 220.
    Engine::GameObject* timer = AddPart(room, "SpeedupTimer", {0, 0}, {1, 0}, {0, kButtonRow + 20},
                                        {0, kButtonRow + 20 + kHeaderRow});
    sailing._textSpeedupTimer = PopupTemplates::Style(*timer->AddComponent<Engine::UI::Text>(), kHeaderFont);
    // Sits on the timer's own object, so the text and its updater are switched on and off
    // together; both wait inactive until the subtab shows the timer.
    sailing._uiUpdater = timer->AddComponent<UIUpdater>();
    timer->SetActive(false);
    // One row per button. The handler and the field that receives the button are pointers to
    // members, so a single loop can build, bind and store all five.
    struct Face {
        const char* name;
        const char* key;
        // Null for a button that only shows a state, as SendLocked does.
        void (UIEnchancement_Sailing::*click)();
        Engine::Ref<Engine::GameObject> UIEnchancement_Sailing::*object;
    };
    const Face faces[] = {
        {"Play", "JournalEnhancement.Sailing.Play", &UIEnchancement_Sailing::OnButtonClick_Play,
         &UIEnchancement_Sailing::_objectButtonPlay},
        {"SendLocked", "JournalEnhancement.Sailing.SendLocked", nullptr,
         &UIEnchancement_Sailing::_objectButtonSendLocked},
        {"Send", "JournalEnhancement.Sailing.Send", &UIEnchancement_Sailing::OnButtonClick_Send,
         &UIEnchancement_Sailing::_objectButtonSend},
        {"Speedup", "JournalEnhancement.Sailing.Speedup", &UIEnchancement_Sailing::OnButtonClick_Speedup,
         &UIEnchancement_Sailing::_objectButtonSpeedup},
        {"Meet", "JournalEnhancement.Sailing.Meet", &UIEnchancement_Sailing::OnButtonClick_Meet,
         &UIEnchancement_Sailing::_objectButtonMeet},
    };
    for (const Face& face : faces) {
        // The journal is passed because a labelled button is bound to a window. The handler
        // ignores the window it is given and goes to the subtab through its own reference.
        Engine::UI::Button* button = PopupTemplates::AddLabelledButton(
            *content, journal, face.name, face.key,
            [click = face.click, subtab = Engine::Ref<UIEnchancement_Sailing>(&sailing)](UIBaseWindow&) {
                // Both tests are needed: the subtab may be gone when the click comes, and calling
                // through SendLocked's null member pointer would be undefined behaviour.
                if (subtab && click) (subtab.Get()->*click)();
            });
        button->transform().MakeRect();
        // All five get the same rect, the middle 70 percent of the width at the bottom edge. They
        // start inactive, and the subtab has to show one at a time, or they would lie over each
        // other.
        PopupTemplates::Place(button->transform(), {0.15f, 0}, {0.85f, 0}, {0, 0}, {0, kButtonRow});
        PopupTemplates::DressRow(button->gameObject());
        button->gameObject().SetActive(false);
        // Member access binds tighter than the .* operator, so this reads sailing.*(face.object):
        // the field named in the table's row receives the button.
        sailing.*face.object = &button->gameObject();
    }
    // The other two faces.
    const auto addFace = [&tab](const char* name, const char* key) {
        // Parented to the subtab itself and made after the content, so a face shown while the
        // content is still on would be drawn over it. Both start hidden.
        Engine::UI::Text* label = PopupTemplates::AddLocalizedLabel(tab.gameObject(), name, key);
        label->transform().MakeRect();
        PopupTemplates::Fill(label->transform());
        PopupTemplates::Style(*label, kHeaderFont);
        label->gameObject().SetActive(false);
        return &label->gameObject();
    };
    sailing._objectLocked = addFace("Locked", "JournalWindow.Locked");
    sailing._objectNoDrakkarsAvailable = addFace("NoDrakkars", "JournalEnhancement.Sailing.NoDrakkars");
}

// The markets subtab: its cards one under the other, and the locked cover over them.
void BuildMarketSubtab(UIEnchancement_Market& markets) {
    // Has to hold what BuildMarketCard stacks up: from the top the slider ends at 156 + 40 = 196,
    // from the bottom the buttons reach 20 + 110 = 130, together 326 of the 390.
    constexpr float kCardHeight = 390;
    Engine::GameObject* list = AddPart(markets.transform(), "Cards", {0, 0}, {1, 1});
    auto* grid = list->AddComponent<Engine::UI::GridLayoutGroup>();
    // The grid sets the size of its cells, so the card's builder gives its root none. Two cards
    // with the gap of 28 take 390 + 28 + 390 = 808 of the subtab's 920 - 104 = 816. The list has
    // no scroll rect, so a third would run out of the room.
    grid->SetCellSize({kJournalWidth - 2 * kInset, kCardHeight});
    grid->SetSpacing({0, 2 * kTabGap});
    grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    markets.root = list;
    // No card is made here. The subtab gets the parent and the template's name, which
    // RegisterWindows ties to BuildMarketCard; the two must agree for cards to appear.
    markets._template = UIMarketElement::kTemplate;
    // Made after the list so that it lies on top. The tab is handed the cover's canvas group, not
    // its object, because that is the type of the field.
    markets.locked = AddLockedCover(markets)->AddComponent<Engine::UI::CanvasGroup>();
}

// The enhancement tab: the strip of its two subtabs' buttons over them; a subtab's button is shaded while
// the subtab is closed. The markets show their locked cover until they come.
void BuildEnhancementTab(UIJournal_EnchancementTab& enhancements, UIQuestJournalWindow& journal) {
    constexpr float kSubtabStrip = 90;
    Engine::Transform& tab = enhancements.transform();
    Engine::GameObject* strip = AddPart(tab, "ButtonsSubtabs", {0, 1}, {1, 1}, {0, -kSubtabStrip}, {0, 0});
    // Both subtabs exist before the strip gets its buttons, since AddStripButton writes each
    // button into the tab it belongs to.
    auto* sailing = AddTab<UIEnchancement_Sailing>(tab, "SailingSubtab");
    auto* markets = AddTab<UIEnchancement_Market>(tab, "MarketSubtab");
    // AddTab lets a tab fill its whole parent, which would put the subtabs over the strip. They
    // are placed again to start 90 + 14 = 104 below the top, both in the same room.
    for (JournalTabBase* subtab :
         {static_cast<JournalTabBase*>(sailing), static_cast<JournalTabBase*>(markets)})
        PopupTemplates::Place(subtab->transform(), {0, 0}, {1, 1}, {0, 0}, {0, -kSubtabStrip - kTabGap});
    enhancements._sailingSubtab = sailing;
    enhancements._marketSubtab = markets;
    BuildSailingSubtab(*sailing, journal);
    BuildMarketSubtab(*markets);
    // Black at 45 percent opacity without an outset, so it darkens exactly the button.
    // AddStripButton hides the marker at first: a button looks open until its subtab's state has
    // been applied.
    const StripMarker kClosed{"Closed", "", 0, {0, 0, 0, 0.45f}};
    AddStripButton(strip->transform(), *sailing, 2, "Button_Sailing", "JournalEnhancement.Tab.Sailing",
                   kClosed, [subtab = Engine::Ref<UIEnchancement_Sailing>(sailing)] {
                       if (subtab) subtab->OnButtonClick_SailingSubtab();
                   });
    AddStripButton(strip->transform(), *markets, 2, "Button_Markets", "JournalEnhancement.Tab.Markets",
                   kClosed, [subtab = Engine::Ref<UIEnchancement_Market>(markets)] {
                       if (subtab) subtab->OnButtonClick_MarketSubtab();
                   });
}

// A market's card: its picture at the left; its title, level and daily coins beside it; the won levels on a
// slider with "won/to win"; at the bottom right the Play, Upgrade or max-level face and beside it Get or the
// time left.
void BuildMarketCard(Engine::GameObject& root) {
    constexpr float kPicture = 220;
    constexpr float kCardButton = 110;
    // The picture spans 20 to 20 + 220 = 240 from the card's left edge, so the texts begin 20 to
    // the right of it.
    constexpr float kTextLeft = kPicture + 40;
    root.transform().MakeRect();
    PopupTemplates::AddPanel(root, "shop_item");
    auto* card = root.AddComponent<UIMarketElement>();
    // Both anchors are the middle of the left edge and the offsets reach half the picture up and
    // down, which keeps it centred whatever height the grid gives the card.
    Engine::GameObject* picture = AddPart(root.transform(), "Picture", {0, 0.5f}, {0, 0.5f},
                                          {20, -kPicture / 2}, {20 + kPicture, kPicture / 2});
    card->_marketImage = picture->AddComponent<Engine::UI::Image>();
    card->_marketImage->SetPreserveAspect(true);
    card->_marketImage->SetRaycastTarget(false);
    Engine::Transform& room = root.transform();
    card->_cardNameText = PopupTemplates::Style(
        *AddPart(room, "Title", {0, 1}, {1, 1}, {kTextLeft, -16 - kHeaderRow}, {-20, -16})
             ->AddComponent<Engine::UI::Text>(),
        kHeaderFont, Engine::UI::TextAnchor::MiddleLeft);
    // A word and its value on a row under the title.
    const auto addValue = [&room](const char* name, const char* key, float top, float left, float right) {
        // `left` and `right` are fractions of the card's width, `top` a distance down from its
        // upper edge. Only a row that starts at the card's edge has to clear the picture, hence
        // the test for 0. On a card 840 wide, Level runs from 260 to 0.62 * 840 = 520.8, and Coins
        // from there to the right edge.
        Engine::GameObject* row = AddPart(room, name, {left, 1}, {right, 1},
                                          {left == 0 ? kTextLeft : 0, -top - kHeaderRow}, {0, -top});
        Engine::UI::Text* word = PopupTemplates::AddLocalizedLabel(*row, "Word", key);
        word->transform().MakeRect();
        PopupTemplates::Place(word->transform(), {0, 0}, {0.7f, 1});
        PopupTemplates::Style(*word, kTabFont, Engine::UI::TextAnchor::MiddleLeft);
        return PopupTemplates::Style(
            *AddPart(row->transform(), "Value", {0.7f, 0}, {1, 1})->AddComponent<Engine::UI::Text>(),
            kHeaderFont, Engine::UI::TextAnchor::MiddleLeft);
    };
    // 16 above the title, its row of 60 and a gap of 8: the two values start 84 below the card's
    // top.
    constexpr float kRowTop = 16 + kHeaderRow + 8;
    card->_marketLevelText = addValue("Level", "JournalEnhancement.Market.Level", kRowTop, 0, 0.62f);
    card->_coinsCountText = addValue("Coins", "JournalEnhancement.Market.Coins", kRowTop, 0.62f, 1);
    // The won levels: their word and "won/to win" before the slider, all hidden with it.
    constexpr float kSliderTop = kRowTop + kHeaderRow + 12;
    // The word and the value stand to the left of the slider, so the slider itself begins at 260 +
    // 130 + 90 + 10 = 490 and ends 20 before the card's right edge.
    constexpr float kWonWord = 130;
    constexpr float kWonValue = 90;
    Engine::GameObject* slider =
        AddPart(room, "Slider", {0, 1}, {1, 1},
                {kTextLeft + kWonWord + kWonValue + 10, -kSliderTop - kProgressRow}, {-20, -kSliderTop});
    card->_slider = slider->AddComponent<Engine::UI::Slider>();
    Engine::UI::Text* won =
        PopupTemplates::AddLocalizedLabel(*slider, "Word", "JournalEnhancement.Market.Won");
    won->transform().MakeRect();
    // Negative offsets from the slider's left edge put the texts outside its rect but keep them
    // its children: the word from -230 to -100, the value from -100 to -10. The extra 10 above and
    // below gives them 60 of height beside a bar of 40.
    PopupTemplates::Place(won->transform(), {0, 0}, {0, 1}, {-kWonWord - kWonValue - 10, -10},
                          {-kWonValue - 10, 10});
    PopupTemplates::Style(*won, kTabFont, Engine::UI::TextAnchor::MiddleRight);
    card->_slideStage = PopupTemplates::Style(
        *AddPart(slider->transform(), "Value", {0, 0}, {0, 1}, {-kWonValue - 10, -10}, {-10, 10})
             ->AddComponent<Engine::UI::Text>(),
        kTabFont, Engine::UI::TextAnchor::MiddleLeft);
    // The buttons: the growth face on the left half, the coins' face on the right.
    struct Face {
        const char* name;
        const char* key;
        void (UIMarketElement::*click)();
        Engine::Ref<Engine::GameObject> UIMarketElement::*object;
        float left;
        float right;
    };
    // Play and Upgrade have the same rect, the left half, where the max-level text goes too; Get
    // shares the right half with the time. The card has to show at most one face in each half.
    // Everything here starts inactive, so an unfilled card shows no button.
    const Face faces[] = {
        {"Play", "JournalEnhancement.Market.Play", &UIMarketElement::ClickOnPlayButton,
         &UIMarketElement::_playButtonObject, 0, 0.5f},
        {"Upgrade", "JournalEnhancement.Market.Upgrade", &UIMarketElement::ClickOnUpgradeButton,
         &UIMarketElement::_UpgradeButtonObject, 0, 0.5f},
        {"Get", "JournalEnhancement.Market.Get", &UIMarketElement::ClickOnGetButton,
         &UIMarketElement::_GetButtonObject, 0.5f, 1},
    };
    Engine::GameObject* buttons =
        AddPart(room, "Buttons", {0, 0}, {1, 0}, {kTextLeft, 20}, {-20, 20 + kCardButton});
    for (const Face& face : faces) {
        // Each side gives up 7, half of the 14 gap, so a button in the left half and one in the
        // right half end up 14 apart.
        Engine::GameObject* button = AddPart(buttons->transform(), face.name, {face.left, 0}, {face.right, 1},
                                             {kTabGap / 2, 0}, {-kTabGap / 2, 0});
        button->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
            [self = Engine::Ref<UIMarketElement>(card), click = face.click] {
                // Only the card is tested: unlike the sailing buttons, each row of this table has
                // a handler.
                if (self) (self.Get()->*click)();
            });
        PopupTemplates::AddLocalizedLabel(*button, "Text", face.key);
        PopupTemplates::DressRow(*button);
        button->SetActive(false);
        card->*face.object = button;
    }
    Engine::UI::Text* max =
        PopupTemplates::AddLocalizedLabel(*buttons, "MaxLevel", "JournalEnhancement.Market.MaxLevel");
    max->transform().MakeRect();
    PopupTemplates::Place(max->transform(), {0, 0}, {0.5f, 1});
    PopupTemplates::Style(*max, kHeaderFont);
    max->gameObject().SetActive(false);
    card->_MaxLevelTextObject = &max->gameObject();
    Engine::GameObject* time =
        AddPart(buttons->transform(), "Time", {0.5f, 0}, {1, 1}, {kTabGap / 2, 0}, {0, 0});
    // The time left under its word.
    Engine::UI::Text* next =
        PopupTemplates::AddLocalizedLabel(*time, "Word", "JournalEnhancement.Market.NextCoins");
    next->transform().MakeRect();
    PopupTemplates::Place(next->transform(), {0, 0.55f}, {1, 1});
    PopupTemplates::Style(*next, kTabFont);
    card->_timerText = PopupTemplates::Style(
        *AddPart(time->transform(), "Value", {0, 0}, {1, 0.55f})->AddComponent<Engine::UI::Text>(),
        kHeaderFont);
    card->_uiUpdater = time->AddComponent<UIUpdater>();
    // The word, the time text and the updater all belong to this object, so one switch turns the
    // whole waiting face on or off.
    time->SetActive(false);
    card->_TimeButtonObject = time;
}

// A list row's panel with its picture at the left, `size` canvas units square.
Engine::UI::Image* AddRowWithIcon(Engine::GameObject& root, float size) {
    // Shared by the shop and souvenir rows. The icon starts 16 from the left edge, and both
    // callers start their texts at 32 + size, which leaves 16 after it; a change of the margin
    // here has to be made in both callers too.
    root.transform().MakeRect();
    PopupTemplates::AddPanel(root, "shop_item");
    Engine::GameObject* icon =
        AddPart(root.transform(), "Icon", {0, 0.5f}, {0, 0.5f}, {16, -size / 2}, {16 + size, size / 2});
    auto* image = icon->AddComponent<Engine::UI::Image>();
    // A picture of other proportions is fitted into the square instead of being stretched to it.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A shop item's row: its picture, its title over its price, and the buy button with the price, or the owned
// mark in its place.
void BuildShopItemElement(Engine::GameObject& root) {
    using Norvanes::Journal::Shop::UIShopItemElement;
    constexpr float kIconSize = 190;
    constexpr float kBuyWidth = 250;
    constexpr int kPriceFont = 36;
    auto* element = root.AddComponent<UIShopItemElement>();
    element->_icon = AddRowWithIcon(root, kIconSize);
    // 32 + 190 = 222 from the left. On the right the texts end 250 + 32 = 282 before the edge, 16
    // short of the buy button, which spans 266 to 16.
    const float textLeft = 32 + kIconSize;
    element->_title = PopupTemplates::Style(
        *AddPart(root.transform(), "Title", {0, 0.5f}, {1, 1}, {textLeft, 0}, {-kBuyWidth - 32, -8})
             ->AddComponent<Engine::UI::Text>(),
        kHeaderFont, Engine::UI::TextAnchor::MiddleLeft);
    // The price with its word, under the title.
    Engine::GameObject* price =
        AddPart(root.transform(), "Price", {0, 0}, {1, 0.5f}, {textLeft, 8}, {-kBuyWidth - 32, 0});
    Engine::UI::Text* word = PopupTemplates::AddLocalizedLabel(*price, "Word", "JournalShop.Price");
    word->transform().MakeRect();
    PopupTemplates::Place(word->transform(), {0, 0}, {0.6f, 1});
    PopupTemplates::Style(*word, kPriceFont, Engine::UI::TextAnchor::MiddleLeft);
    element->_inactivePrice = PopupTemplates::Style(
        *AddPart(price->transform(), "Value", {0.6f, 0}, {1, 1})->AddComponent<Engine::UI::Text>(),
        kPriceFont, Engine::UI::TextAnchor::MiddleLeft);
    // The buy button shows the price too; the owned mark stands in its place.
    Engine::GameObject* buy =
        AddPart(root.transform(), "Buy", {1, 0.5f}, {1, 0.5f}, {-kBuyWidth - 16, -60}, {-16, 60});
    buy->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [self = Engine::Ref<UIShopItemElement>(element)] {
            if (self) self->OnButtonClick_Buy();
        });
    PopupTemplates::DressRow(*buy);
    Engine::UI::Text* buyWord = PopupTemplates::AddLocalizedLabel(*buy, "Text", "JournalShop.Buy");
    buyWord->transform().MakeRect();
    PopupTemplates::Place(buyWord->transform(), {0, 0.5f}, {1, 1});
    PopupTemplates::Style(*buyWord, kPriceFont);
    // A child of the buy button, so it goes away with it once the item is owned, while
    // _inactivePrice under the title is not part of the button. The price has to be written to
    // both texts.
    element->_price = PopupTemplates::Style(
        *AddPart(buy->transform(), "Coins", {0, 0}, {1, 0.5f})->AddComponent<Engine::UI::Text>(), kPriceFont);
    element->_objectButtonBuy = buy;
    Engine::UI::Text* bought = PopupTemplates::AddLocalizedLabel(root, "Bought", "JournalShop.Bought");
    bought->transform().MakeRect();
    // Exactly the rect of the buy button, so only one of the two may be active. A new row starts
    // with the button on and the mark off.
    PopupTemplates::Place(bought->transform(), {1, 0.5f}, {1, 0.5f}, {-kBuyWidth - 16, -60}, {-16, 60});
    PopupTemplates::Style(*bought, kHeaderFont);
    bought->gameObject().SetActive(false);
    element->_objectButtonBought = &bought->gameObject();
}

// A souvenir's row: its picture, its title over its description, and the install button, or the installed
// mark in its place.
void BuildSouvenirElement(Engine::GameObject& root) {
    using Norvanes::Journal::Souvenirs::UISouvenirElement;
    constexpr float kIconSize = 150;
    constexpr float kButtonWidth = 220;
    auto* element = root.AddComponent<UISouvenirElement>();
    element->_imageIcon = AddRowWithIcon(root, kIconSize);
    // 32 + 150 = 182 from the left. The texts end 220 + 32 = 252 before the right edge, 16 short
    // of the button, whose left side is at 236.
    const float textLeft = 32 + kIconSize;
    const float textRight = -kButtonWidth - 32;
    element->_textTitle = PopupTemplates::Style(
        *AddPart(root.transform(), "Title", {0, 0.6f}, {1, 1}, {textLeft, 0}, {textRight, -8})
             ->AddComponent<Engine::UI::Text>(),
        kHeaderFont, Engine::UI::TextAnchor::MiddleLeft);
    // Takes the lower 60 percent of the row and hangs from its upper left corner, so a short text
    // stays close under the title and a longer one grows downwards.
    element->_textDescription = PopupTemplates::Style(
        *AddPart(root.transform(), "Description", {0, 0}, {1, 0.6f}, {textLeft, 8}, {textRight, 0})
             ->AddComponent<Engine::UI::Text>(),
        kTabFont, Engine::UI::TextAnchor::UpperLeft);
    Engine::GameObject* install =
        AddPart(root.transform(), "Install", {1, 0.5f}, {1, 0.5f}, {-kButtonWidth - 16, -60}, {-16, 60});
    install->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [self = Engine::Ref<UISouvenirElement>(element)] {
            if (self) self->OnButtonClick_InstallSouvenir();
        });
    PopupTemplates::AddLocalizedLabel(*install, "Text", "JournalSouvenirs.Install");
    PopupTemplates::DressRow(*install);
    element->_objectButtonInstall = install;
    Engine::UI::Text* installed =
        PopupTemplates::AddLocalizedLabel(root, "Installed", "JournalSouvenirs.Installed");
    installed->transform().MakeRect();
    // Lies on the install button's own rect; the row starts with the button active and this mark
    // hidden, and the two have to be switched in opposite directions.
    PopupTemplates::Place(installed->transform(), {1, 0.5f}, {1, 0.5f}, {-kButtonWidth - 16, -60}, {-16, 60});
    PopupTemplates::Style(*installed, kHeaderFont);
    installed->gameObject().SetActive(false);
    element->_objectButtonInstallLocked = &installed->gameObject();
}

// The souvenirs tab: the scrolling list of the souvenirs brought home, or its cover while there is none.
void BuildSouvenirsTab(UIJournal_SouvenirsTab& souvenirs) {
    Engine::GameObject* list = AddPart(souvenirs.transform(), "List", {0, 0}, {1, 1});
    souvenirs._scrollRect = list->AddComponent<Engine::UI::ScrollRect>();
    souvenirs._scrollRect->SetHorizontal(false);
    // Anchored along the list's top edge with no offsets, so it has the full width and no height
    // until rows give it one.
    Engine::GameObject* content = AddPart(list->transform(), "Content", {0, 1}, {1, 1});
    // Grows down from the list's top as rows come.
    content->transform().SetPivot({0.5f, 1});
    souvenirs._scrollRect->SetContent(&content->transform());
    // This is the whole scrolling list, not the object named Content: hiding it removes the scroll
    // area with its rows. New rows go into _parentForSouvenirsElements.
    souvenirs._objectContent = list;
    souvenirs._parentForSouvenirsElements = content;
    // Added after the list so that it is drawn over it.
    souvenirs._objectLocked = AddLockedCover(souvenirs, "JournalSouvenirs.Locked");
}

// The shop tab: its two subtab buttons side by side at the top, each subtab with its name in its button's
// place while it is open and its scrolling list below; the cover of an empty subtab over the list.
void BuildShopTab(UIJournal_ShopTab& shop) {
    using Norvanes::Journal::Shop::UIShopTab_Subtab;
    constexpr float kStrip = 110;
    Engine::Transform& tab = shop.transform();
    Engine::GameObject* strip = AddPart(tab, "Subtabs", {0, 1}, {1, 1}, {0, -kStrip}, {0, 0});
    // One row per subtab: its button, its page, the text key both of them show, the badge, the
    // shop's field and click handler, and the half of the strip it takes.
    struct Face {
        const char* button;
        const char* subtab;
        const char* key;
        NotificationsNames badge;
        Engine::Ref<UIShopTab_Subtab> UIJournal_ShopTab::*field;
        void (UIJournal_ShopTab::*click)();
        float left;
        float right;
    };
    const Face faces[] = {
        {"Buildings-Btn", "BuildingsSubtab", "JournalShop.Buildings", NotificationsNames::BuildingsButton,
         &UIJournal_ShopTab::_subtabBuildings, &UIJournal_ShopTab::OnButtonClick_Buildings, 0, 0.5f},
        {"Drakkar-Btn", "DrakkarSubtab", "JournalShop.Drakkar", NotificationsNames::DrakkarButton,
         &UIJournal_ShopTab::_subtabDrakkar, &UIJournal_ShopTab::OnButtonClick_Drakkar, 0.5f, 1},
    };
    const Engine::Ref<UIJournal_ShopTab> owner(&shop);
    for (const Face& face : faces) {
        // The page fills the whole tab, strip included, because its header has to appear in the
        // strip, where its own button stands. Its list starts 110 + 20 = 130 below the top to stay
        // clear of both.
        Engine::GameObject* object = AddPart(tab, face.subtab, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* subtab = object->AddComponent<UIShopTab_Subtab>();
        // Its name where its button stands, framed as the open one.
        Engine::GameObject* header = AddPart(object->transform(), "Header", {face.left, 1}, {face.right, 1},
                                             {kTabGap / 2, -kStrip}, {-kTabGap / 2, 0});
        // The header is a sign, not a button, so it does not take touches.
        PopupTemplates::AddPanel(*header, "tab_selected")->SetRaycastTarget(false);
        Engine::UI::Text* name = PopupTemplates::AddLocalizedLabel(*header, "Text", face.key);
        name->transform().MakeRect();
        PopupTemplates::Fill(name->transform());
        PopupTemplates::Style(*name, kHeaderFont);
        Engine::GameObject* list =
            AddPart(object->transform(), "List", {0, 0}, {1, 1}, {0, 0}, {0, -kStrip - 20});
        subtab->_scrollRect = list->AddComponent<Engine::UI::ScrollRect>();
        subtab->_scrollRect->SetHorizontal(false);
        Engine::GameObject* content = AddPart(list->transform(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
        // Grows down from the list's top as rows come.
        content->transform().SetPivot({0.5f, 1});
        subtab->_scrollRect->SetContent(&content->transform());
        subtab->_parentForElement = content;
        object->SetActive(false);
        // Stores the page in the shop's field named by the row, as shop.*(face.field), so that the
        // shop can open it.
        shop.*face.field = subtab;

        // The same fractions and half gaps as the header. The strip is as wide as the tab and 110
        // high, so button and header fall on the same spot and must not be shown together.
        Engine::GameObject* button = AddPart(strip->transform(), face.button, {face.left, 0}, {face.right, 1},
                                             {kTabGap / 2, 0}, {-kTabGap / 2, 0});
        button->AddComponent<Engine::UI::Button>()->onClick().Subscribe([owner, click = face.click] {
            if (owner) (owner.Get()->*click)();
        });
        PopupTemplates::AddLocalizedLabel(*button, "Text", face.key);
        PopupTemplates::DressRow(*button);
        // Badges of the subtabs belong to the Shop group, while those of the journal's four tabs
        // use Default.
        AddBadgeSpawner(*button, face.badge)->parentName = ParentName::Shop;
        auto* seen = button->AddComponent<DependencyObjects>();
        // The same name as the spawner's beside it, which ties the two components on this button
        // to one badge. The shop keeps these components in the order of the table.
        seen->NotificationName = face.badge;
        shop._dependencyObjects.emplace_back(seen);
        // Both buttons and both pages start inactive, so the strip stays empty until the shop
        // opens one of its subtabs.
        subtab->_objectButtonSubtab = button;
        // Shown by the other subtab's opening.
        button->SetActive(false);
    }
    // Not made with AddLockedCover, whose cover would be visible at once and lie over the strip as
    // well. This one starts hidden and leaves the top 130 units free, so the other subtab can
    // still be chosen while one is empty.
    Engine::UI::Text* cover =
        PopupTemplates::AddLocalizedLabel(shop.gameObject(), "LockedCover", "JournalShop.Empty");
    cover->transform().MakeRect();
    PopupTemplates::Place(cover->transform(), {0, 0}, {1, 1}, {0, 0}, {0, -kStrip - 20});
    PopupTemplates::Style(*cover, kHeaderFont);
    cover->gameObject().SetActive(false);
    shop._objectLocked = &cover->gameObject();
}

// Builds the tabs first, then the strip that points at them, then the bottom buttons, and the
// blocker last. Only the layout is made here; what the tabs show is filled in by their own
// components.
void BuildJournal(Engine::GameObject& root, UIQuestJournalWindow& journal) {
    root.transform().MakeRect();
    // Both anchors are the parent's centre, so the window stays centred on any canvas: x from -470
    // to 470, y from -700 to 700.
    PopupTemplates::Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                          {-kJournalWidth / 2, -kJournalHeight / 2}, {kJournalWidth / 2, kJournalHeight / 2});
    // The window's name doubles as the name of its panel's sprite, so renaming the window also
    // changes the picture that is asked for.
    PopupTemplates::AddPanel(root, UIQuestJournalWindow::kWindowName);
    Engine::UI::Text* title = PopupTemplates::AddLocalizedLabel(root, "Title", "JournalWindow.Title");
    title->transform().MakeRect();
    PopupTemplates::Place(title->transform(), {0, 1}, {1, 1}, {kInset, -kTitleTop - kTitleHeight},
                          {-kInset, -kTitleTop});
    PopupTemplates::Style(*title, 60);
    Engine::GameObject* base = AddPart(root.transform(), "base", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Engine::GameObject* room =
        AddPart(base->transform(), "Tabs", {0, 0}, {1, 1}, {kInset, kTabBottom}, {-kInset, -kTabTop});
    // The four tabs fill the same room and start transparent, so the journal has to open one of
    // them before anything shows. They are made ahead of the strip because AddTabButton stores
    // each button in its tab.
    auto* tasks = AddTab<UIJournal_TasksTab>(room->transform(), "TasksTab");
    BuildTasksTab(*tasks);
    // Sits on the tab's own object. It is not set up here: the island arrival calls its Init and
    // CheckEnabled, reaching it through questJournal and this field.
    tasks->AllLevelCompleteButton = tasks->gameObject().AddComponent<UIAllLevelCompleteButton>();
    auto* enhancements = AddTab<UIJournal_EnchancementTab>(room->transform(), "EnchancementTab");
    BuildEnhancementTab(*enhancements, journal);
    auto* souvenirs = AddTab<UIJournal_SouvenirsTab>(room->transform(), "SouvenirsTab");
    BuildSouvenirsTab(*souvenirs);
    auto* shop = AddTab<UIJournal_ShopTab>(room->transform(), "ShopTab");
    BuildShopTab(*shop);
    // Each tab is stored in two fields of the window, here and in the four lines below. Both sets
    // have to name the same objects, since callers use either; the island arrival, for one, reads
    // questJournal.
    journal._tasksTab = tasks;
    journal._enchancementTab = enhancements;
    journal._souvenirsTab = souvenirs;
    journal._shopTab = shop;
    journal.questJournal = tasks;
    journal.enchancemenJournal = enhancements;
    journal.souvenirsJournal = souvenirs;
    journal.shopJournal = shop;

    Engine::GameObject* strip = AddPart(base->transform(), "ButtonsTabs", {0, 1}, {1, 1},
                                        {kInset, -kStripTop - kStripHeight}, {-kInset, -kStripTop});
    // Captured by the enhancement and shop handlers, whose click methods take the window as well;
    // the other two need their tab alone.
    const Engine::Ref<UIQuestJournalWindow> window(&journal);
    // The order of these four calls is the order of the buttons from left to right.
    AddTabButton(strip->transform(), *tasks, "Button_Tasks", "JournalWindow.Tab.Tasks",
                 NotificationsNames::TaskTab, ParentName::Default,
                 [tab = Engine::Ref<UIJournal_TasksTab>(tasks)] {
                     if (tab) tab->OnButtonClick_TaskTab();
                 });
    AddTabButton(strip->transform(), *enhancements, "Button_Enhancement", "JournalWindow.Tab.Enhancement",
                 NotificationsNames::EnhancementTab, ParentName::Default,
                 [window, tab = Engine::Ref<UIJournal_EnchancementTab>(enhancements)] {
                     if (tab) tab->OnButtonClick_EnchancementTab(window.Get());
                 });
    AddTabButton(strip->transform(), *souvenirs, "Button_Souvenirs", "JournalWindow.Tab.Souvenirs",
                 NotificationsNames::SouvenirsTab, ParentName::Default,
                 [tab = Engine::Ref<UIJournal_SouvenirsTab>(souvenirs)] {
                     if (tab) tab->OnButtonClick_SouvenirsTab();
                 });
    AddTabButton(strip->transform(), *shop, "Button_Shop", "JournalWindow.Tab.Shop",
                 NotificationsNames::ShopTab, ParentName::Default,
                 [window, tab = Engine::Ref<UIJournal_ShopTab>(shop)] {
                     if (tab) tab->OnButtonClick_ShopTab(window.Get());
                 });

    Engine::UI::Button* play = PopupTemplates::AddLabelledButton(
        *base, journal, "Button_Play", "JournalWindow.Play", [](UIBaseWindow& open) {
            // The button is bound to this journal, so the window passed in is a
            // UIQuestJournalWindow and the cast holds. The journal handles the click first, then
            // the HUD starts the level; without a HUD only the journal's part runs.
            static_cast<UIQuestJournalWindow&>(open).OnStartMatch3ButtonClick();
            if (UIGameController* hud = UIGameController::Instance()) hud->OnStartBubblesButtonClick();
        });
    play->transform().MakeRect();
    // Runs from the inset of 50 to 7 before the middle, 470 - 7 - 50 = 413 wide. Close mirrors it
    // on the right half, so the two are equal with 14 between them.
    PopupTemplates::Place(play->transform(), {0, 0}, {0.5f, 0}, {kInset, kInset},
                          {-kTabGap / 2, kInset + kBottomRow});
    PopupTemplates::DressRow(play->gameObject());
    Engine::UI::Button* close = PopupTemplates::AddLabelledButton(
        *base, journal, "Close", "Window.Close", [](UIBaseWindow& open) { open.CloseWindow(); });
    close->transform().MakeRect();
    PopupTemplates::Place(close->transform(), {0.5f, 0}, {1, 0}, {kTabGap / 2, kInset},
                          {-kInset, kInset + kBottomRow});
    PopupTemplates::DressRow(close->gameObject());
    // Over the whole journal, taking its touches while blocked.
    Engine::GameObject* blocker = AddPart(root.transform(), "InputBlocker", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Touches only hit objects that carry a graphic, so without it the blocker would stop nothing.
    // As the root's last child it lies over the title and all of base; it starts inactive, or the
    // journal could not be used.
    blocker->AddComponent<Engine::UI::Graphic>();
    blocker->SetActive(false);
    journal.InputBlocker = blocker;
}

}  // namespace

void JournalModule::RegisterServices(ServiceRegistry& services) {
    // Init runs in the starter, not in the constructor, because it loads the settings and makes
    // the first record. Before<MessagesManager> puts that ahead of the inbox.
    ProvideBeforeInbox<DrakkarPacksController>(
        services, "DrakkarPacksController", [](DrakkarPacksController& drakkars, ServiceRegistry& registry) {
            drakkars.Init();
            registry.Trace("DrakkarPacksController.Init");
        });
    // Offers the same controller under its interface. The getter looks up the instance provided
    // above, which the registry owns, so no second controller with records of its own comes into
    // being. It carries the same place in the start-up order as the controller.
    services.Lend<IDrakkarPacks>(
        {},
        [](ServiceRegistry& registry) -> IDrakkarPacks* { return registry.Get<DrakkarPacksController>(); },
        ServiceRegistry::Before<MessagesManager>());
    ProvideBeforeInbox<Shop::ShopController>(services, "ShopController",
                                             [](Shop::ShopController& shop, ServiceRegistry& registry) {
                                                 shop.Init();
                                                 registry.Trace("ShopController.Init");
                                             });
    ProvideBeforeInbox<Souvenirs::SouvinirsController>(
        services, "SouvinirsController",
        [](Souvenirs::SouvinirsController& souvenirs, ServiceRegistry& registry) {
            souvenirs.Init();
            registry.Trace("SouvinirsController.Init");
        });
    Engine::ComponentTypes::Register<SailSpineAnimate>();
}

void JournalModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UISailingRewardPopup>(UISailingRewardPopup::BuildTemplate);
    windows.AddIslandWindow<UISendingDrakkarsPopup>(UISendingDrakkarsPopup::BuildTemplate);
    windows.AddIslandWindow<UIMeetSailingPopup>(UIMeetSailingPopup::BuildTemplate);
    // The only window here whose layout comes from this module; the others bring a BuildTemplate
    // of their own.
    windows.AddIslandWindow<UIQuestJournalWindow>(BuildJournal);
    windows.AddIslandWindow<UINotEnoughRunesPopup>(UINotEnoughRunesPopup::BuildTemplate);
    windows.AddIslandWindow<UISpeedupSailingPopup>(UISpeedupSailingPopup::BuildTemplate);
    windows.AddIslandWindow<UINotEnoughRunesWindow>(UINotEnoughRunesWindow::BuildTemplate);
    // The card and row templates are looked up by name when a list is filled, so they are
    // registered along with the windows that use them. The test keeps a repeated call from
    // registering a name twice.
    if (!Engine::Templates::Has(UIMarketElement::kTemplate))
        Engine::Templates::Register(UIMarketElement::kTemplate, BuildMarketCard);
    if (!Engine::Templates::Has(Norvanes::Journal::Shop::UIShopItemElement::kTemplate))
        Engine::Templates::Register(Norvanes::Journal::Shop::UIShopItemElement::kTemplate,
                                    BuildShopItemElement);
    if (!Engine::Templates::Has(Norvanes::Journal::Souvenirs::UISouvenirElement::kTemplate))
        Engine::Templates::Register(Norvanes::Journal::Souvenirs::UISouvenirElement::kTemplate,
                                    BuildSouvenirElement);
}

void JournalModule::BuildScenePart(SceneSlots& slots) {
    slots.Add(
        "hud.bottom", "Journal",
        [](Engine::Transform* bottom) {
            // Comes before the button, whose spawner names the template.
            RegisterBadge();
            // The cast selects the form of OpenJournal that takes no arguments and returns
            // nothing, which is what a button can call.
            Engine::GameObject* button = HudParts::AddButton(
                *bottom, "Journal", HudParts::kMargin, 240,
                static_cast<void (UIGameController::*)()>(&UIGameController::OpenJournal));
            AddBadgeSpawner(*button, NotificationsNames::JournalButton);
            UIGameController& hud = HudParts::Hud(*bottom);
            hud.FueArrowController().JournalAndPlay._arrowJournal =
                FueArrowController::AddArrow(*button, "FueArrow");
            // The HUD reaches the journal through these three functions. They hold a plain pointer
            // to the HUD, which is enough as long as they stay in its own handlers and go away
            // with it.
            hud.handlers.journal = [owner = &hud]() -> UIBaseWindow* {
                return owner->GetWindow<UIQuestJournalWindow>();
            };
            hud.handlers.journalTab = [owner = &hud] {
                // The search is by the journal's own name, so the cast to its type holds. The
                // answer is 0 when the journal is not found or not visible, otherwise the number
                // of its active tab.
                auto* journal =
                    static_cast<UIQuestJournalWindow*>(owner->FindWindow(UIQuestJournalWindow::kWindowName));
                return journal && journal->IsWindowVisible()
                           ? static_cast<int>(journal->CurrentTabTypeActive())
                           : 0;
            };
            hud.handlers.openJournalTab = [owner = &hud](int tab) {
                auto* journal = owner->GetWindow<UIQuestJournalWindow>();
                if (!journal) return;
                // Opened before the switch, so that the chosen tab replaces whatever tab the
                // opening shows.
                journal->OpenWindow();
                using Tabs = UIQuestJournalWindow::JournalTabsTypes;
                switch (static_cast<Tabs>(tab)) {
                    case Tabs::Enchancement:
                        journal->SwitchTab(journal->EnchancementTab());
                        break;
                    case Tabs::Souveniers:
                        journal->SwitchTab(journal->SouvenirsTab());
                        break;
                    case Tabs::Shop:
                        journal->SwitchTab(journal->ShopTab());
                        break;
                    // A number without a case above leaves the journal on the tab it opened with.
                    default:
                        break;
                }
            };
        },
        "Facebook");
    slots.Add("hud.bottom", "JournalBadges", [](Engine::Transform* bottom) {
        auto* badges = Engine::GameObject::Create("JournalBadges", bottom)
                           ->AddComponent<UIJournalNotificationsController>();
        UIGameController& hud = HudParts::Hud(*bottom);
        // The island arrival calls CheckNotifications through this field, so it has to be set
        // while the HUD is built.
        hud.journalNotificationsController = badges;
        hud.handlers.elementsUpdated.Subscribe(
            [badges = Engine::Ref<UIJournalNotificationsController>(badges)] {
                // The subscription is not undone here, so the event can still come after the
                // badges are destroyed; the reference is then empty and nothing happens.
                if (!badges) return;
                badges->UpdateAllHint();
            });
    });
    // The drakkar at its quay, under the HUD's windows.
    HudParts::AddElement(slots, "popups", "Drakkar", &UIGameController::_showDrakkar);
}

void JournalModule::OnIslandArrived(IslandArrival& arrival) {
    arrival.Add("sailing notification", [](IslandArrival&) {
        // A scene without the notification skips this step.
        if (auto* sailing = Engine::FindObjectOfType<UISailingRewardNotification>()) sailing->Init();
    });
    arrival.Add("market coin buttons", [](IslandArrival&) {
        // The pickups are restarted only once the player's saved progress has the markets
        // unlocked.
        if (Core::Instance()->StorageController()->Progress()->IsMarketUnlock) Markets::RestartPickups();
    });
    // The drakkar shows unless a voyage of an unfinished pack is under way.
    arrival.Add("drakkar", [](IslandArrival&) {
        UIGameController* hud = UIGameController::Instance();
        ShowDrakkar* drakkar = hud ? hud->ShowDrakkar() : nullptr;
        if (!drakkar) return;
        const DrakkarPacksController* packs = Core::Instance()->DrakkarPackController();
        // Both tests matter: a timer left on in the last finished record must not hide the ship.
        // Without any record IsAllPacksCompleted answers true and the timer reads its default,
        // false, so the ship shows; it also shows without the controller.
        if (packs && packs->Get_IsTimerOn() && !packs->IsAllPacksCompleted())
            drakkar->Hide();
        else
            drakkar->Show();
    });
    arrival.Add("journal's all-levels button", [](IslandArrival&) {
        UIGameController* hud = UIGameController::Instance();
        auto* journal = hud ? hud->GetWindow<UIQuestJournalWindow>() : nullptr;
        UIJournal_TasksTab* tasks = journal ? journal->questJournal.Get() : nullptr;
        // A missing HUD, journal, tab or button ends the step quietly. Init has to come before
        // CheckEnabled, which relies on a button that has been set up.
        if (!tasks || !tasks->AllLevelCompleteButton) return;
        tasks->AllLevelCompleteButton->Init();
        tasks->AllLevelCompleteButton->CheckEnabled();
    });
    arrival.Add("journal badges", [](IslandArrival&) {
        // The controller is made in its own HUD slot, so the field is tested as well as the HUD.
        if (UIGameController* hud = UIGameController::Instance(); hud && hud->journalNotificationsController)
            hud->journalNotificationsController->CheckNotifications();
    });
}
