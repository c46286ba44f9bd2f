#pragma once

#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"

// While it lives, the persistent canvas renders through canvasCamera with the given sorting; its destruction
// puts the canvas back. Nothing without the persistent window manager.
class UIChangeCanvasRendererMode : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> canvasCamera;
    std::string sortingLayerName;
    int layer = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Canvas> m_Canvas;
    Engine::UI::RenderMode m_Mode = Engine::UI::RenderMode::ScreenSpaceOverlay;
    std::string m_SortingLayerName;
};
