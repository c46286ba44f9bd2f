/*
 * Holds the compile-time text ids that say where a purchase or an advertisement came from; they
 * are static constexpr pointers to literals, so they are used without an instance of the struct.
 */
#pragma once

namespace Norvanes::Analytics {

// Source ids of purchases and advertising in the analytics events.
struct AnalyticsConstants {
    static constexpr const char* BUY_IAP_SOURCE_TYPE_ID_BUBBLES = "bubbles";
    static constexpr const char* BUY_IAP_SOURCE_ID_OUT_OF_MOVES = "out_of_moves";
    static constexpr const char* BUY_IAP_SOURCE_ID_BUY_BOOSTERS_AFTER_FAIL = "boosters_after_fail";
    static constexpr const char* BUY_IAP_SOURCE_ID_GET_MORE_LIVES = "get_more_lives";
    static constexpr const char* AD_SOURCE_TYPE_LIVES = "match3_end_lives";
    static constexpr const char* BUY_BUY_BOOSTERS_IN_GAME = "boosters_in_game";
};

}  // namespace Norvanes::Analytics
