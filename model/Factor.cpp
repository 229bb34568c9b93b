/*
 * Starts the material record with zeros, except m_nSpare2, and archives it behind a version word.
 */
#include "model/Factor.h"

#include "model/ArchiveTransfer.h"

CFactor::CFactor()
    : m_dFy(0),
      m_dFck(0),
      m_dPiF(0),
      m_dPiC(0),
      m_dPiV(0),
      m_dEs(0),
      m_dEc(0),
      m_nSpare1(0),
      m_nSpare2(1),
      m_dSpare3(0) {}

void CFactor::Serialize(CArchive& ar) {
  SerializeVersioned(ar, *this, kArchiveVersion, [](CFactor& r, CArchive& a, LONG) { r.SerializeFields(a); });
}

void CFactor::SerializeFields(CArchive& ar) {
  // The archive order differs from the declaration: m_dPiV is stored before m_dPiC, and swapping
  // them would exchange two factors silently.
  for (double* v : {&m_dFy, &m_dFck, &m_dPiF, &m_dPiV, &m_dPiC}) ArchiveField(ar, *v);
  ArchiveField(ar, m_nSpare1);
  for (double* v : {&m_dEs, &m_dEc, &m_dSpare3}) ArchiveField(ar, *v);
  ArchiveField(ar, m_nSpare2);
}
