/*
 * Assembles the tutorial overlay in code and can also play a running tutorial by tapping it.
 * Assembly creates the loaders, the saver and the step manager first, then the drawn layers, and
 * connects them through public fields. Steps flow from the manager to the background, popup,
 * target and menu controllers; taps come back through subscriptions that advance or stop the
 * manager. The autoplay reads the same controllers from the manager, so it depends on the concrete
 * classes chosen during assembly.
 */
#include "tutorial/TutorialCanvas.h"

#include "core/Core.h"
#include "core/localization/Language.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorial/FUECycles.h"
#include "tutorial/FUEDataController.h"
#include "tutorial/FUEIllustrations.h"
#include "tutorial/FUESystem.h"
#include "tutorial/GameMenuManagerImpl.h"
#include "tutorial/OverlayPieces.h"
#include "tutorial/TargetFinderByPath.h"
#include "tutorial/TutorialParts.h"
#include "tutorial/TutorialStorage.h"
#include "tutorial/UIBGController.h"
#include "tutorial/UIPointerController.h"
#include "tutorial/UIPopupController.h"
#include "tutorial/UITargetController.h"

namespace FUE {

namespace {

TutorialLoaderImpl::Texts Texts(const char* folder) {
    const auto texts = Engine::Resources::LoadAll<Engine::TextAsset>(folder);
    return {texts.begin(), texts.end()};
}

// The fixed sizes below are meant for this canvas: a popup spanning 0.05 to 0.95 of its width is
// 972 wide.
constexpr Engine::Vector2 kReferenceResolution{1080, 1920};
constexpr int kPopupFont = 44;
constexpr float kPopupHeight = 360;
constexpr float kVisualPopupHeight = 760;
constexpr float kPointerSize = 140;
// The middle of the screen, where a step may let touches through the blocker.
constexpr float kCenterMin = 0.25f;
// Both bounds are fractions of the parent, used on both axes: at 1080 by 1920 the middle is 540 by
// 960.
constexpr float kCenterMax = 0.75f;

using Engine::GameObject;
using Engine::Vector2;

// Raycasts are off by default so that decoration does not catch taps meant for what lies behind
// it; a panel that must be tapped switches them on again.
Engine::UI::Image& Panel(GameObject& object, const std::string& sprite, Engine::Color color) {
    auto* image = object.AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return *image;
}

Engine::UI::Text& Label(GameObject& object, int fontSize) {
    auto* label = object.AddComponent<Engine::UI::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return *label;
}

// A popup's panel, its label and its confirm button; the label's key comes with each step.
template <typename Popup>
Popup& MakePopup(const std::string& name, GameObject& canvas, float height, Core::FUEManager& manager,
                 UI::FUELocalization& localization) {
    GameObject& object = Part(name, canvas, {0.05f, 0.5f}, {0.95f, 0.5f}, {0, height});
    object.SetActive(false);
    Panel(object, "FuePopupPanel", {0.13f, 0.17f, 0.27f, 0.94f});
    auto* popup = object.AddComponent<Popup>();
    popup->_localization = &localization;
    popup->_animController = object.AddComponent<AnimationControllerImpl>();
    popup->_refreshAnimationKey = "Refresh";
    popup->_closePopupAnimationKey = "Close";
    // A strip across the popup's top: 40 free on each side, 240 high, hanging from 30 below the
    // upper edge because the pivot is at the top.
    GameObject& text = Part("Text", object, {0, 1}, {1, 1}, {-80, 240});
    text.transform().SetPivot({0.5f, 1});
    text.transform().SetAnchoredPosition({0, -30});
    popup->_text = &Label(text, kPopupFont);
    GameObject& confirm = Part("ConfirmBtn", object, {1, 0}, {1, 0}, {260, 100});
    // With pivot and anchors both in the lower right corner, the offset is the button's margin: 30
    // from the right edge, 24 from the bottom.
    confirm.transform().SetPivot({1, 0});
    confirm.transform().SetAnchoredPosition({-30, 24});
    // The button needs a graphic that takes raycasts, and the panel helper has just switched them
    // off.
    Panel(confirm, "FueConfirmButton", {0.25f, 0.62f, 0.31f, 1}).SetRaycastTarget(true);
    confirm.AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [manager = Engine::Ref<Core::FUEManager>(&manager)] {
            if (manager) manager->NextStep();
        });
    // Unlike the popup's own text, the caption is read once, in the language in use during
    // assembly.
    Label(Part("Text", confirm), kPopupFont)
        .SetText(Language::Get(TutorialCanvas::kConfirmKey, TutorialCanvas::kTextSheet));
    popup->_confirmBtn = &confirm;
    return *popup;
}

FUEPointer& MakePointer(const std::string& type, GameObject& parent, const std::string& sprite, float angle) {
    // Both anchors are the same point, so the pointer keeps its fixed size whatever the size of
    // its layer.
    GameObject& object = Part("Pointer_" + type, parent, {0, 0}, {0, 0}, {kPointerSize, kPointerSize});
    object.SetActive(false);
    auto* pointer = object.AddComponent<FUEPointer>();
    object.AddComponent<AnimationControllerImpl>();
    pointer->_endAnimationKey = "End";
    GameObject& image = Part("Image", object, {0.5f, 0.5f}, {0.5f, 0.5f}, {kPointerSize, kPointerSize});
    // The angle turns the child image only; the pointer object's own rotation is left untouched.
    image.transform().SetLocalEulerAngles({0, 0, angle});
    Panel(image, sprite, Engine::Color::white());
    pointer->_rotateParentIndex = 0;
    return *pointer;
}

}  // namespace

