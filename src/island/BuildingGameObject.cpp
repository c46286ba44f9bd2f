/*
 * Builds a skin list from the building's child objects and, outside a cross-fade, shows one skin
 * at a time, loading sprites when a skin is first needed. Two numbers track the choice:
 * currentSkinId is the wanted skin, _curSkinObj the list position of the established one, -1
 * before that. ChangeSkin moves both and picks between a cross-fade, part animations and a plain
 * switch, after which a tint routine may run. The list has to be filled before settings or skin
 * ids are applied, because both address skins by position.
 */
#include "island/BuildingGameObject.h"

#include <algorithm>
#include <utility>

#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/anim/Animator.h"
#include "events/EventsHudButtons.h"
#include "island/CameraController.h"
#include "island/Location.h"
#include "island/Locations.h"
#include "ui/UIGameController.h"

namespace {

constexpr const char* kChest = "L1_MysteriousChest";
constexpr const char* kDailyBoard = "L1_DailyBoard";
constexpr int kChestAnimatedSkin = 2;

// Changes only the alpha, so a tint already on the renderer survives a fade; empty references are
// skipped.
void SetAlpha(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers, float alpha) {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        Engine::Color color = renderer->color();
        color.a = alpha;
        renderer->SetColor(color);
    }
}

}  // namespace

void Skin::SetIsActive(bool value) {
    // The flag is kept even when there is no object to switch, so it records what was asked for.
    _isActive = value;
    if (skinGO)
        skinGO->SetActive(value);
    else
        Engine::Debug::LogError("NO Skin GO");
}

void Skin::InitSkin(const BuildingSkinOption& option) {
    _skinOption = option;
    // Taking an option hides the skin; it stays hidden until one of the showing methods activates
    // it.
    SetIsActive(false);
}

void BuildingsSettings::Remove() {
    const auto found = std::find_if(building.begin(), building.end(),
                                    [&](const auto& entry) { return entry.name == buildingNameToRemove; });
    // Erasing the end iterator is undefined, so an unknown name has to leave here.
    if (found == building.end()) {
        Engine::Debug::LogError("NOT CORRECT NAME OF BUILKDING OR BUILDING IS NOT IN LIST");
        return;
    }
    building.erase(found);
}

void BuildingGameObject::Awake() {
    for (int i = 0; i < transform().childCount(); ++i) AddSkin(transform().GetChild(i)->gameObject());
}

void BuildingGameObject::AddSkin(Engine::GameObject& skinObject) {
    SkinObject& skin = _skinsList.emplace_back();
    // The id is the skin's position, which lets the other methods index the list by id. Removing
    // or reordering entries would break that. Appending may also move the entries, so SkinObject
    // pointers handed out earlier must not be kept across a call.
    skin.id = static_cast<int>(_skinsList.size()) - 1;
    skin.data.skinGO = &skinObject;
    for (Engine::SpriteRenderer* renderer :
         skinObject.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        skin.data.spriteRenderersList.emplace_back(renderer);
        // Taken before any bundle sprite is applied, and stored at the same index as its renderer:
        // LoadSkinSprites looks the replacement up by this name.
        skin.data.spriteNames.push_back(renderer->sprite());
    }
    for (BuildingInteract* part : skinObject.GetComponentsInChildren<BuildingInteract>(true))
        skin.data.iteractParts.emplace_back(part);
}

void BuildingGameObject::ReadFromBuildingData(const BuildingSettingsSpace::BuildingData& data) {
    // Set even when the entry has no steps. From here on ChangeSkin no longer cross-fades this
    // building, and its skins can be bought.
    buildingType = BuildingType::Customizable;
    for (std::size_t i = 0; i < data.steps.size(); ++i) {
        const auto& step = data.steps[i];
        if (i >= _skinsList.size()) {
            Engine::Debug::LogError("Building " + buildingName + " has no skin for step " +
                                    std::to_string(i) + "; the step is skipped");
            continue;
        }
        if (step.skinId != static_cast<int>(i))
            Engine::Debug::LogError("Building " + buildingName + ": step " + std::to_string(i) +
                                    " names skin " + std::to_string(step.skinId) + "; it applies to skin " +
                                    std::to_string(i));
        _skinsList[i].data.InitSkin(
            {step.skinId, step.customizationData.price, false, step.customizationData.sprite, step.status});
    }
}

