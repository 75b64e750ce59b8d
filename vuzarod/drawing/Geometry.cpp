/*
 * Solves two plane problems without iteration: crossing segments by cross products, and a vector's
 * direction by its arccosine.
 */
#include "vuzarod/drawing/Geometry.h"

#include <cmath>

namespace pelvarn {

bool IntersectSegments(double& x, double& y, double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4) {
  const double t = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
  const double a = (y4 - y3) * (x3 - x1) - (x4 - x3) * (y3 - y1);
  const double b = (y2 - y1) * (x3 - x1) - (x2 - x1) * (y3 - y1);
  if (std::fabs(t) < 0.001) return false;
  // a/t is the crossing's position along the first segment and b/t along the second; comparing
  // with t by its sign tests 0..1 without dividing.
  if (t > 0) {
    if (a < 0 || a > t || b < 0 || b > t) return false;
  } else {
    if (a > 0 || a < t || b > 0 || b < t) return false;
  }
  if (std::fabs(a) < 0.001 || std::fabs(a - t) < 0.001 || std::fabs(b - t) < 0.001) return false;
  x = x2 == x1 ? x1 : x3 + (x4 - x3) * b / t;
  y = y2 == y1 ? y1 : y3 + (y4 - y3) * b / t;
  return true;
}

double VectorAngle(double dx, double dy) {
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0) return 0.0;
  double c = dx / length;
  // Rounding may push the quotient past 1, where acos gives NaN.
  if (c > 1.0) c = 1.0;
  if (c < -1.0) c = -1.0;
  const double angle = std::acos(c);
  return dy < 0 ? 2.0 * M_PI - angle : angle;
}

}  // namespace pelvarn
