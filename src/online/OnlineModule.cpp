/*
 * Connects the online services to the game at four points: the service registry, the window
 * database, the HUD's bottom bar and the arrival on the island. Services that storage or the game
 * depend on are registered before those, the others after login, and follow-up steps join services
 * that need each other. The scene part builds the social button, the login reminder and the
 * badges, and leaves them hidden until their own conditions are met. Arrival then checks the game
 * server and decides whether the social button shows.
 */
#include "online/OnlineModule.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/RequestData.h"
#include "core/player_data/SaveUserData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuildSettings.h"
#include "engine/GameObject.h"
#include "online/Achievements.h"
#include "online/DeepLinkingManager.h"
#include "online/FacebookActions.h"
#include "online/GameServer.h"
#include "online/GameServerAPI.h"
#include "online/MessagesManager.h"
#include "online/NotificationsController.h"
#include "online/OnlineHudElements.h"
#include "online/OnlineServices.h"
#include "online/RequestsManager.h"
#include "online/Server.h"
#include "online/UIConnectionLostPopup.h"
#include "online/UIEndlessLivesPopup.h"
#include "online/UIPushEnablePopup.h"
#include "online/UISocialPopups.h"
#include "online/UIUpdatePopup.h"
#include "online/UIUpdatePosterPopup.h"
#include "online/UserAccountController.h"
#include "platform/Platform.h"
#include "store/AdsController.h"
#include "store/IapController.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"

using Stage = ServiceRegistry::Stage;

namespace {

// Serves both as the panel picture at creation and as the name CheckActive applies when the button
// is shown.
constexpr const char* kSocialIcon = "FacebookButton";
constexpr float kSocialButtonWidth = 240;
// Only handed over by name here; the badge sets the sprite itself when a positive count first
// comes.
constexpr const char* kBadgeSprite = "HeartsBadge";

// A HUD button labelled "Sign in" at the bar's right end, `row` buttons above the bar's middle.
Engine::GameObject* SocialButton(Engine::Transform& parent, const std::string& name, int row) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent);
    // Row 0 is centred on the bar's middle, from -kButton / 2 to kButton / 2. Row 1 starts at
    // kButton / 2 + kMargin, which leaves one margin between neighbours.
    const float bottom =
        -HudParts::kButton / 2 + static_cast<float>(row) * (HudParts::kButton + HudParts::kMargin);
    // Both anchors are the middle of the right edge, so the offsets run leftwards: the button
    // keeps its 240 width and its margin to the edge whatever the bar's width.
    PopupTemplates::Place(object->transform(), {1, 0.5f}, {1, 0.5f},
                          {-HudParts::kMargin - kSocialButtonWidth, bottom},
                          {-HudParts::kMargin, bottom + HudParts::kButton});
    PopupTemplates::AddPanel(*object, kSocialIcon);
    object->AddComponent<Engine::UI::Button>();
    Engine::UI::Text* label =
        PopupTemplates::AddLocalizedLabel(*object, "Text", "Window.SignIn", FacebookActions::kSheet);
    PopupTemplates::Fill(label->transform());
    PopupTemplates::Style(*label, HudParts::kFont);
    return object;
}

// The game-server components are children of the start-up's object.
template <class T>
T* CoreChild() {
    // The search includes inactive children and gives null when there is none, so the caller has
    // to check.
    return Core::Instance()->gameObject().GetComponentInChildren<T>(true);
}

