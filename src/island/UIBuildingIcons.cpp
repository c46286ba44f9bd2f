/*
 * Puts state icons over buildings and one press arrow over a held part or character. BuildHudPart
 * registers the icon templates and creates the container with its icon root and the arrow. The
 * container keeps one icon per building name and replaces it when the type changes; an icon
 * remembers its building and passes taps back to it. The arrow is a single object that is shown,
 * pinned elsewhere and hidden again. The progress bar and the arrow's segments are refreshed in
 * UpdateState, after the base class's own update.
 */
#include "island/UIBuildingIcons.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/physics/Physics.h"
#include "island/BuildingGameObject.h"
#include "island/BuildingInteract.h"
#include "island/CharacterInteract.h"
#include "island/UIBuildingIconsContainer.h"
#include "story/Quest.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

using Engine::GameObject;

constexpr Engine::Vector2 kIconSize{150, 150};
constexpr Engine::Vector2 kArrowSize{90, 150};
constexpr int kArrowSegments = 3;

// A rect of that size around the point it is projected to.
GameObject* Pinned(GameObject& root, Engine::Vector2 size) {
    // Both anchors share a corner, so the size delta is the real size, and the pivot makes the
    // rect stand on its point by the middle of its lower edge.
    Engine::Transform& t = root.transform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0.5f, 0});
    t.SetSizeDelta(size);
    return &root;
}

// The icon's picture, which takes the taps that run the building's action.
template <class Icon>
Icon* AddIcon(GameObject& root, const std::string& sprite) {
    Pinned(root, kIconSize);
    PopupTemplates::AddPanel(root, sprite);
    auto* icon = root.AddComponent<Icon>();
    auto* button = root.AddComponent<Engine::UI::Button>();
    // The handler holds a Ref instead of a plain pointer, so that it can test whether the icon is
    // still there before using it.
    button->onClick().Subscribe([icon = Engine::Ref<Icon>(icon)] {
        if (icon) icon->OnIconClick();
    });
    return icon;
}

void BuildBuildingStateIcon(GameObject& root) {
    auto* icon = AddIcon<UIBuildingIconBuildingState>(root, "IconBuildingState");
    GameObject* bar = GameObject::Create("ProgressBar", &root.transform());
    PopupTemplates::Place(bar->transform(), {0.1f, 0.08f}, {0.9f, 0.22f});
    auto* fill = bar->AddComponent<Engine::UI::Image>();
    fill->SetSprite("IconProgressBar");
    fill->SetFillMethod(Engine::UI::FillMethod::Horizontal);
    // The bar lies over the icon's picture and must let taps through to the button.
    fill->SetRaycastTarget(false);
    icon->progressBarImage = fill;
}

void BuildWaitingForButtonIcon(GameObject& root) {
    AddIcon<UIBuildingIconWaitingForButtonState>(root, "IconWaitingForButton");
}

}  // namespace

void UIBuildingIconBase::AttachToBuilding(BuildingGameObject& building) {
    _parent = &building;
    SetTarget(building.GetIconAttachPoint(), {});
}

void UIBuildingIconBase::OnIconClick() {
    if (_parent) _parent->OnBuildingClick();
}

void UIBuildingIconBuildingState::UpdateState() {
    UIMapAttachedElement::UpdateState();
    // The quest is read from the building on every update. While there is none, the bar keeps its
    // last fill.
    Assets::Scripts::Quests::Quest* quest = _parent ? _parent->Parent : nullptr;
    if (!quest || !progressBarImage) return;
    const float remaining = static_cast<float>(quest->GetRemainingTime());
    const float total = static_cast<float>(quest->DurationTotal);
    // A build without a length has nothing left: full.
    const float done = total > 0 ? 1 - remaining / total : 1;
    // The lower bound keeps a little of the bar visible from the start: with 98 of 100 left, done
    // is 0.02 and 0.05 is shown, while 25 left gives 0.75. minValue must not exceed 1, as
    // std::clamp needs ordered bounds.
    progressBarImage->SetFillAmount(std::clamp(done, minValue, 1.0f));
}

void UIBuildingArrowIcon::Pin(Engine::Transform& target, Engine::Vector3 offset) {
    gameObject().SetActive(true);
    _startTime = static_cast<float>(Engine::Time::time());
    SetTarget(&target, offset);
    // Updated at once, so that the arrow appears with all segments dark and not with those left
    // lit by its last cycle.
    UpdateState();
}

