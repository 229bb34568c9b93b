// Sheet arithmetic: recomputes every "… = result" line of a calculation sheet
// from its printed operands, as a checking engineer does, and names the lines
// whose printed result the printed operands cannot give.
//
// API (header only; every test folder includes "tests/support/SheetArithmetic.h"):
//
//   sheet_arithmetic::Report r = sheet_arithmetic::Check(text);  // CP949 sheet, lines split at '\n'
//   sheet_arithmetic::Report r = sheet_arithmetic::Check(lines); // or a std::vector<std::string> of lines
//   EXPECT_TRUE(r.disagreements.empty() && r.unread.empty()) << sheet_arithmetic::Describe(r);
//   EXPECT_GT(r.checked, 10);  // the sheet had that many formulas to check
//
//   r.checked        number of expressions recomputed
//   r.disagreements  lines whose printed result lies outside what the operands give
//   r.unread         lines with numeric operands the helper could not evaluate
//                    (unbalanced brackets, a divisor that may be 0, a root of
//                    a negative): each is a line to mend or to read by hand
//   Describe(r)      the findings as UTF-8 text for a test message
//
// What is checked. A line is cut at every "="; where the text after an "="
// is a number (the result: then a unit, the end of the line, or a separator
// such as ",", "≥", "≤", "＜", "＞", "∴", "→", ":" or "│"), the text between
// the previous "=" or separator and that "=" is the expression. A line that
// starts with "=" continues the line above ("Q = …" / "= 9000.000 x …" /
// "= 0.001"), and so does a line that starts with an operator sign standing
// alone before an operand, a long formula's next terms ("Mb = … + 20.880 x
// (24.00 - 6.00)" / "- 230.856 x (14.809 - 6.000)" / "= 2806.830 tonf.m");
// a sign before text ("- 평형상태 계산") or joined to its number ("-5.000")
// opens a line of its own. The expression is recomputed when it holds numbers
// only, joined by + - x × · * / ^, superscript powers ² ³ ⁴, √, the cube root
// ³√, π, and brackets ( ) { } [ ] (a number or bracket next to a bracket, √,
// ³√ or π multiplies).
//
// Printed precision. An operand printed with n decimals stands for every value
// within half a unit of its last digit (an operand printed without a decimal
// point is exact), and the result likewise: the line agrees when the two
// ranges meet (interval arithmetic), so an operand rounded for print is no
// fault while a wrong operand or result is.
//
// Units. A sheet prints an operand in its own units and may give the result in
// a larger one: N → kN and kgf → tonf (× 10⁻³), N·mm, kN·mm → kN·m and kgf·cm,
// tonf·cm → tonf·m, force / stress → mm² or cm² (× 10³). The result's unit
// allows exactly those powers of ten (the table in Scales); any other unit,
// or none, allows none.
//
// Lower bounds. "δns = Cm / {…} ≥ 1.0 = 0.800 / {…} = 1.000": a result equal
// to a bound printed as "≥ L =" on the same line agrees when the expression
// gives no more than L.
//
// Line forms it cannot read (not counted, not reported):
//   - operands given by name: "Mb = Cc x 16.156 + ∑(Csi*di) + ∑(Tsi*di) = …",
//     "ΦMn = ΦPn x 0.197 = …", "EI = 0.4*Ec*Ig/(1+βd) = …";
//   - a lone number before "=": "M1/M2 ≥ -0.5 = 0.571" (a bound, no arithmetic);
//   - a result inside running text in brackets: "(= 19.500 m)", "(=20.000)".
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text/Cp949.h"

