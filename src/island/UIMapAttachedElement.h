#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Rect.h"

class CameraController;

// A UI element pinned over an island position: after every other update of the frame it moves to where the
// island camera shows the position, kept inside an optional borders rectangle. Nothing without the island
// camera.
class UIMapAttachedElement : public Engine::Component {
public:
    // Follows the target plus the offset, or the offset alone without a target.
    void SetTarget(Engine::Transform* targetTransform, Engine::Vector3 offset);
    Engine::Vector3 GetMapPosition() const;
    virtual void UpdateState() { UpdatePosition(); }

    Engine::Ref<Engine::GameObject> parentRectTransform;
    Engine::Ref<Engine::GameObject> bordersRectTransform;
    Engine::Ref<Engine::GameObject> elementRectTransform;

protected:
    void OnEnable() override;
    void LateUpdate() override { UpdateState(); }
    void UpdatePosition();

private:
    bool _useBordersRect = false;
    Engine::Ref<CameraController> _cachedCameraController;
    Engine::Ref<Engine::GameObject> _targetTransform;
    Engine::Vector3 _offset;
    Engine::UI::Rect _parentRect;
    float x = 0;
    float y = 0;
};
