// Reading the entity lists of the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/draw/PlandorBase.h"

namespace drawing_test {

// The pointers lead into the drawing's own entities, so they hold only while the drawing lives,
// and drawing more into it may move them.
inline std::vector<const CPlandorEntity*> OfType(const CPlandorBase& d, PlandorEntityType nType) {
  std::vector<const CPlandorEntity*> out;
  for (const CPlandorEntity& e : d.GetEntities())
    if (e.nType == nType) out.push_back(&e);
  return out;
}

// The texts in drawing order.
inline std::vector<std::string> Texts(const CPlandorBase& d) {
  std::vector<std::string> out;
  for (const CPlandorEntity* e : OfType(d, PLANDOR_TEXT)) out.push_back(e->strText.str());
  return out;
}

// The first text that begins with the prefix, or null.
inline const CPlandorEntity* FindText(const CPlandorBase& d, const std::string& prefix) {
  // A text shorter than the prefix simply compares unequal. The prefix "As =" passes over "Asf =
  // 5.730 cm²", since the third characters differ.
  for (const CPlandorEntity* e : OfType(d, PLANDOR_TEXT))
    if (e->strText.str().compare(0, prefix.size(), prefix) == 0) return e;
  return nullptr;
}

// Every number an entity holds is finite.
inline ::testing::AssertionResult AllFinite(const CPlandorBase& d) {
  for (size_t i = 0; i < d.GetEntities().size(); ++i) {
    const CPlandorEntity& e = d.GetEntities()[i];
    // The numbers are gathered whatever the entity's type, so a bad value fails even in a field
    // its type does not use.
    std::vector<double> v = {e.dRadius, e.dStart, e.dSweep, e.dHeight, e.dAngle, e.dScale};
    for (const CPlandorPoint& p : e.pts) v.insert(v.end(), {p.x, p.y});
    const CPlandorDim& m = e.dim;
    for (const CPlandorPoint* p : {&m.ptFrom, &m.ptTo, &m.ptLineFrom, &m.ptLineTo, &m.ptText, &m.ptText2})
      v.insert(v.end(), {p->x, p->y});
    v.insert(v.end(), {e.grid.ptBase.x, e.grid.ptBase.y});
    for (double x : v)
      if (!std::isfinite(x)) return ::testing::AssertionFailure() << "entity " << i << " holds " << x;
    // A number already formatted into a text shows up only as letters; Find gives 0 for a match at
    // the start, hence >= 0.
    if (e.strText.Find("nan") >= 0 || e.strText.Find("inf") >= 0)
      return ::testing::AssertionFailure() << "entity " << i << ": " << e.strText.str();
  }
  // A drawing without entities passes too.
  return ::testing::AssertionSuccess();
}

}  // namespace drawing_test