void UIBuildingArrowIcon::AttachToBuildingInteract(BuildingInteract& part) {
    // A repeated call for the same part changes nothing, so the cycle runs on while the part is
    // held.
    if (_buidlingInteract == &part) return;
    _buidlingInteract = &part;
    // At most one of the two references is set. Were the character's kept, a later call for that
    // character would return early and leave the arrow on this part.
    _characterInteract.Reset();
    if (part.arrowIconAttachPoint) {
        Pin(part.arrowIconAttachPoint->transform(), {});
        return;
    }
    // The collider's centre serves as the offset from the part's own transform; without a collider
    // the offset is zero.
    const auto* box = part.GetComponent<Engine::BoxCollider>();
    Pin(part.transform(), box ? box->center() : Engine::Vector3{});
}

// Works like the overload for parts, but falls back to the character's own transform without
// looking for a collider.
void UIBuildingArrowIcon::AttachToBuildingInteract(CharacterInteract& character) {
    if (_characterInteract == &character) return;
    _characterInteract = &character;
    _buidlingInteract.Reset();
    Pin(character.arrowIconAttachPoint ? character.arrowIconAttachPoint->transform() : character.transform(),
        {});
}

// Clearing both references lets the next attach, even to the same target, pass its early return
// and show the arrow again.
void UIBuildingArrowIcon::DetachIcon() {
    gameObject().SetActive(false);
    _buidlingInteract.Reset();
    _characterInteract.Reset();
}

void UIBuildingArrowIcon::UpdateState() {
    UIMapAttachedElement::UpdateState();
    // Without segments there is nothing to light, and a duration of zero could not be divided by
    // below.
    if (_images.empty() || _stageDuaration <= 0) return;
    const double held = Engine::Time::time() - _startTime;
    // One stage more than there are segments, for the dark stage 0. With 3 segments and 0.3
    // seconds a stage there are 4: after 0.7 seconds the stage is 2 and segments 0 and 1 are lit;
    // after 1.25 seconds 4 % 4 gives 0 and all are dark.
    const auto stages = static_cast<long long>(_images.size()) + 1;
    const long long stage = static_cast<long long>(std::floor(held / _stageDuaration)) % stages;
    for (std::size_t i = 0; i < _images.size(); ++i)
        if (_images[i]) _images[i]->SetActive(static_cast<long long>(i) < stage);
}

void UIBuildingIconsContainer::AddBuildingIcon(BuildingGameObject& building, BuildingIconType type) {
    const auto found = _icons.find(building.buildingName);
    UIBuildingIconBase* old = found != _icons.end() ? found->second.Get() : nullptr;
    if (old && old->GetIconType() == type) return;
    // The new icon is made before the old one is touched, so the building keeps its old icon when
    // no template fits.
    UIBuildingIconBase* icon = CreateBuildingIcon(type);
    if (!icon) return;
    icon->AttachToBuilding(building);
    _icons[building.buildingName] = icon;
    if (old) DestoryBuildingIcon(*old);
}

void UIBuildingIconsContainer::RemoveBuildingIcon(BuildingGameObject& building) {
    const auto found = _icons.find(building.buildingName);
    if (found == _icons.end()) return;
    // Read out before the erase, which invalidates the iterator.
    UIBuildingIconBase* icon = found->second.Get();
    _icons.erase(found);
    if (icon) DestoryBuildingIcon(*icon);
}

UIBuildingIconBase* UIBuildingIconsContainer::GetBuildingIcon(const BuildingGameObject& building) const {
    const auto found = _icons.find(building.buildingName);
    return found != _icons.end() ? found->second.Get() : nullptr;
}

