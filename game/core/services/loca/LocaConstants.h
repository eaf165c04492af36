/*
 * Gathers text keys as compile-time constants, so that callers name a member instead of repeating
 * a string. A key goes to LocaHelper, which looks it up in the current table and shows the key
 * itself when the table lacks it; a changed character therefore shows up as raw key text on
 * screen, not as a build error. The values are string literals, so the pointers stay valid for the
 * whole run. SharedContentRankLevel is the one member that chooses between keys at run time.
 */
#pragma once

#include <string>

namespace Game::Core {

// The text keys that code names; the texts themselves are in the publisher
// SDK's localisation table. Misspelt names stay as they are: other code and
// the sheets know them so.
class LocaConstants {
public:
    static constexpr const char* RfgIntroDescription = "rfg_intro_description";
    static constexpr const char* RfgDivisionProgressDescription = "rfg_division_progress_description";
    static constexpr const char* RfgDivisionProgressTitleFirst = "rfg_division_progress_title_first";
    static constexpr const char* RfgDivisionProgressTitleSecond = "rfg_division_progress_title_second";
    static constexpr const char* RfgDivisionProgressTitleThird = "rfg_division_progress_title_third";
    // The member and its key are spelt differently: the lookup uses "rfg_promo_text", without the
    // second t.
    static constexpr const char* RfgPromotText = "rfg_promo_text";
    static constexpr const char* RfgFinishedWin = "rfg_finished_win";
    // The key says "finished" where the member says Finish; only the string takes part in the
    // lookup.
    static constexpr const char* RfgFinishNewRace = "rfg_finished_new_race";
    static constexpr const char* MenuRestoreSuccessTitle = "menu_restore_success_title";
    static constexpr const char* MenuRestoreSuccess = "menu_restore_success";
    static constexpr const char* MenuRestoreFail = "menu_restore_fail";
    static constexpr const char* MenuRestoreAlert = "menu_restore_alert";
    // This key and the next are the two answers of SharedContentRankLevel; code that must follow
    // the league setting calls that method instead of naming either one.
    static constexpr const char* SharedContentLevel = "shared_content_level";
    static constexpr const char* SharedContentLRank = "shared_content_rank";
    // Hyphens and underscores are both part of this key. Making them uniform would give a
    // different key; a test pins the exact spelling.
    static constexpr const char* OfferGatoBundleExtraTorpedos = "offer_gato-bundle_extra-torpedos";
    // LocaHelper::GetPurchaseSuccessTexts returns this title with the content below as one pair.
    static constexpr const char* ShopPurchaseCompleteSuccessTitle = "shop_purchase_complete_success_title";
    static constexpr const char* ShopPurchaseCompleteSuccessContent = "shop_purchase_complete_success_content";
    // The failure pair, read by LocaHelper::GetPurchaseFailureTexts. Without a table the pair
    // holds these two keys themselves.
    static constexpr const char* ShopPurchaseCompleteFailTitle = "shop_purchase_complete_fail_title";
    static constexpr const char* ShopPurchaseCompleteFailContent = "shop_purchase_complete_fail_content";
    // The tests give this key the text "{0} Zeradov", so it is fetched with a count: 25 gives "25
    // Zeradov".
    static constexpr const char* ShopPopupGatoZeradovCount = "shop_popup_gato_zeradov_count";
    static constexpr const char* GameWinBonusPointText = "game_win_bonus_point_text";
    // Another key with a hyphen inside: "rank-current", not "rank_current".
    static constexpr const char* MainMenuRankCurrent = "main_menu_rank-current";
    static constexpr const char* GameLostMessageHospital = "game_lost_message_hospital";
    static constexpr const char* GameLostMessageAmmo = "game_lost_message_ammo";
    static constexpr const char* GameLostMessageDestroyed = "game_lost_message_destroyed";
    static constexpr const char* GameLostButtonRepair = "game_lost_button_repair";
    // The number belongs to the key, though the member's name leaves it out.
    static constexpr const char* TutorialMessage = "tutorial_message_1";
    // The capital E in "seasonEnd" is part of the key.
    static constexpr const char* LeagueEnded = "menu_league_seasonEnd_title";
    // Singular and plural are separate keys, for days here and for hours below; the caller picks
    // the one that suits its number.
    static constexpr const char* Days = "days_text";
    static constexpr const char* Day = "day_text";
    static constexpr const char* Hour = "hour_text";
    static constexpr const char* Hours = "hours_text";
    static constexpr const char* RfgTitleText = "rfg_title";
    static constexpr const char* RfgRaceFinishedText = "rfg_race_finished_text";
    // Twelve keys, one for each month, share the prefix "calendar_month_short_" and end in the
    // full English month name in lower case. The shortened name is the table's text, not the key.
    static constexpr const char* JanuaryShort = "calendar_month_short_january";
    static constexpr const char* FebruaryShort = "calendar_month_short_february";
    static constexpr const char* MarchShort = "calendar_month_short_march";
    static constexpr const char* AprilShort = "calendar_month_short_april";
    static constexpr const char* MayShort = "calendar_month_short_may";
    static constexpr const char* JuneShort = "calendar_month_short_june";
    static constexpr const char* JulyShort = "calendar_month_short_july";
    static constexpr const char* AugustShort = "calendar_month_short_august";
    static constexpr const char* SeptemberShort = "calendar_month_short_september";
    static constexpr const char* OctoberShort = "calendar_month_short_october";
    static constexpr const char* NovemberShort = "calendar_month_short_november";
    static constexpr const char* DecemberShort = "calendar_month_short_december";
    static constexpr const char* DaysLeft = "text_days_left";
    static constexpr const char* RewardCalendarRewardNudgeNotification =
        "reward_calendar_notifications_reward_available_nudge_body";
    // The member says Rewards, while the key starts with "reward_", as the notification key above
    // does.
    static constexpr const char* RewardsCalendarGenericTitle = "reward_calendar_generic";
    // A format text, not a key: {0} is the league's name.
    static constexpr const char* UnlocksAtLeague = "unlocks at {0} league";

    // "shared_content_level" while leagues stand in for ranks
    // (LeaguesConfig::IsFused), else "shared_content_rank". Read on every
    // call, so it follows the configuration without a restart.
    static std::string SharedContentRankLevel();
};

} // namespace Game::Core
