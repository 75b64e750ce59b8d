#include "vuzarod/parts/DPerfil.h"

#include <cmath>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>

#include "platform/sys/Library.h"
#include "platform/sys/Paths.h"
#include "radevavu/ExplodeProfile.h"
#include "radevavu/Shortage.h"
#include "vuzarod/drawing/CvDXFBase.h"

namespace pelvarn {

namespace {

constexpr double Q = 0.41421356237309503;  // tan 22.5°: bulge of a quarter circle
const double kRaiz2 = std::sqrt(2.0);
const double s = kRaiz2 / 2.0;
// Family 21 ("ZINC") outline and side views.
constexpr double kTan20 = 0.36397023426620234;
constexpr double kSen20 = 0.3420201433256687;
constexpr double kCos20 = 0.9396926207859084;
constexpr double kCos50 = 0.6427876096865394;
constexpr double kSen50 = 0.766044443118978;
constexpr double kBulgeZ = 0.1763;     // about 40° of arc
constexpr double kRaioDobraZ = 4.76;   // bend radius, times Escala
constexpr double kSeparador = 100.0;   // bulge of a loop separator
constexpr double kFamiliaSemUso = 0.0;

// Made at first use: the detailing library sets it from its start, before static objects exist.
std::filesystem::path& PastaGuardada() {
  static std::filesystem::path pasta;
  return pasta;
}

// ---- the profile library's record ----
double ValorDoRegistro(const unsigned char* registro, const char* nome) {
  using namespace radevavu;
  for (int i = 1; i <= kRecordSlots; ++i) {
    const char* slot = reinterpret_cast<const char*>(registro + kRecordNamesOffset + kRecordNameSize * i);
    if (strncmp(slot, nome, kRecordNameSize) == 0) {
      float valor = 0.0f;
      std::memcpy(&valor, registro + kRecordValuesOffset + 4 * i, sizeof valor);
      return valor;
    }
  }
  return 0.0;
}

// ---- side views ----
struct GrupoDeLinhas {
  const char* camada;
  std::vector<double> x;
};

struct VistaLateral {
  bool desenha = false;
  std::vector<GrupoDeLinhas> grupos;
  double eixo = 0.0;
  double W = 0.0;
  double G = -1.0;
};

// The lines ±a for each a, then the single lines.
std::vector<double> Pares(std::initializer_list<double> pares, std::initializer_list<double> simples = {}) {
  std::vector<double> v;
  for (double a : pares) {
    v.push_back(-a);
    v.push_back(a);
  }
  v.insert(v.end(), simples.begin(), simples.end());
  return v;
}

constexpr const char* P = "PERFIL";
constexpr const char* H = "L-HIDDEN";

VistaLateral Vista(std::vector<GrupoDeLinhas> grupos, double eixo, double W, double G = -1.0) {
  return VistaLateral{true, std::move(grupos), eixo, W, G};
}

// The lines, axis and ends of a family in a side view (0 to 3).
VistaLateral VistaLateralDoPerfil(const CDPerfil& m, int vista) {
  const double d = m.d, bf = m.bf, tf = m.tf, tw = m.tw, B = m.B, t = m.t;
  const bool lado02 = vista == 0 || vista == 2;
  auto cg = [&m]() { return m.CentroDeGravidade(); };
  // "X when not centred": the axis on the centroid line only when the member asks for it.
  auto fora = [&m](auto x) { return m.EixoNoCentro ? 0.0 : x(); };
  switch (m.Tipo) {
    case 0:
    case 33:
      switch (vista) {
        case 0: return Vista({{P, Pares({d / 2})}, {H, Pares({d / 2 - tw})}}, 0, d);
        case 1: return Vista({{P, Pares({bf / 2})}, {H, {-bf / 2 + tw}}}, fora([&] { return cg() - bf / 2; }), bf);
        case 2: return Vista({{P, Pares({d / 2, d / 2 - tw})}}, 0, d);
        default: return Vista({{P, Pares({bf / 2})}, {H, {bf / 2 - tw}}}, fora([&] { return bf / 2 - cg(); }), bf);
      }
    case 1:
      if (lado02) return Vista({{P, Pares({B / 2, B / 2 - bf})}, {H, Pares({B / 2 - tw})}}, 0, B, B - 2 * bf);
      return Vista({{P, Pares({d / 2})}, {H, Pares({d / 2 - tw})}}, 0, d);
    case 2:
      if (lado02) return Vista({{P, Pares({B / 2, B / 2 + bf})}, {H, Pares({B / 2 + tw})}}, 0, B + 2 * bf, B);
      return Vista({{P, Pares({d / 2, d / 2 - tw})}}, 0, d);
    case 3:
    case 23:
      if (vista == 0 || vista == 3) return Vista({{P, Pares({d / 2})}, {H, {d / 2 - tw}}}, 0, d);
      return Vista({{P, Pares({d / 2}, {-d / 2 + tw})}}, 0, d);
    case 5:
    case 26:
      switch (vista) {
        case 0: return Vista({{P, Pares({B / 2 + d, B / 2})}, {H, Pares({B / 2 + tw})}}, 0, B + 2 * d, B);
        case 1:
          return Vista({{P, Pares({d / 2}, {-d / 2 + tw})}},
                       m.Tipo == 5 ? cg() - d / 2 : fora([&] { return cg() - d / 2; }), d);
        case 2: return Vista({{P, Pares({B / 2 + d, B / 2, B / 2 + tw})}}, 0, B + 2 * d, B);
        default: return Vista({{P, Pares({d / 2}, {d / 2 - tw})}}, fora([&] { return d / 2 - cg(); }), d);
      }
    case 6:
    case 27:
      if (m.QuatroCantoneiras) {
        if (lado02) return Vista({{P, Pares({t / 2, d - t / 2})}, {H, Pares({t / 2 - tw})}}, 0, t);
        return Vista({{P, Pares({B / 2, B / 2 - d})}, {H, Pares({B / 2 - tw})}}, 0, B);
      }
      switch (vista) {
        case 0: return Vista({{P, Pares({B / 2, B / 2 - d})}, {H, Pares({B / 2 - tw})}}, 0, B, B - 2 * d);
        case 1: return Vista({{P, Pares({d / 2})}, {H, {-d / 2 + tw}}}, fora([&] { return cg() - d / 2; }), d);
        case 2: return Vista({{P, Pares({B / 2, B / 2 - d, B / 2 - tw})}}, 0, B, B - 2 * d);
        default: return Vista({{P, Pares({d / 2})}, {H, {d / 2 - tw}}}, fora([&] { return d / 2 - cg(); }), d);
      }
    case 7:
    case 28: {
      const double e1 = B / 2 + s * (d + tw) + 2 * tw * (1 - kRaiz2);
      const double e2 = B / 2 + s * d + 2 * tw * (1 - kRaiz2);
      if (lado02) return Vista({{P, Pares({e1, e2, B / 2})}, {H, Pares({B / 2 + tw})}}, 0, 2 * e1);
      return Vista({{P, Pares({s * d, s * (d - tw)}, {0.0})}}, 0, kRaiz2 * d);
    }
    case 11:
      switch (vista) {
        case 0: return Vista({{P, Pares({bf / 2 + tf - tw, bf / 2})}, {H, Pares({bf / 2 - tw})}}, 0, bf + 2 * tf - 2 * tw);
        case 1: return Vista({{P, Pares({d / 2}, {d / 2 - tw})}, {H, {-d / 2 + tw}}}, fora([&] { return cg() - d / 2; }), d);
        case 2:
          return Vista({{P, Pares({bf / 2 + tf - tw})}, {H, Pares({bf / 2})}, {P, Pares({bf / 2 - tw})}}, 0,
                       bf + 2 * tf - 2 * tw);
        default: return Vista({{P, Pares({d / 2}, {-d / 2 + tw})}, {H, {d / 2 - tw}}}, fora([&] { return d / 2 - cg(); }), d);
      }
    case 13:
    case 15: {
      // A code 15 member seen on its webs is drawn as a code 13 member in view 2.
      const int v = m.Tipo == 15 ? 2 : vista;
      if (m.Tipo == 15 && lado02) {
        return Vista({{P, Pares({B / 2 + bf, B / 2})}, {H, Pares({B / 2 + tw, B / 2 + bf - tw})}}, 0, B + 2 * bf, B);
      }
      switch (v) {
        case 0: return Vista({{P, Pares({d / 2})}, {H, Pares({d / 2 - tf, d / 2 - tw})}}, 0, d);
        case 1: return Vista({{P, Pares({bf / 2})}, {H, Pares({bf / 2 - tw})}}, fora([&] { return cg() - bf / 2; }), bf);
        case 2: return Vista({{P, Pares({d / 2, d / 2 - tf})}, {H, Pares({d / 2 - tw})}}, 0, d);
        default: return Vista({{P, Pares({bf / 2})}, {H, Pares({bf / 2 - tw})}}, fora([&] { return bf / 2 - cg(); }), bf);
      }
    }
    case 14:
      if (lado02) return Vista({{P, Pares({bf})}, {H, Pares({bf - tw, tw})}}, 0, 2 * bf);
      return Vista({{P, Pares({d / 2})}, {H, Pares({d / 2 - tw, d / 2 - tf})}}, 0, d);
    case 16:
      if (lado02) return Vista({{P, Pares({B / 2, B / 2 - bf})}, {H, Pares({B / 2 - bf + tw, B / 2 - tw})}}, 0, B, B - 2 * bf);
      return Vista({{P, Pares({d / 2})}, {H, Pares({d / 2 - tw, d / 2 - tf})}}, 0, d);
    case 17:
      if (lado02) return Vista({{P, Pares({d / 2})}, {H, Pares({d / 2 - tw})}}, 0, d);
      return Vista({{P, Pares({bf / 2})}, {H, Pares({bf / 2 - tw})}}, 0, bf);
    case 18:
      return Vista({{P, Pares({d / 2})}, {H, Pares({d / 2 - tw})}}, 0, d);
    case 21:
      switch (vista) {
        case 1:
          return Vista({{P, Pares({d / 2})}, {H, Pares({d / 2 - t})}, {P, {d / 2 - tw * kCos50}}, {H, {B * kCos50 - d / 2}}},
                       fora([&] { return cg() - d / 2; }), d);
        case 3:
          return Vista({{P, Pares({d / 2})}, {H, Pares({d / 2 - t})}, {H, {d / 2 - tw * kCos50}}, {P, {B * kCos50 - d / 2}}},
                       fora([&] { return d / 2 - cg(); }), d);
        default: return {};
      }
    case 25:
      switch (vista) {
        case 0: return Vista({{P, Pares({d / 2})}, {H, {d / 2 - tw}}}, 0, d);
        case 1: return Vista({{P, Pares({bf / 2})}, {H, {}}, {P, {-bf / 2 + tw}}}, 0, bf);
        case 2: return Vista({{P, Pares({d / 2}, {-d / 2 + tw})}}, 0, d);
        default: return Vista({{P, Pares({bf / 2})}, {H, {bf / 2 - tw}}}, 0, bf);
      }
    case 37:
    case 39:
    case 40:
    case 41:
    case 42:
      if (lado02) return Vista({{P, Pares({d / 2, d / 2 - tf})}}, 0, d);
      return Vista({{P, Pares({bf / 2})}, {H, Pares({tw / 2})}}, 0, bf);
    case 46:
    case 47:
      switch (vista) {
        case 0: return Vista({{P, Pares({bf / 2})}, {H, Pares({tw / 2})}}, 0, bf);
        case 1: return Vista({{P, Pares({d / 2}, {-d / 2 + tf})}}, 0, d);
        case 2: return Vista({{P, Pares({bf / 2, tw / 2})}}, 0, bf);
        default: return Vista({{P, Pares({d / 2}, {d / 2 - tf})}}, 0, d);
      }
    default:
      return {};
  }
}

// ---- section outlines ----
using ListaDeVertices = std::vector<VerticeContorno>;

// Appends the vertices first..end mirrored in y with their bulges negated, after a separator.
void EspelhaEmY(ListaDeVertices& c) {
  const ListaDeVertices metade = c;
  c.push_back({0, 0, kSeparador});
  for (const VerticeContorno& v : metade) c.push_back({v.x, -v.y, -v.bulge});
}

ListaDeVertices ContornoDaFamilia(const CDPerfil& m) {
  const double d = m.d, bf = m.bf, tf = m.tf, tw = m.tw, B = m.B;
  ListaDeVertices c;
  switch (m.Tipo) {
    case 0:
      c = {{bf / 2, d / 2 - tw, 0}, {bf / 2, d / 2, 0}, {-bf / 2 + 2 * tw, d / 2, Q}, {-bf / 2, d / 2 - 2 * tw, 0},
           {-bf / 2, -d / 2 + 2 * tw, Q}, {-bf / 2 + 2 * tw, -d / 2, 0}, {bf / 2, -d / 2, 0}, {bf / 2, -d / 2 + tw, 0},
           {-bf / 2 + 2 * tw, -d / 2 + tw, -Q}, {-bf / 2 + tw, -d / 2 + 2 * tw, 0}, {-bf / 2 + tw, d / 2 - 2 * tw, -Q},
           {-bf / 2 + 2 * tw, d / 2 - tw, 0}};
      break;
    case 1:
      c = {{d / 2 - tw, B / 2 - bf, 0}, {d / 2, B / 2 - bf, 0}, {d / 2, B / 2 - 2 * tw, Q}, {d / 2 - 2 * tw, B / 2, 0},
           {-d / 2 + 2 * tw, B / 2, Q}, {-d / 2, B / 2 - 2 * tw, 0}, {-d / 2, B / 2 - bf, 0}, {-d / 2 + tw, B / 2 - bf, 0},
           {-d / 2 + tw, B / 2 - 2 * tw, -Q}, {-d / 2 + 2 * tw, B / 2 - tw, 0}, {d / 2 - 2 * tw, B / 2 - tw, -Q},
           {d / 2 - tw, B / 2 - 2 * tw, 0}};
      EspelhaEmY(c);
      break;
    case 2:
      c = {{d / 2, B / 2 + bf, 0}, {d / 2, B / 2 + 2 * tw, -Q}, {d / 2 - 2 * tw, B / 2, 0}, {-d / 2 + 2 * tw, B / 2, -Q},
           {-d / 2, B / 2 + 2 * tw, 0}, {-d / 2, B / 2 + bf, 0}, {-d / 2 + tw, B / 2 + bf, 0}, {-d / 2 + tw, B / 2 + 2 * tw, Q},
           {-d / 2 + 2 * tw, B / 2 + tw, 0}, {d / 2 - 2 * tw, B / 2 + tw, Q}, {d / 2 - tw, B / 2 + 2 * tw, 0},
           {d / 2 - tw, B / 2 + bf, 0}};
      EspelhaEmY(c);
      break;
    case 3:
      c = {{d / 2, -d / 2, 0}, {-d / 2 + 2 * tw, -d / 2, -Q}, {-d / 2, -d / 2 + 2 * tw, 0}, {-d / 2, d / 2, 0},
           {-d / 2 + tw, d / 2, 0}, {-d / 2 + tw, -d / 2 + 2 * tw, Q}, {-d / 2 + 2 * tw, -d / 2 + tw, 0},
           {d / 2, -d / 2 + tw, 0}};
      break;
    case 5:
      c = {{d / 2, B / 2, 0}, {-d / 2 + 2 * tw, B / 2, -Q}, {-d / 2, B / 2 + 2 * tw, 0}, {-d / 2, B / 2 + d, 0},
           {-d / 2 + tw, B / 2 + d, 0}, {-d / 2 + tw, B / 2 + 2 * tw, Q}, {-d / 2 + 2 * tw, B / 2 + tw, 0},
           {d / 2, B / 2 + tw, 0}};
      EspelhaEmY(c);
      break;
    case 6:
      c = {{d / 2, B / 2, 0}, {-d / 2 + 2 * tw, B / 2, Q}, {-d / 2, B / 2 - 2 * tw, 0}, {-d / 2, B / 2 - d, 0},
           {-d / 2 + tw, B / 2 - d, 0}, {-d / 2 + tw, B / 2 - 2 * tw, -Q}, {-d / 2 + 2 * tw, B / 2 - tw, 0},
           {d / 2, B / 2 - tw, 0}};
      EspelhaEmY(c);
      break;
    case 7: {
      const double y0 = B / 2 + 2 * tw;
      c = {{s * d, y0 + s * d - 4 * s * tw, 0}, {s * d - s * tw, y0 + s * d - 3 * s * tw, 0}, {s * tw, y0 - s * tw, -Q},
           {-s * tw, y0 - s * tw, 0}, {-s * d + s * tw, y0 + s * d - 3 * s * tw, 0}, {-s * d, y0 + s * d - 4 * s * tw, 0},
           {-2 * s * tw, y0 - 2 * s * tw, Q}, {2 * s * tw, y0 - 2 * s * tw, 0}};
      EspelhaEmY(c);
      break;
    }
    case 11:
      c = {{d / 2, bf / 2 + tf - tw, 0}, {d / 2, bf / 2 + tw, -Q}, {d / 2 - 2 * tw, bf / 2 - tw, 0},
           {-d / 2 + 2 * tw, bf / 2 - tw, Q}, {-d / 2 + tw, bf / 2 - 2 * tw, 0}, {-d / 2 + tw, -bf / 2 + 2 * tw, Q},
           {-d / 2 + 2 * tw, -bf / 2 + tw, 0}, {d / 2 - 2 * tw, -bf / 2 + tw, -Q}, {d / 2, -bf / 2 - tw, 0},
           {d / 2, -bf / 2 - tf + tw, 0}, {d / 2 - tw, -bf / 2 - tf + tw, 0}, {d / 2 - tw, -bf / 2 - tw, Q},
           {d / 2 - 2 * tw, -bf / 2, 0}, {-d / 2 + 2 * tw, -bf / 2, -Q}, {-d / 2, -bf / 2 + 2 * tw, 0},
           {-d / 2, bf / 2 - 2 * tw, -Q}, {-d / 2 + 2 * tw, bf / 2, 0}, {d / 2 - 2 * tw, bf / 2, Q},
           {d / 2 - tw, bf / 2 + tw, 0}, {d / 2 - tw, bf / 2 + tf - tw, 0}};
      break;
    case 13:
      c = {{bf / 2 - tw, d / 2 - tf, 0}, {bf / 2 - tw, d / 2 - 2 * tw, Q}, {bf / 2 - 2 * tw, d / 2 - tw, 0},
           {-bf / 2 + 2 * tw, d / 2 - tw, Q}, {-bf / 2 + tw, d / 2 - 2 * tw, 0}, {-bf / 2 + tw, -d / 2 + 2 * tw, Q},
           {-bf / 2 + 2 * tw, -d / 2 + tw, 0}, {bf / 2 - 2 * tw, -d / 2 + tw, Q}, {bf / 2 - tw, -d / 2 + 2 * tw, 0},
           {bf / 2 - tw, -d / 2 + tf, 0}, {bf / 2, -d / 2 + tf, 0}, {bf / 2, -d / 2 + 2 * tw, -Q},
           {bf / 2 - 2 * tw, -d / 2, 0}, {-bf / 2 + 2 * tw, -d / 2, -Q}, {-bf / 2, -d / 2 + 2 * tw, 0},
           {-bf / 2, d / 2 - 2 * tw, -Q}, {-bf / 2 + 2 * tw, d / 2, 0}, {bf / 2 - 2 * tw, d / 2, -Q},
           {bf / 2, d / 2 - 2 * tw, 0}, {bf / 2, d / 2 - tf, 0}};
      break;
    case 14:
    case 15:
      c = {{d / 2 - tf, 0, 0}, {d / 2 - 2 * tw, 0, Q}, {d / 2, 2 * tw, 0}, {d / 2, bf - 2 * tw, Q}, {d / 2 - 2 * tw, bf, 0},
           {-d / 2 + 2 * tw, bf, Q}, {-d / 2, bf - 2 * tw, 0}, {-d / 2, 2 * tw, Q}, {-d / 2 + 2 * tw, 0, 0},
           {-d / 2 + tf, 0, 0}, {-d / 2 + tf, tw, 0}, {-d / 2 + 2 * tw, tw, -Q}, {-d / 2 + tw, 2 * tw, 0},
           {-d / 2 + tw, bf - 2 * tw, -Q}, {-d / 2 + 2 * tw, bf - tw, 0}, {d / 2 - 2 * tw, bf - tw, -Q},
           {d / 2 - tw, bf - 2 * tw, 0}, {d / 2 - tw, 2 * tw, -Q}, {d / 2 - 2 * tw, tw, 0}, {d / 2 - tf, tw, 0}};
      EspelhaEmY(c);
      if (m.Tipo == 15) {
        for (std::size_t i = 0; i < c.size(); ++i) {
          if (c[i].bulge == kSeparador) continue;
          c[i].y += i < 20 ? -(B / 2 + bf) : B / 2 + bf;
        }
      }
      break;
    case 17:
      c = {{-bf / 2 + 2 * tw, -d / 2, -Q}, {-bf / 2, -d / 2 + 2 * tw, 0}, {-bf / 2, d / 2 - 2 * tw, -Q},
           {-bf / 2 + 2 * tw, d / 2, 0}, {bf / 2 - 2 * tw, d / 2, -Q}, {bf / 2, d / 2 - 2 * tw, 0},
           {bf / 2, -d / 2 + 2 * tw, -Q}, {bf / 2 - 2 * tw, -d / 2, 0}, {0, 0, kSeparador},
           {-bf / 2 + 2 * tw, -d / 2 + tw, -Q}, {-bf / 2 + tw, -d / 2 + 2 * tw, 0}, {-bf / 2 + tw, d / 2 - 2 * tw, -Q},
           {-bf / 2 + 2 * tw, d / 2 - tw, 0}, {bf / 2 - 2 * tw, d / 2 - tw, -Q}, {bf / 2 - tw, d / 2 - 2 * tw, 0},
           {bf / 2 - tw, -d / 2 + 2 * tw, -Q}, {bf / 2 - 2 * tw, -d / 2 + tw, 0}};
      break;
    case 21: {
      const double R = kRaioDobraZ * m.Escala, t = m.t;
      auto metade = [&](double largura, double aba) {
        ListaDeVertices h(10);
        h[0] = {t / 2, -d / 2 + t + R, 0};
        h[1] = {t / 2, d / 2 - t - R, -Q};
        h[2] = {t / 2 + R, d / 2 - t, 0};
        h[3] = {largura - t / 2 - kTan20 * (t + R), d / 2 - t, -kBulgeZ};
        h[4] = {h[3].x + 2 * kCos20 * kSen20 * R, h[3].y - 2 * kSen20 * kSen20 * R, 0};
        const double l = aba - kSen20 * (t + R);
        h[5] = {h[4].x + l * kSen50, h[4].y - l * kCos50, 0};
        h[6] = {h[5].x + t * kCos50, h[5].y + t * kSen50, 0};
        h[7] = {largura - t / 2 + kSen50 * kTan20 * (t + R), d / 2 - kCos50 * kTan20 * (t + R), kBulgeZ};
        h[8] = {largura - t / 2 - kTan20 * (t + R), d / 2, 0};
        h[9] = {t / 2 + R, d / 2, Q};
        return h;
      };
      c = metade(bf, tw);
      for (VerticeContorno v : metade(tf, B)) c.push_back({-v.x, -v.y, v.bulge});
      break;
    }
    case 23:
      c = {{-d / 2, -d / 2, 0}, {d / 2, -d / 2, Q}, {d / 2 - tw, -d / 2 + tw, 0}, {-d / 2 + 2 * tw, -d / 2 + tw, -Q},
           {-d / 2 + tw, -d / 2 + 2 * tw, 0}, {-d / 2 + tw, d / 2 - tw, Q}, {-d / 2, d / 2, 0}};
      break;
    case 25:
      c = {{-d / 2, -bf / 2, 0}, {d / 2, -bf / 2, Q}, {d / 2 - tw, -bf / 2 + tw, 0}, {-d / 2 + 2 * tw, -bf / 2 + tw, -Q},
           {-d / 2 + tw, -bf / 2 + 2 * tw, 0}, {-d / 2 + tw, bf / 2 - tw, Q}, {-d / 2, bf / 2, 0}};
      break;
    case 26:
      c = {{-d / 2, B / 2, 0}, {d / 2, B / 2, Q}, {d / 2 - tw, B / 2 + tw, 0}, {-d / 2 + 2 * tw, B / 2 + tw, -Q},
           {-d / 2 + tw, B / 2 + 2 * tw, 0}, {-d / 2 + tw, B / 2 + d - tw, Q}, {-d / 2, B / 2 + d, 0}};
      EspelhaEmY(c);
      break;
    case 27:
      c = {{-d / 2, B / 2, 0}, {d / 2, B / 2, -Q}, {d / 2 - tw, B / 2 - tw, 0}, {-d / 2 + 2 * tw, B / 2 - tw, Q},
           {-d / 2 + tw, B / 2 - 2 * tw, 0}, {-d / 2 + tw, B / 2 - d + tw, -Q}, {-d / 2, B / 2 - d, 0}};
      EspelhaEmY(c);
      break;
    case 28:
      c = {{0, B / 2, 0}, {s * d, B / 2 + s * d, Q}, {s * d - 2 * s * tw, B / 2 + s * d, 0},
           {s * tw, B / 2 + 3 * s * tw, -Q}, {-s * tw, B / 2 + 3 * s * tw, 0}, {-s * d + 2 * s * tw, B / 2 + s * d, Q},
           {-s * d, B / 2 + s * d, 0}};
      EspelhaEmY(c);
      break;
    case 33:
      c = {{-bf / 2, d / 2, 0}, {-bf / 2, -d / 2, 0}, {bf / 2, -d / 2, 0}, {bf / 2, -d / 2 + tf, 0},
           {-bf / 2 + tw, -d / 2 + tf, 0}, {-bf / 2 + tw, d / 2 - tf, 0}, {bf / 2, d / 2 - tf, 0}, {bf / 2, d / 2, 0}};
      break;
    case 37:
      c = {{-bf / 2, d / 2, 0}, {bf / 2, d / 2, -Q}, {bf / 2 - tf, d / 2 - tf, 0}, {tw / 2 + tf, d / 2 - tf, Q},
           {tw / 2, d / 2 - 2 * tf, 0}, {tw / 2, -d / 2 + 2 * tf, Q}, {tw / 2 + tf, -d / 2 + tf, 0},
           {bf / 2 - tf, -d / 2 + tf, -Q}, {bf / 2, -d / 2, 0}, {-bf / 2, -d / 2, -Q}, {-bf / 2 + tf, -d / 2 + tf, 0},
           {-tw / 2 - tf, -d / 2 + tf, Q}, {-tw / 2, -d / 2 + 2 * tf, 0}, {-tw / 2, d / 2 - 2 * tf, Q},
           {-tw / 2 - tf, d / 2 - tf, 0}, {-bf / 2 + tf, d / 2 - tf, -Q}, {-bf / 2, d / 2, 0}};
      break;
    case 39:
      c = {{-bf / 2, d / 2, 0}, {bf / 2, d / 2, 0}, {bf / 2, d / 2 - tf, 0}, {tw / 2 + tf, d / 2 - tf, Q},
           {tw / 2, d / 2 - 2 * tf, 0}, {tw / 2, -d / 2 + 2 * tf, Q}, {tw / 2 + tf, -d / 2 + tf, 0},
           {bf / 2, -d / 2 + tf, 0}, {bf / 2, -d / 2, 0}, {-bf / 2, -d / 2, 0}, {-bf / 2, -d / 2 + tf, 0},
           {-tw / 2 - tf, -d / 2 + tf, Q}, {-tw / 2, -d / 2 + 2 * tf, 0}, {-tw / 2, d / 2 - 2 * tf, Q},
           {-tw / 2 - tf, d / 2 - tf, 0}, {-bf / 2, d / 2 - tf, 0}, {-bf / 2, d / 2, 0}};
      break;
    case 40:
    case 41:
    case 42:
      c = {{-bf / 2, -d / 2, 0}, {bf / 2, -d / 2, 0}, {bf / 2, -d / 2 + tf, 0}, {-bf / 2, -d / 2 + tf, 0},
           {0, 0, kSeparador}, {-bf / 2, d / 2, 0}, {bf / 2, d / 2, 0}, {bf / 2, d / 2 - tf, 0}, {-bf / 2, d / 2 - tf, 0},
           {0, 0, kSeparador}, {tw / 2, -d / 2 + tf, 0}, {tw / 2, d / 2 - tf, 0}, {-tw / 2, d / 2 - tf, 0},
           {-tw / 2, -d / 2 + tf, 0}};
      break;
    case 46:
      c = {{-d / 2, -bf / 2, 0}, {-d / 2, bf / 2, 0}, {-d / 2 + tf, bf / 2, 0}, {-d / 2 + tf, -bf / 2, 0},
           {0, 0, kSeparador}, {-d / 2 + tf, -tw / 2, 0}, {-d / 2 + tf, tw / 2, 0}, {d / 2, tw / 2, 0}, {d / 2, -tw / 2, 0}};
      break;
    case 47:
      c = {{-d / 2 + tf, -bf / 2, 0}, {-d / 2, -bf / 2, 0}, {-d / 2, bf / 2, 0}, {-d / 2 + tf, bf / 2, 0},
           {-d / 2 + tf, 1.5 * tw, Q}, {-d / 2 + tf + tw, tw / 2, 0}, {d / 2, tw / 2, 0}, {d / 2, -tw / 2, 0},
           {-d / 2 + tf + tw, -tw / 2, Q}, {-d / 2 + tf, -1.5 * tw, 0}};
      break;
    default:
      break;
  }
  return c;
}

// ---- centroids ----
struct LinhaDeCanal {
  double d, bf, tf, tw, x;  // mm, mm, mm, mm, cm
};
// clang-format off
constexpr LinhaDeCanal kCanaisLaminados[] = {
  {25.4, 12.7, 4.1, 3.2, 0.47},   {31.8, 12.7, 4.7, 3.2, 0.46},   {38.1, 12.7, 4.9, 3.2, 0.44},
  {50.8, 25.4, 3.2, 3.2, 0.76},   {50.8, 25.4, 4.8, 4.8, 0.81},   {76.2, 35.8, 6.9, 4.32, 1.11},
  {76.2, 38.07, 6.9, 6.55, 1.11}, {101.6, 40.1, 7.5, 4.57, 1.16}, {101.6, 41.8, 7.5, 6.27, 1.15},
  {101.6, 43.7, 7.5, 8.13, 1.17}, {152.4, 48.8, 8.7, 5.08, 1.30}, {152.4, 51.7, 8.7, 7.98, 1.27},
  {152.4, 54.8, 8.7, 7.98, 1.31}, {203.2, 57.4, 9.9, 5.59, 1.45}, {203.2, 59.2, 9.9, 7.70, 1.41},
  {254.0, 66.0, 11.1, 6.10, 1.61},{254.0, 69.6, 11.1, 9.63, 1.54},{304.8, 74.7, 12.7, 7.11, 1.77},
  {304.8, 74.7, 12.7, 9.83, 1.71},{381.0, 86.4, 16.5, 10.2, 2.00},{381.0, 86.9, 16.5, 10.7, 1.99},
};
struct LinhaDeCantoneira {
  double aba, t, x;  // mm, mm, cm
};
constexpr LinhaDeCantoneira kCantoneirasLaminadas[] = {
  {15.9, 3.2, 0.51}, {19.0, 3.2, 0.58}, {22.2, 3.2, 0.66},
  {25.4, 3.2, 0.76}, {25.4, 4.76, 0.81}, {25.4, 6.35, 0.86},
  {31.8, 3.2, 0.91}, {31.8, 4.76, 0.96}, {31.8, 6.35, 1.02},
  {38.1, 3.2, 1.07}, {38.1, 3.2, 1.07}, {38.1, 4.76, 1.12}, {38.1, 6.35, 1.19}, {38.1, 7.9, 1.24},
  {44.4, 3.2, 1.22}, {44.4, 4.76, 1.30}, {44.4, 6.35, 1.35}, {44.4, 7.9, 1.39}, {44.4, 9.5, 1.45},
  {50.8, 3.2, 1.40}, {50.8, 4.76, 1.45}, {50.8, 6.35, 1.60}, {50.8, 7.9, 1.54}, {50.8, 9.5, 1.62},
  {63.5, 4.76, 1.75}, {63.5, 6.35, 1.83}, {63.5, 7.9, 1.88}, {63.5, 9.5, 1.93},
  {76.2, 4.76, 2.08}, {76.2, 6.35, 2.13}, {76.2, 7.9, 2.20}, {76.2, 9.5, 2.26}, {76.2, 11.1, 2.31}, {76.2, 12.7, 2.36},
  {88.9, 6.35, 2.46}, {88.9, 7.9, 2.52}, {88.9, 9.5, 2.58}, {88.9, 12.7, 2.64},
  {101.6, 6.35, 2.77}, {101.6, 7.9, 2.84}, {101.6, 9.5, 2.90}, {101.6, 11.1, 2.95}, {101.6, 12.7, 3.00},
  {101.6, 14.3, 3.07}, {101.6, 15.9, 3.12},
  {127.0, 9.5, 3.53}, {127.0, 14.3, 3.63}, {127.0, 12.7, 3.71}, {127.0, 15.9, 3.76}, {127.0, 17.3, 3.81},
  {127.0, 19.0, 3.86},
  {152.4, 9.5, 4.17}, {152.4, 11.1, 4.22}, {152.4, 12.7, 4.27}, {152.4, 14.3, 4.34}, {152.4, 15.9, 4.39},
  {152.4, 17.3, 4.45}, {152.4, 19.0, 4.52}, {152.4, 20.6, 4.57}, {152.4, 22.2, 4.62},
  {203.0, 12.7, 5.56}, {203.0, 14.3, 5.61}, {203.0, 15.9, 5.66}, {203.0, 17.3, 5.72}, {203.0, 19.0, 5.79},
  {203.0, 20.6, 5.84}, {203.0, 22.2, 5.89}, {203.0, 23.8, 5.94}, {203.0, 25.4, 6.02},
};
// clang-format on
constexpr double kToleranciaTabela = 0.01;  // mm
constexpr double kMmPorCm = 10.0;

bool Perto(double a, double b) { return std::fabs(a - b) < kToleranciaTabela; }

}  // namespace

// ---- CDPerfilFuro ----
void CDPerfilFuro::Desenha() {
  if (DesenhoCorrente == nullptr) return;
  DesenhoCorrente->SetLayer("PERFIL");
  const double dx = x2 - x1, dy = y2 - y1;
  double n = std::sqrt(dx * dx + dy * dy);
  if (n < 0.00001) n = 1.0;
  const double gx = Raio * dy / n, gy = Raio * dx / n;
  Solido(x1 + gx, y1 - gy, x1 - gx, y1 + gy, x2 + gx, y2 - gy, x2 - gx, y2 + gy, kCorPorCamada);
}

// ---- CDPerfil ----
CDPerfil::CDPerfil() { Limpa(); }

CDPerfil::~CDPerfil() = default;

void CDPerfil::Limpa() {
  Tipo = 0;
  d = bf = tf = tw = B = t = teta = d7 = d8 = d9 = 0.0;
  Furos.clear();
  Contorno.clear();
  NumVertices = 0;
}

bool CDPerfil::CompletaDimensoes() {
  if ((Tipo == 6 || Tipo == 27) && std::fabs(t) < 0.01) t = B;
  if (Tipo == 14) B = t = teta = d7 = d8 = d9 = 0.0;
  Contorno.clear();
  NumVertices = 0;
  return true;
}

void CDPerfil::CopiaDados(const CDPerfil* origem) {
  if (origem == nullptr) return;
  Aco = origem->Aco;
  QuatroCantoneiras = origem->QuatroCantoneiras;
  d = origem->d, bf = origem->bf, tf = origem->tf, tw = origem->tw, B = origem->B;
  t = origem->t, teta = origem->teta, d7 = origem->d7, d8 = origem->d8, d9 = origem->d9;
  Designacao = origem->Designacao;
  EixoNoCentro = origem->EixoNoCentro;
  Tipo = origem->Tipo;
}

void DefinePastaDoModulo(const std::filesystem::path& pasta) { PastaGuardada() = pasta; }

std::filesystem::path CaminhoDaBibliotecaDePerfis() {
  const std::filesystem::path pasta = PastaGuardada().empty() ? sys::OwnModuleDir() : PastaGuardada();
  return pasta / "Zavizu" / "libradevavu.so";
}

namespace {
thread_local BibliotecaDePerfisAberta* bibliotecaAberta = nullptr;
}  // namespace

BibliotecaDePerfisAberta::BibliotecaDePerfisAberta()
    : biblioteca_(CaminhoDaBibliotecaDePerfis()), anterior_(bibliotecaAberta) {
  bibliotecaAberta = this;
}

BibliotecaDePerfisAberta::~BibliotecaDePerfisAberta() { bibliotecaAberta = anterior_; }

bool CDPerfil::CarregaPerfil(const std::string& designacao) {
  unsigned char registro[radevavu::kRecordSize] = {};
  bool chamada = false;
  {
    std::optional<sys::Library> propria;
    sys::Library& biblioteca =
        bibliotecaAberta != nullptr ? bibliotecaAberta->Biblioteca() : propria.emplace(CaminhoDaBibliotecaDePerfis());
    if (auto* explode = biblioteca.Function<radevavu::ExplodeFunction>("CvExplodePerfil2")) {
      // A shortage is no answer about the profile: the drawing stops rather than draw it without
      // dimensions.
      if (explode(designacao.c_str(), registro) == radevavu::kShortage) throw std::bad_alloc();
      chamada = true;
    }
  }
  registro[radevavu::kRecordNamesOffset - 1] = 0;  // the family text ends inside its field
  Tipo = TipoDoPerfil(reinterpret_cast<const char*>(registro + radevavu::kRecordFamilyOffset));
  d = ValorDoRegistro(registro, "d");
  bf = ValorDoRegistro(registro, "bf");
  tf = ValorDoRegistro(registro, "tf");
  tw = ValorDoRegistro(registro, "tw");
  B = ValorDoRegistro(registro, "B");
  t = ValorDoRegistro(registro, "t");
  teta = ValorDoRegistro(registro, "teta");
  d7 = ValorDoRegistro(registro, "d7");
  Corte = -1.0;
  CompletaDimensoes();
  return chamada;
}

void CDPerfil::Desenha(double x1, double y1, double x2, double y2, int inicio, int fim, int vista, int flags,
                       const CMath* extra) {
  Matriz.SetIdentity();
  if (flags & 2) Matriz.PreScale(-1.0f, 1.0f, 1.0f);
  if (flags & 16) Matriz.PreScale(1.0f, -1.0f, 1.0f);
  Matriz.RotateToDirection(static_cast<float>(x2 - x1), static_cast<float>(y2 - y1));
  Matriz.PreTranslate(static_cast<float>(x1), static_cast<float>(y1), 0.0f);
  if (extra != nullptr) CMath::Product(Matriz, Matriz, *extra);
  const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  if (vista == 4) {
    if (Tipo == 18) {
      if (DesenhoCorrente == nullptr) return;
      DesenhoCorrente->SetLayer("PERFIL");
      Circulo(0, 0, d / 2, kCorPorCamada);
      Circulo(0, 0, d / 2 - tw, kCorPorCamada);
      DesenhoCorrente->BeginHatch("ANSI31", kCorPorCamada);
      ArcoDeHachura(0, 0, d / 2, 0, 360, true);
      DesenhoCorrente->AddHatchLoop();
      ArcoDeHachura(0, 0, d / 2 - tw, 0, 360, true);
      DesenhoCorrente->EndHatch();
      return;
    }
    if ((Tipo == 6 || Tipo == 27) && QuatroCantoneiras) {
      if (DesenhoCorrente == nullptr) return;
      DesenhoCorrente->SetLayer("PERFIL");
      const double h = t / 2;
      const ListaDeVertices canto = Tipo == 27
          ? ListaDeVertices{{-B / 2, h, 0}, {-B / 2, -d + h, Q}, {-B / 2 + tw, -d + h + tw, 0}, {-B / 2 + tw, h - 2 * tw, -Q},
                     {-B / 2 + 2 * tw, h - tw, 0}, {-B / 2 + d - tw, h - tw, Q}, {-B / 2 + d, h, 0}}
          : ListaDeVertices{{-B / 2, h - 2 * tw, 0}, {-B / 2, -d + h, 0}, {-B / 2 + tw, -d + h, 0}, {-B / 2 + tw, h - 2 * tw, -Q},
                     {-B / 2 + 2 * tw, h - tw, 0}, {-B / 2 + d, h - tw, 0}, {-B / 2 + d, h, 0}, {-B / 2 + 2 * tw, h, Q}};
      constexpr double kEspelhos[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
      for (const auto& e : kEspelhos) {
        const double sinal = e[0] * e[1];
        DesenhoCorrente->BeginPolyline(1, kCorPorCamada, 0.0, "BYLAYER");
        for (const VerticeContorno& v : canto) Vertice(e[0] * v.x, e[1] * v.y, sinal * v.bulge);
        DesenhoCorrente->EndPolyline(0.0);
      }
      return;
    }
    DesenhaSecao();
    return;
  }
  if (vista < 0 || (vista > 4 && Tipo != 18)) return;
  DesenhaVistaLateral(inicio, fim, vista, L);
}

double CDPerfil::LarguraDaVistaLateral(int vista) const {
  const VistaLateral v = VistaLateralDoPerfil(*this, vista);
  return v.desenha ? v.W : 0.0;
}

void CDPerfil::DesenhaVistaLateral(int inicio, int fim, int vista, double L) {
  const VistaLateral v = VistaLateralDoPerfil(*this, vista);
  if (!v.desenha || DesenhoCorrente == nullptr) return;
  for (const GrupoDeLinhas& grupo : v.grupos) {
    DesenhoCorrente->SetLayer(grupo.camada);
    for (double a : grupo.x) Linha(a, 0, a, L, kCorPorCamada);
  }
  DesenhaEixo(v.eixo, 0, v.eixo, L);
  DesenhaExtremidade(inicio, 0, 0, v.W, v.G);
  DesenhaExtremidade(fim, 0, L, v.W, v.G);
}

void CDPerfil::DesenhaExtremidade(int tipo, double x, double y, double largura, double folga) {
  if (DesenhoCorrente == nullptr) return;
  if (tipo == 1) {
    DesenhoCorrente->SetLayer("PERFIL");
    if (folga >= 0) {
      Linha(x - largura / 2, y, x - folga / 2, y, kCorPorCamada);
      Linha(x + folga / 2, y, x + largura / 2, y, kCorPorCamada);
    } else {
      Linha(x - largura / 2, y, x + largura / 2, y, kCorPorCamada);
    }
  } else if (tipo == 2) {
    DesenhoCorrente->SetLayer("EIXO");
    DesenhaInterrupcao(x, y, largura);
  }
}

void CDPerfil::DesenhaInterrupcao(double x, double y, double s) {
  if (DesenhoCorrente == nullptr) return;
  // The break mark: a straight run with a short zig-zag in the middle, relative to its size.
  constexpr double kPontos[6][2] = {{-0.56, 0}, {-0.1, 0}, {-0.02, 0.15}, {0.02, -0.15}, {0.1, 0}, {0.56, 0}};
  DesenhoCorrente->BeginPolyline(0, kCorPorCamada, 0.0, "BYLAYER");
  for (const auto& p : kPontos) Vertice(x + p[0] * s, y + p[1] * s, 0.0);
  DesenhoCorrente->EndPolyline(0.0);
}

void CDPerfil::DesenhaEixo(double x1, double y1, double x2, double y2) {
  if (!Eixo || DesenhoCorrente == nullptr) return;
  DesenhoCorrente->SetLayer("EIXO");
  Linha(x1, y1, x2, y2, kCorPorCamada);
}

namespace {

// Twice the signed area of a loop's chords (positive counter-clockwise), and the arcs' segments:
// a vertex's bulge b = tan(theta/4) bends the edge to the next vertex into an arc of angle theta,
// counter-clockwise when b > 0, which adds r^2/2 (theta - sin theta) to the signed area.
struct AreaDoLaco {
  double area = 0.0;        // mm2, signed
  double xc = 0.0, yc = 0.0;  // centroid of the chords
};
AreaDoLaco AreaComArcos(const ListaDeVertices& laco) {
  AreaDoLaco a;
  double cordas = 0.0, sx = 0.0, sy = 0.0, arcos = 0.0;
  for (std::size_t i = 0; i < laco.size(); ++i) {
    const VerticeContorno& p = laco[i];
    const VerticeContorno& q = laco[(i + 1) % laco.size()];
    const double cruz = p.x * q.y - q.x * p.y;
    cordas += cruz;
    sx += (p.x + q.x) * cruz;
    sy += (p.y + q.y) * cruz;
    const double corda = std::hypot(q.x - p.x, q.y - p.y);
    if (p.bulge == 0.0 || corda == 0.0) continue;
    const double theta = 4.0 * std::atan(p.bulge);
    const double raio = corda / (2.0 * std::sin(std::fabs(theta) / 2.0));
    arcos += raio * raio / 2.0 * (theta - std::sin(theta));
  }
  a.area = cordas / 2.0 + arcos;
  if (cordas != 0.0) {
    a.xc = sx / (3.0 * cordas);
    a.yc = sy / (3.0 * cordas);
  }
  return a;
}

// Whether (x, y) lies inside the loop's chords (crossings of a ray towards +x).
bool DentroDoLaco(const ListaDeVertices& laco, double x, double y) {
  bool dentro = false;
  for (std::size_t i = 0, j = laco.size() - 1; i < laco.size(); j = i++) {
    const VerticeContorno &p = laco[i], &q = laco[j];
    if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x) dentro = !dentro;
  }
  return dentro;
}

}  // namespace

double CDPerfil::AreaDaSecao() const {
  std::vector<ListaDeVertices> lacos(1);
  for (const VerticeContorno& v : ContornoDaFamilia(*this)) {
    if (v.bulge == kSeparador) {
      lacos.emplace_back();
    } else {
      lacos.back().push_back(v);
    }
  }
  std::vector<AreaDoLaco> areas;
  for (const ListaDeVertices& laco : lacos) areas.push_back(laco.empty() ? AreaDoLaco{} : AreaComArcos(laco));
  // The loops side by side add up (the flanges and the web of a welded section); a loop inside a
  // larger one is the hollow of a closed section.
  double area = 0.0;
  for (std::size_t j = 0; j < lacos.size(); ++j) {
    bool vazio = false;
    for (std::size_t i = 0; i < lacos.size() && !vazio; ++i) {
      vazio = i != j && std::fabs(areas[i].area) > std::fabs(areas[j].area) &&
              DentroDoLaco(lacos[i], areas[j].xc, areas[j].yc);
    }
    area += vazio ? -std::fabs(areas[j].area) : std::fabs(areas[j].area);
  }
  return area;
}

void CDPerfil::MontaContorno() {
  Contorno = ContornoDaFamilia(*this);
  NumVertices = static_cast<int>(Contorno.size());
}

void CDPerfil::DesenhaSecao() {
  if (NumVertices == 0) MontaContorno();
  if (NumVertices == 0 || DesenhoCorrente == nullptr) return;
  DesenhoCorrente->SetLayer("PERFIL");
  DesenhoCorrente->BeginPolyline(1, kCorPorCamada, 0.0, "BYLAYER");
  for (const VerticeContorno& v : Contorno) {
    if (std::fabs(v.bulge) < 2) {
      Vertice(v.x, v.y, v.bulge);
    } else if (static_cast<int>(v.bulge) == static_cast<int>(kSeparador)) {
      DesenhoCorrente->EndPolyline(0.0);
      DesenhoCorrente->BeginPolyline(1, kCorPorCamada, 0.0, "BYLAYER");
    }
  }
  DesenhoCorrente->EndPolyline(0.0);
  DesenhaFuros();
}

void CDPerfil::AdicionaFuro(double x1, double y1, double x2, double y2, double raio, double valor) {
  auto furo = std::make_unique<CDPerfilFuro>();
  furo->x1 = x1, furo->y1 = y1, furo->x2 = x2, furo->y2 = y2, furo->Raio = raio, furo->valor = valor;
  Furos.push_back(std::move(furo));
}

void CDPerfil::DesenhaFuros() {
  for (const auto& furo : Furos) {
    furo->DefineMatriz(Matriz);
    furo->Desenha();
  }
}

void CDPerfil::PontosExtremos(bool troca, double* primeiro, double* segundo) const {
  // The section view draws these along the member's direction and across it: an I or a box its d
  // from flange to flange, two channels toe to toe their outer distance B, four angles the distance
  // t between the pairs, two channels side by side their two flanges.
  double a = d, b = bf;
  if (Tipo == 1) {
    a = B, b = d;
  } else if (Tipo == 6 || Tipo == 27) {
    if (!QuatroCantoneiras) throw std::runtime_error("Não Implementado");
    a = t, b = B;
  } else if (Tipo == 14) {
    a = 2 * bf, b = d;
  }
  if (troca) std::swap(a, b);
  *primeiro = a;
  *segundo = b;
}

double CDPerfil::EspessuraPrincipal() const {
  switch (Tipo) {
    case 33: case 37: case 39: case 40: case 41: case 42: return tf;
    default: return tw;
  }
}

double CDPerfil::CentroDeGravidade() const {
  const double e = tw;  // the wall thickness
  switch (Tipo) {
    case 0:
      return (2 * (bf - e) * e * (e + (bf - e) / 2) + (d - 2 * e) * e * e / 2) / ((2 * (bf - e) + d - 2 * e) * e);
    case 5:
    case 6:
      return ((d - e) * e * e / 2 + (d - e) * e * (e + (d - e) / 2)) / (2 * (d - e) * e);
    case 11: {
      const double g = d - 2 * e, f = bf - 2 * e, h = tf - e;
      return e * (g * (g + 2 * e) + h * e + f * (g + 1.5 * e)) / ((2 * h + 2 * g + f) * e);
    }
    case 13: {
      const double o = d - 2 * e, m = bf - 2 * e, h = tf - e;
      return (o * e * e / 2 + 2 * (m / 2 + e) * (m * e) + 2 * (bf - e / 2) * (h * e)) / ((o + 2 * h + 2 * m) * e);
    }
    case 23:
    case 26:
    case 27:
      for (const LinhaDeCantoneira& l : kCantoneirasLaminadas) {
        if (Perto(l.aba, d) && Perto(l.t, tw)) return l.x * kMmPorCm;
      }
      return kFamiliaSemUso;
    case 33:
      for (const LinhaDeCanal& l : kCanaisLaminados) {
        if (Perto(l.d, d) && Perto(l.bf, bf) && Perto(l.tf, tf) && Perto(l.tw, tw)) return l.x * kMmPorCm;
      }
      return kFamiliaSemUso;
    default:
      return d / 2;
  }
}

}  // namespace pelvarn
