#include "model/RecordCheck.h"

#include <cmath>

#include "util/SheetFormat.h"

void CRecordCheck::Reset() {
  m_bAccepted = TRUE;
  m_strReason.Empty();
}

CString CRecordCheck::GetSheetLine() const {
  if (m_bAccepted) return CString();
  return SheetFormat("※ 계산할 수 없는 입력 : %s  ∴ N.G", (const char*)m_strReason);
}

BOOL CRecordCheck::Fail(const CString& strReason) {
  if (m_bAccepted) {
    m_bAccepted = FALSE;
    m_strReason = strReason;
  }
  return FALSE;
}

BOOL CRecordCheck::FailValue(double v, const char* pszField, const char* pszUnit, const char* pszWhy) {
  if (!m_bAccepted) return FALSE;
  CString value;
  if (std::isnan(v))
    value = "NaN";
  else if (std::isinf(v))
    value = v > 0 ? "+∞" : "-∞";
  else
    value = SheetFormat("%.3f", v);
  if (pszUnit && *pszUnit) value += CString(" ") + pszUnit;
  return Fail(SheetFormat("%s = %s : %s", pszField, (const char*)value, pszWhy));
}

BOOL CRecordCheck::Finite(double v, const char* pszField, const char* pszUnit) {
  if (std::isfinite(v)) return TRUE;
  return FailValue(v, pszField, pszUnit, "유한한 값이 아님");
}

BOOL CRecordCheck::Positive(double v, const char* pszField, const char* pszUnit) {
  if (!Finite(v, pszField, pszUnit)) return FALSE;
  if (v > 0) return TRUE;
  return FailValue(v, pszField, pszUnit, "0보다 커야 함");
}

BOOL CRecordCheck::NotNegative(double v, const char* pszField, const char* pszUnit) {
  if (!Finite(v, pszField, pszUnit)) return FALSE;
  if (v >= 0) return TRUE;
  return FailValue(v, pszField, pszUnit, "음수일 수 없음");
}

BOOL CRecordCheck::InOpenClosed(double v, double lo, double hi, const char* pszField) {
  if (!Finite(v, pszField)) return FALSE;
  if (v > lo && v <= hi) return TRUE;
  return FailValue(v, pszField, NULL, "허용 범위 밖");
}

BOOL CRecordCheck::CodeWord(long v, long lo, long hi, const char* pszField) {
  if (v >= lo && v <= hi) return TRUE;
  if (!m_bAccepted) return FALSE;
  return Fail(SheetFormat("%s = %ld : 알 수 없는 값", pszField, v));
}

BOOL CRecordCheck::BarCount(double n, double nMax, const char* pszField) {
  if (!Finite(n, pszField)) return FALSE;
  if (n < 0) return FailValue(n, pszField, NULL, "음수일 수 없음");
  if (n != std::floor(n)) return FailValue(n, pszField, NULL, "정수가 아님");
  if (n > nMax) return FailValue(n, pszField, NULL, "배치할 수 있는 개수를 넘음");
  return TRUE;
}
