// The views of the store list's five kinds of row, and the cells inside them.
#pragma once

#include "data/records/prop_id.h"
#include "meta/store/store_manager.h"

namespace shelvora {

class Image;
class MButton;
class MText;

/// One reward of a bundle.
class PropItem : public Component {
 public:
  void Fields(FieldList& fields) override;
  void SetInfo(PropID propId, int count);

 private:
  Ref<Image> _iconImg;
  Ref<MText> _numberTex;
};

/// One pack in a row of gold.
class StoreGoldItem : public Component {
 public:
  void Fields(FieldList& fields) override;
  void Init(const cfgStores& config);

 private:
  void OnCreate() override;

  Ref<MText> _numberTex, _priceTex;
  Ref<Image> _iconImg;
  Ref<MButton> _buyButton;
  const cfgStores* _config = nullptr;
};

class StoreItemInBoard : public Component {
 public:
  void Fields(FieldList& fields) override;
  /// A model without store rows leaves the view as it is.
  void Init(const StoreInfo& info);
  const StoreInfo& Info() const { return _info; }
  /// What the row takes in the list.
  float Height() const { return _height; }

 protected:
  void OnCreate() override;
  /// Shows Info(), which has store rows.
  virtual void Show() {}
  virtual void ClickButton() {}
  /// Null where the template gives none.
  Ref<MButton> Button() const { return _clickButton; }

 private:
  float _height = -1;
  Ref<MButton> _clickButton;
  StoreInfo _info;
};

/// A row that sells one product.
class StoreProductItem : public StoreItemInBoard {
 public:
  void Fields(FieldList& fields) override;

 protected:
  void ClickButton() override;
  /// Adds what the kind of row shows besides the price.
  virtual void ShowProduct(const cfgStores& config, Image& icon) = 0;

 private:
  void Show() final;

  Ref<MText> _priceTex;
  Ref<Image> _iconImg;
  const cfgStores* _config = nullptr;
};

class StoreBigItem : public StoreProductItem {
 public:
  void Fields(FieldList& fields) override;

 private:
  void ShowProduct(const cfgStores& config, Image& icon) override;

  Ref<MText> _nameTex;
  std::vector<Ref<PropItem>> _propItems;
};

class StoreAdItem : public StoreProductItem {
 public:
  void Fields(FieldList& fields) override;

 private:
  void ShowProduct(const cfgStores& config, Image& icon) override;
  void ClickButton() override;

  Ref<MText> _nameTex;
};

class StorePropItem : public StoreProductItem {
 public:
  void Fields(FieldList& fields) override;

 private:
  void ShowProduct(const cfgStores& config, Image& icon) override;

  Ref<MText> _numberTex;
};

class StoreGoldRoot : public StoreItemInBoard {
 public:
  void Fields(FieldList& fields) override;

 private:
  void Show() override;

  std::vector<Ref<StoreGoldItem>> _items;
};

/// Ends the list. This device's store has nothing to restore, so the row hides its button.
class StoreRestoreItem : public StoreItemInBoard {
  void OnCreate() override;
};

}  // namespace shelvora