// Order matters here in two ways: a component must exist before another one's field can take it,
// and the children's creation order is their drawing order. The root should not be active yet,
// since the manager is added well before its controllers are set.
void TutorialCanvas::Assemble(GameObject& root) {
    GameObject* canvas = &root;
    auto* ui = canvas->AddComponent<Engine::UI::Canvas>();
    ui->SetReferenceResolution(kReferenceResolution);
    ui->SetSortingOrder(kSortingOrder);
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();

    auto* loader = canvas->AddComponent<TutorialLoaderImpl>();
    loader->_metaTutorials = Texts(kMetaFolder);
    loader->_coreTutorials = Texts(kCoreFolder);
    loader->_cycleTutorials = Texts(kCycleFolder);
    auto* data = canvas->AddComponent<Core::FUEDataController>();
    data->_loader = loader;
    data->_saver = canvas->AddComponent<TutorialSaverImpl>();
    auto* visuals = canvas->AddComponent<VisualTutorialLoaderImpl>();
    visuals->_visualTutorialsList = FUEIllustrations::Register();
    auto* manager = canvas->AddComponent<Core::FUEManager>();
    manager->_dataController = data;
    // One finder serves both the highlights and the menu commands, so their paths follow the same
    // rules.
    auto* finder = canvas->AddComponent<TargetFinderByPath>();
    auto* localization = canvas->AddComponent<FUELocalizationImpl>();
    localization->_sheetTitle = kTextSheet;

    // Back to front: the dimmed world, the touch blocker, the highlights, the popups, the pointers.
    GameObject& dim = Part("Background", *canvas);
    dim.SetActive(false);
    // The dimming takes no touches itself. Blocking belongs to a separate sibling, so a step can
    // have either one without the other.
    Panel(dim, "", {0, 0, 0, 0.6f});
    auto* background = dim.AddComponent<UIBGController>();
    background->_animationController = dim.AddComponent<AnimationControllerImpl>();
    background->_hideBGAnimationKey = "Hide";
    // The blocker is a frame of four pieces around its middle, which a step may switch off.
    GameObject& blocker = Part("InputBlocker", *canvas);
    blocker.SetActive(false);
    blocker.AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [background = Engine::Ref<UIBGController>(background)] {
            if (background) background->ClickOnBlocker();
        });
    // The five rects tile the screen without gaps or overlaps: top and bottom bands of a quarter
    // each, left and right pieces between them, and the middle. They carry only graphics; the
    // button is on their parent.
    const struct {
        const char* name;
        Vector2 anchorMin, anchorMax;
    } pieces[] = {{"Top", {0, kCenterMax}, {1, 1}},
                  {"Bottom", {0, 0}, {1, kCenterMin}},
                  {"Left", {0, kCenterMin}, {kCenterMin, kCenterMax}},
                  {"Right", {kCenterMax, kCenterMin}, {1, kCenterMax}},
                  {"CenterInput", {kCenterMin, kCenterMin}, {kCenterMax, kCenterMax}}};
    for (const auto& piece : pieces)
        Part(piece.name, blocker, piece.anchorMin, piece.anchorMax).AddComponent<Engine::UI::Graphic>();
    background->_inputBlocker = &blocker;
    // Index 4 is "CenterInput", the fifth entry of the table above. Reordering the table, or
    // adding a child to the blocker earlier, would make a step open the wrong piece.
    background->_centerInput = &blocker.transform().GetChild(4)->gameObject();
    manager->_bgController = background;

    GameObject& highlights = Part("Targets", *canvas);
    GameObject& highlight = Part("Target", highlights);
    // Serves as a template, so it stays hidden itself.
    highlight.SetActive(false);
    auto* highlightTemplate = highlight.AddComponent<FUETarget>();
    highlight.AddComponent<AnimationControllerImpl>();
    highlightTemplate->_pulseAnimationKey = "Pulse";

    auto* popups = canvas->AddComponent<UIPopupController>();
    popups->_visualTutorialLoader = visuals;
    popups->_textPopup = &MakePopup<FUEPopup>("TextPopup", *canvas, kPopupHeight, *manager, *localization);
    auto& visual =
        MakePopup<FUEVisualPopup>("VisualPopup", *canvas, kVisualPopupHeight, *manager, *localization);
    visual._visualTutorialLoader = visuals;
    // In the 760 high popup this leaves an area 360 high, moved down by 140 to make room for the
    // text strip above.
    GameObject& illustration = Part("Illustration", visual.gameObject(), {0, 0}, {1, 1}, {-80, -400});
    illustration.transform().SetAnchoredPosition({0, -140});
    visual._root = &illustration;
    popups->_visualPopup = &visual;
    manager->_popupController = popups;

    GameObject& pointerLayer = Part("Pointers", *canvas);
    auto* pointers = canvas->AddComponent<UIPointerController>();
    pointers->_pointerTypes = {"hand", "arrow_down", "arrow_up"};
    // A type and its template stand at the same position in the two lists, so a new pointer has to
    // be added to both.
    pointers->_pointerTemplates = {&MakePointer("hand", pointerLayer, "FueHand", 0),
                                   &MakePointer("arrow_down", pointerLayer, "FueArrow", 0),
                                   &MakePointer("arrow_up", pointerLayer, "FueArrowUp", 0)};

    auto* targets = canvas->AddComponent<UITargetController>();
    targets->_targetFinder = finder;
    targets->_pointerController = pointers;
    targets->_targetRootTemplate = highlightTemplate;
    auto* camera = canvas->AddComponent<CameraControllerImpl>();
    // A tap reported by the camera's target ends the step just as the confirm button does.
    camera->_onTargetClickerEvent.Subscribe([manager = Engine::Ref<Core::FUEManager>(manager)] {
        if (manager) manager->NextStep();
    });
    targets->_cameraController = camera;
    targets->_stopTutorialEvent.Subscribe([manager = Engine::Ref<Core::FUEManager>(manager)] {
        if (manager) manager->StopTutorial();
    });
    manager->_targetController = targets;
    // The cycle hints share the tutorials' data and target controllers instead of having their
    // own.
    auto* cycles = canvas->AddComponent<FUECycles>();
    cycles->_dataController = data;
    cycles->_targetController = targets;

    auto* menu = canvas->AddComponent<GameMenuManagerImpl>();
    // If this yields null, menu commands do nothing.
    menu->_menuBtnsList = Engine::Resources::Load<MenuBtnsList>(MenuBtnsList::kResourcePath);
    menu->_targetFinder = finder;
    manager->_gameMenuManager = menu;
    manager->_fueAnalytics = canvas->AddComponent<FUEAnalyticsImpl>();
    canvas->AddComponent<Tutorial13_FIX>();
}

