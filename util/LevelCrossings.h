// Crossings of a section boundary with level lines: lines of direction (1, 0)
// through the points (x0, y) for many heights y (the strips of a section
// turned to its neutral axis). The boundary is a whole circle, or straight
// pieces and arcs in their order. Every crossing is, bit for bit, what the
// general function of util/Intersections.h gives for that piece and line.
//
// Each piece is prepared once, when it is added: what does not depend on y
// is worked out in the very operations of the general function. The common
// case of a crossing then runs the rest of those operations, in their order,
// for several heights side by side as vector operations (IEEE operations
// lane by lane give the same bits as one at a time). Every other case (a
// special case of the general function, a crossing near the end of a piece,
// a height that is not finite) is handed to the general function itself.
#pragma once

#include "util/DPoint.h"

// Heights of level lines side by side, and two crossings of each.
const int kLevelLanes = 8;
struct LevelLanes {
  double y[kLevelLanes];
  double x1x[kLevelLanes], x1y[kLevelLanes];
  double x2x[kLevelLanes], x2y[kLevelLanes];
};

class CLevelCrossingOutline {
 public:
  static const int kMaxPiece = 8;

  // No boundary yet: nothing is crossed.
  explicit CLevelCrossingOutline(double x0 = 0);

  // The boundary is the circle about c of radius r, crossed as the segment
  // from (xFrom, y) to (xTo, y): p1 and p2 as IntersectSegCircle(
  // CDPoint(xFrom, y), CDPoint(xTo, y), c, r, p1, p2) leaves them.
  void SetCircle(CDPoint c, double r, double xFrom, double xTo);
  // Appends a straight piece, crossed as IntersectSegLine(a1, a2,
  // CDPoint(x0, y), CDPoint(1, 0), x), or an arc, crossed as
  // IntersectLineArc(CDPoint(x0, y), CDPoint(1, 0), c, r, angStart, angEnd,
  // x1, x2). yMin and yMax are the heights the piece spans; a line more than
  // 0.001 beyond them is not tried against it. At most kMaxPiece pieces: a
  // full boundary takes no more.
  void AddSegment(CDPoint a1, CDPoint a2, double yMin, double yMax);
  void AddArc(CDPoint c, double r, double angStart, double angEnd, double yMin, double yMax);

  // The first two crossings of the line at height y with the pieces, in
  // their order (both crossings of an arc at once), into p1 and p2; each is
  // left as it was while none is found.
  void Cross(double y, CDPoint& p1, CDPoint& p2) const;
  // Cross for every lane, p1 in (x1x, x1y) and p2 in (x2x, x2y).
  void CrossLanes(LevelLanes& lanes) const;
  // length[i] = |p1 - p2| of the crossings that Cross gives for the height
  // y[i] from p1 = p2 = (0, 0), for i < n.
  void ChordLengths(const double* y, int n, double* length) const;

  // What does not depend on y, per kind of piece (LevelCrossings.cpp).
  struct Segment {
    CDPoint a1, a2, u;  // u = (a2 - a1).Unit()
    bool bCommon;       // u is neither (0, 0) nor parallel to (1, 0)
    // Dx = x0 - a1.x of D = (x0, y) - a1, and its products.
    double Dx, zeroDx, uxDx, uyDx, DxDx;
  };
  struct Arc {
    CDPoint c;
    double r, angStart, angEnd;
    double cx0;  // c.x - x0
    // Unit directions of the ends as IsAngleInArc takes them; bClear when
    // the sweep between them lies well within (0, pi).
    CDPoint s, w;
    bool bClear;
  };
  struct Circle {
    CDPoint c;
    double r, xFrom, xTo;
    CDPoint u;     // ((xTo - xFrom, +0).Unit()).Unit()
    bool bCommon;  // u is not (0, 0)
    double cxu;    // (c.x - xFrom)*u.x
  };

 private:
  friend struct LevelLaneKernel;
  struct Piece {
    bool bArc;
    bool bQuick;    // seg.bCommon or arc.bClear: the common cases in vectors
    double lo, hi;  // heights beyond which the piece is not tried
    Segment seg;
    Arc arc;
  };

  // The next piece, nullptr when the boundary is full.
  Piece* AppendPiece(bool bArc, double yMin, double yMax);

  double m_x0;
  bool m_bCircle;
  Circle m_circle;
  int m_nPiece;
  Piece m_piece[kMaxPiece];
};
