#pragma once

// Balance asset "FailDeals_Balance" of the failed-level deals; its content is still to come.
class FailDealsBalance_SO {};
