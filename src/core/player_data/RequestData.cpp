#include "core/player_data/RequestData.h"

// The inbox keeps no list of requests to save yet; the block keeps what it holds.
void RequestData::Update() {}

void RequestData::Apply() {}
