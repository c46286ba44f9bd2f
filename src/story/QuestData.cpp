#include "story/QuestData.h"

// The quests live in the island scene's quest system; there is no island scene yet, so there is nothing to
// copy in either direction.
void QuestData::Update() {}

void QuestData::Apply() {}
