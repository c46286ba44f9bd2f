#include "core/player_data/UserData.h"

// Neither the language switch nor the facade's input table exists yet; the block keeps what it holds.
void UserData::Update() {}

void UserData::Apply() {}
