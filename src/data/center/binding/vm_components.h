// Components bound to a named value: they show it as a number, or judge it and show or hide an object.
#pragma once

#include "data/center/binding/vm_manager.h"
#include "engine/scene/component.h"

namespace shelvora {

template <class T>
class VMBase : public Component {
 public:
  void Fields(FieldList& fields) override {
    Component::Fields(fields);
    ADD_FIELDS(fields, _InitSet, _key);
  }

 protected:
  void OnCreate() override { VMManager::On(_key, Bind(this, &VMBase::OnValueChanged)); }
  void OnTeardown() override { VMManager::Off(_key, Bind(this, &VMBase::OnValueChanged)); }
  void OnFirstFrame() override {
    if (_InitSet) OnValueInit();
  }

  virtual void OnValueInit() = 0;
  virtual void OnValueChanged(T oldValue, T newValue) = 0;
  T Value() const { return VMManager::Get<T>(_key); }

 private:
  bool _InitSet = false;  // applies the value in the first frame
  std::string _key;
};

/// Compares a value with the constant `nValue`, by the operator that `kType` spells.
template <class T>
class VMComparisonBase : public Component {
 public:
  void Fields(FieldList& fields) override {
    Component::Fields(fields);
    ADD_FIELDS(fields, _kType, _nValue);
  }

  virtual bool Judge(T value) const = 0;

 protected:
  std::string _kType;
  T _nValue{};
};

class VMComparisonInt : public VMComparisonBase<int> {
 public:
  /// False for an unknown operator.
  bool Judge(int value) const override;
};

/// What follows from a comparison.
class IVMResult {
 public:
  virtual ~IVMResult() = default;

  virtual void True(const std::string& param) = 0;
  virtual void False(const std::string& param) = 0;
};

/// Shows or hides `tfRoot`, or without one its own object.
class VMShowHide : public Component, public IVMResult {
 public:
  void Fields(FieldList& fields) override;
  void True(const std::string& /*param*/) override { Root()->SetActive(true); }
  void False(const std::string& /*param*/) override { Root()->SetActive(false); }

 private:
  Ref<Node> Root() const { return _tfRoot ? _tfRoot : Object(); }

  Ref<Node> _tfRoot;
};

/// Hands the value to the comparison of its own object, and the verdict to the result there, if it has both.
template <class T>
class VMConditionBase : public VMBase<T> {
 public:
  void JudgeResult(T value) const {
    if (!_pCondition || !_pResult) return;
    if (_pCondition->Judge(value)) {
      _pResult->True("");
    } else {
      _pResult->False("");
    }
  }

 protected:
  void OnCreate() override {
    VMBase<T>::OnCreate();
    _pCondition = this->template GetComponent<VMComparisonBase<T>>();
    _pResult = this->template GetComponent<IVMResult>();
  }
  void OnValueInit() override { JudgeResult(this->Value()); }
  void OnValueChanged(T /*oldValue*/, T newValue) override { JudgeResult(newValue); }

 private:
  Ref<VMComparisonBase<T>> _pCondition;
  Ref<IVMResult> _pResult;
};

class VMConditionInt : public VMConditionBase<int> {};

/// Also shows the value in the MText of its object, counting up or down to a new one.
class VMLabelInt : public VMConditionBase<int> {
 public:
  void Fields(FieldList& fields) override;

 protected:
  void OnValueInit() override;
  void OnValueChanged(int oldValue, int newValue) override;

 private:
  void Show(int value);

  std::string _format;  // a language key
};

}  // namespace shelvora