namespace sheet_arithmetic {

struct Finding {
  int line = 0;              // 1-based number of the sheet line (the first of a continued one)
  std::string text;          // the line as printed (CP949), continuation lines after '\n'
  std::string expression;    // the expression that was evaluated (CP949)
  std::string printed;       // the printed result and its unit
  std::string reason;        // why it was not read (unread only)
  double low = 0, high = 0;  // what the operands give, in the result's unit
};

struct Report {
  int checked = 0;
  std::vector<Finding> disagreements;
  std::vector<Finding> unread;
};

namespace detail {

// CP949 codes of the signs the sheets print.
constexpr const char* kTimes = "\xA1\xBF";      // ×
constexpr const char* kRoot = "\xA1\xEE";       // √
constexpr const char* kPi = "\xA5\xF0";         // π
constexpr const char* kSup2 = "\xA9\xF7";       // ²
constexpr const char* kSup3 = "\xA9\xF8";       // ³
constexpr const char* kSup4 = "\xA9\xF9";       // ⁴
constexpr const char* kMiddleDot = "\xA1\xA4";  // ·
constexpr const char* kGe = "\xA1\xC3";         // ≥
constexpr const char* kSeparators[] = {
    "\xA1\xC3",  // ≥
    "\xA1\xC2",  // ≤
    "\xA3\xBC",  // ＜
    "\xA3\xBE",  // ＞
    "\xA1\xC5",  // ∴
    "\xA1\xE6",  // →
    "\xA6\xA2",  // │
    "\xA3\xBD",  // ＝
    "\xA1\xC1",  // ≠
};

constexpr double kPiValue = 3.14159265358979323846;

enum class Kind { kNumber, kName, kOp, kPow, kEq, kSep };

struct Token {
  Kind kind = Kind::kOp;
  char op = 0;       // + - * / ^ ( ) s (√) c (³√) p (π)
  int power = 0;     // kPow
  double value = 0;  // kNumber
  double half = 0;   // kNumber: half a unit of the last printed digit, 0 when exact
  std::string text;
  size_t begin = 0, end = 0;  // byte range in the line
};

struct Interval {
  double lo, hi;
};

inline bool IsLead(unsigned char c) { return c >= 0x81 && c != 0xFF; }

inline std::string CharAt(const std::string& s, size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  return IsLead(c) && i + 1 < s.size() ? s.substr(i, 2) : s.substr(i, 1);
}

inline bool IsSeparator(const std::string& ch) {
  if (ch == "," || ch == ":" || ch == ";" || ch == "<" || ch == ">") return true;
  for (const char* s : kSeparators)
    if (ch == s) return true;
  return false;
}

inline int SuperscriptPower(const std::string& ch) {
  if (ch == kSup2) return 2;
  if (ch == kSup3) return 3;
  if (ch == kSup4) return 4;
  return 0;
}

inline bool IsNameChar(const std::string& ch) {
  if (ch.size() == 2) return !IsSeparator(ch) && ch != kTimes && ch != kRoot && ch != kPi;
  const char c = ch[0];
  return std::isalpha(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_' ||
         c == '\'';
}

inline std::vector<Token> Tokenize(const std::string& s) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < s.size()) {
    const std::string ch = CharAt(s, i);
    const unsigned char c = static_cast<unsigned char>(s[i]);
    Token t;
    t.kind = Kind::kOp;
    t.begin = i;
    if (ch.size() == 1 && std::isspace(c)) {
      ++i;
      continue;
    }
    if (std::isdigit(c) || (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
      size_t j = i;
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      int decimals = -1;
      if (j + 1 < s.size() && s[j] == '.' && std::isdigit(static_cast<unsigned char>(s[j + 1]))) {
        const size_t k = ++j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        decimals = static_cast<int>(j - k);
      }
      t.kind = Kind::kNumber;
      t.text = s.substr(i, j - i);
      t.value = std::strtod(t.text.c_str(), nullptr);
      t.half = decimals < 0 ? 0 : 0.5 * std::pow(10.0, -decimals);
      i = j;
    } else if (ch == "=") {
      t.kind = Kind::kEq;
      ++i;
    } else if (IsSeparator(ch)) {
      t.kind = Kind::kSep;
      t.text = ch;
      i += ch.size();
    } else if (ch == kSup3 && i + 2 < s.size() && CharAt(s, i + 2) == kRoot) {
      t.op = 'c';  // ³√: the cube root
      i += 4;
    } else if (SuperscriptPower(ch)) {
      t.kind = Kind::kPow;
      t.power = SuperscriptPower(ch);
      i += 2;
    } else if (ch == kTimes || ch == "*" || ch == kMiddleDot) {  // a · inside a unit stays in its name
      t.op = '*';
      i += ch.size();
    } else if (ch == kRoot) {
      t.op = 's';
      i += 2;
    } else if (ch == kPi) {
      t.op = 'p';
      i += 2;
    } else if (ch.size() == 1 && std::string("+-/^(){}[]").find(static_cast<char>(c)) != std::string::npos) {
      t.op = c == '{' || c == '[' ? '(' : c == '}' || c == ']' ? ')' : static_cast<char>(c);
      ++i;
    } else if (IsNameChar(ch)) {
      // A name, a unit among them: "Csi", "kN.m", "kgf/cm²", "kN·m²".
      size_t j = i;
      while (j < s.size()) {
        const std::string cj = CharAt(s, j);
        const bool joins = (cj == "." || cj == "/") && j + 1 < s.size() && IsNameChar(CharAt(s, j + 1)) &&
                           !std::isdigit(static_cast<unsigned char>(s[j + 1]));
        if (!(IsNameChar(cj) || SuperscriptPower(cj) || cj == kMiddleDot || joins)) break;
        j += cj.size();
      }
      t.kind = Kind::kName;
      t.text = s.substr(i, j - i);
      if (t.text == "x") {  // the multiplication sign the sheets print
        t.kind = Kind::kOp;
        t.op = '*';
      }
      i = j;
    } else {
      t.kind = Kind::kName;  // any other sign: the expression is not arithmetic
      t.text = ch;
      i += ch.size();
    }
    t.end = i;
    out.push_back(t);
  }
  return out;
}

// Recursive descent over [pos, end) in interval arithmetic; sets error.
class Evaluator {
 public:
  Evaluator(const std::vector<Token>& t, size_t begin, size_t end) : m_t(t), m_pos(begin), m_end(end) {}

