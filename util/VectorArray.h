// CVectorArray: the owning list of space points.
#pragma once

#include "util/OwnPtrArray.h"
#include "util/Vector.h"

template <>
struct COwnPtrTraits<CVector> {
  static const int kDoubles = 3;
  static void ToDoubles(const CVector& v, double d[]) {
    d[0] = v.x;
    d[1] = v.y;
    d[2] = v.z;
  }
  static void FromDoubles(const double d[], CVector& v) {
    v.x = d[0];
    v.y = d[1];
    v.z = d[2];
  }
};

// Read as a polygon, the points are the vertices in order and the last joins
// the first; read as a triangle strip, they alternate between two rails (even
// and odd indices) and every three consecutive points form a triangle. With
// n points, prev(i) = (i - 1 + n) mod n and next(i) = (i + 1) mod n. Zero
// tests are exact unless a tolerance is named. The polygon members are built
// in geometry3d/ (VectorArrayMeasures.cpp, VectorArrayEditing.cpp,
// VectorArrayInside.cpp, VectorArrayDistances.cpp).
class CVectorArray : public COwnPtrArray<CVector> {
 public:
  CVectorArray() = default;
  CVectorArray(const CVectorArray& src) = default;
  CVectorArray& operator=(const CVectorArray& src) = default;
  ~CVectorArray() override = default;

  // Measures (none changes the array).
  // Unit normal, from the turn at vertex nIndex (0 <= nIndex < n, the
  // caller's limit) or, where the polygon goes straight on there, at the
  // first vertex from 1 on that turns; its sense makes the polygon run
  // counter-clockwise seen from its tip. (0, 0, 0) for fewer than three
  // points or points all on one line.
  CVector GetNormal(int nIndex) const;
  // Area of the projection on the x-y plane (shoelace rule, z ignored),
  // positive for a counter-clockwise plan order; its size when bAbsolute.
  double GetArea(BOOL bAbsolute) const;
  // Area of the polygon (bPolygon non-zero, fanned from the first point, so a
  // concave polygon is measured right) or of the strip's triangles; the
  // centroid through the reference. Fewer than three points, or a zero area,
  // leave centroid untouched.
  double GetCentroid(CVector& centroid, BOOL bPolygon) const;
  // Every vertex turns the same way as its neighbour before it. Only
  // neighbours are compared, so a polygon that winds round more than once
  // with turns of one sense (a star) also passes, and a vertex straight on
  // passes both of its comparisons. FALSE for fewer than three points.
  BOOL IsConvex() const;

  // Editing. A removed point is deleted, an added point is a new copy.
  // Reverses the order of the points (the objects change places).
  void Reverse();
  // Adds v to every point.
  CVectorArray& Move(const CVector& v);
  // Turns every point by CVector::RotateAboutAxis(axisPoint, axisDir,
  // cosSin).
  CVectorArray& Rotate(const CVector& axisPoint, const CVector& axisDir, const CDPoint& cosSin);
  // Appends a copy of every point of other (other may be this array).
  CVectorArray& Append(const CVectorArray& other);
  // Removes the points at which the polygon goes straight on, repeated points
  // included; the last two points always stay.
  void RemoveCollinearPoints();
  // Reorders a strip of point pairs into its closed outline: A0 B0 A1 B1 A2 B2
  // becomes A0 A1 A2 B2 B1 B0.
  void MakeOutlineFromStrip();
  // Neighbour of point i on the outline of the strip, forward (up the odd
  // rail, back down the even rail) or backward; for six points the forward
  // walk is 0 1 3 5 4 2 0. An odd number of points closes the outline at the
  // last point of the even rail (five points: 0 1 3 4 2 0); an array of fewer
  // than two points gives 0.
  int GetStripOutlineNext(int i, BOOL bForward) const;

  // Inside tests on the plane through the first point with the given normal
  // (a zero normal is replaced by GetNormal(0); a given normal is used as it
  // comes, so callers pass unit normals). dTol is an angle in radians.
  // p projected onto the plane (proj, written unless there are fewer than
  // three points) lies inside the polygon by its winding angle, whichever way
  // the normal points. With
  // bBoundaryOut non-zero a projection on a vertex, or on an edge within dTol
  // of its line seen from it, counts as outside. A polygon without a normal
  // has no inside.
  BOOL IsPointInside(const CVector& p, CVector& proj, CVector normal, BOOL bBoundaryOut, double dTol) const;
  // The segment a-b has its ends strictly on both sides of the plane and
  // meets it inside the polygon.
  BOOL IntersectSegment(const CVector& a, const CVector& b, CVector normal, BOOL bBoundaryOut, double dTol) const;
  // The same; x is the meeting point with the plane, written whenever the
  // ends lie on both sides.
  BOOL IntersectSegment(CVector& x, const CVector& a, const CVector& b, CVector normal, BOOL bBoundaryOut,
                        double dTol) const;

  // Distances of the array read as a flat plate (0 means contact or
  // piercing). A zero normal is replaced by GetNormal(0); the inside tests run
  // with tolerance 0.0001 and the boundary counted in. Fewer than three points
  // give 0.
  double GetDistanceToPoint(const CVector& p, CVector normal) const;
  double GetDistanceToPointByStrip(const CVector& p) const;
  double GetDistanceToSegment(const CVector& a, const CVector& b, CVector normal) const;
  // Least distance from this polygon to the edges of other (a polygon, or a
  // strip walked along its outline); -1 when other is empty.
  double GetDistanceToOutline(const CVectorArray& other, BOOL bOtherPolygon) const;
  // The same for each triangle of this strip; -1 when nothing was measured.
  double GetDistanceToOutlineByStrip(const CVectorArray& other, BOOL bOtherPolygon) const;
  // Plate to plate: the smaller of this to the edges of other and other to
  // the edges of this. 0 when either has fewer than three points.
  double GetDistance(const CVectorArray& other, BOOL bThisPolygon, BOOL bOtherPolygon) const;

 private:
  // The normal given, or GetNormal(0) for a zero one.
  CVector GetNormalOr(const CVector& normal) const { return normal.IsZero() ? GetNormal(0) : normal; }
};
