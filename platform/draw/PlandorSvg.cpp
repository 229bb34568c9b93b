// The SVG form of a drawing.
//
// Drawing units become SVG user units one to one, turned so that y points
// up: a point (x, y) is written at (x - left + margin, top - y + margin).
// Texts are written upright in that frame (their angle counter-clockwise,
// as drawn) and converted from code page 949 to UTF-8. Each environment
// code is one group, in the order the codes first appear; lines are
// 0.18 paper units wide and dashed lines (environment 5) dash 3 on 1.5 paper
// units, both times the dimension scale of the entity. Texts keep their
// blanks (xml:space), which align the lines of check text. Colour indexes
// map to colours dark enough to read on white paper. An entity with a
// coordinate that is not finite is left out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/afx/AfxString.h"
#include "platform/draw/PlandorBase.h"
#include "platform/text/Cp949.h"

namespace {

// Index 0 comes out black here, so a text's colour has to be resolved to the environment's before
// the call, as GetShownColor does.
const char* ColorOf(long nIndex) {
  switch (nIndex) {
    case 1:
      return "#d00000";
    case 2:
      return "#a08000";
    case 3:
      return "#008000";
    case 4:
      return "#008080";
    case 5:
      return "#0000c0";
    case 6:
      return "#a000a0";
    case 8:
      return "#707070";
    case 9:
      return "#a0a0a0";
    default:
      return "#000000";
  }
}

bool Finite(const CPlandorPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Width of a text of height h: a half-width character 0.6 h, a double-byte
// one h (an estimate: the writer knows no font metrics).
double TextWidth(const CString& s, double h) {
  double w = 0;
  for (int i = 0; i < s.GetLength(); ++i) {
    // A lead byte at the very end has no second byte and counts as a half-width character. At
    // height 10 a double-byte character followed by a Latin letter is 16 wide.
    if (IsCp949LeadByte(static_cast<unsigned char>(s.GetAt(i))) && i + 1 < s.GetLength()) {
      w += h;
      ++i;
    } else {
      w += 0.6 * h;
    }
  }
  return w;
}

std::string Escaped(const CString& s) {
  const std::string utf8 = Cp949ToUtf8(s.str());
  std::string out;
  out.reserve(utf8.size());
  // Comparing byte by byte is sound after the conversion: in UTF-8 the bytes of a multi-byte
  // character are all 0x80 or above and cannot be mistaken for markup.
  for (char ch : utf8) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      // Below 0x20 only the tab is kept, so a line break drops out and the text runs on. The cast
      // matters where char is signed: without it the bytes from 0x80 up would be negative and
      // lost.
      default:
        // XML holds no control characters but tab and line ends.
        if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t') out += ch;
        break;
    }
  }
  return out;
}

// Writes the entities in two passes, both run by Write. The first collects the extent of the
// drawing through the Extend methods; from it come the margin and the frame that X and Y need. The
// second appends the elements to m_out in that frame, so no coordinate may be written before the
// first pass is done. The writer holds only a reference to the entities, which must outlive it.
class CSvgWriter {
 public:
  explicit CSvgWriter(const std::vector<CPlandorEntity>& arr) : m_arr(arr) {}
  std::string Write();

 private:
  // --- extent ---------------------------------------------------------------
  void Extend(double x, double y);
  void ExtendText(double x, double y, const CString& s, double h, double angle, long nAlign);
  void ExtendEntity(const CPlandorEntity& e);
  static bool IsFinite(const CPlandorEntity& e);

  // --- output ---------------------------------------------------------------
  double X(double x) const { return x - m_left + m_margin; }
  // With top 100 and margin 5, y 100 is written as 5 and y 0 as 105.
  double Y(double y) const { return m_top - y + m_margin; }
  void Num(double v);
  void Stroke(const CPlandorEntity& e);
  void Line(const CPlandorEntity& e, CPlandorPoint a, CPlandorPoint b);
  void Text(const CPlandorEntity& e, double x, double y, const CString& s, double h, double angle, long nAlign);
  void WriteEntity(const CPlandorEntity& e);
  void WriteDim(const CPlandorEntity& e);
  void WriteGrid(const CPlandorEntity& e);