SkinObject* BuildingGameObject::Find(int skinId, const char* operation) {
    if (skinId >= 0 && skinId < static_cast<int>(_skinsList.size()))
        return &_skinsList[static_cast<std::size_t>(skinId)];
    if (_skinsList.empty()) {
        // The exchange returns the old flag, so only the first request on a building without skins
        // is logged.
        if (!std::exchange(_noSkinsLogged, true))
            Engine::Debug::LogError("Building " + buildingName + " has no skins; it is left as it is");
    } else {
        Engine::Debug::LogError("Building " + buildingName + " has no skin " + std::to_string(skinId) + "; " +
                                operation + " changes nothing");
    }
    return nullptr;
}

SkinObject* BuildingGameObject::GetBuildingSkinById(int skinId) {
    SkinObject* skin = Find(skinId, "GetBuildingSkinById");
    if (skin) EnsureLoaded(*skin);
    return skin;
}

std::vector<SkinObject*> BuildingGameObject::GetBuildingSkins() {
    std::vector<SkinObject*> skins;
    for (SkinObject& skin : _skinsList)
        if (skin.id != 0) skins.push_back(GetBuildingSkinById(skin.id));
    return skins;
}

SkinObject* BuildingGameObject::GetCurrentBuildingSkin() {
    // The search runs only until a skin is established, so SetInitialSkin has to come before that
    // to decide what is shown. If no id matches, every skin is hidden and the position stays -1,
    // so the next call searches again.
    if (_curSkinObj < 0) {
        for (SkinObject& skin : _skinsList) {
            const bool current = skin.id == currentSkinId;
            if (current) {
                EnsureLoaded(skin);
                _curSkinObj = currentSkinId;
            }
            skin.data.SetIsActive(current);
        }
    }
    return _curSkinObj < 0 ? nullptr : &_skinsList[static_cast<std::size_t>(_curSkinObj)];
}

std::vector<Engine::Ref<Engine::SpriteRenderer>> BuildingGameObject::GetCurrentSkinSpriteRenderers() {
    SkinObject* current = GetCurrentBuildingSkin();
    return current ? current->data.spriteRenderersList : std::vector<Engine::Ref<Engine::SpriteRenderer>>{};
}

void BuildingGameObject::LoadCustomizationSkinsSprites() {
    for (SkinObject& skin : _skinsList)
        if (skin.id != 0) EnsureLoaded(skin);
}

std::string BuildingGameObject::GetBundleNameDef(int /*skinId*/) const {
    // A location bundle "loc2" with an empty postfix gives "loc2def"; without a location the name
    // starts at "def".
    return (_location ? _location->BundleName() : std::string()) + "def" +
           LocationSpriteSets::QualityPostfix();
}

std::string BuildingGameObject::GetBundleNameRep(int /*skinId*/) const {
    return (_location ? _location->BundleName() : std::string()) + "rep" +
           LocationSpriteSets::QualityPostfix();
}

std::shared_ptr<LocationSpriteMapper> BuildingGameObject::FallbackSet(const std::string& bundle) {
    std::shared_ptr<LocationSpriteMapper> set = LocationSpriteSets::Get(bundle);
    // The insert succeeds only the first time a bundle name is seen, which limits the log to one
    // line per bundle and building.
    if (!set && _missingSetsLogged.insert(bundle).second)
        Engine::Debug::LogError("No sprite set in bundle " + bundle + " for building " + buildingName +
                                "; its renderers keep their sprites");
    return set;
}

