// The envelope in which the server answers, and the ways from a request's result to it.
#pragma once

#include "engine/core/fields/fields.h"
#include "framework/events/event_mgr.h"
#include "services/http/single_http.h"

namespace shelvora {

struct ServerDataRootBase {
  /// Zero is success.
  int Code = 0;
  std::string Msg;
  /// The request's tag, whatever the server sends under this name.
  std::any Tag;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, Code, Msg); }
};

template <class T>
struct ServerDataRoot : ServerDataRootBase {
  std::optional<T> Data;

  void Fields(FieldList& fields) {
    ServerDataRootBase::Fields(fields);
    ADD_FIELDS(fields, Data);
  }
};

template <class T>
struct ServerDataListRoot : ServerDataRootBase {
  std::vector<T> Data;

  void Fields(FieldList& fields) {
    ServerDataRootBase::Fields(fields);
    ADD_FIELDS(fields, Data);
  }
};

/// An aborted request has no envelope. One that failed, or whose answer is no envelope, gets `kFailCode`.
namespace ParsingServerData {

inline constexpr int kFailCode = -1;
inline constexpr std::string_view _FailWord = "Please check the network！";

/// Reads the answer of a successful request into the fields. False when there is none, or it does not fit them.
bool ReadAnswer(const ResultInfo& result, const FieldList& fields);

template <std::derived_from<ServerDataRootBase> Envelope>
std::optional<Envelope> Parse(const ResultInfo& result) {
  if (result.State == RequestState::Aborted) return std::nullopt;
  Envelope envelope;
  if (!ReadAnswer(result, FieldsOf(envelope))) {
    envelope = Envelope();
    envelope.Code = kFailCode;
    envelope.Msg = _FailWord;
  }
  envelope.Tag = result.Tag;
  return envelope;
}

inline std::optional<ServerDataRootBase> ParsingData(const ResultInfo& result) {
  return Parse<ServerDataRootBase>(result);
}

template <class T>
std::optional<ServerDataRoot<T>> ParsingData(const ResultInfo& result) {
  return Parse<ServerDataRoot<T>>(result);
}

template <class T>
std::optional<ServerDataListRoot<T>> ParsingListData(const ResultInfo& result) {
  return Parse<ServerDataListRoot<T>>(result);
}

}  // namespace ParsingServerData

/// These parse, and emit under the result's key the very optional that they return.
namespace SendServerDataByEvent {

template <class Envelope>
std::optional<Envelope> Send(const ResultInfo& result) {
  std::optional<Envelope> envelope = ParsingServerData::Parse<Envelope>(result);
  EventMgr::Emit(result.Key, envelope);
  return envelope;
}

inline std::optional<ServerDataRootBase> SendInfo(const ResultInfo& result) { return Send<ServerDataRootBase>(result); }

template <class T>
std::optional<ServerDataRoot<T>> SendInfo(const ResultInfo& result) {
  return Send<ServerDataRoot<T>>(result);
}

template <class T>
std::optional<ServerDataListRoot<T>> SendListInfo(const ResultInfo& result) {
  return Send<ServerDataListRoot<T>>(result);
}

}  // namespace SendServerDataByEvent
}  // namespace shelvora