// The badges' column over the social buttons: the hearts badge, hidden until a count comes, and the
// challenge badge, hidden.
UINotificationsPanel* BuildNotificationsPanel(Engine::Transform& bottom) {
    Engine::GameObject* object = Engine::GameObject::Create("Notifications", &bottom);
    // The same formula as in SocialButton with row 2, just above the social button and the
    // reminder. A further social button in row 2 would land on the badges.
    const float lowest = -HudParts::kButton / 2 + 2 * (HudParts::kButton + HudParts::kMargin);
    PopupTemplates::Place(object->transform(), {1, 0.5f}, {1, 0.5f},
                          {-HudParts::kMargin - kSocialButtonWidth, lowest},
                          {-HudParts::kMargin, lowest + HudParts::kButton});
    auto* panel = object->AddComponent<UINotificationsPanel>();

    Engine::GameObject* badge = Engine::GameObject::Create("HeartsBadge", &object->transform());
    // Both badges fill the same box, so showing the two together would draw one over the other.
    PopupTemplates::Fill(badge->transform());
    auto* hearts = badge->AddComponent<UIHeartsNotificationElement>();
    hearts->first = badge->AddComponent<Engine::UI::Image>();
    hearts->firstName = kBadgeSprite;
    // What the number counts, along the top; the heart and the number under it.
    constexpr float kCaption = 0.38f, kHeart = (1 - kCaption) * HudParts::kButton;
    constexpr int kCaptionFont = 34;
    Engine::UI::Text* caption = PopupTemplates::AddLocalizedLabel(*badge, "Caption", "LivesInboxPopup.Title");
    // The caption takes the top 38 percent of the badge. With a button height of 100 that leaves
    // 62 for the heart and the number, which is also the heart's width before its margins.
    PopupTemplates::Place(caption->transform(), {0, 1 - kCaption}, {1, 1}, {HudParts::kMargin / 3, 0},
                          {-HudParts::kMargin / 3, -HudParts::kMargin / 6});
    PopupTemplates::Style(*caption, kCaptionFont);
    Engine::GameObject* heart = Engine::GameObject::Create("Heart", &badge->transform());
    // Anchored to the left edge with a fixed width of kHeart, so the heart's cell stays square
    // while the number gets the rest of the row.
    PopupTemplates::Place(heart->transform(), {0, 0}, {0, 1 - kCaption},
                          {HudParts::kMargin / 2, HudParts::kMargin / 2},
                          {kHeart - HudParts::kMargin / 2, -HudParts::kMargin / 6});
    hearts->second = heart->AddComponent<Engine::UI::Image>();
    // The heart lies over the badge but takes no presses, leaving them to the badge's own button.
    hearts->second->SetRaycastTarget(false);
    hearts->secondName = HudParts::kHeartsIcon;
    hearts->heartsMessagesTextElement =
        PopupTemplates::Style(*PopupTemplates::AddLabel(*badge, "Count"), HudParts::kFont);
    // Starts at kHeart, where the heart's cell ends, and stretches to the right edge.
    PopupTemplates::Place(hearts->heartsMessagesTextElement->transform(), {0, 0}, {1, 1 - kCaption},
                          {kHeart, 0}, {-HudParts::kMargin / 3, 0});
    // The button is on the badge itself, so the whole box opens the inbox, not just the heart or
    // the number.
    badge->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [kept = Engine::Ref<UIHeartsNotificationElement>(hearts)] {
            if (kept) kept->OnButtonClick();
        });
    // Hidden only after its parts are wired; UpdateElement shows it when the panel passes on a
    // count above 0.
    badge->SetActive(false);
    panel->heartsNotificationElement = hearts;

    Engine::GameObject* challenge = Engine::GameObject::Create("ChallengeBadge", &object->transform());
    PopupTemplates::Fill(challenge->transform());
    panel->challengesNotificationElement = challenge->AddComponent<UIChallengeNotificationElement>();
    challenge->SetActive(false);
    return panel;
}

}  // namespace

