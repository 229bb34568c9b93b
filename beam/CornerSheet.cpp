// CCorner: the calculation sheet (design conditions, a box-drawn sketch of
// the corner, the largest tensile stress and, where the corner needs them,
// the diagonal bars), its worksheet forms and the short summary.
//
// Every entry of the line buffer carries its own line ends; an entry
// ending in "\n\n" or "\n\n\n" leaves blank lines behind it.
#include "beam/Corner.h"
#include "beam/CornerCobelSheetInternal.h"
#include "model/ConcBasic.h"
#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "sheet/DisplayUnits.h"
#include "sheet/SheetLines.h"
#include "util/DPoint.h"
#include "util/SheetFormat.h"
#include "util/Units.h"

namespace {

// One line of a sketch: its format in the kgf system and, where the labels'
// widths differ, in SI; the value it prints: 'M' Mo, 'a', 'b', 'B' Hb,
// 'A' Ha, 'R' the diagonal, 0 none.
struct SketchLine {
  // The format for the kgf system, and for SI as well where si is null. A line with a value needs
  // one number conversion followed by one string conversion, because MakeOutputSketch passes the
  // value and then its unit label.
  const char* kgf;
  // Null in most rows: a second format is needed just where a unit label of another width would
  // push the drawing to its right out of line.
  const char* si;
  // Selects the case in MakeOutputSketch. Hb and Ha are keyed 'B' and 'A' because the lower-case
  // letters already stand for the member heights b and a.
  char value;
};

// The texts at the left and the drawing at the right share the same strings, so a change to the
// width of a conversion or of the text before it shifts the drawing in that row. The last entry
// ends in two line ends, which sets the sketch apart from the stress section.
const SketchLine kTopHaunched[] = {
    {"    사용하중 모멘트 Mo = %7.2f %s                  ┌────────────┤  ─┬\n",
     "    사용하중 모멘트 Mo = %7.2f %s                    ┌────────────┤  ─┬\n", 'M'},
    {"                                                         │                        │    │\n", nullptr, 0},
    {"    연직부재의 높이 a  = %7.2f %s                      │                        ·   b│\n", nullptr, 'a'},
    {"    수평부재의 높이 b  = %7.2f %s                      │       R                │    │\n", nullptr, 'b'},
    {"                                                         │                ────┤  ─┼\n", nullptr, 0},
    {"    연직방향의 헌치 Hb = %7.2f %s                      │                              │\n", nullptr, 'B'},
    {"    수평방향의 헌치 Ha = %7.2f %s                      │                            Hb│ \n", nullptr, 'A'},
    {"                                                         │         │                 ─┴\n", nullptr, 0},
    {"                                                         │         │\n", nullptr, 0},
    {"                                                         │         │\n", nullptr, 0},
    {"                                                         ┴─ ·  ─┴\n", nullptr, 0},
    {"    R = √2 × (Ha*Hb + Hb*a + Ha*b) ÷ (Ha + Hb)\n", nullptr, 0},
    {"      = %8.3f %s                                      │    a   │ Ha │\n", nullptr, 'R'},
    {"                                                         ├────┼──┤\n\n", nullptr, 0},
};
// Also drawn when just one haunch leg is above 0, since HasHaunch needs both. CalcCornerForce
// makes the same test, so the printed formula is the one R was computed with: a = 30 and b = 40
// give R = 50.
const SketchLine kTopPlain[] = {
    {"    사용하중 모멘트 Mo = %7.2f %s                  ┌─────────────┤  ─┬\n",
     "    사용하중 모멘트 Mo = %7.2f %s                    ┌─────────────┤  ─┬\n", 'M'},
    {"                                                         │                          │    │\n", nullptr, 0},
    {"    연직부재의 높이 a  = %7.2f %s                      │                          ·   b│\n", nullptr, 'a'},
    {"    수평부재의 높이 b  = %7.2f %s                      │       R                  │    │\n", nullptr, 'b'},
    {"                                                         │         ┌────────┤  ─┴\n", nullptr, 0},
    {"                                                         │         │\n", nullptr, 0},
    {"                                                         │         │\n", nullptr, 0},
    {"                                                         │         │\n", nullptr, 0},
    {"                                                         │         │\n", nullptr, 0},
    {"                                                         │         │\n", nullptr, 0},
    {"                                                         ┴─ · ─┴\n", nullptr, 0},
    {"    R = √(a²+ b²)\n", nullptr, 0},
    {"      = %8.3f %s                                      │    a   │\n", nullptr, 'R'},
    {"                                                         ├────┤\n\n", nullptr, 0},
};
// The moment entry ends in two line ends although the drawing goes on below it, so in the cell
// form WriteXL leaves an empty row between the dimension line and the member.
const SketchLine kBottomHaunched[] = {
    {"                                                               a      Ha \n", nullptr, 0},
    {"                                                         ├────┼──┤\n", nullptr, 0},
    {"    사용하중 모멘트 Mo = %7.2f %s                  │        │    │\n\n",
     "    사용하중 모멘트 Mo = %7.2f %s                    │        │    │\n\n", 'M'},
    {"    연직부재의 높이 a  = %7.2f %s                      ┬─ ·  ─┬\n", nullptr, 'a'},
    {"    수평부재의 높이 b  = %7.2f %s                      │         │\n", nullptr, 'b'},
    {"                                                         │         │\n", nullptr, 0},
    {"    연직방향의 헌치 Hb = %7.2f %s                      │         │\n", nullptr, 'B'},
    {"    수평방향의 헌치 Ha = %7.2f %s                      │         │\n", nullptr, 'A'},
    {"                                                         │                            ─┬  \n", nullptr, 0},
    {"                                                         │                            Hb│\n", nullptr, 0},
    {"                                                         │                              │\n", nullptr, 0},
    {"                                                         │    R           ────┤  ─┼\n", nullptr, 0},
    {"                                                         │                        │    │\n", nullptr, 0},
    {"    R = √2 × (Ha*Hb + Hb*a + Ha*b) ÷ (Ha + Hb)        │                        │   b│\n", nullptr, 0},
    {"      = %8.3f %s                                      │                        │    │\n", nullptr, 'R'},
    {"                                                         └────────────┤  ─┴\n\n", nullptr, 0},
};
// The plain counterpart of the haunched table, without the Hb and Ha values. It has a different
// number of lines, so its end has to be taken from this table itself.
const SketchLine kBottomPlain[] = {
    {"                                                               a \n", nullptr, 0},
    {"                                                         ├────┤\n", nullptr, 0},
    {"    사용하중 모멘트 Mo = %7.2f %s                    │        │\n\n",
     "    사용하중 모멘트 Mo = %7.2f %s                      │        │\n\n", 'M'},
    {"    연직부재의 높이 a  = %7.2f %s                      ┬─ · ─┬\n", nullptr, 'a'},
    {"    수평부재의 높이 b  = %7.2f %s                      │        │\n", nullptr, 'b'},
    {"                                                         │        │\n", nullptr, 0},
    {"                                                         │        │\n", nullptr, 0},
    {"                                                         │        │\n", nullptr, 0},
    {"                                                         │        │\n", nullptr, 0},
    {"                                                         │        │\n", nullptr, 0},
    {"                                                         │    R   └───────┤  ─┬\n", nullptr, 0},
    {"                                                         │                        │    │\n", nullptr, 0},
    {"    R = √(a²+ b²)                                     │                        │   b│\n", nullptr, 0},
    {"      = %8.3f %s                                      │                        │    │\n", nullptr, 'R'},
    {"                                                         └────────────┤  ─┴\n\n", nullptr, 0},
};

// Takes the table by reference so that its length N is deduced; lines can be added to a sketch
// without keeping a count anywhere. A pointer would not compile here.
template <size_t N>
const SketchLine* End(const SketchLine (&lines)[N]) {
  return lines + N;
}

}  // namespace

