#include "tutorial/TutorialModule.h"

#include "core/modules/SceneSlots.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/legacy/FUECanvasTemplates.h"

void TutorialModule::RegisterServices(ServiceRegistry&) {
    FUE::TutorialCanvas::RegisterTemplate();
    FUE::FUECanvasTemplates::Register();
}

void TutorialModule::BuildScenePart(SceneSlots& slots) {
    // The canvas is a root object of the island and of the level, over the windows: targets are found
    // from the scene's roots, and the tutorial system finds it by name.
    const auto build = [](Engine::Transform*) { FUE::TutorialCanvas::Build(); };
    slots.Add("popups", FUE::TutorialCanvas::kName, build);
    slots.Add("overlays", FUE::TutorialCanvas::kName, build);
}
