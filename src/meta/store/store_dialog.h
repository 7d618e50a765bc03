// The store's dialog, and the panel that keeps a store list up to date wherever a template has one.
#pragma once

#include "framework/dialogs/dialog_base.h"

namespace shelvora {

class StoreScrollView;
struct cfgStores;

class BaseStorePanel : public Component {
 public:
  void Fields(FieldList& fields) override;
  void RefreshScroll();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { RefreshScroll(); }
  void OnTeardown() override;
  void OnBuySuccess(const cfgStores&) { RefreshScroll(); }

  Ref<StoreScrollView> _scrollView;
};

/// Opens itself in its first frame.
class StoreDialog : public DialogBase {
 public:
  static Ref<StoreDialog> Create();

  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { OpenSelf(); }

  Ref<MButton> _closeButton;
};

}  // namespace shelvora