  const std::vector<CPlandorEntity>& m_arr;
  std::string m_out;
  bool m_bAny = false;
  double m_left = 0, m_right = 0, m_bottom = 0, m_top = 0;
  double m_margin = 0;
};

void CSvgWriter::Extend(double x, double y) {
  // Finite values can still overflow when a radius or a width is added to them; such a point must
  // not spoil the extent.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  // The first point sets all four sides. Starting from the zeros instead would stretch the frame
  // to the origin for a drawing that lies far from it.
  if (!m_bAny) {
    m_left = m_right = x;
    m_bottom = m_top = y;
    m_bAny = true;
    return;
  }
  m_left = std::min(m_left, x);
  m_right = std::max(m_right, x);
  m_bottom = std::min(m_bottom, y);
  m_top = std::max(m_top, y);
}

void CSvgWriter::ExtendText(double x, double y, const CString& s, double h, double angle, long nAlign) {
  const double w = TextWidth(s, h);
  const double x0 = nAlign == PLANDOR_ALIGN_RIGHT ? -w : nAlign == PLANDOR_ALIGN_CENTER ? -0.5 * w : 0.0;
  const double a = angle * 0.017453292519943295;
  const double c = std::cos(a), sn = std::sin(a);
  // The text's box in its own frame, with the baseline at 0 and a quarter of the height below it.
  // A centred text 20 wide and 10 high spans -10 to 10 along and -2.5 to 10 across; turned by 90
  // degrees it takes x from -10 to 2.5 and y from -10 to 10 about its point.
  const double corners[4][2] = {{x0, -0.25 * h}, {x0 + w, -0.25 * h}, {x0 + w, h}, {x0, h}};
  for (const auto& k : corners) Extend(x + k[0] * c - k[1] * sn, y + k[0] * sn + k[1] * c);
}

// Asked in both passes, so that an entity left out of the output does not widen the frame either.
// The dimension and grid data are looked at only for entities of that type.
bool CSvgWriter::IsFinite(const CPlandorEntity& e) {
  for (const CPlandorPoint& p : e.pts)
    if (!Finite(p)) return false;
  if (!std::isfinite(e.dRadius) || !std::isfinite(e.dStart) || !std::isfinite(e.dSweep) || !std::isfinite(e.dHeight) ||
      !std::isfinite(e.dAngle) || !std::isfinite(e.dScale))
    return false;
  if (e.nType == PLANDOR_DIM) {
    const CPlandorDim& d = e.dim;
    for (const CPlandorPoint* p : {&d.ptFrom, &d.ptTo, &d.ptLineFrom, &d.ptLineTo, &d.ptText, &d.ptText2})
      if (!Finite(*p)) return false;
    if (!std::isfinite(d.dTextAngle)) return false;
  }
  if (e.nType == PLANDOR_GRID) {
    if (!Finite(e.grid.ptBase)) return false;
    for (double v : e.grid.arrColumnWidth)
      if (!std::isfinite(v)) return false;
    for (double v : e.grid.arrRowHeight)
      if (!std::isfinite(v)) return false;
  }
  return true;
}

