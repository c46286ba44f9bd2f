#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

class BaseCharacter;
class CameraController;
class UIDragonTricksPopup;

// One trick of the carousel: a tap on its picture has the dragon perform it while the popup's camera follows.
class UIDragonTricksFrame : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "UIDragonTricksFrame";
    static constexpr const char* TRICK_NAME_TEMPLATE = "dragon_tricks_0";

    Engine::Ref<Engine::GameObject> lockGO;
    Engine::Ref<Engine::GameObject> checkGO;
    Engine::Ref<BaseCharacter> character;
    Engine::Ref<Engine::UI::Image> icon;
    std::string iconName;
    Engine::Ref<UIDragonTricksPopup> _tricksPopup;

    ENGINE_JSON_FIELDS(iconName)
    ENGINE_PREFAB_REFS(lockGO, checkGO, icon, _tricksPopup)

    // The frame's place in the carousel, from 0, and the island camera.
    void Init(int id);
    // The picture named iconName, when the common resources hold it.
    void SetIcon();
    // Unless a trick is running: the dragon performs this one, looking at the camera again once it is over
    // while the popup stays open.
    void OnClick();
    // "dragon_tricks_0" and the trick's number.
    std::string GetDragonTrickFullName() const;
    // The trick's length; a name the table lacks keeps the last one.
    void SetCurrentAnimTime(const std::string& animationName);

    int Id() const { return _id; }
    float CurrentAnimTime() const { return _currentAnimTime; }

private:
    Engine::Routine WaitForTrick(float seconds);

    int _id = 0;
    Engine::Ref<CameraController> _cameraController;
    float _currentAnimTime = 0;
};
