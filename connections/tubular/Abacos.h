#pragma once
// Design charts of the tubular lattice nodes, digitized as constant point tables, and their pure
// reading routines. Nothing is stored between calls.
//
// Band charts: a family of curves y(x), one per value of a parameter p; a reading picks the two
// curves that bound p, reads both at x and interpolates linearly in p.
// Contour charts: curves in the (x, y) plane, each labelled with a factor; a reading returns the
// label interpolated between the curves nearest to the point.
//
// Dimensionless ratios throughout. Points are held in double precision, as digitized.

#include <span>

namespace pelvarn::tubular::abacos {

struct Ponto {
  double x, y;
};

// One curve of a family: its parameter value (band charts) or its label (contour charts) and its
// points in reading order.
struct Curva {
  double p;
  std::span<const Ponto> pontos;
};

// ---------------------------------------------------------------------------------------------
// Tables. Band charts: curves ordered by parameter, x ascending within a curve. Contour charts:
// curves in the order that decides ties and the fallback label (the first curve, label 1.0).
// Six digitizing outliers of the interaction contours are left out: (1.5, 89) of curve 0.9 and
// (2, 12.5) of curve 0.74 of the first; (1.8, 35) of curve 0.5, (2, 38.5) and (2.5, 28) of curve
// 0.48 and (1.8, 45) of curve 0.46 of the second. Each lay far from its neighbours, and the
// nearest-curve rule let it move readings over the whole chart.

// clang-format off
// Circular tubes, gap nodes with g/t0 = 2: x = d1/d0, p = d0/t0.
namespace pontosCircularG2 {
inline constexpr Ponto k0[] = {{0.2, 0.59}, {1, 0.59}};
inline constexpr Ponto k1[] = {{0.2, 0.59}, {0.35, 0.59}, {0.4, 0.555}, {0.5, 0.525}, {0.6, 0.5}, {0.7, 0.485}, {0.8, 0.475}, {0.9, 0.46}, {1, 0.45}};
inline constexpr Ponto k2[] = {{0.2, 0.59}, {0.225, 0.59}, {0.25, 0.56}, {0.3, 0.515}, {0.325, 0.5}, {0.4, 0.475}, {0.5, 0.445}, {0.6, 0.42}, {0.7, 0.405}, {0.8, 0.39}, {0.9, 0.385}, {1, 0.375}};
inline constexpr Ponto k3[] = {{0.2, 0.5}, {0.225, 0.475}, {0.25, 0.45}, {0.3, 0.42}, {0.4, 0.39}, {0.5, 0.355}, {0.6, 0.34}, {0.7, 0.33}, {0.8, 0.315}, {0.9, 0.305}, {1, 0.3}};
inline constexpr Ponto k4[] = {{0.2, 0.435}, {0.25, 0.4}, {0.3, 0.375}, {0.4, 0.34}, {0.5, 0.315}, {0.6, 0.3}, {0.7, 0.29}, {0.8, 0.28}, {0.9, 0.275}, {1, 0.27}};
inline constexpr Ponto k5[] = {{0.2, 0.4}, {0.25, 0.37}, {0.3, 0.345}, {0.4, 0.315}, {0.5, 0.29}, {0.6, 0.28}, {0.7, 0.27}, {0.8, 0.265}, {0.9, 0.25}, {1, 0.25}};
}  // namespace pontosCircularG2
inline constexpr Curva kCircularG2[] = {{10, pontosCircularG2::k0}, {15, pontosCircularG2::k1}, {20, pontosCircularG2::k2}, {30, pontosCircularG2::k3}, {40, pontosCircularG2::k4}, {50, pontosCircularG2::k5}};

// Circular tubes, gap nodes with g/t0 = 6: x = d1/d0, p = d0/t0.
namespace pontosCircularG6 {
inline constexpr Ponto k0[] = {{0.2, 0.585}, {0.715, 0.585}, {1, 0.545}};
inline constexpr Ponto k1[] = {{0.2, 0.585}, {0.265, 0.585}, {0.3, 0.55}, {0.35, 0.52}, {0.4, 0.495}, {0.5, 0.47}, {0.6, 0.445}, {0.7, 0.43}, {0.8, 0.415}, {0.9, 0.405}, {1, 0.4}};
inline constexpr Ponto k2[] = {{0.2, 0.535}, {0.22, 0.5}, {0.26, 0.47}, {0.3, 0.445}, {0.4, 0.405}, {0.5, 0.382}, {0.6, 0.365}, {0.7, 0.345}, {0.8, 0.335}, {0.9, 0.33}, {1, 0.325}};
inline constexpr Ponto k3[] = {{0.2, 0.39}, {0.3, 0.335}, {0.4, 0.305}, {0.5, 0.285}, {0.6, 0.275}, {0.7, 0.26}, {0.8, 0.25}, {0.9, 0.245}, {1, 0.245}};
inline constexpr Ponto k4[] = {{0.2, 0.335}, {0.3, 0.285}, {0.4, 0.26}, {0.5, 0.245}, {0.6, 0.225}, {0.7, 0.215}, {0.8, 0.205}, {0.9, 0.2}, {1, 0.195}};
inline constexpr Ponto k5[] = {{0.2, 0.28}, {0.3, 0.245}, {0.4, 0.22}, {0.5, 0.205}, {0.6, 0.195}, {0.7, 0.185}, {0.8, 0.175}, {0.9, 0.17}, {1, 0.17}};
}  // namespace pontosCircularG6
inline constexpr Curva kCircularG6[] = {{10, pontosCircularG6::k0}, {15, pontosCircularG6::k1}, {20, pontosCircularG6::k2}, {30, pontosCircularG6::k3}, {40, pontosCircularG6::k4}, {50, pontosCircularG6::k5}};

// Circular tubes, gap nodes with g/t0 = 10: x = d1/d0, p = d0/t0.
namespace pontosCircularG10 {
inline constexpr Ponto k0[] = {{0.2, 0.59}, {0.64, 0.59}, {1, 0.545}};
inline constexpr Ponto k1[] = {{0.2, 0.59}, {0.245, 0.59}, {0.265, 0.56}, {0.3, 0.535}, {0.37, 0.5}, {0.4, 0.49}, {0.5, 0.46}, {0.6, 0.438}, {0.7, 0.42}, {0.8, 0.41}, {0.9, 0.4}, {1, 0.395}};
inline constexpr Ponto k2[] = {{0.2, 0.5}, {0.25, 0.45}, {0.3, 0.425}, {0.4, 0.395}, {0.5, 0.37}, {0.6, 0.35}, {0.7, 0.335}, {0.8, 0.327}, {0.9, 0.32}, {1, 0.315}};
inline constexpr Ponto k3[] = {{0.2, 0.36}, {0.25, 0.338}, {0.3, 0.315}, {0.4, 0.29}, {0.5, 0.27}, {0.6, 0.255}, {0.7, 0.245}, {0.8, 0.238}, {0.9, 0.235}, {1, 0.23}};
inline constexpr Ponto k4[] = {{0.2, 0.29}, {0.25, 0.27}, {0.3, 0.255}, {0.4, 0.23}, {0.5, 0.215}, {0.6, 0.2}, {0.7, 0.19}, {0.8, 0.185}, {0.9, 0.182}, {1, 0.18}};
inline constexpr Ponto k5[] = {{0.2, 0.24}, {0.25, 0.225}, {0.3, 0.212}, {0.4, 0.19}, {0.5, 0.175}, {0.6, 0.165}, {0.7, 0.16}, {0.8, 0.153}, {0.9, 0.151}, {1, 0.15}};
}  // namespace pontosCircularG10
inline constexpr Curva kCircularG10[] = {{10, pontosCircularG10::k0}, {15, pontosCircularG10::k1}, {20, pontosCircularG10::k2}, {30, pontosCircularG10::k3}, {40, pontosCircularG10::k4}, {50, pontosCircularG10::k5}};

// Circular tubes, overlap nodes: x = d1/d0, p = d0/t0.
namespace pontosCircularOverlap {
inline constexpr Ponto k0[] = {{0.2, 1}, {0.265, 0.9}, {0.3, 0.85}, {0.355, 0.8}, {0.4, 0.765}, {0.5, 0.715}, {0.53, 0.7}, {0.6, 0.68}, {0.7, 0.65}, {0.8, 0.63}, {0.9, 0.62}, {1, 0.605}};
inline constexpr Ponto k1[] = {{0.2, 0.8}, {0.27, 0.7}, {0.3, 0.67}, {0.38, 0.6}, {0.4, 0.59}, {0.5, 0.55}, {0.6, 0.52}, {0.7, 0.5}, {0.8, 0.49}, {0.9, 0.48}, {1, 0.475}};
inline constexpr Ponto k2[] = {{0.2, 0.68}, {0.27, 0.6}, {0.3, 0.575}, {0.4, 0.505}, {0.5, 0.47}, {0.6, 0.448}, {0.7, 0.43}, {0.8, 0.415}, {0.9, 0.41}, {1, 0.405}};
inline constexpr Ponto k3[] = {{0.2, 0.575}, {0.27, 0.5}, {0.3, 0.48}, {0.4, 0.425}, {0.5, 0.4}, {0.6, 0.38}, {0.7, 0.365}, {0.8, 0.35}, {0.9, 0.345}, {1, 0.34}};
inline constexpr Ponto k4[] = {{0.2, 0.53}, {0.24, 0.5}, {0.3, 0.445}, {0.4, 0.39}, {0.5, 0.37}, {0.6, 0.35}, {0.7, 0.333}, {0.8, 0.33}, {0.9, 0.32}, {1, 0.318}};
inline constexpr Ponto k5[] = {{0.2, 0.5}, {0.3, 0.435}, {0.4, 0.375}, {0.5, 0.35}, {0.6, 0.333}, {0.7, 0.32}, {0.8, 0.305}, {0.9, 0.302}, {1, 0.3}};
}  // namespace pontosCircularOverlap
inline constexpr Curva kCircularOverlap[] = {{10, pontosCircularOverlap::k0}, {15, pontosCircularOverlap::k1}, {20, pontosCircularOverlap::k2}, {30, pontosCircularOverlap::k3}, {40, pontosCircularOverlap::k4}, {50, pontosCircularOverlap::k5}};

// Rectangular chord, member in tension: x = width or height ratio, p = chord width or height over wall.
namespace pontosTracao {
inline constexpr Ponto k0[] = {{0.2, 0.54}, {0.35, 0.44}, {0.46, 0.4}, {0.53, 0.39}, {0.65, 0.42}, {0.77, 0.5}, {0.84, 0.66}, {1, 0.77}};
inline constexpr Ponto k1[] = {{0.25, 0.36}, {0.46, 0.265}, {0.54, 0.26}, {0.7, 0.29}, {0.825, 0.4}, {1, 0.69}};
inline constexpr Ponto k2[] = {{0.25, 0.265}, {0.45, 0.21}, {0.55, 0.2}, {0.72, 0.23}, {0.84, 0.31}, {1, 0.64}};
inline constexpr Ponto k3[] = {{0.25, 0.215}, {0.5, 0.155}, {0.7, 0.175}, {0.845, 0.25}, {1, 0.61}};
inline constexpr Ponto k4[] = {{0.25, 0.17}, {0.5, 0.13}, {0.7, 0.15}, {0.84, 0.205}, {0.935, 0.4}, {1, 0.6}};
inline constexpr Ponto k5[] = {{0.25, 0.15}, {0.5, 0.11}, {0.7, 0.125}, {0.845, 0.17}, {0.95, 0.4}, {1, 0.57}};
}  // namespace pontosTracao
inline constexpr Curva kTracao[] = {{10, pontosTracao::k0}, {15, pontosTracao::k1}, {20, pontosTracao::k2}, {25, pontosTracao::k3}, {30, pontosTracao::k4}, {35, pontosTracao::k5}};

// Rectangular chord, member compressed or unstressed: x and p as in tension.
namespace pontosCompressao {
inline constexpr Ponto k0[] = {{0.25, 0.235}, {0.4, 0.415}, {0.53, 0.39}, {0.65, 0.415}, {0.765, 0.5}, {0.84, 0.65}, {1, 0.745}};
inline constexpr Ponto k1[] = {{0.25, 0.355}, {0.4, 0.275}, {0.5, 0.26}, {0.7, 0.29}, {1, 0.62}};
inline constexpr Ponto k2[] = {{0.25, 0.27}, {0.4, 0.21}, {0.54, 0.2}, {0.7, 0.22}, {0.8, 0.275}, {1, 0.51}};
inline constexpr Ponto k3[] = {{0.25, 0.27}, {0.4, 0.165}, {0.5, 0.15}, {0.7, 0.18}, {0.8, 0.23}, {1, 0.385}};
inline constexpr Ponto k4[] = {{0.25, 0.18}, {0.5, 0.13}, {0.65, 0.14}, {0.82, 0.2}, {1, 0.29}};
inline constexpr Ponto k5[] = {{0.25, 0.15}, {0.4, 0.12}, {0.51, 0.11}, {0.7, 0.125}, {0.84, 0.18}, {1, 0.215}};
}  // namespace pontosCompressao
inline constexpr Curva kCompressao[] = {{10, pontosCompressao::k0}, {15, pontosCompressao::k1}, {20, pontosCompressao::k2}, {25, pontosCompressao::k3}, {30, pontosCompressao::k4}, {35, pontosCompressao::k5}};

// Two-brace node chart 1.
namespace pontosGrafico1 {
inline constexpr Ponto k0[] = {{15, 0.25}, {22.5, 0.2}, {35, 0.15}};
inline constexpr Ponto k1[] = {{15, 0.33}, {22.5, 0.27}, {35, 0.215}};
inline constexpr Ponto k2[] = {{15, 0.41}, {25, 0.32}, {30, 0.265}};
inline constexpr Ponto k3[] = {{15, 0.5}, {22.5, 0.41}, {35, 0.32}};
inline constexpr Ponto k4[] = {{15, 0.58}, {22.5, 0.51}, {27.5, 0.43}, {35, 0.37}};
inline constexpr Ponto k5[] = {{15, 0.66}, {22.5, 0.54}, {30, 0.46}, {35, 0.43}};
}  // namespace pontosGrafico1
inline constexpr Curva kGrafico1[] = {{0.6, pontosGrafico1::k0}, {0.8, pontosGrafico1::k1}, {1.0, pontosGrafico1::k2}, {1.2, pontosGrafico1::k3}, {1.4, pontosGrafico1::k4}, {1.6, pontosGrafico1::k5}};

// Two-brace node chart 2.
namespace pontosGrafico2 {
inline constexpr Ponto k0[] = {{10, 0.47}, {15, 0.4}, {22.5, 0.33}, {27.5, 0.315}, {35, 0.3}};
inline constexpr Ponto k1[] = {{10, 0.52}, {15, 0.435}, {22.5, 0.365}, {27.5, 0.34}, {35, 0.32}};
inline constexpr Ponto k2[] = {{10, 0.58}, {15, 0.475}, {22.5, 0.39}, {35, 0.33}};
inline constexpr Ponto k3[] = {{10, 0.64}, {15, 0.505}, {22.5, 0.41}, {35, 0.35}};
inline constexpr Ponto k4[] = {{10, 0.7}, {15, 0.55}, {22.5, 0.44}, {35, 0.365}};
}  // namespace pontosGrafico2
inline constexpr Curva kGrafico2[] = {{1.0, pontosGrafico2::k0}, {1.25, pontosGrafico2::k1}, {1.5, pontosGrafico2::k2}, {1.75, pontosGrafico2::k3}, {2.0, pontosGrafico2::k4}};

// Two-brace node chart 3.
namespace pontosGrafico3 {
inline constexpr Ponto k0[] = {{10, 0.97}, {17.5, 0.875}, {25, 0.825}, {30, 0.81}, {35, 0.8}};
inline constexpr Ponto k1[] = {{11.25, 1}, {20, 0.885}, {27.5, 0.84}, {35, 0.82}};
inline constexpr Ponto k2[] = {{12.5, 1}, {20, 0.915}, {27.5, 0.86}, {35, 0.835}};
inline constexpr Ponto k3[] = {{15.5, 1}, {22.5, 0.92}, {27.5, 0.85}, {35, 0.85}};
inline constexpr Ponto k4[] = {{19.12, 1}, {25, 0.93}, {35, 0.8}};
}  // namespace pontosGrafico3
inline constexpr Curva kGrafico3[] = {{1.0, pontosGrafico3::k0}, {1.25, pontosGrafico3::k1}, {1.5, pontosGrafico3::k2}, {1.75, pontosGrafico3::k3}, {2.0, pontosGrafico3::k4}};

// Rectangular chord: x = width ratio, p = chord width over wall. Curve 10 holds a vertical step at x = 0.81.
namespace pontosGrafico4 {
inline constexpr Ponto k0[] = {{0.2, 0.59}, {0.36, 0.5}, {0.46, 0.565}, {0.61, 0.59}, {0.81, 0.59}, {0.81, 0.665}, {1, 0.75}};
inline constexpr Ponto k1[] = {{0.2, 0.565}, {0.24, 0.5}, {0.3, 0.45}, {0.45, 0.41}, {0.6, 0.42}, {0.8, 0.475}, {1, 0.55}};
inline constexpr Ponto k2[] = {{0.2, 0.44}, {0.3, 0.35}, {0.45, 0.325}, {0.6, 0.335}, {0.8, 0.375}, {1, 0.44}};
inline constexpr Ponto k3[] = {{0.2, 0.315}, {0.3, 0.26}, {0.4, 0.245}, {0.6, 0.25}, {1, 0.32}};
inline constexpr Ponto k4[] = {{0.2, 0.21}, {0.3, 0.21}, {0.4, 0.195}, {0.6, 0.2}, {1, 0.255}};
inline constexpr Ponto k5[] = {{0.2, 0.21}, {0.3, 0.175}, {0.4, 0.16}, {0.6, 0.165}, {1, 0.215}};
}  // namespace pontosGrafico4
inline constexpr Curva kGrafico4[] = {{10, pontosGrafico4::k0}, {15, pontosGrafico4::k1}, {20, pontosGrafico4::k2}, {30, pontosGrafico4::k3}, {40, pontosGrafico4::k4}, {50, pontosGrafico4::k5}};

// Axial force - bending interaction, h >= b: contour curves labelled with the factor; x = h/b, y = b/t.
namespace pontosInteracao1 {
inline constexpr Ponto k0[] = {{1, 7.5}, {2.5, 7}, {3.05, 7.5}};
inline constexpr Ponto k1[] = {{1, 9}, {2.5, 9.5}, {3.5, 11}};
inline constexpr Ponto k2[] = {{1, 10}, {2, 11}, {3.5, 14.5}};
inline constexpr Ponto k3[] = {{1, 11.3}, {1.5, 11.15}, {2.5, 15}, {3.5, 20.5}};
inline constexpr Ponto k4[] = {{1, 12}, {1.5, 12.8}, {2, 14.5}, {3.5, 24}};
inline constexpr Ponto k5[] = {{1, 12.5}, {1.5, 13.8}, {2.5, 18.8}, {3.5, 29.5}};
inline constexpr Ponto k6[] = {{1, 13.5}, {1.5, 14.8}, {2.5, 21.5}, {3, 27.8}, {3.5, 37}};
inline constexpr Ponto k7[] = {{1, 14.5}, {1.5, 16}, {2, 19.5}, {2.5, 25}, {3, 34}, {3.38, 45}};
inline constexpr Ponto k8[] = {{1, 15.3}, {1.5, 17.5}, {2, 22}, {2.5, 29.5}, {3, 43}, {3.05, 45}};
inline constexpr Ponto k9[] = {{1, 16.5}, {1.5, 19.5}, {2, 25.3}, {2.5, 36}, {2.75, 45}};
inline constexpr Ponto k10[] = {{1, 18}, {1.5, 21}, {2, 29.5}, {2.22, 35}, {2.38, 40}, {2.5, 45}};
inline constexpr Ponto k11[] = {{1, 19.2}, {1.5, 22}, {1.8, 30}, {2, 35}, {2.15, 40}, {2.25, 45}};
inline constexpr Ponto k12[] = {{1, 21}, {1.32, 25}, {1.6, 30}, {1.92, 40}, {2.05, 45}};
inline constexpr Ponto k13[] = {{1, 23}, {1.4, 30}, {1.6, 35}, {1.85, 45}};
inline constexpr Ponto k14[] = {{1, 26}, {1.22, 30}, {1.42, 35}, {1.568, 45}};
inline constexpr Ponto k15[] = {{1, 29}, {1.35, 35}, {1.58, 45}};
inline constexpr Ponto k16[] = {{1, 32.5}, {1.34, 40}, {1.35, 45}};
inline constexpr Ponto k17[] = {{1, 37}, {1.2, 45}};
}  // namespace pontosInteracao1
inline constexpr Curva kInteracao1[] = {{1.0, pontosInteracao1::k0}, {0.9, pontosInteracao1::k1}, {0.85, pontosInteracao1::k2}, {0.8, pontosInteracao1::k3}, {0.78, pontosInteracao1::k4}, {0.76, pontosInteracao1::k5}, {0.74, pontosInteracao1::k6}, {0.72, pontosInteracao1::k7}, {0.7, pontosInteracao1::k8}, {0.68, pontosInteracao1::k9}, {0.66, pontosInteracao1::k10}, {0.64, pontosInteracao1::k11}, {0.62, pontosInteracao1::k12}, {0.6, pontosInteracao1::k13}, {0.58, pontosInteracao1::k14}, {0.56, pontosInteracao1::k15}, {0.54, pontosInteracao1::k16}, {0.52, pontosInteracao1::k17}};

// Axial force - bending interaction, h < b: contour curves labelled with the factor; x = h/b, y = b/t.
namespace pontosInteracao2 {
inline constexpr Ponto k0[] = {{1, 7}, {3, 10}};
inline constexpr Ponto k1[] = {{1, 9}, {2, 10.2}, {3, 12.5}};
inline constexpr Ponto k2[] = {{1, 11.5}, {2, 12.5}, {3, 14.5}};
inline constexpr Ponto k3[] = {{1, 15.5}, {1.45, 15}, {2, 15.5}, {2.5, 16.5}, {3, 17.9}};
inline constexpr Ponto k4[] = {{1, 18.5}, {1.5, 17.5}, {2, 18}, {2.5, 18.8}, {3, 20}};
inline constexpr Ponto k5[] = {{1, 23}, {1.25, 21.8}, {1.5, 21}, {2, 21}, {2.5, 21.5}, {3, 22.8}};
inline constexpr Ponto k6[] = {{1, 28.5}, {1.3, 25}, {1.5, 24.3}, {2, 24}, {2.5, 24.5}, {3, 25.8}};
inline constexpr Ponto k7[] = {{1, 34}, {1.24, 30}, {1.5, 28}, {2, 27}, {2.5, 27.4}, {3, 28.2}};
inline constexpr Ponto k8[] = {{1, 41.5}, {1.5, 32.4}, {2, 30.5}, {2.5, 30.5}, {3, 31.2}};
inline constexpr Ponto k9[] = {{1.1, 45}, {1.25, 40}, {1.64, 35}, {3, 33.5}};
inline constexpr Ponto k10[] = {{1.55, 40}, {2, 36.5}, {2.5, 36}, {3, 36.5}};
inline constexpr Ponto k11[] = {{1.28, 45}, {1.55, 40}, {2, 36.5}, {2.5, 36}, {3, 36.5}};
inline constexpr Ponto k12[] = {{2.1, 45}, {2.5, 43.5}, {3, 43.3}};
}  // namespace pontosInteracao2
inline constexpr Curva kInteracao2[] = {{1.0, pontosInteracao2::k0}, {0.9, pontosInteracao2::k1}, {0.8, pontosInteracao2::k2}, {0.7, pontosInteracao2::k3}, {0.65, pontosInteracao2::k4}, {0.6, pontosInteracao2::k5}, {0.56, pontosInteracao2::k6}, {0.53, pontosInteracao2::k7}, {0.5, pontosInteracao2::k8}, {0.48, pontosInteracao2::k9}, {0.46, pontosInteracao2::k10}, {0.44, pontosInteracao2::k11}, {0.42, pontosInteracao2::k12}};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Readings. x is the abscissa at which the curves are read, p the parameter that selects them.
// The result is the interpolated ordinate, or 0 where the tables hold no reading (x left of a
// bounding curve's first point; for the circular charts also p <= 10).

double LeGraficoCircularG2(double x, double p);
double LeGraficoCircularG6(double x, double p);
double LeGraficoCircularG10(double x, double p);
double LeGraficoCircularOverlap(double x, double p);
double LeGraficoTracao(double x, double p);
double LeGraficoCompressao(double x, double p);
double LeGrafico1(double x, double p);
double LeGrafico2(double x, double p);
double LeGrafico3(double x, double p);
double LeGrafico4(double x, double p);

// Interaction factor at x = h/b, y = b/t (ordinate first), between 0.42 and 1.0.
double LeGraficoInteracao1(double y, double x);
double LeGraficoInteracao2(double y, double x);

// The label at (x, y) interpolated between the two nearest segments of the family: a point within
// 0.01 of a curve takes its label; with no segment within 1000 the first curve's label.
double InterpolarCurvas(double x, double y, std::span<const Curva> familia);

// The ordinate of one curve at x: the segment whose start lies at or left of x (the last segment
// extrapolated beyond the end), or -1 when x lies left of the first point.
double LeCurva(std::span<const Ponto> curva, double x);

// ---------------------------------------------------------------------------------------------
// Plane geometry of the contour readings, with a tolerance of 0.001 on coordinates.

// Segments farther than any curve: no perpendicular foot on the segment.
inline constexpr double kSemPerpendicular = 20000.0;

bool CoordenadaIgual(double a, double b);
bool CoordenadaMaiorOuIgual(double a, double b);
bool CoordenadaMenorOuIgual(double a, double b);

// Distance from (px, py) to the segment (x1, y1)-(x2, y2), measured on the perpendicular, or
// kSemPerpendicular when the perpendicular's foot is not on the segment.
double DistanciaPontoSegmento(double x1, double y1, double x2, double y2, double px, double py);

// Direction of the segment from (x1, y1) to (x2, y2), radians in [0, 2π); nearly horizontal or
// vertical segments snap to the axis.
double AnguloSegmento(double x1, double y1, double x2, double y2);

}  // namespace pelvarn::tubular::abacos
