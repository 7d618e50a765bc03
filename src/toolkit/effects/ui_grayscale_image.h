// An image that can be greyed out. Besides an image's fields:
//
//     "UIGrayscaleImage": {"grayscale": false}
#pragma once

#include "engine/ui/image.h"

namespace shelvora {

class UIGrayscaleImage : public Image {
 public:
  void Fields(FieldList& fields) override;

  bool Grayscale() const { return _grayscale; }
  /// Swaps in the shared grey material, or puts back the one that it replaced.
  void SetGrayscale(bool grayscale);

 protected:
  void OnCreate() override;

 private:
  void UpdateMaterial();

  bool _grayscale = false;
  Asset<Material> _originMaterial;
};

}  // namespace shelvora