// Copes with a null record because a refused corner still prints its title: the constructor
// refuses a null record, yet the object can be asked for its sheet.
CString CCorner::Title() const {
  return SheetFormat("【 우각부 보강설계 : %s 】\n\n", m_pConcBasic ? m_pConcBasic->m_strTitle.GetString() : "");
}

// Rebuilds the whole buffer, so repeated outputs do not pile up. The file, cell and flowing forms
// all call this before they look at their target, and m_arrOutput is therefore fresh even when the
// target is null.
void CCorner::MakeOutputSheet() {
  m_arrOutput.RemoveAll();
  m_arrOutput.Add(Title());
  // This return also guards the switch below, which reads through m_pConcBasic: a null record was
  // refused in the constructor and stops here.
  if (!m_recordCheck.IsAccepted()) {
    m_arrOutput.Add(m_recordCheck.GetSheetLine() + "\n\n");
    return;
  }
  MakeOutputCondition();
  // The position comes from the record at the time of output, not from m_in. Changing it after
  // construction changes the sketch and none of the numbers.
  switch (m_pConcBasic->m_nTypeCornerPos) {
    case CORNER_LEFT_TOP:
      MakeOutputSectionInfoLeftTop();
      break;
    case CORNER_RIGHT_TOP:
      MakeOutputSectionInfoRightTop();
      break;
    case CORNER_LEFT_BOTTOM:
      MakeOutputSectionInfoLeftBottom();
      break;
    case CORNER_RIGHT_BOTTOM:
      MakeOutputSectionInfoRightBottom();
      break;
    // The sketch lines also carry Mo, a, b, the haunch legs and the formula for R, so with any
    // other position word those are missing from the sheet too; the result section still follows.
    default:  // no sketch
      break;
  }
  MakeOutputResult();
}

