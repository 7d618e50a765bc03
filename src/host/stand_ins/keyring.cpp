/*
 * Keeps credentials in the keyring through libsecret, with a copy in memory that is asked first.
 * Each blocking call runs on a thread of its own and is cancelled when its patience ends. Writes
 * change the memory before the keyring, so the run goes on with the new state whatever the keyring
 * answers.
 */
#include "host/stand_ins/keyring.h"

#include <libsecret/secret.h>

#include <future>

#include "host/stand_ins/session_bus.h"

namespace shelvora::host {
namespace {

using namespace std::chrono_literals;

// Reading happens while the game starts, so it has less patience than writing.
constexpr auto kReadPatience = 300ms;
constexpr auto kWritePatience = 1500ms;

constexpr const char* kKeyAttribute = "key";
const SecretSchema kSchema{
    "game.shelvora.Credential", SECRET_SCHEMA_NONE, {{kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Makes one of libsecret's blocking calls and cancels it when it takes too long.
template <class Call>
auto WithPatience(std::chrono::milliseconds patience, Call call) -> decltype(call(nullptr)) {
  // The empty result is no value for a read and false for a write.
  if (!HasSessionBus()) return {};
  g_autoptr(GCancellable) cancellable = g_cancellable_new();
  auto answer = std::async(std::launch::async, call, cancellable);
  if (answer.wait_for(patience) == std::future_status::timeout) g_cancellable_cancel(cancellable);
  // Waits for the thread even after a cancel, so the key and value that the calls capture by
  // reference are still there while it runs. The patience therefore decides when to cancel; the
  // call returns once libsecret has reacted.
  return answer.get();
}

// A search, unlike a lookup, leaves locked items locked.
std::optional<std::string> Search(const std::string& key, GCancellable* cancellable) {
  // Without the flag for all matches, the search gives at most one item, and without the one for
  // unlocking, no prompt. The attribute list has to end with a null.
  GList* items = secret_password_search_sync(&kSchema, SECRET_SEARCH_LOAD_SECRETS, cancellable, nullptr, kKeyAttribute,
                                             key.c_str(), nullptr);
  std::optional<std::string> found;
  if (items) {
    g_autoptr(SecretValue) value =
        secret_retrievable_retrieve_secret_sync(SECRET_RETRIEVABLE(items->data), cancellable, nullptr);
    // An item can be found and still have no secret loaded, as a locked one does; that counts as
    // not found.
    if (const char* text = value ? secret_value_get_text(value) : nullptr) found = text;
  }
  g_list_free_full(items, g_object_unref);
  return found;
}

}  // namespace

std::optional<std::string> Keyring::Get(const std::string& key) {
  if (!_known.contains(key)) {
    // An empty answer is remembered too, also one from a cancelled search, so a key makes the game
    // wait at most once in a run.
    _known[key] = WithPatience(kReadPatience, [&](GCancellable* cancellable) { return Search(key, cancellable); });
  }
  return _known[key];
}

bool Keyring::Set(const std::string& key, const std::string& value) {
  // Get finds this value for the rest of the run even when the keyring refuses it and false is
  // returned.
  _known[key] = value;
  return WithPatience(kWritePatience, [&](GCancellable* cancellable) {
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Shelvora: " + key).c_str(), value.c_str(),
                                      cancellable, nullptr, kKeyAttribute, key.c_str(), nullptr);
  });
}

void Keyring::Delete(const std::string& key) {
  // The entry stays, but empty. Were it erased, the next Get would search the keyring and could
  // bring the value back if clearing had failed.
  _known[key].reset();
  WithPatience(kWritePatience, [&](GCancellable* cancellable) {
    return secret_password_clear_sync(&kSchema, cancellable, nullptr, kKeyAttribute, key.c_str(), nullptr);
  });
}

}  // namespace shelvora::host
