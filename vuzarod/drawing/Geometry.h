// Plane geometry shared by the drawing objects and the range operations of the drafting
// interface.
#pragma once

namespace pelvarn {

// Crossing of the segment (x1, y1)-(x2, y2) with the segment (x3, y3)-(x4, y4). False when they
// are parallel (|determinant| < 0.001), meet outside either segment, or meet at the first
// segment's start or end or at the second segment's end (tolerance 0.001 on the products); a
// crossing at the second segment's start is accepted. x and y are written only on true.
bool IntersectSegments(double& x, double& y, double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4);

// Angle of a vector in [0, 2*pi): arccos(dx / length), or 2*pi minus that when dy < 0; 0 for a
// zero vector.
double VectorAngle(double dx, double dy);

}  // namespace pelvarn