// Prints the strengths and the allowable stresses. The three branches follow the same choice as
// GetAllowableStress, so the concrete stress shown here is the one ftmax is later compared with.
void CCorner::MakeOutputCondition() {
  const Labels L = GetLabels();
  // Points into L.stress, so L has to stay alive and unchanged while S is in use.
  const char* S = L.stress.GetString();
  auto stress = [&](double v) { return sheet::ToDisplay(v, "kgf/cm²", L.stress); };
  const char* strMaterial = IsSI() ? "  콘크리트 설계강도      fck = %5.1f %s   철근 항복강도     fy  = %5.1f %s\n"
                                   : "  콘크리트 설계강도      fck = %5.1f %s  철근 항복강도     fy  = %5.1f %s\n";
  m_arrOutput.Add(SheetFormat(strMaterial, stress(m_dFck), S, stress(m_dFy), S));
  // Has to be tested before IsSI, because the fta rule applies in SI as well and would otherwise
  // be taken by the general SI branch.
  if (IsFtaRule()) {
    m_arrOutput.Add(
        SheetFormat("  콘크리트 허용휨인장응력 fta = 0.13√fck  철근 허용인장응력 fsa = %5.1f %s\n", stress(m_dFsa), S));
    m_arrOutput.Add(SheetFormat("                              = %5.3f %s\n", stress(m_dFta), S));
  } else if (IsSI()) {
    // The printed rule takes fck in MPa, while ReadRecord computes υca in kgf/cm² as
    // 0.8·√(0.1·fck). With 10 kgf/cm² to the MPa they agree: fck = 250 gives 4.0 kgf/cm², and
    // 0.08·√25 gives 0.4 MPa.
    m_arrOutput.Add(
        SheetFormat("  콘크리트 허용전단응력 υca = 0.08√fck   철근 허용인장응력 fsa = %5.1f %s\n", stress(m_dFsa), S));
    m_arrOutput.Add(SheetFormat("                             = %5.3f %s\n", stress(m_dVca), S));
  } else {
    // Here fck and υca are both in kgf/cm²: fck = 256 gives 0.25·16 = 4.0.
    m_arrOutput.Add(SheetFormat("  콘크리트 허용전단응력 υca = 0.25√fck       철근 허용인장응력 fsa = %5.1f %s\n",
                                stress(m_dFsa), S));
    m_arrOutput.Add(SheetFormat("                             = %5.3f %s\n", stress(m_dVca), S));
  }
}

