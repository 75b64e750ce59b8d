#include "connections/composite/Persistencia.h"

#include <string>

#include "kalvora/Conector.h"

namespace pelvarn::composite {

namespace {

using kalvora::EST_conector;
using kalvora::EST_kalvora;

struct RealConector {
  const char* chave;
  float EST_conector::*campo;
};
// In file order; c_d is kept under "cAAAd".
constexpr RealConector kReaisConector[] = {
    {"c_b", &EST_conector::c_b},     {"cAAAd", &EST_conector::c_d},   {"c_t", &EST_conector::c_t},
    {"c_Lcs", &EST_conector::c_Lcs}, {"c_area", &EST_conector::c_area}, {"c_tf", &EST_conector::c_tf},
    {"c_tw", &EST_conector::c_tw},   {"c_bf", &EST_conector::c_bf},   {"c_H", &EST_conector::c_H},
    {"c_D", &EST_conector::c_D},     {"c_L", &EST_conector::c_L},     {"c_n", &EST_conector::c_n},
    {"c_fu", &EST_conector::c_fu},   {"c_atr", &EST_conector::c_atr},
};
constexpr const char* kChavesVc[] = {"c_vc1", "c_vc2", "c_vc3", "c_vc4", "c_vc5", "c_vc6", "c_vc7", "c_vc8"};

struct InteiroConector {
  const char* chave;
  std::int32_t EST_conector::*campo;
};
constexpr InteiroConector kInteirosConector[] = {
    {"c_cpn", &EST_conector::c_cpn}, {"c_nl", &EST_conector::c_nl}, {"c_tipo", &EST_conector::c_tipo}};

struct LogicoConector {
  const char* chave;
  bool EST_conector::*campo;
};
constexpr LogicoConector kLogicosConector[] = {{"c_ea", &EST_conector::c_ea}, {"c_cf", &EST_conector::c_cf}};

struct RealViga {
  const char* chave;
  float EST_kalvora::*campo;
};
constexpr RealViga kReaisViga[] = {
    {"m_vao", &EST_kalvora::m_vao},       {"m_neta", &EST_kalvora::m_neta}, {"m_rmt", &EST_kalvora::m_rmt},
    {"m_d1", &EST_kalvora::m_d1},         {"m_d2", &EST_kalvora::m_d2},     {"m_bef", &EST_kalvora::m_bef},
    {"m_porcen", &EST_kalvora::m_porcen}, {"m_k", &EST_kalvora::m_k},       {"m_hf", &EST_kalvora::m_hf},
    {"m_bf", &EST_kalvora::m_bf},         {"m_tc", &EST_kalvora::m_tc},     {"m_fck", &EST_kalvora::m_fck},
};
constexpr RealViga kReaisArmadura[] = {{"arm_diametro", &EST_kalvora::arm_diametro},
                                       {"arm_num", &EST_kalvora::arm_num}};

struct LogicoViga {
  const char* chave;
  bool EST_kalvora::*campo;
};
constexpr LogicoViga kLogicosViga[] = {{"m_intermediaria", &EST_kalvora::m_intermediaria},
                                       {"m_completa", &EST_kalvora::m_completa},
                                       {"m_perpendicular", &EST_kalvora::m_perpendicular}};

const char* SecaoDe(const char* chave) {
  return std::string_view(chave) == "cAAAd" ? kSecaoMixAlternativa : kSecaoMix;
}

}  // namespace

EST_kalvora RegistroVigaNovo() {
  EST_kalvora v{};
  v.m_intermediaria = true;
  v.m_completa = true;
  v.m_perpendicular = true;
  v.escorada = true;
  v.arm_fys = false;
  v.m_laje = kalvora::kLajeMacica;
  return v;
}

EST_conector RegistroConectorNovo() {
  EST_conector c{};
  c.c_tipo = kalvora::kConectorNenhum;
  return c;
}

void LerRegistros(const ini::TIniFile& arquivo, EST_kalvora& viga, EST_conector& conector) {
  for (const RealConector& r : kReaisConector)
    conector.*r.campo = arquivo.ReadSingle(kSecaoMix, r.chave, 0.0f);
  for (int i = 0; i < 8; ++i) conector.c_vc[i] = arquivo.ReadSingle(kSecaoMix, kChavesVc[i], 0.0f);
  for (const RealViga& r : kReaisArmadura) viga.*r.campo = arquivo.ReadSingle(kSecaoMix, r.chave, 0.0f);
  viga.arm_fys = arquivo.ReadBool(kSecaoMix, "arm_fys", false);
  kalvora::GravarRotulo(conector, arquivo.ReadString(kSecaoMix, "c_label", kRotuloConectorPadrao));
  for (const InteiroConector& r : kInteirosConector) conector.*r.campo = arquivo.ReadInteger(kSecaoMix, r.chave, 0);
  for (const LogicoConector& r : kLogicosConector) conector.*r.campo = arquivo.ReadBool(kSecaoMix, r.chave, false);
  viga.escorada = arquivo.ReadBool(kSecaoMix, "escorada", true);
  for (const RealViga& r : kReaisViga) viga.*r.campo = arquivo.ReadSingle(kSecaoMix, r.chave, 0.0f);
  for (const LogicoViga& r : kLogicosViga) viga.*r.campo = arquivo.ReadBool(kSecaoMix, r.chave, false);
  viga.m_laje = arquivo.ReadInteger(kSecaoMix, "m_laje", kalvora::kLajeMacica);
}

void GravarRegistros(ini::TIniFile& arquivo, const EST_kalvora& viga, const EST_conector& conector) {
  for (const RealConector& r : kReaisConector) arquivo.WriteFloat(SecaoDe(r.chave), r.chave, conector.*r.campo);
  for (int i = 0; i < 8; ++i) arquivo.WriteFloat(kSecaoMix, kChavesVc[i], conector.c_vc[i]);
  for (const RealViga& r : kReaisArmadura) arquivo.WriteFloat(kSecaoMix, r.chave, viga.*r.campo);
  arquivo.WriteBool(kSecaoMix, "arm_fys", viga.arm_fys);
  arquivo.WriteString(kSecaoMix, "c_label", kalvora::LerRotulo(conector));
  for (const InteiroConector& r : kInteirosConector) arquivo.WriteInteger(kSecaoMix, r.chave, conector.*r.campo);
  for (const LogicoConector& r : kLogicosConector) arquivo.WriteBool(kSecaoMix, r.chave, conector.*r.campo);
  arquivo.WriteBool(kSecaoMix, "escorada", viga.escorada);
  for (const RealViga& r : kReaisViga) arquivo.WriteFloat(kSecaoMix, r.chave, viga.*r.campo);
  for (const LogicoViga& r : kLogicosViga) arquivo.WriteBool(kSecaoMix, r.chave, viga.*r.campo);
  arquivo.WriteInteger(kSecaoMix, "m_laje", viga.m_laje);
}

}  // namespace pelvarn::composite
