#pragma once

// Server-fed special offers. No offer list can be asked for yet, so none is loaded.
class SpecialOffersController {};
