#pragma once

namespace Game {

// Headless nobody answers the save-conflict popup: once it is open the runner keeps the newer progress, the
// save of the higher level (at the same level, of more coins; the local one when both are equal), as the
// player's tap on its button would, and logs the choice.
void AnswerSavesConflict();

// Headless nobody reads the cut-scene dialogue: once a line is shown whole the runner presses the accept
// button, as a tap would, and it closes the text prompt, which keeps the prompt's default.
void AnswerCutScene();
// A cut-scene plays on the island.
bool CutSceneRuns();

// At quit: a save upload still in flight, and the SDK calls a local run has not sent yet, get up to
// kQuitUploadWait seconds of frames of `dt` (each waiting up to dt for the network) to reach the server
// before the process ends.
inline constexpr double kQuitUploadWait = 1;
void FinishUploads(float dt);

}  // namespace Game
