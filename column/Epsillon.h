// CEpsillon: the steel stresses of a band of side bars smeared evenly over
// the depth of a rectangular section, from its shallow end d' to its deep
// end d (depths from the compression face), at a neutral-axis depth c.
//
// The strain is linear with 0.003 at the compression face; the steel is
// elastic up to fy, then plastic (only an upper bound: a tension strain gives
// an unbounded negative stress where the formulas ask for it). The band is
// cut into at most four stretches, yielded and elastic on each side of the
// neutral axis; each keeps its length and its force measure (stress × length),
// which the caller multiplies by the steel area per unit length. Lengths in
// the caller's unit (cm from the older rectangular column), stresses in the
// unit of fy and Es (kgf/cm²).
#pragma once

class CEpsillon {
 public:
  CEpsillon(double fy, double Es);
  CEpsillon(const CEpsillon&) = default;
  CEpsillon& operator=(const CEpsillon&) = default;
  virtual ~CEpsillon() = default;

  // Stores the depths for the next Calculation; calculates nothing.
  void SetDistMember(double c, double d, double dStart);
  // c > d: the whole band is compressed; otherwise (c = d included) partly.
  void Calculation();

  double GetDistCss() const { return m_dLenCssElastic + m_dLenCssYield; }  // compressed length
  double GetDistTss() const { return m_dLenTssElastic + m_dLenTssYield; }  // tensioned length

  double m_dEs;
  double m_dC;
  double m_dDistEnd;    // d
  double m_dDistStart;  // d'
  double m_dEpsStart;   // compression positive
  double m_dEpsEnd;     // tension strain in partial, compression strain in full compression
  double m_dFy;
  double m_dLenTssYield;
  double m_dLenCssYield;
  double m_dLenTssElastic;
  double m_dLenCssElastic;
  double m_dTssYield;    // fsEnd · Lyt
  double m_dCssYield;    // fsStart · Lyc
  double m_dTssElastic;  // ½ fsEnd · Let
  double m_dCssElastic;  // ½ fsStart · Lec (partial), ½ (fsStart + fsEnd) · Lec (full)
  double m_dFsStart;     // stress at d', min(Es·ε, fy)
  double m_dFsEnd;       // stress at d
  double m_dFsCss;       // mean stress of the compressed part
  double m_dFsTss;       // mean stress of the tensioned part
  double m_dArmCss;      // yc: compression resultant below d'
  double m_dArmTss;      // yt: tension resultant above d

 private:
  void Initialize();
  void CalcPartialCompress();
  void CalcFullCompress();
  void SetEndStresses(double epsEnd);
  // Distance from the neutral axis at which the strain reaches fy/Es.
  double GetDistYield() const;
};
