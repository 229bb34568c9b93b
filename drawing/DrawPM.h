// CDrawPM: the axial force-moment interaction diagram of a column check,
// drawn into a drawing of the host: the frame with its axis values and
// titles, the table of the load points, the balanced and tension-control
// lines, the nominal and design strength curves, the load points and, on
// request, the moment limit at the design axial force.
//
// The diagram is drawn in tonf (axial force, up) and tonf·m (moment, across)
// at the scales DrawPM_Axis sets: the largest moment of the diagram and the
// pure compression Po = Pn of the first point / 0.8 each span 7000 drawing
// units, inside a frame 1.05 times as large. Numbers shown to the user are
// converted to the display units of the column's section record, except the
// moment-limit labels, which stay in tonf·m and tonf. Every number goes
// through SheetFormat (exact halves away from zero, as on the sheets).
//
// A diagram that cannot be scaled (no point with a positive moment, or a
// first Pn not above 0) is not drawn: DrawPM and DrawPM_Axis draw nothing
// and leave the scales as they were.
#pragma once

#include "platform/afx/AfxString.h"

class CColumn;
class CPlandor;
class CVelkorOptionStd;

class CDrawPM {
 public:
  // nFlag is kept and copied; nothing reads it.
  CDrawPM(CVelkorOptionStd* pOptionStd, int nFlag);
  CDrawPM(const CDrawPM&) = default;
  CDrawPM& operator=(const CDrawPM&) = default;
  virtual ~CDrawPM();

  // The whole diagram in a child of pDrawing, under environment 40 at a
  // dimension scale of 70. A column without diagram points gets nothing; a
  // column whose record was refused gets its reason line.
  void DrawPM(CPlandor* pDrawing, CColumn* pCol, BOOL bMomentLimit, BOOL bTableText);
  // Scales, frame, axis values and titles, the ΦPn limit line (design
  // code 0) and the value table (with the host's table texts when
  // bTableText). Appends the record's (Mu, Pu) to an empty load-point list.
  void DrawPM_Axis(CPlandor* pDrawing, CColumn* pCol, BOOL bTableText);
  // Each in a child of its own, at the scales of the last DrawPM_Axis (1.0
  // before any).
  void DrawPM_BalancedLine(CPlandor* pDrawing, CColumn* pCol);
  void DrawPM_PtensionLine(CPlandor* pDrawing, CColumn* pCol);  // design code 1 only
  void DrawPM_Curve(CPlandor* pDrawing, CColumn* pCol);
  void DrawPM_PiCurve(CPlandor* pDrawing, CColumn* pCol);
  void DrawPM_MarkPoint(CPlandor* pDrawing, CColumn* pCol);
  void DrawPM_MomentLimitLine(CPlandor* pDrawing, CColumn* pCol);

  // The tick step of the axis values for an axis of length dLength: the
  // candidate of 10, 12.5, 25, 50, 100, 125, ... nearest to dLength/16 (a
  // tie takes the larger), never below 10.
  static double GetTickStep(double dLength);

  CVelkorOptionStd* m_pOptionStd;  // not owned
  double m_dScaleX;                // drawing units per tonf·m
  double m_dScaleY;                // drawing units per tonf
  int m_nFlag;

 private:
  // Degrees: atan((P·sy)/(M·sx)), so that a label along the line from the
  // origin stays upright; 0 for the origin itself.
  double GetSlopeAngle(double M, double P) const;
  void SetEnv(CPlandor* pDrawing, long nEnv) const;
  // SetEnv, then the diagram's text height of 2.0.
  void SetTextEnv(CPlandor* pDrawing, long nEnv) const;
  void DrawLineFromOrigin(CPlandor* pDrawing, double M, double P, const CString& strLabel);
  void DrawPM_Table(CPlandor* pDrawing, CColumn* pCol, BOOL bTableText, double W, double Ht);
  // The record's (Mu, Pu) as the one load point of a column without any.
  static void AddRecordLoadPoint(CColumn* pCol);
};