UIBuildingIconBase* UIBuildingIconsContainer::CreateBuildingIcon(BuildingIconType type) {
    const std::string& prefab = PrefabOf(type);
    Engine::GameObject* object =
        prefab.empty()
            ? nullptr
            : Engine::Instantiate(prefab, iconsRoot ? &iconsRoot->transform() : &transform(), false);
    UIBuildingIconBase* icon = object ? object->GetComponent<UIBuildingIconBase>() : nullptr;
    if (!icon) {
        Engine::Debug::LogError("UIBuildingIconsContainer: no icon template for type " +
                                std::to_string(static_cast<int>(type)));
        // A copy without an icon component counts as a missing template and must not stay behind
        // under the root.
        if (object) Engine::Destroy(object);
        return nullptr;
    }
    // The projection reads its rect when the icon is shown again below.
    icon->parentRectTransform = &gameObject();
    MakeDirtyIconsRoot();
    return icon;
}

void UIBuildingIconsContainer::DestoryBuildingIcon(UIBuildingIconBase& icon) {
    Engine::Destroy(&icon.gameObject());
}

// Switching the root off and on affects all the icons under it, not just the new one. Without an
// iconsRoot the icons hang directly under this object and nothing is switched.
void UIBuildingIconsContainer::MakeDirtyIconsRoot() {
    if (!iconsRoot) return;
    iconsRoot->SetActive(false);
    iconsRoot->SetActive(true);
}

void UIBuildingIconsContainer::ShowPressArrow(BuildingInteract& part) {
    if (buildingArrowIcon) buildingArrowIcon->AttachToBuildingInteract(part);
}

void UIBuildingIconsContainer::ShowPressArrow(CharacterInteract& character) {
    if (buildingArrowIcon) buildingArrowIcon->AttachToBuildingInteract(character);
}

// There is only one arrow, so the argument is not looked at: the arrow is hidden whatever it is
// pinned to.
void UIBuildingIconsContainer::HidePressArrow(BuildingInteract&) {
    HideArrow();
}

void UIBuildingIconsContainer::HidePressArrow(CharacterInteract&) {
    HideArrow();
}

void UIBuildingIconsContainer::HideArrow() {
    if (buildingArrowIcon) buildingArrowIcon->DetachIcon();
}

void UIBuildingIconsContainer::BuildHudPart(Engine::Transform& canvas) {
    if (!Engine::Templates::Has(kBuildingStateIcon))
        Engine::Templates::Register(kBuildingStateIcon, BuildBuildingStateIcon);
    if (!Engine::Templates::Has(kWaitingForButtonIcon))
        Engine::Templates::Register(kWaitingForButtonIcon, BuildWaitingForButtonIcon);
    GameObject* root = GameObject::Create("BuildingIcons", &canvas);
    PopupTemplates::Fill(root->transform());
    auto* container = root->AddComponent<UIBuildingIconsContainer>();
    // The container holds template names, not objects, so these must be the names registered
    // above.
    container->buildingStatePrefab = kBuildingStateIcon;
    container->waitingForButtonStatePrefab = kWaitingForButtonIcon;
    container->iconsRoot = GameObject::Create("Icons", &root->transform());
    PopupTemplates::Fill(container->iconsRoot->transform());

    // The arrow is a sibling of the icon root, not its child, so MakeDirtyIconsRoot does not
    // switch it off and on.
    GameObject* arrowObject = Pinned(*GameObject::Create("PressArrow", &root->transform()), kArrowSize);
    auto* arrow = arrowObject->AddComponent<UIBuildingArrowIcon>();
    arrow->parentRectTransform = root;
    // Filled from the tip up.
    for (int i = 0; i < kArrowSegments; ++i) {
        GameObject* segment = GameObject::Create("Segment" + std::to_string(i), &arrowObject->transform());
        // Each segment takes a third of the arrow's height, so segment 1 spans 1/3 to 2/3.
        // UpdateState lights segments by their index in _images, which makes this order the order
        // of lighting.
        const float bottom = static_cast<float>(i) / kArrowSegments;
        PopupTemplates::Place(segment->transform(), {0, bottom}, {1, bottom + 1.0f / kArrowSegments});
        auto* image = segment->AddComponent<Engine::UI::Image>();
        image->SetSprite("PressArrowSegment");
        image->SetRaycastTarget(false);
        segment->SetActive(false);
        arrow->_images.emplace_back(segment);
    }
    // Stays hidden until the first ShowPressArrow, when Pin switches it on.
    arrowObject->SetActive(false);
    container->buildingArrowIcon = arrow;
    if (auto* hud = canvas.gameObject().GetComponentInParent<UIGameController>())
        hud->iconsContainer = container;
}