// Walks one of four tables, chosen by top or bottom and by haunch, and fills in the values the
// constructor read or computed.
void CCorner::MakeOutputSketch(BOOL bTop) {
  const Labels L = GetLabels();
  const BOOL bHaunch = HasHaunch();
  const SketchLine* first = bTop ? (bHaunch ? kTopHaunched : kTopPlain) : (bHaunch ? kBottomHaunched : kBottomPlain);
  // Must choose by exactly the same conditions as first; a pair from two different tables would
  // run the loop past the end of an array.
  const SketchLine* last =
      bTop ? (bHaunch ? End(kTopHaunched) : End(kTopPlain)) : (bHaunch ? End(kBottomHaunched) : End(kBottomPlain));
  auto length = [&](double cm) { return sheet::ToDisplay(cm, "cm", L.length); };
  for (const SketchLine* p = first; p != last; ++p) {
    const char* fmt = IsSI() && p->si ? p->si : p->kgf;
    switch (p->value) {
      case 'M':
        m_arrOutput.Add(SheetFormat(fmt, sheet::ToDisplay(m_in.Mo, "tonf.m", L.moment), L.moment.GetString()));
        break;
      case 'a':
        m_arrOutput.Add(SheetFormat(fmt, length(m_in.a), L.length.GetString()));
        break;
      case 'b':
        m_arrOutput.Add(SheetFormat(fmt, length(m_in.b), L.length.GetString()));
        break;
      case 'B':
        m_arrOutput.Add(SheetFormat(fmt, length(m_in.Hb), L.length.GetString()));
        break;
      case 'A':
        m_arrOutput.Add(SheetFormat(fmt, length(m_in.Ha), L.length.GetString()));
        break;
      case 'R':
        m_arrOutput.Add(SheetFormat(fmt, length(m_dR), L.length.GetString()));
        break;
      default:
        // Added as it stands, without formatting, so a percent sign in such a line would be
        // printed literally and not read as a conversion.
        m_arrOutput.Add(fmt);
        break;
    }
  }
}

// The right-hand corners draw the sketches of the left-hand ones.
void CCorner::MakeOutputSectionInfoLeftTop() { MakeOutputSketch(TRUE); }
void CCorner::MakeOutputSectionInfoRightTop() { MakeOutputSketch(TRUE); }
void CCorner::MakeOutputSectionInfoLeftBottom() { MakeOutputSketch(FALSE); }
void CCorner::MakeOutputSectionInfoRightBottom() { MakeOutputSketch(FALSE); }

// Prints the stress check and, where bars are needed, their design. The results come from
// CalcCornerForce; the factors worked out here serve the printed fractions alone, so a change to
// either formula has to be made in both places.
void CCorner::MakeOutputResult() {
  const Labels L = GetLabels();
  const char* S = L.stress.GetString();
  const char* A = L.area.GetString();
  auto stress = [&](double v) { return sheet::ToDisplay(v, "kgf/cm²", L.stress); };
  auto area = [&](double v) { return sheet::ToDisplay(v, "cm²", L.area); };
  const double Mo = sheet::ToDisplay(m_in.Mo, "tonf.m", L.moment);
  const double R = sheet::ToDisplay(m_dR, "cm", L.length);

  // ftmax = k·Mo·F / (R²·W): k is 5 per cm of the strip's length unit, F
  // turns Mo into the force and length units of the stress (tonf·m to
  // kgf·cm, or kN·m to N·mm), W is the strip of 100 cm.
  const double k = ConvertUnitValue(5.0, L.length, "cm", sheet::kGravityBase);
  // A kN·m is 10⁶ N·mm; the further factor of 10 makes up for k, which is 0.5 instead of 5 when
  // the length label is mm. Mo = 100 kN·m, R = 500 mm and W = 1000 mm give 0.5·100·10⁷ /
  // (500²·1000) = 2 N/mm².
  const double F = IsSI() ? 10000000 : 100000;
  const double W = sheet::ToDisplay(100.0, "cm", L.length);
  m_arrOutput.Add("   ＊ 최대 인장 응력 (ftmax)\n\n");
  // This entry and the next two form one fraction: numerator, bar with the result, denominator.
  // They have to stay together and in this order.
  m_arrOutput.Add(SheetFormat("                 %.1f Mo        %.1f x %6.2f x %.0f \n", k, k, Mo, F));
  m_arrOutput.Add(SheetFormat("       ftmax = ─────  = ────────────  = %.3f %s\n", stress(m_dFtMax), S));
  m_arrOutput.Add(SheetFormat("                   R²W          %8.3f²x %4.1f\n\n", R, W));

  // The comparison is strict, so a stress equal to the allowable one needs no bars, as the ≤ in
  // the text says.
  const BOOL bNeed = IsNeedReinforcement();
  const char* strAllow = IsFtaRule() ? "fta" : "τca";
  m_arrOutput.Add(SheetFormat(bNeed ? "              ＞ %s (= %.3f %s)      ∴ 보강 철근 필요\n\n\n"
                                    : "              ≤ %s (= %.3f %s)      ∴ 보강 철근 불필요\n\n\n",
                              strAllow, stress(GetAllowableStress()), S));
  // Leaves out the required area, the comparison with the bars provided and the bar list.
  if (!bNeed) return;

  // Ag = 2·Mo / (R·fsa): Mo turned into kgf·cm (100000 per tonf·m), or
  // into N·mm (200·10000 = 2·10⁶ per kN·m).
  m_arrOutput.Add("   ＊ 보강 철근량 산정 \n\n");
  if (IsSI())
    m_arrOutput.Add(SheetFormat("              200 Mo       200 x %6.2f x %.0f \n", Mo, 10000.0));
  else
    m_arrOutput.Add(SheetFormat("                2 Mo         2 x %6.2f x %.0f \n", Mo, 100000.0));
  // For Mo = 10 tonf·m, R = 50 cm and fsa = 1500 kgf/cm² the fraction is 2·10·100000 / (50·1500) =
  // 26.667 cm².
  m_arrOutput.Add(SheetFormat("       Ag  = ─────  = ────────────   =  %.3f %s\n", area(m_dAg), A));
  m_arrOutput.Add(SheetFormat("               R fsa        %8.3f x %5.1f\n\n\n", R, stress(m_dFsa)));

  m_arrOutput.Add(m_in.bHalfMain ? "   ＊ 우각부 철근량 검토  : 주철근의 1/2를 고려하여 검토\n\n"
                                 : "   ＊ 우각부 철근량 검토\n\n");
  // Built without a line end because the comparison is appended below; both parts form one entry
  // and so share one worksheet row. Corner bars of 20 cm² and main bars of 16 cm² read 20 + 16 / 2
  // = 28.
  CString line = m_in.bHalfMain ? SheetFormat("       As  =   %.3f +  %.3f / 2 =   %.3f %s", area(m_dAsCorner),
                                              area(m_dAsMain), area(GetAsUse()), A)
                                : SheetFormat("       As  =   %.3f %s", area(m_dAsCorner), A);
  // Equality passes, matching the ≥ sign.
  line += SheetFormat(IsOkReinforcement() ? "  ≥  %.3f %s    ∴ O.K\n" : "  ＜  %.3f %s    ∴ N.G\n", area(m_dAg), A);
  m_arrOutput.Add(line);
  m_arrOutput.Add("       ━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━\n");
  MakeOutputRebarList();
}

