// CRecordCheck: the judgement a member check makes of its section record
// before it calculates. A check that cannot compute a record must not
// report on it: it refuses it, every verdict fails, every getter returns 0,
// and its summary, sheet and worksheets carry one line naming the first
// value found wrong.
//
// The rules are the engineer's, not the record's own IsValidData (which
// keeps its narrower meaning): every value finite, sizes above 0, voids and
// bars inside the concrete, whole bar counts that fit, known bar diameters,
// code words within their sets. Each member check lists which fields it
// needs; the rules here say how one value is judged.
//
// Usage: construct, call the rules in the order the fields should be named
// (only the first failure is kept), then ask IsAccepted().
#pragma once

#include "platform/afx/AfxString.h"
#include "platform/afx/WinTypes.h"

class CRecordCheck {
 public:
  CRecordCheck() { Reset(); }

  // Accepts everything until a rule fails.
  void Reset();

  BOOL IsAccepted() const { return m_bAccepted; }
  // The first value found wrong, in the sheets' Korean (code page 949):
  // the field, its value where it has one, and why, e.g.
  // "피복 두께 (인장측 1단) = 500.000 mm : 철근이 단면 밖에 있음".
  // Empty while accepted.
  const CString& GetReason() const { return m_strReason; }
  // The line a refused record's summary, sheet and worksheets print in
  // place of their numbers (no line end).
  CString GetSheetLine() const;

  // Each rule returns TRUE when the value passes. A failure is recorded
  // only if no earlier rule failed, so the reason names the first one.
  // pszField names the value in Korean; pszUnit may be NULL.
  BOOL Finite(double v, const char* pszField, const char* pszUnit = NULL);
  BOOL Positive(double v, const char* pszField, const char* pszUnit = NULL);     // finite and > 0
  BOOL NotNegative(double v, const char* pszField, const char* pszUnit = NULL);  // finite and >= 0
  // finite and lo < v <= hi (a strength reduction factor: (0, 1]).
  BOOL InOpenClosed(double v, double lo, double hi, const char* pszField);
  // A code word within [lo, hi].
  BOOL CodeWord(long v, long lo, long hi, const char* pszField);
  // A bar count: finite, whole, not negative and at most nMax.
  BOOL BarCount(double n, double nMax, const char* pszField);
  // Records a failure with its own reason text (the first one wins).
  BOOL Fail(const CString& strReason);

 private:
  BOOL FailValue(double v, const char* pszField, const char* pszUnit, const char* pszWhy);

  BOOL m_bAccepted;
  CString m_strReason;
};
