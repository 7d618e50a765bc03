/*
 * Builds the host's cards from templates below one canvas, which is made at the first need and
 * then reused. A new card is translated before the caller gets it, so words that the caller puts
 * in afterwards stay as given.
 */
#include "host/stand_ins/card_layer.h"

#include "engine/scene/template.h"
#include "host/stand_ins/cards.h"

namespace shelvora::host {
namespace {

Ref<Node> Instantiate(const std::string& path, Ref<Node> parent) {
  const Asset<Template> source = Resources::Load<Template>(path);
  if (!source) throw ResourceError(path, "no such template");
  return source->Instantiate(parent);
}

}  // namespace

Ref<Card> CardLayer::Open(const std::string& templatePath, Callback<void(bool)> closed) {
  const Ref<Node> shown = Instantiate(templatePath, CanvasNode());
  // The canvas's own texts were translated when it was made, so only the new card's tree is walked
  // here.
  _words.TranslateTree(*shown);
  const Ref<Card> card = shown->GetComponent<Card>();
  card->onClosed = std::move(closed);
  return card;
}

void CardLayer::SetBannerShown(bool shown) { CanvasNode()->Find("Banner")->SetActive(shown); }

Ref<Node> CardLayer::CanvasNode() {
  if (!_root) {
    _root = Instantiate("Host/CardLayer", nullptr);
    // _root is instantiated once and used from then on, so it has to outlast the scene in which it
    // was made.
    _root->KeepAcrossScenes();
    _words.TranslateTree(*_root);
  }
  return _root->Find("HostCanvas");
}

}  // namespace shelvora::host
