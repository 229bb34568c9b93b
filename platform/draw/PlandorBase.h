// CPlandorBase: the drawing library's drawing, held in memory.
//
// A drawing is a list of entities (PlandorEntity.h) in drawing units with
// y up, drawn with the settings in force at each call: the environment
// (layer colour and line type), the dimension scale, and the text height,
// angle, alignment and colour. Each routine of a host draws into a child
// drawing and moves it into its parent with operator<<. A drawing is
// written out as SVG (SaveSvg).
//
// Text heights are set in paper units and shown times the dimension scale:
// SetTextHeight(2.0) under SetScaleDim(70.0) draws texts 140 units high, and
// GetTextHeight(1) reads back those 140.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/AfxString.h"
#include "platform/draw/PlandorEntity.h"

// What an environment code gives a drawing (CVelkorOptionStd::SetEnvType).
struct CPlandorEnv {
  long nCode = 0;
  long nColor = PLANDOR_COLOR_FOREGROUND;
  bool bDashed = false;
};

class CPlandorBase {
 public:
  CPlandorBase() = default;
  virtual ~CPlandorBase() = default;
  CPlandorBase(const CPlandorBase&) = default;
  CPlandorBase& operator=(const CPlandorBase&) = default;

  // Moves the child's entities behind this drawing's; the child is left
  // empty and may be drawn into again.
  CPlandorBase& operator<<(CPlandorBase& child);

  // --- settings -------------------------------------------------------------
  // The environment's layer colour and line type and its text style: the
  // text colour goes back to the environment's, the angle to 0 and the
  // alignment to the left; the height stays.
  void SetEnvironment(const CPlandorEnv& env);
  const CPlandorEnv& GetEnvironment() const { return m_env; }
  // The previous scale.
  double SetScaleDim(double dScale);
  double GetScaleDim() const { return m_dScaleDim; }
  void SetTextHeight(double dHeight) { m_dTextHeight = dHeight; }
  // bScaled: as drawn (times the dimension scale); else as set.
  double GetTextHeight(BOOL bScaled) const { return bScaled ? m_dTextHeight * m_dScaleDim : m_dTextHeight; }
  void SetTextAlignHorz(long nAlign) { m_nTextAlign = nAlign; }
  void SetTextAngle(double dDegrees) { m_dTextAngle = dDegrees; }
  void SetTextColor(long nColor) { m_nTextColor = nColor; }

  // --- entities -------------------------------------------------------------
  void TextOut(double x, double y, const CString& strText);
  // A line of its own; the pen moves to its end but no pen chain grows.
  void LineTo(double x1, double y1, double x2, double y2, long nWidth);
  // The pen form: MoveTo begins a chain, each LineTo adds its point to it
  // (one polyline per chain; it keeps the settings of its first segment).
  void MoveTo(double x, double y);
  void LineTo(double x, double y, long nWidth);
  // bFill: a disc in the environment's colour; dWidth is not used.
  void Circle(double x, double y, double r, int bFill, double dWidth);
  // Degrees, counter-clockwise from +x.
  void Arc(double cx, double cy, double r, double dStart, double dSweep);
  void Rectangle(double x1, double y1, double x2, double y2);
  // Turns every entity drawn so far about the centre by the angle whose
  // cosine and sine are cosSin.x and cosSin.y (any point type with x, y).
  template <class P>
  void Rotate(const P& centre, const P& cosSin) {
    RotateBy(centre.x, centre.y, cosSin.x, cosSin.y);
  }
  void RotateBy(double cx, double cy, double dCos, double dSin);

  // --- dimension chains -----------------------------------------------------
  // Direction "BOTTOM": the chain runs along +x and its dimension line lies
  // below the start point; "LEFT": along +y, the line to the left. Level 0
  // is nearest the object, each further level farther out. The start text
  // and the integer options are accepted and not used.
  void SetDirection(const CString& strDirection);
  void DimMoveTo(double x, double y, long nLevel, const CString& strText, int nOption1, int nOption2);
  // A segment of length dLen from the chain's point, labelled strText over
  // the dimension line.
  void DimLineTo(double dLen, long nLevel, const CString& strText, int nOption);
  // The same for a segment too short for its label: strText over the line,
  // strText2 on the other side of the line, clear of the labels next to it.
  void DimLineToExtend(double dLen, long nLevel, const CString& strText, const CString& strText2, int nOption1,
                       int nOption2, int nOption3);
  // Dimension line offsets of a level, in paper units times the scale.
  static constexpr double kDimFirstLevel = 8.0;
  static constexpr double kDimLevelGap = 6.0;

  // --- reading back ---------------------------------------------------------
  const std::vector<CPlandorEntity>& GetEntities() const { return m_arrEntity; }
  void RemoveAll();

  // The drawing as an SVG document (UTF-8, y up, texts upright, one group
  // per environment code); SaveSvg writes it to a file, TRUE when written.
  std::string GetSvg() const;
  BOOL SaveSvg(const CString& strPath) const;

 protected:
  // Copies the parent's settings (environment, scale, text settings).
  void InheritSettings(const CPlandorBase& parent);
  // An entity with the settings in force.
  CPlandorEntity NewEntity(PlandorEntityType nType) const;
  void AddEntity(CPlandorEntity&& e);

 private:
  void AddDimSegment(double dLen, long nLevel, const CString& strText, const CString& strText2);
  double GetDimLineOffset(long nLevel) const;

  std::vector<CPlandorEntity> m_arrEntity;
  CPlandorEnv m_env;
  double m_dScaleDim = 1.0;
  double m_dTextHeight = 2.0;
  double m_dTextAngle = 0;
  long m_nTextAlign = PLANDOR_ALIGN_LEFT;
  long m_nTextColor = PLANDOR_COLOR_BYENV;
  CPlandorPoint m_ptPen;
  int m_nPenChain = -1;  // index of the polyline the pen is growing, or -1
  bool m_bDimLeft = false;
  CPlandorPoint m_ptDim;  // the chain's point on the object
};
