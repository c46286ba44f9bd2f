#pragma once

// Souvenirs ("SouvenirsSettings"); the asset cannot be loaded yet.
class SouvinirsController {};
