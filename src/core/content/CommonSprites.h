#pragma once

#include <string>

// Whether bundle "commonresources" holds the picture "<folder>/<name>.png" (through the asset cache; no
// folder for an empty one); false while the bundle is not loaded.
bool HasCommonSprite(const std::string& folder, const std::string& name);