  bool Run(Interval& out) {
    out = Expr();
    if (m_error.empty() && m_pos != m_end) m_error = "text left after the expression";
    return m_error.empty();
  }
  const std::string& Error() const { return m_error; }

 private:
  bool AtOp(char op) const { return m_pos < m_end && m_t[m_pos].kind == Kind::kOp && m_t[m_pos].op == op; }
  bool StartsFactor() const {
    if (m_pos >= m_end) return false;
    const Token& t = m_t[m_pos];
    return t.kind == Kind::kNumber ||
           (t.kind == Kind::kOp && (t.op == '(' || t.op == 's' || t.op == 'c' || t.op == 'p'));
  }

  Interval Expr() {
    Interval a = Term();
    while (m_error.empty() && (AtOp('+') || AtOp('-'))) {
      const char op = m_t[m_pos++].op;
      const Interval b = Term();
      a = op == '+' ? Interval{a.lo + b.lo, a.hi + b.hi} : Interval{a.lo - b.hi, a.hi - b.lo};
    }
    return a;
  }

  Interval Term() {
    Interval a = Unary();
    while (m_error.empty()) {
      if (AtOp('*')) {
        ++m_pos;
        a = Mul(a, Unary());
      } else if (AtOp('/')) {
        ++m_pos;
        const Interval b = Unary();
        if (b.lo <= 0 && b.hi >= 0) {
          m_error = "a divisor that may be 0";
          return a;
        }
        a = Mul(a, Interval{1 / b.hi, 1 / b.lo});
      } else if (StartsFactor()) {
        a = Mul(a, Unary());
      } else {
        break;
      }
    }
    return a;
  }

  Interval Unary() {
    if (AtOp('-')) {
      ++m_pos;
      const Interval a = Unary();
      return Interval{-a.hi, -a.lo};
    }
    if (AtOp('+')) {
      ++m_pos;
      return Unary();
    }
    return Power();
  }

  Interval Power() {
    Interval a = Primary();
    while (m_error.empty() && m_pos < m_end) {
      int n = 0;
      if (m_t[m_pos].kind == Kind::kPow) {
        n = m_t[m_pos++].power;
      } else if (AtOp('^') && m_pos + 1 < m_end && m_t[m_pos + 1].kind == Kind::kNumber && m_t[m_pos + 1].half == 0) {
        n = static_cast<int>(m_t[m_pos + 1].value);
        m_pos += 2;
      } else {
        break;
      }
      a = Pow(a, n);
    }
    return a;
  }

