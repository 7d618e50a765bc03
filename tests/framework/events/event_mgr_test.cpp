/*
 * Drives the static event bus through an Ear, whose listeners append letters or texts to one
 * string, so a single expectation shows who was called and in what order. Take empties that
 * string, so a check sees just the calls since the last one. The cases cover call order, matching,
 * changes made during an emission, and request handlers that return a value.
 */
#include "framework/events/event_mgr.h"

#include <gmock/gmock.h>

namespace shelvora {
namespace {

struct Ear : Owner {
  Action Note(char letter) {
    return Bind(this, [this, letter] { heard += letter; });
  }
  void Hear(const std::string& text) { heard += text; }
  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
};

TEST(EventMgr, CallsGlobalThenOnceThenNormalListenersLatestFirst) {
  Ear ear;
  EventMgr::On("key", ear.Note('a'));
  EventMgr::On("key", ear.Note('b'));
  EventMgr::Once("key", ear.Note('o'));
  EventMgr::OnG("key", ear.Note('g'));
  EventMgr::Emit("key");
  EventMgr::Emit("key");
  // The first emission gives "goba" and the second "gba", as the once-listener is spent; 'b' was
  // added after 'a' and so runs before it.
  EXPECT_EQ(ear.Take(), "gobagba");

  EventMgr::Once("key", ear.Note('o'));
  EventMgr::Clear();
  EventMgr::Emit("key");
  // Clear removes the normal and once listeners but leaves the global one.
  EXPECT_EQ(ear.Take(), "g");
}

TEST(EventMgr, MatchesListenersByIdentityArityAndScope) {
  Ear ear;
  EventMgr::On("key", Bind(&ear, &Ear::Hear));
  EventMgr::On("key", Bind(&ear, &Ear::Hear));
  EventMgr::Once("key", Bind(&ear, &Ear::Hear));
  EventMgr::Emit("key");
  EventMgr::EmitC<Ear>("key", "scoped");
  EventMgr::Emit("key", "x");
  // The call without an argument and the scoped one add nothing, and three registrations of one
  // method make two calls.
  EXPECT_EQ(ear.Take(), "xx");
  EXPECT_THROW(EventMgr::Emit("key", 5), std::bad_any_cast);

  // A freshly built Bind of the same object and method counts as the registered one.
  EventMgr::Off("key", Bind(&ear, &Ear::Hear));
  EXPECT_EQ(EventMgr::ListenerCount(), 0);
}

TEST(EventMgr, SurvivesListenersThatChangeTheBusWhileItEmits) {
  Ear ear;
  EventMgr::On("grow", Unowned([&] { EventMgr::On("grow", ear.Note('n')); }));
  EventMgr::Emit("grow");
  EXPECT_EQ(ear.Take(), "");

  EventMgr::On("clear", ear.Note('a'));
  EventMgr::Once("clear", ear.Note('o'));
  EventMgr::Once("clear", Action([] { EventMgr::Clear(); }));
  EventMgr::Emit("clear");
  // The clearing listener runs first; 'o' still hears this emission, while the normal 'a' is gone.
  EXPECT_EQ(ear.Take(), "o");

  EventMgr::On("drop", ear.Note('a'));
  EventMgr::On("drop", Action([] { EventMgr::Off("drop"); }));
  EventMgr::Emit("drop");
  EXPECT_EQ(ear.Take(), "");

  const Action earlier = ear.Note('x');
  EventMgr::On("shrink", ear.Note('a'));
  EventMgr::On("shrink", earlier);
  EventMgr::On("shrink", Unowned([&] {
                 ear.heard += 's';
                 EventMgr::Off("shrink", earlier);
               }));
  EventMgr::Emit("shrink");
  EXPECT_EQ(ear.Take(), "sa");

  // One that leaves and takes an earlier one with it must not let a later one hear the event twice.
  const Action first = ear.Note('f');
  // Declared before it is assigned, since its own lambda names it.
  Action leaving;
  EventMgr::On("leave", first);
  leaving = Unowned([&] {
    ear.heard += 'l';
    EventMgr::Off("leave", first);
    EventMgr::Off("leave", leaving);
  });
  EventMgr::On("leave", leaving);
  EventMgr::On("leave", ear.Note('z'));
  EventMgr::Emit("leave");
  EXPECT_EQ(ear.Take(), "zl");

  EventMgr::Once("again", ear.Note('o'));
  EventMgr::Once("again", Action([] { EventMgr::Emit("again"); }));
  EventMgr::Emit("again");
  EXPECT_EQ(ear.Take(), "o");
}

TEST(EventMgr, TheFirstRequestHandlerAnswers) {
  EXPECT_EQ(EventMgr::EmitB<int>("double", 2), std::nullopt);
  EventMgr::OnB("double", [](const std::any& value) { return std::any(std::any_cast<int>(value) * 2); });
  EventMgr::OnB("double", [](const std::any&) { return std::any(0); });
  EXPECT_EQ(EventMgr::EmitB<int>("double", 2), 4);
  // The answer holds an int, and any_cast converts nothing.
  EXPECT_THROW(EventMgr::EmitB<float>("double", 2), std::bad_any_cast);
}

}  // namespace
}  // namespace shelvora
