// CVectorArray as a space polygon: normal, plan area, centroid and convexity.
#include <cmath>

#include "util/VectorArray.h"

namespace {

// The turn at vertex i of the closed polygon: incoming edge x outgoing edge.
CVector TurnAt(const CVectorArray& a, int i) {
  const int n = a.GetSize();
  const CVector p = a.GetAt(i);
  return (p - a.GetAt((i - 1 + n) % n)).Cross(a.GetAt((i + 1) % n) - p);
}

}  // namespace

CVector CVectorArray::GetNormal(int nIndex) const {
  const int n = GetSize();
  if (n < 3) return CVector();
  CVector N = TurnAt(*this, nIndex).Unit();
  for (int k = 1; k < n && N.IsZero(); ++k) N = TurnAt(*this, k).Unit();
  // Sense: the turning angles summed round the polygon, each counted against
  // N by the sense of its turn, add up to +2*pi for a polygon that runs
  // counter-clockwise seen from the tip of N.
  double S = 0;
  for (int j = 0; j < n; ++j) {
    const CVector p = GetAt(j);
    const CVector e1 = p - GetAt((j - 1 + n) % n);
    const CVector e2 = GetAt((j + 1) % n) - p;
    const double theta = e1.GetCosSin(e2).GetAngleRadian();
    S += e1.Cross(e2).Dot(N) < 0 ? -theta : theta;
  }
  return S < 0 ? -N : N;
}

double CVectorArray::GetArea(BOOL bAbsolute) const {
  const int n = GetSize();
  double S = 0;
  for (int j = 0; j < n; ++j) {
    const CVector a = GetAt(j);
    const CVector b = GetAt((j + 1) % n);
    S += (b.y - a.y) * (b.x + a.x) / 2 - (b.x - a.x) * (b.y + a.y) / 2;
  }
  const double area = S / 2;
  return bAbsolute ? std::fabs(area) : area;
}

double CVectorArray::GetCentroid(CVector& centroid, BOOL bPolygon) const {
  const int n = GetSize();
  if (n < 3) return 0;
  double A = 0;
  CVector M;
  const CVector N = bPolygon ? GetNormal(0) : CVector();
  for (int k = 0; k + 2 < n; ++k) {
    // Strip triangle k, k+1, k+2, or the fan triangle 0, k+1, k+2 with the
    // sign of its sense against the normal.
    const CVector a = GetAt(bPolygon ? 0 : k);
    const CVector b = GetAt(k + 1);
    const CVector c = GetAt(k + 2);
    const CVector cross = (b - a).Cross(c - a);
    double Ak = cross.GetLength() / 2;
    if (bPolygon && !(cross.Dot(N) > 0)) Ak = -Ak;
    A += Ak;
    M += (a + b + c) / 3 * Ak;
  }
  if (A != 0) centroid = M / A;
  return A;
}

BOOL CVectorArray::IsConvex() const {
  const int n = GetSize();
  if (n < 3) return FALSE;
  CVector before;
  for (int i = 0; i < n; ++i) {
    const CVector p = GetAt(i);
    const CVector c = (GetAt((i - 1 + n) % n) - p).Unit().Cross((GetAt((i + 1) % n) - p).Unit());
    if (i > 0 && c.Dot(before) < 0) return FALSE;
    before = c;
  }
  return TRUE;
}
