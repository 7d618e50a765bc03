/*
 * Runs the host's cards from their opening animation to the one answer that they give. The buttons
 * reach Accept, Decline or Dismiss through handlers registered by name, and all three end in
 * Close, which destroys the card and reports the answer. A timed card adds up frame time and
 * redraws itself from that sum.
 */
#include "host/stand_ins/cards.h"

#include "engine/core/game_time.h"
#include "engine/tween/tweens.h"

namespace shelvora::host {
namespace {

constexpr float kOpeningScale = 0.85f;
constexpr float kOpeningSeconds = 0.2f;
constexpr float kPressedScale = 0.94f;

}  // namespace

REGISTER_COMPONENT(Card);
REGISTER_COMPONENT(TimedCard);
REGISTER_COMPONENT(CardButton);

void Card::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _panel, _message, _subject);
  ADD_HANDLER(fields, Accept);
  ADD_HANDLER(fields, Decline);
}

void Card::OnCreate() {
  _panel->SetLocalScale(Vec3(kOpeningScale));
  // OutBack overshoots before it settles, so the panel grows from 0.85 to slightly over full size
  // and back to 1.
  Tweens::Scale(_panel, Vec3(1), kOpeningSeconds).SetEase(Ease::OutBack);
}

void Card::SetSubject(std::string text) {
  if (_subject) _subject->SetContent(std::move(text));
}

void Card::Close(bool accepted) {
  Object()->Destroy();
  // The callback is moved out of the card before it runs, so onClosed is already empty if the
  // callback comes back to this card.
  std::exchange(onClosed, {})(accepted);
}

void TimedCard::Fields(FieldList& fields) {
  Card::Fields(fields);
  ADD_FIELDS(fields, _seconds, _whileRunning, _whenOver, _progress, _secondsLeft);
  ADD_HANDLER(fields, Dismiss);
}

void TimedCard::OnCreate() {
  Card::OnCreate();
  // Without this the first frame could show both the running and the finished part, as the
  // template has them.
  Refresh();
}

void TimedCard::OnUpdate() {
  _elapsed += Time::Delta();
  Refresh();
}

void TimedCard::Refresh() {
  _whileRunning->SetActive(!IsOver());
  _whenOver->SetActive(IsOver());
  _progress->SetFillAmount(_elapsed / _seconds);
  // Rounded up, so that 0 appears only when the time is over: with 5 seconds and 1.2 elapsed, 3.8
  // are left and "4" is shown.
  _secondsLeft->SetContent(std::to_string(std::lround(std::ceil(_seconds - _elapsed))));
}

void CardButton::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _onClick);
}

void CardButton::SetPressed(bool pressed) { Object()->SetLocalScale(Vec3(pressed ? kPressedScale : 1)); }

}  // namespace shelvora::host
