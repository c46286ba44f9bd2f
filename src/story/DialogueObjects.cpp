/*
 * Shows the portraits of a dialogue and moves them about. A portrait looks up an emotion by name
 * and raises its alpha, which makes the emotion fill its images from a sprite set cached in the
 * island root; alpha zero empties them again. Slides and scaling run as tweens, and the last
 * position tween tells whether the portrait is still busy. A double portrait forwards these calls
 * to its two parts. Init has to run before OFF, because OFF walks the list that Init collects.
 */
#include "story/DialogueObjects.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "island/LocationSpriteMapper.h"
#include "island/Locations.h"

namespace {

// The island's sprite set of that name, loaded into the island root the first time it is asked for.
const LocationSpriteMapper* SpriteSet(const std::string& name) {
    Locations* island = Locations::Instance();
    if (!island) return nullptr;
    auto found = island->DS.find(name);
    if (found == island->DS.end()) {
        // A failed load is not stored in DS, so the next request tries again and logs again.
        auto sprites = Engine::Resources::Load<LocationSpriteMapper>(name);
        if (!sprites) {
            Engine::Debug::LogError("[x] DialoguePathes >> no sprite set " + name);
            return nullptr;
        }
        found = island->DS.emplace(name, std::move(sprites)).first;
    }
    // The pointer is borrowed from the entry in DS, so callers must not delete it.
    return found->second.get();
}

}  // namespace

// Visits two levels below the first child, parent before its children, and goes no deeper. Two
// images, one of them with three children, give five visits.
template <class F>
void DialoguePathes::ForEachImage(F&& visit) const {
    if (transform().childCount() == 0) return;
    const Engine::Transform& images = *transform().GetChild(0);
    for (int i = 0; i < images.childCount(); ++i) {
        Engine::Transform& image = *images.GetChild(i);
        visit(image);
        for (int j = 0; j < image.childCount(); ++j) visit(*image.GetChild(j));
    }
}

void DialoguePathes::SetALPHA(float value) {
    _alpha = value;
    if (group) group->SetAlpha(value);
    // isLoaded limits the work to real changes of visibility: going from 0 to 0.5 fills the
    // images, 0.5 to 1 changes just the group's alpha, and 1 to 0 empties them.
    if (value != 0 && !isLoaded) {
        const LocationSpriteMapper* sprites = SpriteSet(Name);
        ForEachImage([sprites](Engine::Transform& object) {
            auto* image = object.gameObject().GetComponent<Engine::UI::Image>();
            if (!image) return;
            // The image object's own name is the key into the sprite set. Without a match the
            // image gets an empty sprite name, so no earlier picture stays behind.
            const Engine::Sprite* sprite =
                sprites ? sprites->GetSpriteByName(object.gameObject().name()) : nullptr;
            image->SetSprite(sprite ? sprite->name : std::string());
        });
        // Set even when the sprite set was missing, so another try needs the emotion to be hidden
        // and shown again.
        isLoaded = true;
    } else if (value == 0 && isLoaded) {
        Find();
        isLoaded = false;
    }
}

void DialoguePathes::Find() {
    ForEachImage([](Engine::Transform& object) {
        if (auto* image = object.gameObject().GetComponent<Engine::UI::Image>()) image->SetSprite({});
    });
}

// Appends to groups without clearing it, so it has to run once per portrait to list each variant
// once. Children without a DialoguePathes are skipped.
void TweenDialogueGameObject::Init() {
    if (transform().childCount() == 0) return;
    const Engine::Transform& variants = *transform().GetChild(0);
    for (int i = 0; i < variants.childCount(); ++i)
        if (auto* variant = variants.GetChild(i)->gameObject().GetComponent<DialoguePathes>())
            groups.emplace_back(variant);
}

void TweenDialogueGameObject::MoveTo(Engine::Vector2 target, float duration) {
    // IsActionPlaying reads this tween, so every move has to go through here to be noticed.
    _lastTween = Engine::Tweens::AnchorPos(transform(), target, duration).SetTarget(this);
}

