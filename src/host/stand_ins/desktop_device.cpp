/*
 * Answers the game's calls for ads, purchases, links and alerts with cards on the host's layer. A
 * card's accept or decline becomes the result that the caller waits for. The card layer is held by
 * reference and shared by the ads, the store and the shell, so it must outlive them.
 */
#include "host/stand_ins/desktop_device.h"

#include <SDL.h>
#include <glib.h>

#include "host/stand_ins/cards.h"
#include "host/stand_ins/desktop_facts.h"

namespace shelvora::host {
namespace {

std::string FreshTransactionId() {
  g_autofree char* id = g_uuid_string_random();
  // The text is copied into the string before g_autofree releases the one from GLib.
  return std::string("stand-in-") + id;
}

}  // namespace

DesktopSdks::DesktopSdks(CardLayer& cards, Journal& journal) : _cards(cards), _journal(journal) {
  countryCode = PreferredLocale().country;
}

void DesktopSdks::PlayAd(AdKind kind, Callback<void(bool)> closed) {
  _cards.Open(kind == AdKind::Rewarded ? "Host/RewardedAd" : "Host/InterstitialAd", closed);
}

void DesktopStore::Confirm(const Product& product, Decision decided) {
  // The id is made only on acceptance, so each confirmed purchase gets its own and a declined one
  // gives none.
  const auto closed =
      Unowned([decided](bool confirmed) { decided(confirmed ? std::optional(FreshTransactionId()) : std::nullopt); });
  const Ref<Card> sheet = _cards.Open("Host/StoreSheet", closed);
  // Open has already translated the sheet, so the price and the product's name are set after it
  // and are not looked up as English host texts.
  sheet->SetMessage(product.localizedPriceText);
  sheet->SetSubject(_cards.Words().ProductName(product.definition.id));
}

DesktopShell::DesktopShell(CardLayer& cards) : _cards(cards), _facts(ReadDesktopFacts()) {}

bool DesktopShell::IsNetworkReachable() const { return HasNetwork(); }

void DesktopShell::OpenUrl(const std::string& url) {
  // SDL returns 0 when the request to open went through and a negative number when it did not.
  if (SDL_OpenURL(url.c_str()) != 0) Device::Alert("No browser could be opened for " + url);
}

void DesktopShell::ShowAlert(const std::string& text) {
  // There may be no scene yet.
  Device::Post(Bind(this, [this, text] { _cards.Open("Host/Alert", nullptr)->SetMessage(text); }));
}

}  // namespace shelvora::host
