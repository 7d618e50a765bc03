// How a good answers to a finger.
#pragma once

namespace shelvora {

class Element;

class IFingerTouchHandle {
 public:
  virtual ~IFingerTouchHandle() = default;
  /// A finger has come onto the good.
  virtual void SelectedElement(Element& element) = 0;
  /// Follows ReleaseElement when the finger has slid off.
  virtual void SelectedInvalidElement(Element& element) = 0;
  /// The finger has left the good, in whatever way.
  virtual void ReleaseElement(Element& element) = 0;
};

/// A held good is outlined, stands still and grows a little.
class CurrencyFingerTouchHandle : public IFingerTouchHandle {
 public:
  void SelectedElement(Element& element) override;
  void SelectedInvalidElement(Element& element) override;
  void ReleaseElement(Element& element) override;
};

}  // namespace shelvora