void CSvgWriter::ExtendEntity(const CPlandorEntity& e) {
  switch (e.nType) {
    case PLANDOR_CIRCLE:
    case PLANDOR_ARC:
      // An arc takes the box of its full circle, which may leave blank space but cuts nothing off.
      Extend(e.pts[0].x - e.dRadius, e.pts[0].y - e.dRadius);
      Extend(e.pts[0].x + e.dRadius, e.pts[0].y + e.dRadius);
      break;
    case PLANDOR_TEXT:
      ExtendText(e.pts[0].x, e.pts[0].y, e.strText, e.dHeight, e.dAngle, e.nAlign);
      break;
    case PLANDOR_DIM: {
      const CPlandorDim& d = e.dim;
      for (const CPlandorPoint* p : {&d.ptFrom, &d.ptTo, &d.ptLineFrom, &d.ptLineTo}) Extend(p->x, p->y);
      ExtendText(d.ptText.x, d.ptText.y, d.strText, e.dHeight, d.dTextAngle, PLANDOR_ALIGN_CENTER);
      ExtendText(d.ptText2.x, d.ptText2.y, d.strText2, e.dHeight, d.dTextAngle, PLANDOR_ALIGN_CENTER);
      break;
    }
    case PLANDOR_GRID: {
      const CPlandorGrid& g = e.grid;
      Extend(g.ptBase.x, g.ptBase.y);
      // The whole table counts, including rows before nFirstRow, as they keep their place when it
      // is written.
      Extend(g.ptBase.x + g.GetWidth(), g.ptBase.y - g.GetHeight());
      break;
    }
    default:
      for (const CPlandorPoint& p : e.pts) Extend(p.x, p.y);
      break;
  }
}

void CSvgWriter::Num(double v) {
  char buf[48];
  // Negative zero compares equal to 0 and is replaced, which keeps it from being printed with a
  // minus sign.
  std::snprintf(buf, sizeof buf, "%.3f", v == 0 ? 0.0 : v);
  m_out += buf;
}

// Adds attributes to a tag the caller has opened and still has to close. At scale 70 the line is
// 12.6 wide, with dashes of 210 and gaps of 105.
void CSvgWriter::Stroke(const CPlandorEntity& e) {
  m_out += " stroke=\"";
  m_out += ColorOf(e.nEnvColor);
  m_out += "\" stroke-width=\"";
  Num(0.18 * e.dScale);
  m_out += "\"";
  if (e.bDashed) {
    m_out += " stroke-dasharray=\"";
    Num(3.0 * e.dScale);
    m_out += " ";
    Num(1.5 * e.dScale);
    m_out += "\"";
  }
}

void CSvgWriter::Line(const CPlandorEntity& e, CPlandorPoint a, CPlandorPoint b) {
  m_out += "<line x1=\"";
  Num(X(a.x));
  m_out += "\" y1=\"";
  Num(Y(a.y));
  m_out += "\" x2=\"";
  Num(X(b.x));
  m_out += "\" y2=\"";
  Num(Y(b.y));
  m_out += "\"";
  Stroke(e);
  m_out += "/>\n";
}

void CSvgWriter::Text(const CPlandorEntity& e, double x, double y, const CString& s, double h, double angle,
                      long nAlign) {
  // An unused second label of a dimension ends here without an element.
  if (s.IsEmpty()) return;
  m_out += "<text xml:space=\"preserve\" x=\"";
  Num(X(x));
  m_out += "\" y=\"";
  Num(Y(y));
  m_out += "\" font-size=\"";
  Num(h);
  m_out += "\" fill=\"";
  // Only a text entity can have a colour of its own; dimension labels and cell texts get the
  // environment's.
  m_out += ColorOf(e.GetShownColor());
  m_out += "\"";
  // Left alignment needs no attribute, since SVG anchors a text at its start by default.
  if (nAlign == PLANDOR_ALIGN_RIGHT) m_out += " text-anchor=\"end\"";
  if (nAlign == PLANDOR_ALIGN_CENTER) m_out += " text-anchor=\"middle\"";
  if (angle != 0) {
    // Counter-clockwise with y up is clockwise-negative with y down.
    m_out += " transform=\"rotate(";
    Num(-angle);
    m_out += " ";
    // The turn is about the text's own point, so that point stays where the x and y attributes put
    // it.
    Num(X(x));
    m_out += " ";
    Num(Y(y));
    m_out += ")\"";
  }
  m_out += ">";
  m_out += Escaped(s);
  m_out += "</text>\n";
}