  Interval Primary() {
    if (m_pos >= m_end) {
      m_error = "an operand is missing";
      return {0, 0};
    }
    const Token& t = m_t[m_pos++];
    if (t.kind == Kind::kNumber) return {t.value - t.half, t.value + t.half};
    if (t.kind == Kind::kOp && t.op == 'p') return {kPiValue, kPiValue};
    if (t.kind == Kind::kOp && t.op == 's') {
      const Interval a = Power();
      if (a.hi < 0) {
        m_error = "the root of a negative value";
        return a;
      }
      return {std::sqrt(std::max(a.lo, 0.0)), std::sqrt(a.hi)};
    }
    if (t.kind == Kind::kOp && t.op == 'c') {
      const Interval a = Power();
      return {std::cbrt(a.lo), std::cbrt(a.hi)};
    }
    if (t.kind == Kind::kOp && t.op == '(') {
      const Interval a = Expr();
      if (!AtOp(')')) {
        if (m_error.empty()) m_error = "a bracket is not closed";
        return a;
      }
      ++m_pos;
      return a;
    }
    m_error = "an operator where an operand belongs";
    return {0, 0};
  }

  static Interval Mul(Interval a, Interval b) {
    const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
    return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
  }

  static Interval Pow(Interval a, int n) {
    const double l = std::pow(a.lo, n), h = std::pow(a.hi, n);
    if (n % 2 == 1 || a.lo >= 0) return {std::min(l, h), std::max(l, h)};
    if (a.hi <= 0) return {h, l};
    return {0, std::max(l, h)};
  }

  const std::vector<Token>& m_t;
  size_t m_pos, m_end;
  std::string m_error;
};

// The powers of ten by which a result in this unit may differ from its operands.
inline std::vector<double> Scales(const std::string& unit) {
  const std::string dot = kMiddleDot;
  if (unit == "kN" || unit == "tonf") return {1, 1e-3};
  if (unit == "kN.m" || unit == "kN" + dot + "m") return {1, 1e-3, 1e-6};
  if (unit == "tonf.m" || unit == "tonf" + dot + "m") return {1, 1e-2, 1e-5};
  if (unit == std::string("mm") + kSup2 || unit == std::string("cm") + kSup2) return {1, 1e3};
  return {1};
}

inline bool Agrees(const Interval& v, double scale, double printed, double half) {
  const double eps = 1e-9 * std::max(1.0, std::fabs(printed));
  return v.lo * scale <= printed + half + eps && v.hi * scale >= printed - half - eps;
}

inline std::string Slice(const std::string& s, const std::vector<Token>& t, size_t b, size_t e) {
  return b < e ? s.substr(t[b].begin, t[e - 1].end - t[b].begin) : std::string();
}

// One logical line (continuations joined with '\n').
inline void CheckLine(const std::string& s, int lineNo, Report& report) {
  const std::vector<Token> t = Tokenize(s);
  bool hasBound = false;
  double bound = 0;
  size_t from = 0;  // first token of the current expression
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == Kind::kSep) {
      if (t[i].text == kGe && i + 2 < t.size() && t[i + 1].kind == Kind::kNumber && t[i + 2].kind == Kind::kEq) {
        hasBound = true;
        bound = t[i + 1].value;
      }
      from = i + 1;
      continue;
    }
    if (t[i].kind != Kind::kEq) continue;
    const size_t exprBegin = from, exprEnd = i;
    from = i + 1;

    // The result: a number, perhaps negative, then a unit, a separator or the end.
    size_t r = i + 1;
    bool negative = false;
    if (r < t.size() && t[r].kind == Kind::kOp && t[r].op == '-') {
      negative = true;
      ++r;
    }
    if (r >= t.size() || t[r].kind != Kind::kNumber) continue;
    const size_t after = r + 1;
    if (after < t.size() &&
        !(t[after].kind == Kind::kName || t[after].kind == Kind::kSep || t[after].kind == Kind::kEq ||
          (t[after].kind == Kind::kOp && (t[after].op == ')' || t[after].op == '('))))
      continue;  // the number begins another expression
    const std::string unit = after < t.size() && t[after].kind == Kind::kName ? t[after].text : std::string();

    // Only arithmetic on printed numbers is recomputed.
    bool arithmetic = exprEnd > exprBegin;
    int operators = 0;
    for (size_t k = exprBegin; k < exprEnd && arithmetic; ++k) {
      if (t[k].kind == Kind::kName || t[k].kind == Kind::kEq || t[k].kind == Kind::kSep) arithmetic = false;
      if (t[k].kind == Kind::kPow || (t[k].kind == Kind::kOp && t[k].op != '(' && t[k].op != ')')) ++operators;
    }
    if (!arithmetic || operators == 0 ||
        (operators == 1 && exprEnd - exprBegin == 2 && t[exprBegin].kind == Kind::kOp && t[exprBegin].op == '-'))
      continue;

