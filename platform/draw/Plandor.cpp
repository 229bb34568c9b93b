/*
 * Starts a drawing with a one-time copy of its parent's settings; no link to the parent is kept.
 */
#include "platform/draw/Plandor.h"

CPlandor::CPlandor(CPlandor* pParent) {
  if (pParent) InheritSettings(*pParent);
}

CPlandor::~CPlandor() = default;