void CSvgWriter::WriteDim(const CPlandorEntity& e) {
  const CPlandorDim& d = e.dim;
  const double S = e.dScale;
  // Extension lines from just off the object to just past the line.
  const CPlandorPoint pairs[2][2] = {{d.ptFrom, d.ptLineFrom}, {d.ptTo, d.ptLineTo}};
  for (const auto& pr : pairs) {
    const double dx = pr[1].x - pr[0].x, dy = pr[1].y - pr[0].y;
    const double len = std::sqrt(dx * dx + dy * dy);
    // A dimension line lying on the object leaves no direction to draw in, and dividing by the
    // length would give values that are not numbers.
    if (len <= 0) continue;
    const double ux = dx / len, uy = dy / len;
    CPlandorPoint a, b;
    // At scale 70 and an offset of 560 the extension line starts 70 off the object and ends 70
    // past the dimension line. On a short one the gap is held to half the length: for 100 it is
    // 50, not 70.
    a.x = pr[0].x + ux * std::min(1.0 * S, 0.5 * len);
    a.y = pr[0].y + uy * std::min(1.0 * S, 0.5 * len);
    b.x = pr[1].x + ux * S;
    b.y = pr[1].y + uy * S;
    Line(e, a, b);
  }
  Line(e, d.ptLineFrom, d.ptLineTo);
  // Oblique ticks at both ends, at 45 degrees to the line.
  const double a = d.dTextAngle * 0.017453292519943295 + 0.7853981633974483;
  // The tick reaches one paper unit to either side of the end point. Its angle is taken from the
  // label's, which is also the direction of the dimension line.
  const double tx = std::cos(a) * S, ty = std::sin(a) * S;
  for (const CPlandorPoint& p : {d.ptLineFrom, d.ptLineTo}) {
    CPlandorPoint p1, p2;
    p1.x = p.x - tx;
    p1.y = p.y - ty;
    p2.x = p.x + tx;
    p2.y = p.y + ty;
    Line(e, p1, p2);
  }
  Text(e, d.ptText.x, d.ptText.y, d.strText, e.dHeight, d.dTextAngle, PLANDOR_ALIGN_CENTER);
  Text(e, d.ptText2.x, d.ptText2.y, d.strText2, e.dHeight, d.dTextAngle, PLANDOR_ALIGN_CENTER);
}

void CSvgWriter::WriteGrid(const CPlandorEntity& e) {
  const CPlandorGrid& g = e.grid;
  const int nRows = g.GetRowCount(), nCols = g.GetColumnCount();
  // Edges, one more than there are columns or rows: base x 10 with widths 30 and 50 gives 10, 40
  // and 90. The y edges fall from the base, as the table grows downwards.
  std::vector<double> xs(static_cast<size_t>(nCols) + 1, g.ptBase.x);
  std::vector<double> ys(static_cast<size_t>(nRows) + 1, g.ptBase.y);
  for (int c = 0; c < nCols; ++c) xs[c + 1] = xs[c] + g.arrColumnWidth[static_cast<size_t>(c)];
  for (int r = 0; r < nRows; ++r) ys[r + 1] = ys[r] - g.arrRowHeight[static_cast<size_t>(r)];
  const double th = e.dHeight;
  // The edges were summed from row 0, so rows skipped by nFirstRow leave their space blank and the
  // others do not move up.
  for (int r = g.nFirstRow; r < nRows; ++r) {
    // Only lines between rows are drawn, so the last row gets none below it; the outer border is
    // an entity of its own, from DrawOutLine.
    if (g.bInnerLines && r + 1 < nRows) {
      CPlandorPoint a, b;
      a.x = xs[0];
      b.x = xs[static_cast<size_t>(nCols)];
      a.y = b.y = ys[r + 1];
      Line(e, a, b);
    }
    for (int c = 0; c < nCols; ++c) {
      const CPlandorGridCell& cell = g.GetCell(r, c);
      // The line to the right of a cell is left out when the next cell is covered, which keeps a
      // merged cell free of lines inside.
      if (g.bInnerLines && c + 1 < nCols && !g.GetCell(r, c + 1).bCovered) {
        CPlandorPoint a, b;
        a.x = b.x = xs[c + 1];
        a.y = ys[r];
        b.y = ys[r + 1];
        Line(e, a, b);
      }
      if (cell.bCovered || cell.strText.IsEmpty()) continue;
      // An unmerged cell has -1 here and ends at its own column.
      const int last = cell.nMergeLast > c ? cell.nMergeLast : c;
      const double left = xs[c], right = xs[last + 1];
      const long h = cell.nFormat & 3;
      // In a cell from 0 to 100 with text height 10, a left text starts at 5, a centred one stands
      // at 50 and a right one ends at 95. The value 3 is treated as left.
      const double x = h == 1 ? 0.5 * (left + right) : h == 2 ? right - 0.5 * th : left + 0.5 * th;
      // This is the baseline. In a row from y 100 down to 80 with text height 10 it is 86.5 when
      // centred, which puts the letters about the middle, and 83 otherwise, just above the row's
      // lower edge.
      const double y = (cell.nFormat & 8) ? 0.5 * (ys[r] + ys[r + 1]) - 0.35 * th : ys[r + 1] + 0.3 * th;
      Text(e, x, y, cell.strText, th, 0.0,
           h == 1   ? PLANDOR_ALIGN_CENTER
           : h == 2 ? PLANDOR_ALIGN_RIGHT
                    : PLANDOR_ALIGN_LEFT);
    }
  }
}

