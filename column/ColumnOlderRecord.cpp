// CColumn on the older record pair (CConcData with CFactor).
#include "column/Column.h"
#include "column/OlderCheckInternal.h"
#include "model/ConcBasic.h"
#include "model/ConcData.h"
#include "model/Factor.h"
#include "util/SheetFormat.h"

// The converted record keeps the defaults of every member the conversion
// does not write: design code 0 and the kgf units, unless the host changes
// m_pConcBasic afterwards.
CColumn::CColumn(CConcData* pData, CFactor* pFactor, int bInnerRebar, long nRhoMode, long nForceIndex)
    : CColumn(new CConcBasic, bInnerRebar, nRhoMode, nForceIndex) {
  m_pOwnedConcBasic.reset(m_pConcBasic);
  JudgeOlderRecord(*pData);
  m_pConcBasic->ConvertConcDataToBasic(pData, pFactor);
}

namespace {

// A length of the outline that is 0 or 0.1 cm to 100 m.
void OptionalSizeCm(CRecordCheck& c, double v, const char* pszField) {
  older_check::OptionalRange(c, v, record_range::kMinSizeCm, record_range::kMaxSizeCm, pszField, "cm");
}

}  // namespace

// What the conversion carries over and the check reads: the outline and
// the covers scaled from cm to mm, the wall's stirrup spacing, and the side
// bars of a rectangular column, whose count gains its two corner bars (a
// count the conversion would drop, not finite or below 0, is refused). The
// materials, counts and forces pass unchanged and are judged with the
// converted record.
void CColumn::JudgeOlderRecord(const CConcData& old) {
  CRecordCheck& c = m_olderRecordCheck;
  const long nKind = old.m_nTypeMember;
  if (nKind == DATA_COLUMN_CIRCLE) {
    OptionalSizeCm(c, old.m_dH, "원형 단면 지름 D");
  } else {
    OptionalSizeCm(c, old.m_dB, "단면 폭 B");
    OptionalSizeCm(c, old.m_dH, "단면 높이 H");
  }
  if (nKind == DATA_WALL) OptionalSizeCm(c, old.m_dHaunch, "헌치 높이");
  OptionalSizeCm(c, old.m_dOuterDepth, "중공 H");
  const BOOL bColumn = nKind == DATA_COLUMN_RECT || nKind == DATA_COLUMN_CIRCLE;
  // Columns take slot i as layer i; other kinds the slots 0 to 5 as the two
  // sets of three layers.
  const int nSlots = bColumn ? 3 : 6;
  for (int i = 0; i < nSlots && c.IsAccepted(); ++i) {
    if (!older_check::IsLength(old.m_dDistT[i]))
      c.LengthCm(old.m_dDistT[i], SheetFormat("피복 두께 (인장측 %d단)", i + 1));
    if (!bColumn && !older_check::IsLength(old.m_dDistC[i]))
      c.LengthCm(old.m_dDistC[i], SheetFormat("피복 두께 (압축측 %d단)", i + 1));
    if (nKind == DATA_COLUMN_RECT)
      c.BarCount(old.m_dEaC[i], older_check::kMaxSideBars, SheetFormat("측면 철근 개수 (압축측 %d단)", i + 1));
  }
  if (nKind == DATA_WALL && old.m_dVu != 0) OptionalSizeCm(c, old.m_dCtcStirrup, "전단철근 간격");
}
