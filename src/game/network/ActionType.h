/*
 * Defines the enumerations that label an action log: its category, its action, the keys of its
 * values and the way an item was obtained. Boost.Describe makes the member names available at run
 * time, and the logs send those names. Order matters as well: ActionLogs.cpp compares ActionType
 * members and reaches FUNNEL_20 to FUNNEL_35 by adding to the first, so these must stay
 * consecutive.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

// The vocabulary of the action logs. Names go to the back end and numbers into saved data, so only ever append.
namespace Network {

// ItemCategory chooses between the plain and the _ADS member of each in-game item.
BOOST_DEFINE_ENUM_CLASS(CatetoryType, NONE, LOGIN, PURCHASE, SHOP, STORE_ADS, ADS, ATTENDANCE, ATTENDANCE_ADS, INGAME,
                        INGAME_ITEM_1, INGAME_ITEM_1_ADS, INGAME_ITEM_2, INGAME_ITEM_2_ADS, INGAME_ITEM_3,
                        INGAME_ITEM_3_ADS, INGAME_SUCCESS, INGAME_FAIL, CONTINUE, CONTINUE_ADS, HEART, HEART_ADS,
                        REPLAY, REPLAY_ADS, RANKSTARTPOPUP, RANKINGAME, RANKINGAME_END, TUTORIAL, FUNNEL)

// It has more members than BOOST_DEFINE_ENUM_CLASS takes.
// clang-format off
#define ACTION_TYPES \
    NONE, RECONNECT, FUNNEL_1, FUNNEL_2, FUNNEL_3, FUNNEL_4, FUNNEL_5, FUNNEL_6, FUNNEL_7, FUNNEL_8, FUNNEL_9, \
    FUNNEL_10, FUNNEL_11, FUNNEL_12, FUNNEL_13, FUNNEL_14, FUNNEL_15, FUNNEL_16, FUNNEL_17, FUNNEL_18, FUNNEL_19, \
    FUNNEL_20, FUNNEL_21, FUNNEL_22, FUNNEL_23, FUNNEL_24, FUNNEL_25, FUNNEL_26, FUNNEL_27, FUNNEL_28, FUNNEL_29, \
    FUNNEL_30, FUNNEL_31, FUNNEL_32, FUNNEL_33, FUNNEL_34, FUNNEL_35, ENTER, EXIT, BUY, COMPLETE, START, SUCCESS, \
    FAIL, END, RETRY, REWARD, LOBBY, USE, UNUSED, CLEAR, BONUS, ADS
#define DESCRIBE_ACTION_TYPE(_, Enum, member) BOOST_DESCRIBE_ENUM_ENTRY(Enum, member)
enum class ActionType { ACTION_TYPES };
// The enumeration and its description both expand ACTION_TYPES, so a member added to that list
// gets its name here without a second edit.
BOOST_DESCRIBE_ENUM_BEGIN(ActionType)
BOOST_PP_SEQ_FOR_EACH(DESCRIBE_ACTION_TYPE, ActionType, BOOST_PP_VARIADIC_TO_SEQ(ACTION_TYPES))
BOOST_DESCRIBE_ENUM_END(ActionType)
#undef DESCRIBE_ACTION_TYPE
#undef ACTION_TYPES
// clang-format on

BOOST_DEFINE_ENUM_CLASS(ActionInfoType, NONE, res1, res2, res3, res4, res5, res6, acquired_res1, acquired_res2,
                        acquired_res3, acquired_res4, acquired_res5, acquired_res6, use_res3, use_res4, use_res5,
                        use_res6, continue_cnt, result, product_key, price, receipt, reason, type, day, stage, lefttime,
                        first, use_type, entertype, score)

// How an in-game item was come by.
BOOST_DEFINE_ENUM_CLASS(ItemUseType, None, Have, Coin, ADS)

}
