#pragma once
// The two records of a composite beam that the composite connection form owns and the composite-
// beam forms of libKalvora edit in place: EST_kalvora (beam, slab, concrete, reinforcement) and
// EST_conector (shear connector). They cross the boundary between the program and the library as
// plain memory, so their layout is fixed byte for byte: little-endian, IEEE single-precision
// floats, one-byte booleans, 32-bit integers, the offsets held by the static_asserts below.

#include <cstddef>
#include <cstdint>

namespace pelvarn::kalvora {

// Slab types (m_laje).
enum TipoLaje : std::int32_t { kLajeMacica = 0, kLajeSteelDeck = 1, kLajePreMoldada = 2 };

// Connector kinds (c_tipo); kConectorNenhum for a record in which none was chosen yet.
enum TipoConector : std::int32_t {
  kConectorNenhum = -1,
  kConectorUFormado = 0,
  kConectorULaminado = 1,
  kConectorStudBolt = 2,
  kConectorPerfobond = 3,
};

struct EST_kalvora {
  float m_vao;          // span, m
  float m_neta;         // modular ratio, short-duration actions
  float m_rmt;          // modular ratio, long-duration actions (K times m_neta)
  float m_d1;           // distance to the neighbouring beam, m
  float m_d2;           // distance from the beam to the slab's edge, m
  float m_bef;          // effective width, m
  float m_porcen;       // degree of interaction, 0 to 1
  float m_k;            // factor K
  float m_hf;           // height of the steel deck, mm
  float m_bf;           // width of the steel deck, mm
  float m_tc;           // slab thickness, mm
  float m_fck;          // MPa
  bool m_intermediaria;
  bool m_completa;
  bool m_perpendicular;
  bool escorada;
  float arm_diametro;   // bar diameter, mm
  float arm_num;        // number of bars
  bool arm_fys;         // CA 60 (fys 600 MPa); false: CA 50 (fys 500 MPa)
  std::uint8_t reservado1[3];
  std::int32_t m_laje;  // TipoLaje
  std::uint8_t reservado2[36];

  bool operator==(const EST_kalvora&) const = default;
};

// The designation c_label holds at most this many bytes of Windows-1252 text before its zero.
inline constexpr std::size_t kTamanhoRotuloConector = 52;
inline constexpr std::size_t kMaximoRotuloConector = kTamanhoRotuloConector - 1;

struct EST_conector {
  float c_d;
  float c_b;
  float c_t;
  float c_Lcs;
  float c_area;   // cm²
  float c_tf;
  float c_tw;
  float c_bf;
  float c_H;
  float c_D;
  float c_L;
  float c_n;
  char c_label[kTamanhoRotuloConector];  // Windows-1252, zero-terminated
  float c_fu;     // MPa
  float c_atr;
  std::int32_t c_cpn;
  std::int32_t c_nl;
  std::int32_t c_tipo;  // TipoConector
  bool c_ea;
  bool c_cf;
  std::uint8_t reservado[2];
  float c_vc[8];  // c_vc1 .. c_vc8

  bool operator==(const EST_conector&) const = default;
};

static_assert(sizeof(float) == 4 && sizeof(bool) == 1);
static_assert(offsetof(EST_kalvora, m_vao) == 0);
static_assert(offsetof(EST_kalvora, m_neta) == 4);
static_assert(offsetof(EST_kalvora, m_rmt) == 8);
static_assert(offsetof(EST_kalvora, m_d1) == 12);
static_assert(offsetof(EST_kalvora, m_d2) == 16);
static_assert(offsetof(EST_kalvora, m_bef) == 20);
static_assert(offsetof(EST_kalvora, m_porcen) == 24);
static_assert(offsetof(EST_kalvora, m_k) == 28);
static_assert(offsetof(EST_kalvora, m_hf) == 32);
static_assert(offsetof(EST_kalvora, m_bf) == 36);
static_assert(offsetof(EST_kalvora, m_tc) == 40);
static_assert(offsetof(EST_kalvora, m_fck) == 44);
static_assert(offsetof(EST_kalvora, m_intermediaria) == 48);
static_assert(offsetof(EST_kalvora, m_completa) == 49);
static_assert(offsetof(EST_kalvora, m_perpendicular) == 50);
static_assert(offsetof(EST_kalvora, escorada) == 51);
static_assert(offsetof(EST_kalvora, arm_diametro) == 52);
static_assert(offsetof(EST_kalvora, arm_num) == 56);
static_assert(offsetof(EST_kalvora, arm_fys) == 60);
static_assert(offsetof(EST_kalvora, m_laje) == 64);
static_assert(offsetof(EST_kalvora, reservado2) == 68);
static_assert(sizeof(EST_kalvora) == 104);

static_assert(offsetof(EST_conector, c_d) == 0);
static_assert(offsetof(EST_conector, c_b) == 4);
static_assert(offsetof(EST_conector, c_t) == 8);
static_assert(offsetof(EST_conector, c_Lcs) == 12);
static_assert(offsetof(EST_conector, c_area) == 16);
static_assert(offsetof(EST_conector, c_tf) == 20);
static_assert(offsetof(EST_conector, c_tw) == 24);
static_assert(offsetof(EST_conector, c_bf) == 28);
static_assert(offsetof(EST_conector, c_H) == 32);
static_assert(offsetof(EST_conector, c_D) == 36);
static_assert(offsetof(EST_conector, c_L) == 40);
static_assert(offsetof(EST_conector, c_n) == 44);
static_assert(offsetof(EST_conector, c_label) == 48);
static_assert(offsetof(EST_conector, c_fu) == 100);
static_assert(offsetof(EST_conector, c_atr) == 104);
static_assert(offsetof(EST_conector, c_cpn) == 108);
static_assert(offsetof(EST_conector, c_nl) == 112);
static_assert(offsetof(EST_conector, c_tipo) == 116);
static_assert(offsetof(EST_conector, c_ea) == 120);
static_assert(offsetof(EST_conector, c_cf) == 121);
static_assert(offsetof(EST_conector, c_vc) == 124);
static_assert(sizeof(EST_conector) == 156);

}  // namespace pelvarn::kalvora