// Lists the bars behind the As line: the corner bars by layer, then the main bars when half of
// them count. Diameters and counts are the constructor's copies.
void CCorner::MakeOutputRebarList() {
  const Labels L = GetLabels();
  const char* A = L.area.GetString();
  const CConcBasic& r = *m_pConcBasic;
  auto area = [&](double v) { return sheet::ToDisplay(v, "cm²", L.area); };
  for (int i = 0; i < 3; ++i) {
    // The list ends at the first layer with neither diameter nor count; a layer with just one of
    // them at 0 still gets its line.
    if (m_dDiaCorner[i] == 0 && m_dEaCorner[i] == 0) break;
    m_arrOutput.Add(SheetFormat("          %d단 : %c%.0f - %4.1f EA  (=  %.3f %s)\n", i + 1, m_cRebarMark,
                                m_dDiaCorner[i], m_dEaCorner[i], area(r.GetAreaRebar(m_dDiaCorner[i], m_dEaCorner[i])),
                                A));
  }
  if (!m_in.bHalfMain) return;
  m_arrOutput.Add("       ────────────────────────────────────\n");
  // The main area in cm² whatever the unit system.
  m_arrOutput.Add(SheetFormat("          ▶ 주철근 사용량 ( = %.3f ㎠)\n", m_dAsMain));
  // k is the layer number as printed, and its two bar sets sit in slots 2k - 2 and 2k - 1, so
  // layer 2 reads slots 2 and 3. The bound stops at k = 5, the last pair of the ten slots.
  // ReadRecord fills slots 0 to 5, so the loop breaks at layer 4 at the latest.
  for (int k = 1; 2 * k - 2 < 10; ++k) {
    const int i = 2 * k - 2, j = 2 * k - 1;
    if (m_dDiaMain[i] == 0 && m_dEaMain[i] == 0) break;
    const double dArea =
        area(r.GetAreaRebar(m_dDiaMain[i], m_dEaMain[i]) + r.GetAreaRebar(m_dDiaMain[j], m_dEaMain[j]));
    CString line = SheetFormat("\t\t     %d단 : %c%.0f - %4.1f EA", k, m_cRebarMark, m_dDiaMain[i], m_dEaMain[i]);
    // The second set is named when it has both a diameter and a count. The area printed is the sum
    // of both sets in either case.
    if (m_dDiaMain[j] != 0 && m_dEaMain[j] != 0)
      line += SheetFormat(" + %c%.0f - %4.1f EA (=  %.3f %s)\n", m_cRebarMark, m_dDiaMain[j], m_dEaMain[j], dArea, A);
    else
      line += SheetFormat(" (=  %.3f %s)\n", dArea, A);
    m_arrOutput.Add(line);
  }
}

