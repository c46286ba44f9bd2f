/*
 * Builds the legacy tutorial's canvas in code and registers one builder for both resource paths.
 * Assemble puts the canvas, the manager and the overlay controllers on one object, creates the
 * drawn parts as its children, and at the end hands the controllers to the manager. The helpers
 * above it make the popups, the pointer templates, the tap blockers and the one animated
 * illustration. Clicks reach the popup and the manager through engine references that are tested
 * when the click comes.
 */
#include "tutorial/legacy/FUECanvasTemplates.h"

#include <memory>
#include <string>

#include "core/localization/LocalizedLabel.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tutorial/FUEIllustrations.h"
#include "tutorial/OverlayPieces.h"
#include "tutorial/legacy/FUEBGController.h"
#include "tutorial/legacy/FUEManager.h"
#include "tutorial/legacy/FUEParams.h"
#include "tutorial/legacy/FUEPointerController.h"
#include "tutorial/legacy/FUEPopupController.h"
#include "tutorial/legacy/FUETargetController.h"
#include "tutorial/legacy/editor/EditorTemplates.h"

namespace FUE {

namespace {

using Engine::GameObject;
using Engine::Vector2;

// The sizes and offsets below are in units of this canvas, not in screen pixels.
constexpr Vector2 kReferenceResolution{1080, 1920};
constexpr float kFadeSeconds = 0.3f;
constexpr float kDimAlpha = 0.7f;
constexpr int kTextSize = 52;
constexpr Vector2 kTextPopupSize{960, 360};
constexpr Vector2 kVisualPopupSize{960, 1040};
constexpr Vector2 kPlayButtonSize{380, 130};
constexpr float kPointerSize = 150;
constexpr Engine::Color kPanelColor{0.1f, 0.14f, 0.25f, 0.96f};
constexpr Engine::Color kPlayColor{0.22f, 0.6f, 0.3f, 1};
// The illustration's rect is about this much wider than high.
constexpr float kIllustrationAspect = 1.6f;
// One pass of the Aim state, which loops.
constexpr float kAimSeconds = 1.6f;

// Of the pictures built here only the play button takes taps from the start. The background is
// built without and gets them from FUEBGController while it is shown.
Engine::UI::Image& Picture(GameObject& object, const std::string& sprite, Engine::Color color,
                           bool takesTaps) {
    auto* image = object.AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(takesTaps);
    return *image;
}

Engine::UI::Text& Label(GameObject& object, const std::string& key) {
    Engine::UI::Text& label = LocalizedLabel::Add(object, key, FUECanvasTemplates::kTextSheet);
    label.SetFontSize(kTextSize);
    label.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    label.SetColor(Engine::Color::white());
    // A label lies over its button or panel, so it lets rays through to what is beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// A popup closed and hidden, its box holding the label at `textMin` to `textMax` of it.
template <typename Popup>
Popup& MakePopup(const std::string& name, GameObject& canvas, Vector2 size, Vector2 textMin,
                 Vector2 textMax) {
    GameObject& object = Part(name, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    // Switched off before the popup component is added, so the component is not woken while its
    // fields are still empty.
    object.SetActive(false);
    auto* popup = object.AddComponent<Popup>();
    GameObject& box = Part("Box", object);
    Picture(box, "FuePopupPanel", kPanelColor, false);
    // The box starts at the popup's own closed size, so that it matches the hidden state. The
    // scale is on the box, not on the popup's root.
    box.transform().SetLocalScale(popup->_closedSize);
    popup->_popupRect = &box;
    // The text is 60 units narrower than the share of the box it is anchored to: 900 in a box 960
    // wide.
    popup->_contentText = &Label(Part("Text", box, textMin, textMax, {-60, 0}), "");
    popup->_fadeDuration = kFadeSeconds;
    return *popup;
}

// The trigger takes the illustration from its still picture to the aim, where a shot flies off the left wall
// into the gap of the top row, again and again.
std::shared_ptr<const Engine::AnimatorController> AimController() {
    // Built on the first call and then shared by every canvas, so it is handed out as const.
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->name = FUECanvasTemplates::kLevelAim;
        Engine::AnimatorControllerParameter trigger;
        trigger.name = FUECanvasTemplates::kLevelAim;
        trigger.type = Engine::AnimatorControllerParameterType::Trigger;
        made->parameters = {trigger};
        Engine::AnimatorState still;
        still.name = "Still";
        Engine::AnimatorStateTransition toAim;
        // States refer to each other by name: this must match the name of the state below and the
        // one LevelAim gives to the shot. There is no transition back, so the aim goes on looping
        // once triggered.
        toAim.destinationState = "Aim";
        toAim.conditions = {{Engine::AnimatorConditionMode::If, FUECanvasTemplates::kLevelAim, 0}};
        still.transitions = {toAim};
        Engine::AnimatorState aim;
        aim.name = "Aim";
        aim.length = kAimSeconds;
        aim.loop = true;
        Engine::AnimatorControllerLayer layer;
        layer.defaultState = still.name;
        layer.states = {still, aim};
        made->layers = {layer};
        return std::shared_ptr<const Engine::AnimatorController>(made);
    }();
    return controller;
}

GameObject& LevelAim(GameObject& parent) {
    using Parts = FUEIllustrations;
    GameObject& root = Part(FUECanvasTemplates::kLevelAim, parent);
    root.SetActive(false);
    Parts::Piece(root, "Field", "", {0.05f, 0.07f, 0.12f, 1}, {0.15f, 0}, {0.85f, 1});
    Parts::Piece(root, "LeftWall", "", {0.85f, 0.88f, 0.95f, 1}, {0.12f, 0}, {0.15f, 1});
    Parts::Piece(root, "RightWall", "", {0.85f, 0.88f, 0.95f, 1}, {0.85f, 0}, {0.88f, 1});
    // The four bubbles stand at x 0.22, 0.34, 0.46 and 0.58. The next place in the row, 0.70,
    // stays empty and is where the shot's path ends. The third argument runs 1, 2, 3, 1.
    for (int i = 0; i < 4; ++i)
        Parts::Bubble(root, "Bubble_" + std::to_string(i), 1 + i % 3,
                      {0.22f + 0.12f * static_cast<float>(i), 0.88f}, kIllustrationAspect);
    auto* shot = root.AddComponent<IllustrationShot>();
    shot->shot = &Parts::Bubble(root, "Shot", 2, {0.5f, 0.1f}, kIllustrationAspect);
    // The first point repeats the place the shot is built at. The turn at x 0.21 lies just inside
    // the left wall, whose inner edge is at 0.15.
    shot->path = {{0.5f, 0.1f}, {0.21f, 0.5f}, {0.7f, 0.88f}};
    shot->state = "Aim";
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(AimController());
    return root;
}

// A pointer template: its image above or below its point plays the idle tween once the pointer has come in.
GameObject& MakePointer(const std::string& name, GameObject& parent, const std::string& sprite,
                        Vector2 offset, Engine::TweenKind idleKind, Engine::Vector3 idleEnd) {
    // The outer object stands for the point itself and the image is offset from it, so the idle
    // tween can move or scale the image without moving the point.
    GameObject& object = Part(name, parent, {0, 0}, {0, 0});
    auto* pointer = object.AddComponent<FUE_OLD::FUEPointer>();
    GameObject& image = Part("Image", object, {0.5f, 0.5f}, {0.5f, 0.5f}, {kPointerSize, kPointerSize});
    image.transform().SetAnchoredPosition(offset);
    pointer->pointerImage = &Picture(image, sprite, Engine::Color::white(), false);
    auto* idle = image.AddComponent<Engine::TweenAnimation>();
    idle->id = "Idle";
    idle->kind = idleKind;
    idle->endValue = idleEnd;
    // A move is added to the image's offset, a scale is an absolute end. The arrow rests at 150 *
    // 0.75 = 112.5 and swings up to 142.5, while the hand shrinks to 0.85.
    idle->relative = idleKind == Engine::TweenKind::AnchorPos;
    idle->duration = 0.5f;
    idle->loops = -1;
    idle->loopType = Engine::LoopType::Yoyo;
    idle->autoplay = false;
    return object;
}

// Starts inactive. FUEManager switches ClickAnywhere on for steps that end with a click anywhere,
// and InputBlocker on for island steps that bring the camera to a target.
GameObject& Blocker(const std::string& name, GameObject& canvas) {
    GameObject& object = Part(name, canvas);
    object.AddComponent<Engine::UI::Graphic>();
    object.SetActive(false);
    return object;
}

void Assemble(GameObject& canvas) {
    canvas.transform().MakeRect();
    auto* ui = canvas.AddComponent<Engine::UI::Canvas>();
    ui->SetReferenceResolution(kReferenceResolution);
    ui->SetSortingOrder(FUECanvasTemplates::kSortingOrder);
    canvas.AddComponent<Engine::UI::GraphicRaycaster>();
    // Added early because the click handler below needs it; its own references are filled in only
    // at the end.
    auto* manager = canvas.AddComponent<FUE_OLD::FUEManager>();

    // Back to front: the dimmed world, the editor's place, the lit copies, the pointers, the popups, the
    // click-anywhere button and the input blocker; the pointer templates are not drawn.
    auto* background = canvas.AddComponent<FUEBGController>();
    background->_bgImage = &Picture(Part("Background", canvas), "", Engine::Color::black(), false);
    background->_fadeDuration = kFadeSeconds;
    background->_minAlphaValue = 0;
    background->_maxAlphaValue = kDimAlpha;
    // Created right after the background, which makes it the canvas's second child. A part
    // inserted before it would break that position.
    FUE_OLD::FUEEditor::BuildFUEEditor(
        *GameObject::Create(FUECanvasTemplates::kEditorName, &canvas.transform()));

    auto* targets = canvas.AddComponent<FUETargetController>();
    targets->_root = &Part("Targets", canvas);
    targets->_fadeDuration = kFadeSeconds;
    auto* pointers = canvas.AddComponent<FUEPointerController>();
    pointers->_root = &Part("Pointers", canvas);
    pointers->_fadeDuration = kFadeSeconds;

    auto* popups = canvas.AddComponent<FUEPopupController>();
    popups->_textPopup = &MakePopup<FUE_OLD::FUEPopup>("TextPopup", canvas, kTextPopupSize, {0, 0}, {1, 1});
    auto& visual = MakePopup<VisualFUEPopup>("VisualPopup", canvas, kVisualPopupSize, {0, 0.74f}, {1, 0.98f});
    // The illustration and the button go inside the box, so they are scaled along with it when the
    // popup opens and closes.
    GameObject& box = *visual._popupRect;
    GameObject& illustrations = Part("Tutorials", box, {0.06f, 0.2f}, {0.94f, 0.72f});
    visual._tutorials = {&LevelAim(illustrations)};
    GameObject& play = Part("PlayBtn", box, {0.5f, 0.03f}, {0.5f, 0.03f}, kPlayButtonSize);
    // With the pivot at its bottom the button grows upwards from 0.03 of the box: 130 of 1040
    // units is 0.125, so it ends at 0.155. The illustration starts at 0.2 and ends at 0.72, and
    // the text starts at 0.74.
    play.transform().SetPivot({0.5f, 0});
    play.SetActive(false);
    Picture(play, "FueConfirmButton", kPlayColor, true);
    // The handler holds a reference that turns empty with the popup, not a bare pointer.
    play.AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [popup = Engine::Ref<VisualFUEPopup>(&visual)] {
            if (popup) popup->ClickOnPlay();
        });
    Label(Part("Text", play), FUECanvasTemplates::kPlayKey);
    visual._playBtn = &play;
    popups->_visualPopup = &visual;

    GameObject& clickAnywhere = Blocker("ClickAnywhere", canvas);
    clickAnywhere.AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [engine = Engine::Ref<FUE_OLD::FUEManager>(manager)] {
            if (engine) engine->ClickAnywhere();
        });
    GameObject& inputBlocker = Blocker("InputBlocker", canvas);