// Provide takes factories that return an owning pointer, while Lend takes ones that return a plain
// pointer to an object owned elsewhere. The last argument, where given, wires up the service once
// it exists. A service fetched with Get in a factory has to be available by then, so moving an
// entry to an earlier stage can break the ones that use it.
void OnlineModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<UserAccountController>(
        "UserAccountController",
        [](ServiceRegistry& registry) {
            // The platforms prove their players to the game server with the build's identity key.
            Platform::SetIdentityKey(BuildSettings::Get().IKeyBytes());
            // Runs after the identity key is set and before the account controller is constructed;
            // keep the three in this order.
            FacebookActions::InitFbSdk();
            registry.Trace("FacebookActions.InitFbSdk");
            return std::make_unique<UserAccountController>();
        },
        ServiceRegistry::Before<StorageController>());
    services.Provide<RequestsManager>(
        "RequestsManager", [](ServiceRegistry&) { return std::make_unique<RequestsManager>(); },
        ServiceRegistry::Before<GameController>(),
        [](RequestsManager&, ServiceRegistry& registry) {
            // The save may have been read before the manager became the block's store.
            registry.Get<StorageController>()->LocalSaves()->Block<RequestData>().Apply();
            registry.Trace("RequestData.Apply");
        });
    services.Lend<GameServerAPI>(
        "GameServerAPI",
        [](ServiceRegistry&) {
            // Both components are checked here although only the API is returned, so a start-up
            // object lacking either one stops with a clear error instead of passing a null pointer
            // on.
            GameServerAPI* api = CoreChild<GameServerAPI>();
            if (!api || !CoreChild<Server>())
                throw std::runtime_error(
                    "[ERROR] Core >> Init() needs the GameServerAPI and Server child components");
            return api;
        },
        ServiceRegistry::Before<GameController>());
    // The game server and the storage need each other. The storage is there first, the game server
    // takes it in its constructor, and the follow-up step then gives the storage its game server.
    services.Provide<GameServer>(
        "GameServer",
        [](ServiceRegistry& registry) {
            return std::make_unique<GameServer>(registry.Get<GameServerAPI>(),
                                                registry.Get<StorageController>());
        },
        ServiceRegistry::Before<GameController>(),
        [](GameServer& gameServer, ServiceRegistry& registry) {
            registry.Get<StorageController>()->SetGameServer(&gameServer);
            registry.Trace("StorageController.SetGameServer");
        });
    // The component already lives on the start-up's object, so it is lent, and Init gives it the
    // account controller that its creation could not.
    services.Lend<Server>(
        "Server", [](ServiceRegistry&) { return CoreChild<Server>(); },
        ServiceRegistry::Before<GameController>(),
        [](Server& server, ServiceRegistry& registry) {
            server.Init(registry.Get<UserAccountController>());
            registry.Trace("Server.Init");
        });
    // The state check, as the social network's payment system takes its payment reports.
    services.Lend<IPaymentsReport>(
        {}, [](ServiceRegistry& registry) -> IPaymentsReport* { return registry.Get<Server>(); },
        ServiceRegistry::Before<GameController>());
    // Registered under the interface, so users of the online services need not know the concrete
    // class.
    services.Provide<IOnlineServices>(
        {}, [](ServiceRegistry& registry) { return std::make_unique<OnlineServices>(registry); },
        ServiceRegistry::Before<GameController>());

    services.Provide<DeepLinkingManager>(
        "DeepLinkingManager", [](ServiceRegistry&) { return std::make_unique<DeepLinkingManager>(); },
        Stage::AfterLogin);
    services.Provide<Achievements>(
        "Achievements",
        [](ServiceRegistry& registry) {
            return std::make_unique<Achievements>(registry.Get<StorageController>());
        },
        Stage::AfterLogin);
    // Built from both servers, which are registered for the stage before the game. Init is kept
    // out of the constructor and runs as the follow-up step.
    services.Provide<MessagesManager>(
        "MessagesManager",
        [](ServiceRegistry& registry) {
            return std::make_unique<MessagesManager>(registry.Get<Server>(), registry.Get<GameServer>());
        },
        Stage::AfterLogin,
        [](MessagesManager& messages, ServiceRegistry& registry) {
            messages.Init();
            registry.Trace("MessagesManager.Init");
        });
    services.Provide<NotificationsController>(
        "NotificationsController",
        [](ServiceRegistry& registry) {
            return std::make_unique<NotificationsController>(
                registry.Get<StorageController>(), registry.Get<Norvanes::ADS::AdsController>(),
                registry.Get<GameController>(), [](std::function<void(std::optional<int>)> answer) {
                    // The server is looked up at each request instead of being captured, so the
                    // notifications controller never holds a pointer that outlives the core.
                    if (Server* server = Core::HasInstance() ? Core::Instance()->Server() : nullptr)
                        server->GetTime(std::move(answer));
                });
        },
        Stage::AfterLogin);

    // Every change of a balance is a product movement for the game server.
    services.Step([](ServiceRegistry& registry) {
        // Needs the game and the game server's session tracker, so it can only run when both
        // exist.
        registry.Get<GameController>()->AttachLedger(registry.Get<GameServer>()->SessionTracker());
    });
    // The store's purchases are validated by the game server and logged by the server.
    services.Step(
        [](ServiceRegistry& registry) {
            // The registry may have no store; the purchases are then left unwired and the rest of
            // the start-up goes on.
            if (IapController* iap = registry.Get<IapController>())
                iap->SetServers(registry.Get<GameServer>(), registry.Get<Server>());
        },
        Stage::AfterLogin);
}

