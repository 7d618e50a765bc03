/*
 * Reads a successful response as a JSON object into the given fields; a JsonError on the way is
 * logged and becomes false, so Parse can substitute its failure envelope.
 */
#include "services/http/server_data.h"

#include "engine/core/log.h"

namespace shelvora {

bool ParsingServerData::ReadAnswer(const ResultInfo& result, const FieldList& fields) {
  if (result.State != RequestState::Success || !result.Response) return false;
  try {
    const JsonDocument answer(result.Response->body, "the server's answer");
    if (!answer.In().IsObject()) answer.In().Fail("not an object");
    fields.Read(answer.In());
    return true;
  } catch (const JsonError& error) {
    Log::Warning(error.what());
    return false;
  }
}

}  // namespace shelvora