void TweenDialogueGameObject::DoAction(DialogueObjectActionType actionType, const std::string&) {
    Engine::Transform& t = transform();
    switch (actionType) {
        case DialogueObjectActionType::Show:
            // Full scale undoes an earlier MakePassive, and the jump to the hidden position gives
            // the slide its starting point wherever the portrait was.
            t.SetLocalScale({1, 1, 1});
            t.SetAnchoredPosition(hiddenPosition);
            MoveTo(defaultPosition, showHideDuration);
            break;
        case DialogueObjectActionType::Hide:
            MoveTo(hiddenPosition, showHideDuration);
            break;
        case DialogueObjectActionType::MakeActive:
        case DialogueObjectActionType::MakePassive: {
            // Active and passive differ in scale alone, 1 against 0.8 by default; both move to the
            // same position.
            const float scale = actionType == DialogueObjectActionType::MakeActive ? 1 : passiveScale;
            // The scale tween is not kept in _lastTween. It runs as long as the move below, so
            // waiting for the move covers both.
            if (t.IsRect())
                Engine::Tweens::Scale(t, {scale, scale, 1}, activePassiveDuration).SetTarget(this);
            MoveTo(activeDialoguePosition, activePassiveDuration);
            break;
        }
    }
}

void TweenDialogueGameObject::ChangeCharacterImage(DialogueGameObjectSpriteType, const std::string& name) {
    DialoguePathes* next = nullptr;
    if (transform().childCount() > 0) {
        const Engine::Transform& variants = *transform().GetChild(0);
        for (int i = 0; i < variants.childCount() && !next; ++i)
            if (variants.GetChild(i)->gameObject().name() == name)
                next = variants.GetChild(i)->gameObject().GetComponent<DialoguePathes>();
    }
    if (!next) {
        Engine::Debug::LogError("[x] TweenDialogueGameObject >> no emotion " + name + " in portrait " +
                                gameObject().name());
        return;
    }
    // Asking for the emotion already shown skips the hiding, which would empty its images just to
    // fill them again.
    if (_goCharacterImage && _goCharacterImage.Get() != next) _goCharacterImage->SetALPHA(0);
    _goCharacterImage = next;
    thisName = name;
    next->SetALPHA(1);
}

// _goCharacterImage and thisName survive this, and a later ChangeCharacterImage with the same name
// still shows the emotion, since it sets the alpha to 1 regardless.
void TweenDialogueGameObject::OFF() {
    for (const auto& variant : groups)
        if (variant) variant->SetALPHA(0);
}

void MultiSpriteDialogueGameObject::Init() {
    if (defaultDialougeGameObject) defaultDialougeGameObject->Init();
    if (backDialogueGameObject) backDialogueGameObject->Init();
}

void MultiSpriteDialogueGameObject::DoAction(DialogueObjectActionType actionType,
                                             const std::string& actionValue) {
    if (defaultDialougeGameObject) defaultDialougeGameObject->DoAction(actionType, actionValue);
    if (backDialogueGameObject) backDialogueGameObject->DoAction(actionType, actionValue);
}

// Busy until both parts have come to rest; a part that is not set counts as idle.
bool MultiSpriteDialogueGameObject::IsActionPlaying() const {
    return (defaultDialougeGameObject && defaultDialougeGameObject->IsActionPlaying()) ||
           (backDialogueGameObject && backDialogueGameObject->IsActionPlaying());
}

void MultiSpriteDialogueGameObject::OFF() {
    if (defaultDialougeGameObject) defaultDialougeGameObject->OFF();
    if (backDialogueGameObject) backDialogueGameObject->OFF();
}

// The pair's own ChangeCharacterImage does nothing, so an emotion is changed on the part returned
// here. The result is null when that part is not set.
BaseDialogueGameObject* MultiSpriteDialogueGameObject::GetDialogueGameObjectByType(
    DialogueGameObjectSpriteType type) const {
    return type == DialogueGameObjectSpriteType::BackSprite ? backDialogueGameObject.Get()
                                                            : defaultDialougeGameObject.Get();
}