void CCorner::MakeOutputCornerCheck(CStdioFile* pFile) {
  MakeOutputSheet();
  if (!pFile) return;
  // Written without adding anything, as the entries bring their own line ends.
  for (int i = 0; i < m_arrOutput.GetSize(); ++i) pFile->WriteString(m_arrOutput.GetAt(i));
  pFile->WriteString("\f\n");
}

void CCorner::MakeOutputXls(CXLControl* pXL) {
  MakeOutputSheet();
  if (!pXL) return;
  long row = 0;
  // WriteXL hands back the next free row, which carries the blank lines of an entry over as empty
  // rows.
  for (int i = 0; i < m_arrOutput.GetSize(); ++i) row = WriteXL(pXL, row, 0, m_arrOutput.GetAt(i));
}

void CCorner::MakeOutputXls(CXLFormatText* pXL, long nRow) {
  MakeOutputSheet();
  if (!pXL) return;
  pXL->GoPosition(-1, static_cast<int>(nRow));
  sheet::SendFlowingLines(pXL, m_arrOutput);
}

// One row for a line, two when a blank line follows it, three for two.
long CCorner::WriteXL(CXLControl* pXL, long nRow, long nCol, CString strLine) {
  pXL->SetXL(nRow, nCol, sheet::FirstLine(strLine), 0);
  // The longer run has to be tested first, since three line ends also contain two. An entry with
  // three, written at row 5, sends the next one to row 8.
  if (strLine.Find("\n\n\n") >= 0) return nRow + 3;
  if (strLine.Find("\n\n") >= 0) return nRow + 2;
  return nRow + 1;
}

// Builds the summary from the stored results without touching m_arrOutput. Unlike the sheet
// entries, these lines have no line ends; WriteSummaryLines adds them for a file. The verdict
// compares As with Ag without asking whether ftmax exceeds the allowable stress.
void CCorner::MakeCheckLines(CStringArray& arr) {
  arr.RemoveAll();
  if (!m_recordCheck.IsAccepted()) {
    arr.Add(m_recordCheck.GetSheetLine());
    return;
  }
  const Labels L = GetLabels();
  const char* A = L.area.GetString();
  auto area = [&](double v) { return sheet::ToDisplay(v, "cm²", L.area); };
  // Taken once so that the comparison sign and the verdict line below cannot disagree.
  const BOOL bOk = IsOkReinforcement();
  arr.Add("");
  arr.Add(" * 보강 철근량 검토");
  arr.Add(SheetFormat("   As Req = %.3f %s", area(m_dAg), A));
  if (m_in.bHalfMain) {
    // The main bars are halved before printing here, while the sheet shows the full area and "/
    // 2": 20 and 16 cm² appear as 20.000 + 8.000, and the next line gives 28.000.
    arr.Add(SheetFormat("   As Use = %.3f + %.3f", area(m_dAsCorner), area(m_dAsMain / 2)));
    arr.Add(SheetFormat(bOk ? "          = %.3f %s ≥ %.3f %s" : "          = %.3f %s ＜ %.3f %s", area(GetAsUse()), A,
                        area(m_dAg), A));
  } else {
    arr.Add(SheetFormat(bOk ? "   As Use = %.3f %s ≥ %.3f %s" : "   As Use = %.3f %s ＜ %.3f %s", area(GetAsUse()), A,
                        area(m_dAg), A));
  }
  arr.Add(bOk ? "                              ∴ O.K" : "                              ∴ N.G");
}

// A null array is ignored; otherwise its earlier contents are lost.
void CCorner::MakeCheckOutput(CStringArray* pArr) {
  if (pArr) MakeCheckLines(*pArr);
}

void CCorner::MakeCheckOutput(CStdioFile* pFile) {
  if (!pFile) return;
  CStringArray arr;
  // Goes through a local array so that the file gets the same lines as a caller's array would.
  MakeCheckLines(arr);
  corner_cobel_sheet::WriteSummaryLines(pFile, arr);
}
