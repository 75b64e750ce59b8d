#include "vuzarod/drawing/CMath.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace pelvarn {

namespace {

CMath Identity4() {
  CMath m(4, 4);
  m.SetIdentity();
  return m;
}

CMath ScaleMatrix(float sx, float sy, float sz) {
  CMath s = Identity4();
  s(0, 0) = sx;
  s(1, 1) = sy;
  s(2, 2) = sz;
  return s;
}

CMath TranslationMatrix(float tx, float ty, float tz) {
  CMath t = Identity4();
  t(0, 3) = tx;
  t(1, 3) = ty;
  t(2, 3) = tz;
  return t;
}

}  // namespace

CMath::CMath(int rows, int cols) {
  if (rows <= 0 || cols <= 0) return;
  rows_ = rows;
  cols_ = cols;
  values_.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0.0f);
}

void CMath::SetIdentity() {
  if (rows_ != cols_ || values_.empty()) return;
  for (int i = 0; i < rows_; ++i)
    for (int j = 0; j < cols_; ++j) (*this)(i, j) = (i == j) ? 1.0f : 0.0f;
}

void CMath::Product(CMath& result, const CMath& a, const CMath& b) {
  if (a.cols_ != b.rows_) {
    result = b;
    return;
  }
  CMath p(a.rows_, b.cols_);
  for (int i = 0; i < p.rows_; ++i)
    for (int j = 0; j < p.cols_; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < a.cols_; ++k) sum += a(i, k) * b(k, j);
      p(i, j) = sum;
    }
  result = std::move(p);
}

void CMath::PreScale(float sx, float sy, float sz) {
  Product(*this, ScaleMatrix(sx, sy, sz), *this);
}

void CMath::PostScale(float sx, float sy, float sz) {
  Product(*this, *this, ScaleMatrix(sx, sy, sz));
}

void CMath::PreTranslate(float tx, float ty, float tz) {
  Product(*this, TranslationMatrix(tx, ty, tz), *this);
}

void CMath::PostTranslate(float tx, float ty, float tz) {
  Product(*this, *this, TranslationMatrix(tx, ty, tz));
}

void CMath::RotateToDirection(float dx, float dy) {
  const float length = static_cast<float>(std::hypot(static_cast<double>(dx), static_cast<double>(dy)));
  if (!(length > 0.001f)) return;
  const float ux = dx / length;
  const float uy = dy / length;
  CMath r = Identity4();
  r(0, 0) = uy;
  r(0, 1) = ux;
  r(1, 0) = -ux;
  r(1, 1) = uy;
  Product(*this, r, *this);
}

void CMath::PostRotate(double angle) {
  const float c = static_cast<float>(std::cos(angle));
  const float s = static_cast<float>(std::sin(angle));
  CMath r = Identity4();
  r(0, 0) = c;
  r(0, 1) = -s;
  r(1, 0) = s;
  r(1, 1) = c;
  Product(*this, *this, r);
}

void CMath::TransformPoint(double x, double y, double z, double& xOut, double& yOut) const {
  if (rows_ < 2 || cols_ < 4) {
    xOut = x;
    yOut = y;
    return;
  }
  const CMath& m = *this;
  xOut = m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3);
  yOut = m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3);
}

namespace {

void SwapCompanions(unsigned char* companions, int i, int j) {
  unsigned char a[8];
  std::memcpy(a, companions + 8 * i, 8);
  std::memcpy(companions + 8 * i, companions + 8 * j, 8);
  std::memcpy(companions + 8 * j, a, 8);
}

void QuickSort(double* values, unsigned char* companions, int start, int end) {
  int i = start;
  int j = end;
  const double pivot = values[(start + end) / 2];
  while (i <= j) {
    while (values[i] < pivot) ++i;
    while (values[j] > pivot) --j;
    if (i <= j) {
      std::swap(values[i], values[j]);
      if (companions) SwapCompanions(companions, i, j);
      ++i;
      --j;
    }
  }
  if (j - start > 0) QuickSort(values, companions, start, j);
  if (end - i > 0) QuickSort(values, companions, i, end);
}

}  // namespace

void SortValues(double* values, int n, void* companions) {
  if (n < 2 || values == nullptr) return;
  QuickSort(values, static_cast<unsigned char*>(companions), 0, n - 1);
}

void RemoveNearValues(double* values, int& n) {
  for (int i = 0; i < n; ++i) {
    int j = i + 1;
    while (j < n) {
      if (std::fabs(values[i] - values[j]) < 0.01) {
        for (int k = j; k < n - 1; ++k) values[k] = values[k + 1];
        --n;
      } else {
        ++j;
      }
    }
  }
}

}  // namespace pelvarn