void BuildingGameObject::LoadSkinSprites(SkinObject& skin) {
    const std::string postfix = LocationSpriteSets::QualityPostfix();
    const std::string def = GetBundleNameDef(skin.id);
    const std::string rep = GetBundleNameRep(skin.id);
    // Leaves before isLoaded is set, so the skin still counts as not loaded and a later request
    // comes back here.
    if (BuiltInSettings::GetGeneralSettings().disableAssetBundlesInEditMode) return;
    std::shared_ptr<LocationSpriteMapper> defSet =
        def == "loc1def" || def == "loc1defsd" ? nullptr : LocationSpriteSets::Get(def);
    if (!defSet) defSet = FallbackSet("loc2def" + postfix);
    std::shared_ptr<LocationSpriteMapper> repSet = LocationSpriteSets::Get(rep);
    std::shared_ptr<LocationSpriteMapper> commonRep;
    // Remembers that the last fallback was asked for, not that it was found: a missing set would
    // otherwise be requested again for each renderer. It is asked for only when a name is in
    // neither of the first two sets.
    bool commonRepTaken = false;
    Skin& data = skin.data;
    for (std::size_t i = 0; i < data.spriteRenderersList.size() && i < data.spriteNames.size(); ++i) {
        if (!data.spriteRenderersList[i]) continue;
        const std::string& name = data.spriteNames[i];
        const Engine::Sprite* sprite = defSet ? defSet->GetSpriteByName(name) : nullptr;
        if (!sprite && repSet) sprite = repSet->GetSpriteByName(name);
        if (!sprite) {
            if (!std::exchange(commonRepTaken, true)) commonRep = FallbackSet("loc1rep" + postfix);
            if (commonRep) sprite = commonRep->GetSpriteByName(name);
        }
        if (sprite) Skin::ApplySprite(*data.spriteRenderersList[i], *sprite);
    }
    // Set even if some names were found nowhere, so EnsureLoaded does not look for them again.
    data.isLoaded = true;
}

// An id that matches nothing would hide every skin and leave _curSkinObj pointing at a hidden one,
// so callers check the id with Find first.
void BuildingGameObject::ShowAlone(int skinId) {
    for (SkinObject& skin : _skinsList) {
        if (skin.id == skinId) {
            // Loaded before it is made active, so the skin does not appear with its old sprites.
            EnsureLoaded(skin);
            _curSkinObj = skinId;
        }
        skin.data.SetIsActive(skin.id == skinId);
    }
}

void BuildingGameObject::ChangeSkin(int skinId, bool animate) {
    SkinObject* next = Find(skinId, "ChangeSkin");
    if (!next) return;
    SkinObject* shown = _curSkinObj < 0 ? nullptr : &_skinsList[static_cast<std::size_t>(_curSkinObj)];
    // A fade from a skin to itself would end with it hidden: that change takes the plain way.
    if (buildingType == BuildingType::Progressable && shown && shown->data.disappearFade && shown != next) {
        // Has to be set before the change starts, because the step that finishes it copies this id
        // into _curSkinObj.
        currentSkinId = skinId;
        ChangeProgressScinsAnimated(shown->id, skinId);
        return;
    }
    currentSkinId = skinId;
    ShowAlone(skinId);
    if (buildingName == kChest && skinId == kChestAnimatedSkin && next->data.skinGO) {
        Engine::Transform& chest = next->data.skinGO->transform();
        // Child 0 is the still chest and child 1 the animated one, so both must exist before they
        // are swapped.
        if (chest.childCount() >= 2) {
            chest.GetChild(1)->gameObject().SetActive(true);
            chest.GetChild(0)->gameObject().SetActive(false);
        } else {
            Engine::Debug::LogError("Building " + buildingName +
                                    ": skin 2 lacks its still and animated chest; "
                                    "it shows as it is");
        }
    }
    // Without animation the tint starts now; otherwise PlayParts hands it to a part to start on
    // completion.
    if (!animate && !next->data.animateProgress) {
        UpdNewSpritesColor();
        return;
    }
    if (!next->data.spriteRenderersList.empty()) PlayParts(next->data);
}