    Finding f;
    f.line = lineNo;
    f.text = s;
    f.expression = Slice(s, t, exprBegin, exprEnd);
    f.printed = Slice(s, t, i + 1, unit.empty() ? after : after + 1);
    Evaluator ev(t, exprBegin, exprEnd);
    Interval v{0, 0};
    if (!ev.Run(v)) {
      f.reason = ev.Error();
      report.unread.push_back(f);
      continue;
    }
    ++report.checked;
    const double printed = negative ? -t[r].value : t[r].value;
    const double half = t[r].half == 0 ? 0.5 : t[r].half;
    bool ok = false;
    for (double scale : Scales(unit)) ok = ok || Agrees(v, scale, printed, half);
    if (!ok && hasBound && std::fabs(printed - bound) <= half && v.lo <= bound) ok = true;
    if (!ok) {
      f.low = v.lo;
      f.high = v.hi;
      report.disagreements.push_back(f);
    }
  }
}

inline bool StartsWithEq(const std::string& line) {
  const size_t k = line.find_first_not_of(" \t\r");
  return k != std::string::npos && line[k] == '=';
}

// "+ 17.211 x 28.862", "- (3.0 x 2.0)", "x √240": after blanks, an operator
// sign, a blank, then an operand (a number, a bracket, √, ³√ or π).
inline bool StartsWithOperator(const std::string& line) {
  const size_t k = line.find_first_not_of(" \t\r");
  if (k == std::string::npos) return false;
  const std::string sign = CharAt(line, k);
  const bool bOperator =
      sign == "+" || sign == "-" || sign == "*" || sign == "/" || sign == "x" || sign == kTimes || sign == kMiddleDot;
  const size_t after = k + sign.size();
  if (!bOperator || after >= line.size() || (line[after] != ' ' && line[after] != '\t')) return false;
  const size_t j = line.find_first_not_of(" \t", after);
  if (j == std::string::npos) return false;
  const std::string next = CharAt(line, j);
  const unsigned char c = static_cast<unsigned char>(line[j]);
  return std::isdigit(c) ||
         (c == '.' && j + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[j + 1]))) ||
         std::string("({[").find(static_cast<char>(c)) != std::string::npos || next == kRoot || next == kPi ||
         (next == kSup3 && j + 2 < line.size() && CharAt(line, j + 2) == kRoot);
}

}  // namespace detail

inline Report Check(const std::vector<std::string>& lines) {
  Report report;
  std::string logical;
  int first = 0;
  for (size_t i = 0; i <= lines.size(); ++i) {
    if (i < lines.size() && !logical.empty() &&
        (detail::StartsWithEq(lines[i]) || detail::StartsWithOperator(lines[i]))) {
      logical += "\n" + lines[i];
      continue;
    }
    if (!logical.empty()) detail::CheckLine(logical, first, report);
    if (i < lines.size()) {
      logical = lines[i];
      first = static_cast<int>(i) + 1;
      if (logical.empty()) logical = " ";  // keeps a blank line from taking continuations
    }
  }
  return report;
}

inline Report Check(const std::string& sheet) {
  std::vector<std::string> lines;
  size_t b = 0;
  while (b <= sheet.size()) {
    size_t e = sheet.find('\n', b);
    if (e == std::string::npos) e = sheet.size();
    std::string line = sheet.substr(b, e - b);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    b = e + 1;
  }
  return Check(lines);
}

inline std::string Describe(const Report& r) {
  std::string out;
  char buf[128];
  for (const Finding& f : r.disagreements) {
    std::snprintf(buf, sizeof buf, "line %d: the operands give %.6g to %.6g, printed ", f.line, f.low, f.high);
    out += buf + Cp949ToUtf8(f.printed) + "\n    " + Cp949ToUtf8(f.text) + "\n";
  }
  for (const Finding& f : r.unread) {
    std::snprintf(buf, sizeof buf, "line %d: not read (", f.line);
    out += buf + f.reason + "): " + Cp949ToUtf8(f.expression) + "\n    " + Cp949ToUtf8(f.text) + "\n";
  }
  return out;
}

}  // namespace sheet_arithmetic