void CSvgWriter::WriteEntity(const CPlandorEntity& e) {
  switch (e.nType) {
    case PLANDOR_LINE:
      Line(e, e.pts[0], e.pts[1]);
      break;
    case PLANDOR_POLYLINE:
    case PLANDOR_RECTANGLE:
      // A polygon closes itself from the fourth corner back to the first; a polyline stays open.
      m_out += e.nType == PLANDOR_RECTANGLE ? "<polygon points=\"" : "<polyline points=\"";
      for (size_t i = 0; i < e.pts.size(); ++i) {
        if (i) m_out += " ";
        Num(X(e.pts[i].x));
        m_out += ",";
        Num(Y(e.pts[i].y));
      }
      m_out += "\" fill=\"none\"";
      Stroke(e);
      m_out += "/>\n";
      break;
    case PLANDOR_CIRCLE:
      m_out += "<circle cx=\"";
      Num(X(e.pts[0].x));
      m_out += "\" cy=\"";
      Num(Y(e.pts[0].y));
      m_out += "\" r=\"";
      Num(e.dRadius);
      m_out += "\" fill=\"";
      m_out += e.bFill ? ColorOf(e.nEnvColor) : "none";
      m_out += "\"";
      Stroke(e);
      m_out += "/>\n";
      break;
    case PLANDOR_ARC: {
      // The ends of a full turn coincide, and SVG draws nothing for an arc between equal points.
      // The copy is a circle, so the call goes only one level deep.
      if (std::fabs(e.dSweep) >= 360) {
        CPlandorEntity c = e;
        c.nType = PLANDOR_CIRCLE;
        c.bFill = false;
        WriteEntity(c);
        break;
      }
      // Endpoints in y-up terms; with y down a counter-clockwise sweep is
      // SVG's sweep-flag 0.
      const double a0 = e.dStart * 0.017453292519943295;
      const double a1 = (e.dStart + e.dSweep) * 0.017453292519943295;
      const CPlandorPoint& c = e.pts[0];
      m_out += "<path d=\"M ";
      Num(X(c.x + e.dRadius * std::cos(a0)));
      m_out += " ";
      Num(Y(c.y + e.dRadius * std::sin(a0)));
      m_out += " A ";
      Num(e.dRadius);
      m_out += " ";
      Num(e.dRadius);
      // The first 0 is the ellipse's rotation; the flag after it picks the longer way round. A
      // sweep of 90 from 0 with radius 10 about the origin runs from (10, 0) to (0, 10) with flag
      // 0, while a sweep of 270 needs 1.
      m_out += std::fabs(e.dSweep) > 180 ? " 0 1 " : " 0 0 ";
      m_out += e.dSweep >= 0 ? "0 " : "1 ";
      Num(X(c.x + e.dRadius * std::cos(a1)));
      m_out += " ";
      Num(Y(c.y + e.dRadius * std::sin(a1)));
      m_out += "\" fill=\"none\"";
      Stroke(e);
      m_out += "/>\n";
      break;
    }
    case PLANDOR_TEXT:
      Text(e, e.pts[0].x, e.pts[0].y, e.strText, e.dHeight, e.dAngle, e.nAlign);
      break;
    case PLANDOR_DIM:
      WriteDim(e);
      break;
    case PLANDOR_GRID:
      WriteGrid(e);
      break;
  }
}

