#pragma once
// The small single-precision matrix with which detail parts place themselves in a view, the render
// context keeps its transform stack and the stroke fonts lay text out on a canvas; and two helpers
// that sort lists of positions and thin out positions that coincide.
//
// Transforms are 4 x 4 and act on column vectors: (x, y, z) maps to
// (m00 x + m01 y + m02 z + m03, m10 x + m11 y + m12 z + m13, ...).

#include <cstddef>
#include <vector>

namespace pelvarn {

class CMath {
 public:
  // A rows x cols matrix of zeros; with rows or cols 0 or less, an empty matrix (0 x 0).
  CMath(int rows, int cols);
  CMath(const CMath& other) = default;
  CMath& operator=(const CMath& other) = default;
  ~CMath() = default;

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }

  // Element (row, col); both must lie inside the matrix.
  float& operator()(int row, int col) { return values_[static_cast<std::size_t>(row * cols_ + col)]; }
  float operator()(int row, int col) const {
    return values_[static_cast<std::size_t>(row * cols_ + col)];
  }

  // 1 on the diagonal and 0 elsewhere for a square matrix with storage; any other matrix is left
  // as it is.
  void SetIdentity();

  // result := a x b when the columns of a equal the rows of b; otherwise result becomes a copy of
  // b. Each element is summed in single precision in the order of k. result may be a or b.
  static void Product(CMath& result, const CMath& a, const CMath& b);

  void PreScale(float sx, float sy, float sz);      // M := S x M
  void PostScale(float sx, float sy, float sz);     // M := M x S
  void PreTranslate(float tx, float ty, float tz);  // M := T x M
  void PostTranslate(float tx, float ty, float tz); // M := M x T

  // M := R x M, R the turn about z that carries the local y axis onto the direction (dx, dy);
  // nothing when (dx, dy) is 0.001 long or shorter.
  void RotateToDirection(float dx, float dy);

  // M := M x R, R the counter-clockwise turn about z by the angle (radians).
  void PostRotate(double angle);

  // (x', y') = rows 0 and 1 of M applied to (x, y, z, 1). A matrix smaller than 2 x 4 has no
  // such rows and gives the point back unchanged.
  void TransformPoint(double x, double y, double z, double& xOut, double& yOut) const;

 private:
  int rows_ = 0;
  int cols_ = 0;
  std::vector<float> values_;
};

// Sorts the n values ascending in place (quicksort around the middle value). When companions is
// given it points to n items of eight bytes each (doubles or pointers), and every exchange of two
// values exchanges the same two companions, so the companions follow their values.
void SortValues(double* values, int n, void* companions = nullptr);

// Removes every value that lies closer than 0.01 to a value kept before it, shifting the rest
// down, and sets n to the new count. After `SortValues` it keeps the first value of each cluster.
void RemoveNearValues(double* values, int& n);

}  // namespace pelvarn