Engine::GameObject& TutorialCanvas::Build() {
    // Disabled while assembled: the manager's enabling reports skipped tutorials through its parts.
    GameObject* canvas = GameObject::Create(kName);
    canvas->SetActive(false);
    Assemble(*canvas);
    canvas->SetActive(true);
    return *canvas;
}

void TutorialCanvas::RegisterTemplate() {
    // An instantiated object wakes once built.
    Engine::Templates::Register(kName, Assemble);
}

bool TutorialCanvas::Shown() {
    // No tutorial runs before the game's core starts; asking then would make a canvas too early.
    if (!::Core::HasInstance()) return false;
    const Core::FUEManager* manager = FUESystem::FUEManager();
    if (!manager) return false;
    // With a background of another class the cast gives null, and only the manager's running state
    // counts.
    const auto* background = dynamic_cast<const UIBGController*>(manager->_bgController.Get());
    return manager->IsActive || (background && background->gameObject().activeSelf());
}

// Each call compares the manager's key and step with the remembered ones. A change restarts the
// reading time; once that has passed, one control is chosen and pressed. The manager is asked anew
// on each call, so no pointer is kept between frames.
void TutorialAutoplay::Step() {
    Core::FUEManager* manager = FUESystem::FUEManager();
    if (!manager || !manager->IsActive) {
        // Forgetting the step lets a tutorial that starts again at step 0 under the same key get
        // its full reading time.
        step_ = -1;
        return;
    }
    const std::string key = manager->Key();
    if (key != key_ || manager->CurrentStep() != step_) {
        key_ = key;
        step_ = manager->CurrentStep();
        shownAt_ = Engine::Time::time();
        return;
    }
    // A step first seen at 10.0 is left alone at 10.3 and tapped at 10.5.
    if (Engine::Time::time() - shownAt_ < kReadSeconds) return;
    auto* popups = dynamic_cast<UIPopupController*>(manager->_popupController.Get());
    auto* targets = dynamic_cast<UITargetController*>(manager->_targetController.Get());
    auto* background = dynamic_cast<UIBGController*>(manager->_bgController.Get());
    const FUEPopup* popup = popups ? popups->ActivePopup() : nullptr;
    // A popup that is closed or closing may still exist, so its button counts only while the popup
    // is open.
    GameObject* confirm = popup && popup->IsOpen ? popup->_confirmBtn.Get() : nullptr;
    FUETarget* clickable = nullptr;
    if (targets)
        for (FUETarget* highlight : targets->ActiveTargets())
            if (highlight->Clickable() && highlight->Target()) {
                clickable = highlight;
                break;
            }
    GameObject* tapped = nullptr;
    std::string end;
    // A step may show its popup without the button; the inactive button is then passed over in
    // favour of a highlight or the blocker.
    if (confirm && confirm->activeInHierarchy()) {
        tapped = confirm;
        end = "confirm";
    } else if (clickable) {
        tapped = clickable->ButtonArea();
        end = "target " + clickable->Target()->name();
    } else if (background && background->TakesTouch() && background->_inputBlocker) {
        tapped = background->_inputBlocker.Get();
        end = "touch";
    }
    auto* button = tapped ? tapped->GetComponent<Engine::UI::Button>() : nullptr;
    // Without a button to press nothing is logged and the time is not reset, so the next call
    // looks again at once.
    if (!button) return;
    // Logged before the tap: the next step, or the tutorial's end, logs after it.
    const std::string line = "[x] norvanes >> " + key_ + " step " + std::to_string(step_) + ": ";
    Engine::Debug::Log(line + end);
    // If the tap does not end the step, the next try comes after another 0.5 seconds instead of on
    // the next frame.
    shownAt_ = Engine::Time::time();
    // The tap may already have moved the manager on; the line was put together beforehand, so the
    // error still names the step that was tapped.
    if (!button->Press()) Engine::Debug::LogError(line + "the tap on the " + end + " reached something else");
}

}  // namespace FUE
