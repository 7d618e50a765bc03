// The settings assets that hold the accounts of the native SDKs. Each is a table named like its type.
#pragma once

#include "engine/core/fields/fields.h"

namespace shelvora {

struct AdmobAdSetting {
  struct AdConfig {
    std::string AppID;
    std::string RewardUnitID;
    std::string InterstitialID;
    std::string BannerID;

    void Fields(FieldList& fields) { ADD_FIELDS(fields, AppID, RewardUnitID, InterstitialID, BannerID); }
  };

  AdConfig android;
  AdConfig iOS;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, android, iOS); }
};

/// Ad units that a build may name in code. The mediation takes its own from the assets.
namespace AdConfig {

inline std::string RewardUnitID;
inline std::string InterstitialID;
inline std::string BannerID;

}  // namespace AdConfig

struct IronsourceSetting {
  struct AdConfig {
    std::string AppID;
    std::string AdmobAppID;

    void Fields(FieldList& fields) { ADD_FIELDS(fields, AppID, AdmobAppID); }
  };

  AdConfig android;
  AdConfig iOS;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, android, iOS); }
};

struct AppsflyerSetting {
  std::string AppKey;
  std::string AppleID;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, AppKey, AppleID); }
};

struct ThinkingAnalyticsSetting {
  std::string AppKey;
  std::string ServerUrl;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, AppKey, ServerUrl); }
};

struct FacebookSetting {
  std::string AppID;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, AppID); }
};

}  // namespace shelvora
