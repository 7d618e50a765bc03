/*
 * Converts between JSON values and their compact text; writing throws if the text isn't valid
 * JSON.
 */
#include "data/center/json_text.h"

#include <nlohmann/json.hpp>

namespace shelvora {

void Codec<JsonText>::Read(JsonText& value, const JsonIn& in) { value.text = in.Raw().dump(); }

void Codec<JsonText>::Write(const JsonText& value, JsonOut out) { out.Raw() = Json::parse(value.text); }

}  // namespace shelvora
