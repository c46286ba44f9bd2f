#pragma once

// The shop of building skins and drakkars ("ShopSettings"); the asset cannot be loaded yet.
class ShopController {};