void BuildingGameObject::PlayParts(Skin& skin) {
    std::vector<Engine::Ref<BuildingInteract>> parts;
    for (const auto& part : skin.iteractParts)
        if (part) parts.push_back(part);
    if (parts.empty()) return;
    // The callback may run after the building is gone, so it holds a reference it can test instead
    // of a bare this.
    Engine::Ref<BuildingGameObject> self(this);
    auto tint = [self] {
        if (self) self->UpdNewSpritesColor();
    };
    if (parts.size() > 1 && isChain) {
        // Each part starts the next when it has appeared; the last one starts the tint.
        if (!fromLeftToRight) std::reverse(parts.begin(), parts.end());
        // With parts A, B, C and fromLeftToRight off, the order becomes C, B, A: C plays first,
        // its end starts B, B's end starts A, and A's end starts the tint.
        parts.back()->OnCompleteAnimation = tint;
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            parts[i]->OnCompleteAnimation = [next = parts[i + 1]] {
                if (next) next->PlayAnimationRoutine();
            };
            parts[i]->CacheAlpha();
        }
        parts.back()->CacheAlpha();
        parts.front()->PlayAnimationRoutine();
        return;
    }
    // All parts play together here, so only one of them carries the tint; giving it to each would
    // start several tint routines.
    parts.front()->OnCompleteAnimation = tint;
    for (const auto& part : parts) {
        part->CacheAlpha();
        part->PlayAnimationRoutine();
    }
}

void BuildingGameObject::PreviewSkin(int skinId) {
    SkinObject* preview = Find(skinId, "PreviewSkin");
    if (!preview) return;
    // Neither currentSkinId nor _curSkinObj is touched, so the building still reports its earlier
    // skin as current while the preview is on screen.
    for (SkinObject& skin : _skinsList)
        if (skin.id != skinId) skin.data.SetIsActive(false);
    EnsureLoaded(*preview);
    _currentColor = Engine::Color::white();
    OnColorChange(preview->data.spriteRenderersList);
    preview->data.SetIsActive(true);
    for (const auto& part : preview->data.iteractParts)
        if (part) part->JellyAnimations(true);
}

void BuildingGameObject::SetSkinFromRepair(int skinId) {
    if (!Find(skinId, "SetSkinFromRepair")) return;
    currentSkinId = skinId;
    ShowAlone(skinId);
}

void BuildingGameObject::OnColorChange(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers) {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        // The shared colour takes over each renderer's alpha in turn, so only its red, green and
        // blue are common to all of them.
        _currentColor.a = renderer->color().a;
        renderer->SetColor(_currentColor);
    }
}

void BuildingGameObject::UpdNewSpritesColor() {
    const Locations* island = Locations::Instance();
    StartRoutine(SetColor(island ? island->GetLocationColor(false) : Engine::Color::white(), 2), "SetColor");
}

Engine::Routine BuildingGameObject::SetColor(Engine::Color target, float duration) {
    // Looked up again at each step instead of being kept: the shown skin can change while the
    // routine waits, and the tint then goes on with the new skin's renderers.
    const auto renderers = [this]() -> const std::vector<Engine::Ref<Engine::SpriteRenderer>>* {
        if (_curSkinObj < 0) return nullptr;
        return &_skinsList[static_cast<std::size_t>(_curSkinObj)].data.spriteRenderersList;
    };
    if (duration > 0 && renderers() && !renderers()->empty() && renderers()->front()) {
        _currentColor = renderers()->front()->color();
        if (_currentColor != target) {
            // For 2 s this is 100 steps with stepTime 0.01. Each covers 0.04 of the remaining
            // difference, so about 1.7 % of it is left after the last one (0.96 to the power 100).
            const int steps = static_cast<int>(duration * 50);
            const float stepTime = 0.02f / duration;
            for (int i = 0; i < steps; ++i) {
                _currentColor = Engine::Color::Lerp(_currentColor, target, stepTime * 4);
                if (renderers()) OnColorChange(*renderers());
                co_await Engine::WaitForSeconds(stepTime);
            }
        }
    }
    _currentColor = target;
}