    GameObject& templates = Part("PointerTemplates", canvas);
    // The inactive parent hides both templates without either being switched off itself.
    templates.SetActive(false);
    pointers->_arrowTemplate = &MakePointer("Arrow", templates, "FueArrow", {0, kPointerSize * 0.75f},
                                            Engine::TweenKind::AnchorPos, {0, 30, 0});
    pointers->_handTemplate =
        &MakePointer("Hand", templates, "FueHand", {kPointerSize * 0.3f, -kPointerSize * 0.75f},
                     Engine::TweenKind::Scale, {0.85f, 0.85f, 1});

    // The manager's steps skip an overlay whose reference is empty, so a controller left out here
    // would quietly show nothing.
    manager->_targetController = targets;
    manager->_popupController = popups;
    manager->_pointerController = pointers;
    manager->_bgController = background;
    manager->_clickAnywhereBtn = &clickAnywhere;
    manager->_inputBlocker = &inputBlocker;
}

}  // namespace

// FUEManager::Instance picks one of these two paths by scene, so both have to be registered before
// it is first called.
void FUECanvasTemplates::Register() {
    Engine::Templates::Register(FUEParams::META_FUE_PREFAB_RESOURCES_PATH, Assemble);
    Engine::Templates::Register(FUEParams::CORE_FUE_PREFAB_RESOURCES_PATH, Assemble);
}

}  // namespace FUE
