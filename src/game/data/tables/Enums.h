/*
 * Defines the enums and the reward entry that the game's tables and code share, each enum with a
 * Boost description that makes its members' names available at run time. Enums with written
 * numbers list their members a second time for the description, while BOOST_DEFINE_ENUM_CLASS does
 * both at once and counts from 0. There a member inserted in the middle shifts all that follow:
 * one put before BOSS in UNITTYPE would move BOSS from 3 to 4. ConstantKey is looked up by name,
 * so renaming a member matters and its position does not.
 */
#pragma once

#include <boost/describe/enum.hpp>

// The numbers are stored in saved data and sent to the server, so the gaps stay.
namespace Brimlet::Data {

// NONE has to stay 0, because an ITEMTYPE that is initialized with empty braces gets that value.
enum class ITEMTYPE {
    NONE = 0,
    SKIN = 1,
    PACKAGE = 2,
    HEART = 101,
    PERIODHEART = 102,
    COIN = 103,
    INGAMEITEM_1 = 201,
    INGAMEITEM_2 = 202,
    INGAMEITEM_3 = 203,
};
// A member left out of this list still compiles but has no name in the description, so additions
// go in both places.
BOOST_DESCRIBE_ENUM(ITEMTYPE, NONE, SKIN, PACKAGE, HEART, PERIODHEART, COIN, INGAMEITEM_1, INGAMEITEM_2, INGAMEITEM_3)

enum class STAGE_REWARD_TYPE { COIN = 0, ITEM_1 = 11, ITEM_2 = 12, ITEM_3 = 13, TIME_INC = 101 };
// These numbers are not those of ITEMTYPE: COIN is 0 here and 103 there. A cast from one to the
// other would turn a coin reward into NONE, so the types have to be mapped member by member.
BOOST_DESCRIBE_ENUM(STAGE_REWARD_TYPE, COIN, ITEM_1, ITEM_2, ITEM_3, TIME_INC)

enum class ERROR_LEVEL { WARN = 0, ERROR = 1, FATAL = 3 };
// The number 2 is not used, so a level read as a number need not be a member.
BOOST_DESCRIBE_ENUM(ERROR_LEVEL, WARN, ERROR, FATAL)

BOOST_DEFINE_ENUM_CLASS(HAPTICTYPE, CONSTANT, PRESET_SELECTION, PRESET_SUCCESS, PRESET_WARNING, PRESET_FAILURE,
                        PRESET_LIGHTIMPACT, PRESET_MEDIUMIMPACT, PRESET_HEAVYIMPACT, PRESET_RIGIDIMPACT,
                        PRESET_SOFTIMPACT, HAPTIC_CLIP)
BOOST_DEFINE_ENUM_CLASS(UNITTYPE, VEHICLE, ARMORED, ELITE, BOSS, BONUS)
BOOST_DEFINE_ENUM_CLASS(STAGE_TYPE, NORMAL, RANK)
BOOST_DEFINE_ENUM_CLASS(RANK_SCORE_TYPE, NONE, NORMAL_KILL, ELITE_KILL, BOSS_KILL, MONSTER_BONUS, CASTLE_BONUS)
BOOST_DEFINE_ENUM_CLASS(EVENT_TRIGGER_TYPE, ENTER_STAGE, START_STAGE, END_STAGE, ENTER_LOBBY)
BOOST_DEFINE_ENUM_CLASS(ACTION_TYPE, NONE, START_TUTORIAL)
BOOST_DEFINE_ENUM_CLASS(AD_FORMAT, REWARDEDVIDEO, INTERSTITIAL, BANNER)
BOOST_DEFINE_ENUM_CLASS(ADS_TYPE, DEFAULT_REWARDEDVIDEO, DEFAULT_INTERSTITIAL, DEFAULT_BANNER, ATTENDANCE_MOREREWARDS,
                        INGAME_CONTINUE, INGAME_GETITEM, STORE_GETFREECOIN, RANK_ENTER, INGAME_STAGECLEAR,
                        INGAME_STAGEFAILED, RANK_END)
BOOST_DEFINE_ENUM_CLASS(CONDITIONCHECKER_TYPE, CANPLAYINTERSTITIALAD, CLEARSTAGE, GETATTENDANCEREWARDDAY, ISCLEARSTAGE)
BOOST_DEFINE_ENUM_CLASS(LOCALPUSH_TYPE, ATTENDANCE_NEXT_DAY, HEART_MAX)
BOOST_DEFINE_ENUM_CLASS(ERROR_ACTION, NONE, NOTICE, LOGOUT, TOAST, SYNC, VERSION_CHECK, VERSION_CHECK_OPTIONAL,
                        DEL_CACHE)

// A member's name is its key in the constant table.
BOOST_DEFINE_ENUM_CLASS(ConstantKey, Nickname_Length_Min, Nickname_Length_Max, Free_Ads_Reward_ItemType,
                        Free_Ads_Reward_Amount, Free_Ads_Cooltime_Second, Max_Display_Coin, Remove_Ads_Product_Id,
                        Attendance_Reset_AddHours, Heart_Recharge_Sec, Max_Heart, Heart_Price_Coin, Rank_Stage_Index,
                        Rank_Stage_Free_Entry, Rank_Stage_Ads_Entry, Game_Tutorial_Index, Lobby_Tutorial_Index,
                        Remove_Ads_Popup_Reserve, Remove_Ads_Popup_Reserve_Cooltime_Sec,
                        Remove_Ads_Popup_Reserve_PlayCount, Rank_Reset_Day_Of_Week, Start_Advertising_Stage)

// One entry of a reward. A period heart's amount is in seconds.
struct ItemInfo {
    // An entry that nobody filled is NONE with an amount of 0.
    ITEMTYPE Type = ITEMTYPE::NONE;
    // With PERIODHEART, 1800 means half an hour.
    int Amount = 0;

    // Compares type and amount together, so two coin entries of 100 and 200 are different.
    bool operator==(const ItemInfo&) const = default;
};

}

// The whole game speaks in these.
using Brimlet::Data::ACTION_TYPE;
using Brimlet::Data::AD_FORMAT;
using Brimlet::Data::ADS_TYPE;
using Brimlet::Data::CONDITIONCHECKER_TYPE;
using Brimlet::Data::ConstantKey;
using Brimlet::Data::EVENT_TRIGGER_TYPE;
using Brimlet::Data::HAPTICTYPE;
using Brimlet::Data::ItemInfo;
using Brimlet::Data::ITEMTYPE;
using Brimlet::Data::LOCALPUSH_TYPE;
using Brimlet::Data::RANK_SCORE_TYPE;
using Brimlet::Data::STAGE_REWARD_TYPE;
using Brimlet::Data::STAGE_TYPE;
using Brimlet::Data::UNITTYPE;