// Only templates are registered here; the windows are opened later by the code that asks for them
// by type or by name.
void OnlineModule::RegisterWindows(PopupsDatabase& windows) {
    // The version check opens it on the persistent window manager.
    UIUpdatePopup::AddTemplate(windows);
    // The journal's update card opens it on the island.
    UIUpdatePosterPopup::AddTemplate(windows);
    // The hint prompts, the social layer and the HUD's social buttons open them on the island.
    SocialWindows::AddTemplates(windows);
    // The button handlers receive the base window, and the casts hold because each button is added
    // for this very popup. A handler copied to another window's template needs its own type in the
    // cast.
    windows.AddIslandWindow<UIEndlessLivesPopup>([](Engine::GameObject& root, UIEndlessLivesPopup& popup) {
        PopupTemplates::AddLocalizedLabel(root, "Title", "EndlessLivesPopup.Title");
        PopupTemplates::AddLocalizedLabel(root, "Description", "EndlessLivesPopup.Description");
        PopupTemplates::AddLabelledButton(root, popup, "Gift", "LivesPopup.Gift", [](UIBaseWindow& window) {
            static_cast<UIEndlessLivesPopup&>(window).OnButtonClick_Give();
        });
        PopupTemplates::AddLabelledButton(root, popup, "Ask", "LivesPopup.Ask", [](UIBaseWindow& window) {
            static_cast<UIEndlessLivesPopup&>(window).OnButtonClick_Ask();
        });
        PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) {
            static_cast<UIEndlessLivesPopup&>(window).OnButtonClick_Close();
        });
    });
    // No flow of the game opens it yet; it asks to allow reminders.
    windows.AddIslandWindow<UIPushEnablePopup>(UIPushEnablePopup::BuildTemplate);
    // The HUD opens it for the bank, the social layer for a login, the daily bonus for its check.
    windows.AddIslandWindow<UIConnectionLostPopup>(
        [](Engine::GameObject& root, UIConnectionLostPopup& popup) {
            PopupTemplates::AddLocalizedLabel(root, "Title", "ConnectionLostPopup.Title");
            // Left without a text and kept in the popup, since the description depends on why the
            // window was opened, while the title is fixed.
            popup.desc = PopupTemplates::AddLabel(root, "Description");
            // The close button takes the same way out as the escape button, so both follow the
            // same closing rules.
            PopupTemplates::AddCloseButton(
                root, popup, [](UIBaseWindow& window) { window.TryCloseWindowByEscapeButton(); });
        });
}