std::string CSvgWriter::Write() {
  double dMaxText = 0;
  for (const CPlandorEntity& e : m_arr) {
    if (!IsFinite(e)) continue;
    ExtendEntity(e);
    if (e.nType == PLANDOR_TEXT || e.nType == PLANDOR_DIM || e.nType == PLANDOR_GRID)
      dMaxText = std::max(dMaxText, e.dHeight);
  }
  if (!m_bAny) m_left = m_right = m_bottom = m_top = 0;
  const double w0 = m_right - m_left, h0 = m_top - m_bottom;
  // For an extent of 1000 by 400 with texts 140 high the margin is 140, the page 1280 by 680 and
  // the image 1600 by 850 pixels. The floor of 1 keeps the page of an empty drawing at 2 by 2, so
  // the division below has no zero under it.
  m_margin = std::max({0.03 * std::max(w0, h0), dMaxText, 1.0});
  const double w = w0 + 2 * m_margin, h = h0 + 2 * m_margin;
  // Shown 1600 pixels across the longer side.
  const double px = 1600.0 / std::max(w, h);

  m_out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  Num(w * px);
  m_out += "\" height=\"";
  Num(h * px);
  m_out += "\" viewBox=\"0 0 ";
  Num(w);
  m_out += " ";
  Num(h);
  m_out += "\" font-family=\"NanumGothic, 'DejaVu Sans', sans-serif\">\n<rect x=\"0\" y=\"0\" width=\"";
  Num(w);
  m_out += "\" height=\"";
  Num(h);
  m_out += "\" fill=\"#ffffff\"/>\n";

  std::vector<long> codes;
  // An entity that will be left out still adds its code, so a group can be empty.
  for (const CPlandorEntity& e : m_arr)
    if (std::find(codes.begin(), codes.end(), e.nEnv) == codes.end()) codes.push_back(e.nEnv);
  for (long code : codes) {
    m_out += "<g id=\"env-" + std::to_string(code) + "\" stroke-linecap=\"round\">\n";
    // Drawing order holds within a group only: an entity of a later group covers one of an earlier
    // group even if it was drawn first.
    for (const CPlandorEntity& e : m_arr)
      if (e.nEnv == code && IsFinite(e)) WriteEntity(e);
    m_out += "</g>\n";
  }
  m_out += "</svg>\n";
  return m_out;
}

}  // namespace

std::string CPlandorBase::GetSvg() const { return CSvgWriter(m_arrEntity).Write(); }

BOOL CPlandorBase::SaveSvg(const CString& strPath) const {
  const std::string svg = GetSvg();
  // Binary mode keeps the line ends as they were built on platforms that translate them in text
  // mode.
  std::FILE* f = std::fopen(strPath.GetString(), "wb");
  if (!f) return FALSE;
  const bool bOk = std::fwrite(svg.data(), 1, svg.size(), f) == svg.size();
  // The close comes first in the condition, so it also happens after a short write. Buffered data
  // may fail only then, which is why its result counts too.
  return std::fclose(f) == 0 && bOk ? TRUE : FALSE;
}
