/*
 * Handles a level that cannot be built: AbandonLevel logs the faulty row and shows a tip, whose
 * callback returns to the main scene whatever the answer.
 */
#include "puzzle/content/level_error.h"

#include <fmt/core.h>

#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/views/scene_mgr.h"
#include "services/ads/ad_manager.h"

namespace shelvora {
namespace {

void ReturnToMainScene(bool /*yes*/) {
  SceneMgr::Prepare("MainScene");
  BlackCutDialog::Show([] { SceneMgr::LoadScene("MainScene", [] { BlackCutDialog::Hide(); }); });
}

}  // namespace

LevelError::LevelError(std::string_view table, int row) : std::runtime_error(fmt::format("{} {}", table, row)) {}

void AbandonLevel(const LevelError& error) {
  const std::string row = error.what();
  Log::Write(LogLevel::Warning, "no level can be built from " + row);
  AdManager::I().HideBanner();
  // Game::CreateCompleted hides the black cut in a normal start, but a level that fails before it
  // never gets there.
  BlackCutDialog::Hide();
  TipDialog::Create()->Show("Level_CannotStart", {row})->AddCallback(ReturnToMainScene);
}

}  // namespace shelvora
