// CFactor: the material record of the older member checks: strengths and
// moduli in kgf/cm², strength reduction factors. A new record holds zeros
// (and m_nSpare2 = 1): the host fills it.
//
// Archive form, version 0, 76 bytes: version word, m_dFy, m_dFck, m_dPiF,
// m_dPiV, m_dPiC, m_nSpare1, m_dEs, m_dEc, m_dSpare3, m_nSpare2 (longs 4
// bytes, doubles 8). A version word other than 0 throws badSchema.
#pragma once

#include "platform/afx/Object.h"

class CArchive;

class CFactor : public CObject {
 public:
  static const long kArchiveVersion = 0;

  CFactor();
  ~CFactor() override = default;
  CFactor& operator=(const CFactor& src) = default;

  // Loading is all or nothing: a short stream throws CArchiveException and
  // leaves the record as it was.
  void Serialize(CArchive& ar) override;

  double m_dFy;   // kgf/cm²; bars are marked 'H' above 3000, else 'D'
  double m_dFck;  // kgf/cm²
  double m_dPiF;  // strength reduction factor, flexure
  double m_dPiC;  // compression
  double m_dPiV;  // shear
  double m_dEs;   // kgf/cm²
  double m_dEc;   // kgf/cm²
  long m_nSpare1;
  long m_nSpare2;
  double m_dSpare3;

 private:
  void SerializeFields(CArchive& ar);
};
