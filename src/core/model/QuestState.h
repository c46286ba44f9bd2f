#pragma once

// The state of an island quest.
enum class QuestState { Locked = 0, Available = 1, Building = 2, Complete = 3 };
