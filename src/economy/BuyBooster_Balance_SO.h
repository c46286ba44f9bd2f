#pragma once

// Balance asset "BuyBooster_Balance" of booster prices and unlock levels; its content is still to come.
class BuyBooster_Balance_SO {};
