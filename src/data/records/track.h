// The counters that analytics and gift offers go by.
#pragma once

#include "data/center/data_model.h"
#include "toolkit/time/date_time.h"

namespace shelvora {

class BaseTrack : public DataModel {
 public:
  DB_FIELD(int, OpenAppCount, "openAppCount", 0, kSynced);
  DB_FIELD(int, LastLoginDay, "lastLoginDay", 0, kSynced);  ///< The day of the year, in UTC.
  DB_FIELD(int, PlayDays, "playDays", 0, kSynced);
  DB_FIELD(std::string, LoginTime, "loginTime", "", kSynced);

  DB_FIELD(int, BuyNum, "buyNum", 0, kSynced);
  DB_FIELD(std::string, BuyInterval, "buyInterval", "", kSynced);  ///< When the last purchase was made.
  DB_FIELD(float, TotalConsume, "totalConsume", 0, kSyncedMax);

  DB_FIELD(int, AfAdRewardAD, "afAdRewardAD", 0, kSynced);
  DB_FIELD(int, AfInsertionADs, "afInsertionADs", 0, kSynced);
  DB_FIELD(int, TotalInterstitialSucNum, "totalInterstitialSucNum", 0, kSynced);
  DB_FIELD(int, TotalRewardVideoSucNum, "totalRewardVideoSucNum", 0, kSynced);
  DB_FIELD(int, AdsNumBanner, "adsNumBanner", 0, kSynced);

  DB_FIELD(int, TotalResurgenceCount, "totalResurgenceCount", 0, kSynced);  ///< Revives.
  DB_FIELD(int, TotalGetGoldNum, "totalGetGoldNum", 0, kSynced);
  DB_FIELD(int, TotalUseGoldNum, "totalUseGoldNum", 0, kSynced);

  // Kept in saved games, but used by no feature.
  DB_FIELD(float, AdsRevenue, "adsRevenue", 0, kSynced);
  DB_FIELD(float, AdsRevenueMax, "adsRevenueMax", 0, kSynced);
  DB_FIELD(float, LifetimeRevenue, "lifetimeRevenue", 0, kSynced);
  DB_FIELD(float, FirebaseTotalAdsRevenue, "firebaseTotalAdsRevenue", 0, kSynced);
  DB_FIELD(int, ThatDayResurgenceCount, "thatDayResurgenceCount", 0, kSynced);
  DB_FIELD(int, BestSocreRefreshCount, "bestSocreRefreshCount", 0, kSynced);
  DB_FIELD(int, EnterRankNum, "enterRankNum", 0, kSynced);
  DB_FIELD(int, Varnick_GameNum, "varnick_GameNum", 0, kSynced);
  DB_FIELD(int, TotalGetStarNum, "totalGetStarNum", 0, kSynced);
  DB_FIELD(int, GashaponNum, "gashaponNum", 0, kSynced);
  DB_FIELD(int, SpeicalFishNum, "speicalFishNum", 0, kSynced);
  DB_FIELD(int, CommonFishNum, "commonFishNum", 0, kSynced);
};

class Track : public BaseTrack {
 public:
  /// The day on which this run began. It is not stored.
  DateTime dtCurDay;
};

}  // namespace shelvora