// The three parts share the bar's right end: the social button in row 0, the reminder in row 1 and
// the badges above them. Each builder gets the bar's transform and finds the HUD from it where it
// needs one.
void OnlineModule::BuildScenePart(SceneSlots& slots) {
    slots.Add("hud.bottom", "Facebook", [](Engine::Transform* bottom) {
        Engine::GameObject* object = SocialButton(*bottom, "Facebook", 0);
        auto* button = object->AddComponent<UILocationFacebookButton>();
        // CheckActive changes the picture through this reference, so it has to be the image on the
        // button's own object.
        button->icon = object->GetComponent<Engine::UI::Image>();
        button->iconName = kSocialIcon;
        object->GetComponent<Engine::UI::Button>()->onClick().Subscribe(
            [kept = Engine::Ref<UILocationFacebookButton>(button)] {
                if (kept) kept->ClickOnFBButton();
            });
        // The HUD keeps the button so that the arrival step can find it again and call
        // CheckActive.
        HudParts::Hud(*bottom).FacebookButton = button;
        // Hidden until CheckActive has looked at the player's progress, so it does not flash up
        // for someone who has logged in before.
        object->SetActive(false);
    });
    // The login reminder's button over the social button, hidden until the reminder is raised; a login by it
    // brings its coins.
    slots.Add("hud.bottom", "FbLoginReminder", [](Engine::Transform* bottom) {
        // The reminder's logic sits on this holder and the visible button on a child. Hiding the
        // child leaves the holder active to hear the reminder and to run the lifetime.
        Engine::GameObject* holder = Engine::GameObject::Create("FbLoginReminder", bottom);
        PopupTemplates::Fill(holder->transform());
        // Made before FbLoginButton is added, because its Awake searches the children for the
        // button and the image.
        Engine::GameObject* object = SocialButton(holder->transform(), "FbLoginReminderButton", 1);
        auto* reminder = holder->AddComponent<FbLoginButton>();
        // The type is read only when the button is pressed, so setting it after the component is
        // added is early enough.
        reminder->_rewardedType = FacebookActions::FbLoginRewardedType::RewardedCoins;
        object->GetComponent<Engine::UI::Button>()->onClick().Subscribe(
            [kept = Engine::Ref<FbLoginButton>(reminder)] {
                if (kept) kept->ClickButtonAction();
            });
    });
    slots.Add("hud.bottom", "Notifications", [](Engine::Transform* bottom) {
        UIGameController& hud = HudParts::Hud(*bottom);
        hud.notificationsPanel = BuildNotificationsPanel(*bottom);
        UINotificationsPanel* panel = hud.notificationsPanel.Get();
        // The lives popups' friend buttons open the pickers through the social layer.
        const Engine::Ref<UIGameController> owner(&hud);
        // FacebookActions outlives the HUD, so the handlers hold a reference that empties with it.
        // They then open nothing, as they do when the picker has no window.
        FacebookActions::OnOpenSendLives().Subscribe([owner] {
            if (auto* picker = owner ? owner->GetWindow<UISendLivesPopup>() : nullptr) picker->OpenWindow();
        });
        FacebookActions::OnOpenAskLives().Subscribe([owner] {
            if (auto* picker = owner ? owner->GetWindow<UIAskLivesPopup>() : nullptr) picker->OpenWindow();
        });
        // Init reads the managers from the core and may show a count at once, so it waits until
        // the HUD reports itself initialised.
        hud.handlers.initialised.Subscribe([panel = Engine::Ref<UINotificationsPanel>(panel)] {
            if (panel) panel->Init();
        });
        // The achievements earned while signed out are reported once the games-services button shows the
        // player signed in.
        hud.handlers.gamesSignedIn.Subscribe([] {
            // The achievements service appears only after login, hence the check for null.
            if (Achievements* achievements = Core::Instance()->Achievements()) achievements->ReportWaiting();
        });
    });
}

void OnlineModule::OnIslandArrived(IslandArrival& arrival) {
    arrival.Add("server check", [](IslandArrival&) { Core::Instance()->GameServer()->CheckServer(); });
    arrival.Add("social login button", [](IslandArrival&) {
        // Both can be missing: the HUD when the scene has none, the button when the bar's slot was
        // not built.
        if (UIGameController* hud = UIGameController::Instance(); hud && hud->FacebookButton)
            hud->FacebookButton->CheckActive();
    });
}
