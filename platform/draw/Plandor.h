// CPlandor: a drawing of the drawing library. A host keeps one for its
// sheet (no parent); each drawing routine makes a child of the drawing it is
// given, which starts with the parent's settings (environment, dimension
// scale, text settings) and no entities, and moves its entities into the
// parent with operator<<. A child not moved into its parent is lost.
#pragma once

#include "platform/draw/PlandorBase.h"

class CPlandor : public CPlandorBase {
 public:
  explicit CPlandor(CPlandor* pParent = nullptr);
  ~CPlandor() override;
};
