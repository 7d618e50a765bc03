// What a saved game and the tables hold.
#include "data/center/data_manager.h"
#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "engine/core/unicode.h"
#include "framework/global.h"
#include "fuzz/targets.h"
#include "meta/energy/energy_mgr.h"
#include "services/analytics/log_event.h"
#include "services/analytics/log_event_login.h"
#include "toolkit/text/color_extend.h"
#include "toolkit/text/string_extend.h"
#include "toolkit/time/date_time_extend.h"

namespace shelvora::fuzz {
namespace {

using namespace std::string_literals;

/// A key of every stored type, and those that the rules below compute with. A value's first byte is its type: "a"
/// an integer, "b" a float, "c" a text, "d" a 64-bit integer. The bytes of a number follow as they lie in memory.
constexpr struct {
  // Position is the encoding: a line's first byte, less 'a', is an index into this table.
  // Inserting a row changes which keys existing inputs refer to.
  const char* key;
  // Made from a plain literal, the view would end at a zero byte; numbers leave out their zero
  // high bytes and NumberOf restores them. \10 is octal, so that integer is 8.
  std::string_view soundValue;
} kEntries[] = {
    {"Account.token", "csecret"},
    {"Bag.money", "a9"},
    {"Bag.energy", "a\2"},
    {"Bag.hint", "a\3"},
    {"Bag.energyAutoRecoveryUpLimit", "a\10"},
    {"Bag.energyAutoRecoveryTime", "c20260105090000"},
    {"Bag.unlimitedEnergy", "c20260104120000"},
    {"Bag.useTotalNum", R"(c{"Hint":2,"Money":100})"},
    {"CollectBullion.data", R"(c{"Issue":"1","Level":2,"LevelIsRandom":true})"},
    {"GiftStalls.stalls", "a\2"},
    {"GiftStalls.buyCount", "a\1"},
    {"GiftStalls.refreshTime", "c20260104100000"},
    {"GiftStalls.lastLoseFocusTime", "c20251224000000"},
    {"GiftStalls.recordGiftData", R"(c{"1":{"id":1,"day":4,"nPop":2,"timer":"2026-01-04T10:00:00.5+01:00"}})"},
    {"GiftStalls.giftBuyData", R"(c{"1":"3,4"})"},
    {"GiftStalls.recordStoreIndexData", "c[3,4]"},
    {"RoomDesign.colorIndex.1", R"(c{"1":2,"3":1})"},
    {"Track.openAppCount", "a\7"},
    {"Track.playDays", "a\3"},
    {"Track.totalGetGoldNum", "a9"},
    {"Track.totalUseGoldNum", "a9"},
    {"Track.totalRewardVideoSucNum", "a\4"},
    {"Track.totalInterstitialSucNum", "a\4"},
    {"User.maxLv", "a9"},
    {"User.adFree", "a\1"},
    {"User.payTotalMoney", "b\1\1\x80@"},
    {"User.picLevelNumber", R"(c{"1":2})"},
};

/// An entry a line: the choice of its key, then its value. Integers also come at both their ends.
std::vector<std::string> SaveSeeds() {
  std::vector<std::string> seeds;
  std::string sound, greatest, least;
  for (const auto& entry : kEntries) {
    // One seed is added per row, so the size is this row's index, and StoreEntry turns the byte
    // back into the same key.
    const char key = Choice(seeds.size());
    const std::string line = key + std::string(entry.soundValue) + '\n';
    const bool isInteger = entry.soundValue.starts_with('a');
    seeds.push_back(line);
    sound += line;
    // On a little-endian machine these bytes are 2147483647 and, below, -2147483648. The s suffix
    // keeps zero bytes, at which a plain literal would end.
    greatest += isInteger ? key + "a\xff\xff\xff\x7f\n"s : line;
    least += isInteger ? key + "a\0\0\0\x80\n"s : line;
  }
  seeds.insert(seeds.end(), {sound, greatest, least});
  return seeds;
}

// Reads a number from however many bytes there are: missing ones count as zero, surplus ones are
// ignored. On a little-endian machine "9" as an int is 57.
template <class Number>
Number NumberOf(std::string_view bytes) {
  std::array<char, sizeof(Number)> padded{};
  bytes.copy(padded.data(), padded.size());
  return std::bit_cast<Number>(padded);
}

// Decodes one line and stores it. "ba9" picks key 1, Bag.money, then type 0, an integer, and
// stores 57; "bcxy" puts the text "xy" under the same key, so loading also meets types that do not
// fit. An empty line stores integer 0 under the first key.
void StoreEntry(std::string_view line) {
  const char* const key = kEntries[TakeChoice(line, std::size(kEntries))].key;
  const std::size_t type = TakeChoice(line, std::variant_size_v<Prefs::Value>);
  // Needs an element for each alternative of the variant, in the order of the type letters, since
  // `type` can reach variant_size - 1.
  const Prefs::Value values[] = {NumberOf<int>(line), NumberOf<float>(line), std::string(line),
                                 NumberOf<std::int64_t>(line)};
  PrefsOperator::SetEncoded(key, values[type]);
}

void UseEnergy() {
  EnergyMgr& energy = EnergyMgr::I();
  Require(energy.GetToNextAutoRecoveryTime() >= 0, "no wait is negative");
  for (const int change : {-1, 5}) energy.ModifyEnergy(change, true, "Fuzz");
  Require(energy.GetEnergy() >= 0, "a change leaves no debt of energy");
  energy.ModifyUnlimitedEnergy(60, "Fuzz");
}

void UseBag() {
  for (const PropID item : {PropID::Money, PropID::Hint}) {
    // A save may hold 2147483647, to which 100 cannot be added within an int; a sum that wrapped
    // round to a negative number would break the rule below.
    const int before = DB::Bag().Modify(item, 100, "Fuzz");
    Require(DB::Bag().GetProp(item) >= before, "a gain takes nothing away");
    if (DB::Bag().GetProp(item) > 0) DB::Bag().Modify(item, -1, "Fuzz");
  }
}

void UseGifts() {
  GiftStalls& gifts = DB::GiftStalls();
  gifts.CheckOfflineTime();
  gifts.GetStalls();
  gifts.AddBuyCount();
  cfgGift gift;
  gift.id = 1;
  gift.isLoop = true;
  gifts.SetGiftDataPop(gift);
  gifts.FindAndRefresh(gift, false);
  gifts.AddGiftBuyData(gift.id, 5);
  gifts.AddRecordStoreIndex(5);
}

// Wiping first keeps one input's entries out of the next, and the lines must be stored before
// LoadData so that it finds them. A value byte of 10 is also the line separator, so it cuts its
// entry in two.
void PlayFromSave(FuzzGame& game, std::string_view input) {
  Prefs::DeleteAll();
  DataManager::I().InitLocalDataAll();
  for (const std::string& line : StringExtend::Split(input, '\n')) StoreEntry(line);

  DataManager::I().LoadData();
  LogEventLogin::Init();
  UseEnergy();
  UseBag();
  UseGifts();
  DB::RoomDesign().SetColorIndex(1, 1, DB::RoomDesign().GetColorIndex(1, 3));
  LogEvent::I().Ads_RewardVideoSuc(AdRewardPlace{});
  LogEvent::I().Ads_Interstitial(InterPlace{});
  game.Step();
}

std::vector<std::string> TextSeeds() {
  return {"1,100|2, +5|31,-2147483648",
          "24,48\u3000",
          "20240229235959",
          "20240105",
          "2024.1.15",
          "0001-01-01",
          "9999-12-31T23:59:59.999999Z",
          "2024-01-05T07:08:09.25-01:30",
          "{0} of {{{1}}}",
          "#FF6B5E80"};
}

// Accepts catches FormatError alone, so a text may be refused, while the logic_error of a broken
// rule still leaves the target. Each reader has its own Accepts, so one refusal does not spare the
// others the text.
void ReadLists(std::string_view text) {
  const auto isPair = [](const auto& row) { return row.size() == 2; };
  Accepts<FormatError>([&] { Require(std::ranges::all_of(StringExtend::ToInt(text), isPair), "rows are whole"); });
  Accepts<FormatError>([&] { Require(std::ranges::all_of(StringExtend::ToStr(text), isPair), "rows are whole"); });
  Accepts<FormatError>([&] {
    for (const int amount : StringExtend::ToInt(text, ',')) Global::GetPropCountInfo(PropID::UnlimitedEnergy, amount);
  });
}

void ReadDates(std::string_view text) {
  using namespace DateTimeExtend;
  const DateTime none = DateTime::MaxValue();  // it has a fraction, which none of these forms has
  if (const DateTime read = ParseFull(none, text); read != none) Require(ToStringFull(read) == text, "a time is kept");
  // Comparing the text catches dates that are quietly corrected: 20240230 read as 1 March would
  // come back as 20240301.
  if (const DateTime read = ParseDate(none, text); read != none) Require(ToStringDate(read) == text, "a day is kept");
  const DateTime day = ParseDataNone(none, text);
  Require(day == none || day == day.Date(), "a configured date is a midnight");
  // The text itself is not compared, since one time has several ISO spellings, for instance with
  // different offsets.
  if (const std::optional<DateTime> read = DateTime::FromIso(text)) {
    Require(DateTime::FromIso(read->ToIso()).has_value(), "an ISO text that we write can be read");
  }
}

// The character loop stands last because it uses `input` up, and it ends only if TakeCharacter
// keeps shortening the view.
void ReadText(FuzzGame& /*game*/, std::string_view input) {
  ReadLists(input);
  ReadDates(input);
  Accepts<FormatError>([&] { Format(input, 3, "hearts"); });
  ColorExtend::ToColor(input);
  while (!input.empty()) Unicode::CategoryOf(Unicode::TakeCharacter(input));
}

}  // namespace

Target StoredValues() { return {"StoredValues", PlayFromSave, SaveSeeds}; }

Target Texts() { return {"Texts", ReadText, TextSeeds}; }

}  // namespace shelvora::fuzz