void BuildingGameObject::ChangeProgressScinsAnimated(int oldSkin, int newSkin) {
    EnsureLoaded(_skinsList[static_cast<std::size_t>(newSkin)]);
    Skin& next = _skinsList[static_cast<std::size_t>(newSkin)].data;
    Engine::Animator* animator = next.skinGO ? next.skinGO->GetComponent<Engine::Animator>() : nullptr;
    // Keeps the old skin's index, not a reference, because a cross-fade calls it many frames
    // later. Until then _curSkinObj still names the old skin.
    auto finish = [this, oldSkin] {
        _skinsList[static_cast<std::size_t>(oldSkin)].data.SetIsActive(false);
        _curSkinObj = currentSkinId;
    };
    if (animator) {
        // Activated before the trigger is set, so the animator is already on when it is told to
        // play. The old skin is hidden at once, with no fade.
        next.SetIsActive(true);
        animator->SetTrigger("play");
        finish();
        return;
    }
    // Made transparent before activation, or the new skin would show at full strength before the
    // fade begins.
    SetAlpha(next.spriteRenderersList, 0);
    next.SetIsActive(true);
    StartRoutine(
        AnimateChangeProgressSkins(_skinsList[static_cast<std::size_t>(oldSkin)].data.spriteRenderersList,
                                   next.spriteRenderersList, finish),
        "AnimateChangeProgressSkins");
}

// The renderer lists are taken by value, so the coroutine owns its copies and does not depend on
// the caller's lists while it is suspended.
Engine::Routine BuildingGameObject::AnimateChangeProgressSkins(
    std::vector<Engine::Ref<Engine::SpriteRenderer>> oldRenderers,
    std::vector<Engine::Ref<Engine::SpriteRenderer>> newRenderers, std::function<void()> onComplete) {
    float a = Engine::Time::deltaTime();
    while (true) {
        co_await Engine::EndOfFrame();
        // The clamp makes the last pass exact: 0.98 plus a frame of 0.05 gives 1.03, cut to 1, so
        // the old skin ends at alpha 0 and the new one at 1 before the loop ends.
        a = std::min(a, 1.0f);
        SetAlpha(oldRenderers, 1 - a);
        SetAlpha(newRenderers, a);
        if (a >= 1) break;
        a += Engine::Time::deltaTime();
    }
    // Runs after the final alphas are written, so the old skin is already invisible when it is
    // switched off.
    onComplete();
}

void BuildingGameObject::AimCamera() {
    if (!iconAttachPoint) {
        Engine::Debug::LogError(
            Engine::Text::Format("IconAttachPoint is null in building object: {0}", buildingName));
        return;
    }
    if (CameraController* camera = CameraController::Instance())
        camera->MoveCameraByTargetPosition(iconAttachPoint->transform().position(), camera->defaultLerpValue);
}

void BuildingGameObject::OnBuildingClick() {
    if (buildingName.empty()) return;
    UIGameController* windows = UIGameController::Instance();
    if (!windows) return;
    if (buildingName == kDailyBoard) {
        if (auto* dailyBonus = windows->GetWindow<UIDailyBonusNewPopup>()) dailyBonus->OpenPopup({});
    } else if (buildingName == kChest) {
        if (windows->chest) windows->chest->OpenChest();
    }
}

bool BuildingGameObject::BuyCustomiazation(SkinObject& skin) {
    if (buildingType != BuildingType::Customizable) return false;
    BuildingSkinOption* option = skin.data.GetSkinOption();
    if (!option) {
        Engine::Debug::LogError("Building " + buildingName + ": skin " + std::to_string(skin.id) +
                                " has no option; it cannot be bought");
        return false;
    }
    Core* core = Core::Instance();
    GameController* game = core ? core->GameController() : nullptr;
    if (!game) return false;
    const int price = option->Price;
    const std::string itemId = skin.data.skinGO ? skin.data.skinGO->name() : "";
    // The coins and the bought skin reach the file together.
    StorageController::DeferredSave save(*core->StorageController());
    // The last check that can refuse: everything else is tested before it, so no coins are taken
    // for a purchase that then fails.
    if (!game->TrySpendCoins(price, itemId)) return false;
    // A free skin is not reported but is still marked as purchased below.
    if (auto* analytics = core->Service<Norvanes::Analytics::LevelAnalytics>(); analytics && price > 0)
        analytics->LocationItemBought(*game, itemId, price);
    option->Purchased = true;
    return true;
}
