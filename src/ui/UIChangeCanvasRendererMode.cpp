/*
 * Switches the persistent canvas to camera rendering in Awake and back in OnDestroy.
 */
#include "ui/UIChangeCanvasRendererMode.h"

#include "ui/UIMainController.h"

void UIChangeCanvasRendererMode::Awake() {
    if (!UIMainController::HasInstance()) return;
    m_Canvas = UIMainController::Instance()->GetComponent<Engine::UI::Canvas>();
    if (!m_Canvas) return;
    // Saved before the setters below overwrite them. m_Canvas stays empty if Awake left early, and
    // OnDestroy then does nothing.
    m_Mode = m_Canvas->renderMode();
    m_SortingLayerName = m_Canvas->sortingLayerName();
    m_Canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
    m_Canvas->SetWorldCamera(canvasCamera.Get());
    m_Canvas->SetSortingOrder(layer);
    m_Canvas->SetSortingLayerName(sortingLayerName);
}

void UIChangeCanvasRendererMode::OnDestroy() {
    if (!m_Canvas) return;
    m_Canvas->SetRenderMode(m_Mode);
    m_Canvas->SetSortingOrder(0);
    m_Canvas->SetSortingLayerName(m_SortingLayerName);
}
