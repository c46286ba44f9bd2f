#pragma once

// Tooltips of the island ("Tooltips"); the tooltip asset cannot be loaded yet.
class TooltipsController {};
