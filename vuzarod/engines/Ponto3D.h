#pragma once
// A point or a vector of the connection drawings: three reals, millimetres.

#include <cmath>

namespace pelvarn {

struct CPonto3D {
  double x = 0.0, y = 0.0, z = 0.0;

  void Define(double px, double py, double pz) {
    x = px;
    y = py;
    z = pz;
  }
  CPonto3D& Soma(double dx, double dy, double dz) {
    x += dx;
    y += dy;
    z += dz;
    return *this;
  }
  // Turns x and y counter-clockwise about the origin by `a` radians; z stays.
  void Gira(double a) {
    const double c = std::cos(a), s = std::sin(a);
    const double xg = x * c - y * s;
    y = x * s + y * c;
    x = xg;
  }
};

}  // namespace pelvarn
