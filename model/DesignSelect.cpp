/*
 * Sets the defaults of a small option record and archives its four values behind a version word,
 * in the order SerializeFields gives.
 */
#include "model/DesignSelect.h"

#include "model/ArchiveTransfer.h"

CDesignSelect::CDesignSelect() : m_nSelect1(1), m_nSelect2(0), m_nSelect3(0), m_dSelect4(0.5) {}

void CDesignSelect::Serialize(CArchive& ar) {
  SerializeVersioned(ar, *this, kArchiveVersion, [](CDesignSelect& r, CArchive& a, LONG) { r.SerializeFields(a); });
}

void CDesignSelect::SerializeFields(CArchive& ar) {
  for (long* v : {&m_nSelect1, &m_nSelect2, &m_nSelect3}) ArchiveField(ar, *v);
  ArchiveField(ar, m_dSelect4);
}
