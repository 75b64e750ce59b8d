#include "connections/truss_welded/No11.h"

#include <algorithm>
#include <cmath>

#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/FurosNoGousset.h"
#include "app/checks/Veredito.h"
#include "app/core/Perfis.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::truss_welded {

namespace calc = sys::calc;
using checks::kUmSobre110;
using checks::kUmSobre135;

namespace {

// Resistance factors of the cold-formed fillets (NBR 14762): 1.65 and 1.8, applied by reciprocal.
constexpr double kUmSobre165 = 1.0 / 1.65;
constexpr double kUmSobre18 = 1.0 / 1.8;
// Below this wall thickness the weld metal never limits a cold-formed fillet.
constexpr float kEspessuraLimiteSolda = 0.375f;  // cm
// A weld of fillet 1 of 25 wall thicknesses or more is a long weld.
constexpr float kRazaoSoldaLonga = 25.0f;
// Force components of fillet 4 below this magnitude are taken as zero.
constexpr float kResiduoForca = 0.00001f;  // kgf


constexpr DadosCaso kCasos[] = {
    {Caso::C0, {"[", "", ""}, 6001, Geometria::Perfil_U, Regra::A, false, true},
    {Caso::C1, {"[]", "", ""}, 7001, Geometria::Perfil_U, Regra::B, false, false},
    {Caso::C2_10, {"][", "IENR", ""}, 8001, Geometria::Perfil_U, Regra::C, true, false},
    {Caso::C4_5, {"2L", "LL", ""}, 9001, Geometria::Cantoneira, Regra::A, true, true},
    {Caso::C8, {"UENR", "", ""}, 10001, Geometria::U_Enrijecido, Regra::A, false, false},
    {Caso::C9_11, {"CA", "BOX", ""}, 11001, Geometria::U_Enrijecido, Regra::B, false, false},
    {Caso::C14_15_20, {"2LLM", "LLLM", "ULAM"}, 12001, Geometria::Laminado, Regra::A, true, false},
};

// The progress codes of the seven cases, one column each (cases 0, 1, 2/10, 4/5, 8, 9/11,
// 14/15/20, in the order of kCasos): each column rises down the table within its case's thousand;
// 0 where the case writes no code.
struct LinhaProgresso {
  Etapa etapa;
  std::array<std::int32_t, 7> codigo;
};
constexpr LinhaProgresso kProgresso[] = {
    {Etapa::Geometria, {6002, 7002, 8002, 9002, 10002, 11002, 12002}},
    {Etapa::Trechos, {0, 0, 0, 0, 10003, 11003, 0}},
    {Etapa::Area, {0, 0, 0, 0, 10004, 11004, 0}},
    {Etapa::Centroide, {6003, 7003, 8003, 9003, 10005, 11005, 12003}},
    {Etapa::Filete1Comprimento, {0, 0, 0, 0, 0, 0, 12004}},
    {Etapa::Filete1Curto, {6004, 0, 0, 9004, 0, 0, 0}},
    {Etapa::Filete1Base, {6005, 7004, 8004, 9005, 10006, 11006, 12005}},
    {Etapa::Filete1Solda, {6006, 7005, 8005, 9006, 10007, 11007, 12006}},
    {Etapa::Filete2Comprimento, {0, 0, 0, 0, 0, 0, 12007}},
    {Etapa::Filete2Base, {6007, 7006, 8006, 9007, 10008, 11008, 12008}},
    {Etapa::Filete2Solda, {6008, 7007, 8007, 9008, 10009, 11009, 12009}},
    {Etapa::Filete3Comprimento, {0, 0, 0, 0, 0, 0, 12010}},
    {Etapa::Filete3Base, {6009, 7008, 8008, 9009, 10010, 11010, 12011}},
    {Etapa::Filete3Solda, {6010, 7009, 8009, 9010, 10011, 11011, 12012}},
    {Etapa::Filete4Base, {6011, 0, 0, 9011, 10012, 11012, 12013}},
    {Etapa::Filete4Solda, {0, 0, 0, 0, 0, 11013, 12014}},
    {Etapa::Esforcos, {0, 0, 0, 0, 10013, 0, 0}},
    {Etapa::Divisao, {6012, 7010, 8010, 9012, 10014, 11014, 12025}},
    {Etapa::Avaliacao, {0, 0, 0, 0, 10015, 0, 12026}},
    {Etapa::VerificacaoInicial, {0, 0, 0, 0, 10016, 0, 12027}},
    {Etapa::Excesso1, {6013, 0, 0, 9013, 10017, 11015, 12028}},
    {Etapa::Excesso2, {6014, 0, 0, 9014, 10018, 11016, 12029}},
    {Etapa::Forca4, {0, 0, 0, 0, 10019, 11017, 12030}},
    {Etapa::Comprimento4, {0, 0, 0, 0, 10020, 11018, 12031}},
    {Etapa::Area4, {6015, 7011, 8011, 9015, 10021, 11019, 12032}},
    {Etapa::Componentes4, {0, 0, 0, 0, 0, 0, 12033}},
    {Etapa::Residuo4, {0, 0, 0, 0, 0, 0, 12034}},
    {Etapa::Tensoes4, {6016, 0, 8012, 9016, 10022, 11020, 12035}},
    {Etapa::Resultante4, {0, 0, 0, 0, 10023, 11021, 12036}},
    {Etapa::Veredito4, {6017, 7012, 8013, 9017, 10024, 11022, 12037}},
    {Etapa::AntesEntrega, {6018, 0, 0, 0, 0, 0, 0}},
    {Etapa::EntregaF1, {0, 0, 0, 0, 0, 0, 12038}},
    {Etapa::EntregaF2, {0, 0, 0, 0, 10025, 0, 12039}},
    {Etapa::Modulos, {6019, 0, 8014, 9018, 10026, 11023, 12040}},
};

float Raiz2() { return calc::sqrt(2.0f); }

// ----- The split of the member force: each row of the table is a formula per fillet.
enum class Expr {
  Zero,
  MeioN,              // 0.5·N
  AbsMeioN,           // |0.5·N|
  AbsMeioNSobreXg,    // |0.5·N / xg|
  N,
  F2,
  MinFRd3AbsN,        // min(FRd3, |N|): fillet 3 takes up to its resistance, never more than the force
  RestoAbsN,          // max(0, |N| − F3 − F2): what fillets 3 and 2 leave of the force
  RestoAbsNF3,        // max(0, |N| − F3): what fillet 3 leaves of the force
  MeioRestoAbsNF3,    // 0.5·max(0, |N| − F3): half of it, for each of two fillets
};

// One row: the formulas of F3, F2 and F1 by rule A, B, C (computed in that order: F1 may read F2).
struct LinhaDivisao {
  int combinacao;
  std::array<Expr, 3> F3, F2, F1;  // [A, B, C]
};

// Wherever fillet 3 is used the fillets share |N| whatever its sign: fillet 3 takes up to FRd3 and
// never more than the force, the others their share of it, and what remains is never below zero.
// The remainder |N − FRd3| (or |N − FRd3 − F2|) grew as a member below FRd3 was unloaded and gave a
// compressed member |N| + FRd3; the signed |N| − FRd3 − F2 went negative and came back as its
// magnitude. Rule A's quotients by xg in the rows 1010, 0110, 1011 and 0111 divided a force by a
// length and gave fillets 1 (or 2) and 3 less than N between them: these rows share |N| by every
// rule. Rule A keeps its share |0.5·N/xg| of fillet 2 in the rows 1110 and 1111.
constexpr LinhaDivisao kDivisao[] = {
    {1100, {Expr::Zero, Expr::Zero, Expr::Zero}, {Expr::MeioN, Expr::MeioN, Expr::MeioN},
     {Expr::F2, Expr::F2, Expr::F2}},
    {1010, {Expr::MinFRd3AbsN, Expr::MinFRd3AbsN, Expr::MinFRd3AbsN}, {Expr::Zero, Expr::Zero, Expr::Zero},
     {Expr::RestoAbsNF3, Expr::RestoAbsNF3, Expr::RestoAbsNF3}},
    {1001, {Expr::Zero, Expr::Zero, Expr::Zero}, {Expr::Zero, Expr::Zero, Expr::Zero}, {Expr::N, Expr::N, Expr::N}},
    {110, {Expr::MinFRd3AbsN, Expr::MinFRd3AbsN, Expr::MinFRd3AbsN},
     {Expr::RestoAbsNF3, Expr::RestoAbsNF3, Expr::RestoAbsNF3}, {Expr::Zero, Expr::Zero, Expr::Zero}},
    {101, {Expr::Zero, Expr::Zero, Expr::Zero}, {Expr::N, Expr::N, Expr::N}, {Expr::Zero, Expr::Zero, Expr::Zero}},
    {11, {Expr::MinFRd3AbsN, Expr::MinFRd3AbsN, Expr::MinFRd3AbsN}, {Expr::Zero, Expr::Zero, Expr::Zero},
     {Expr::Zero, Expr::Zero, Expr::Zero}},
    {1110, {Expr::MinFRd3AbsN, Expr::MinFRd3AbsN, Expr::MinFRd3AbsN},
     {Expr::AbsMeioNSobreXg, Expr::AbsMeioNSobreXg, Expr::AbsMeioN}, {Expr::RestoAbsN, Expr::RestoAbsN, Expr::RestoAbsN}},
    {1101, {Expr::Zero, Expr::Zero, Expr::Zero}, {Expr::AbsMeioN, Expr::AbsMeioN, Expr::AbsMeioN},
     {Expr::F2, Expr::F2, Expr::F2}},
    {1011, {Expr::MinFRd3AbsN, Expr::MinFRd3AbsN, Expr::MinFRd3AbsN}, {Expr::Zero, Expr::Zero, Expr::Zero},
     {Expr::RestoAbsNF3, Expr::RestoAbsNF3, Expr::RestoAbsNF3}},
    {111, {Expr::MinFRd3AbsN, Expr::MinFRd3AbsN, Expr::MinFRd3AbsN},
     {Expr::RestoAbsNF3, Expr::RestoAbsNF3, Expr::RestoAbsNF3}, {Expr::Zero, Expr::Zero, Expr::Zero}},
    {1111, {Expr::MinFRd3AbsN, Expr::MinFRd3AbsN, Expr::MinFRd3AbsN},
     {Expr::AbsMeioNSobreXg, Expr::MeioRestoAbsNF3, Expr::MeioRestoAbsNF3}, {Expr::RestoAbsN, Expr::F2, Expr::F2}},
};

float Avaliar(Expr x, float N, float xg, float FRd3, float F3, float F2) {
  switch (x) {
    case Expr::Zero: return 0.0f;
    case Expr::MeioN: return 0.5f * N;
    case Expr::AbsMeioN: return std::fabs(0.5f * N);
    case Expr::AbsMeioNSobreXg: return std::fabs(0.5f * N / xg);
    case Expr::N: return N;
    case Expr::F2: return F2;
    case Expr::MinFRd3AbsN: return std::min(FRd3, std::fabs(N));
    case Expr::RestoAbsN: return std::max(0.0f, std::fabs(N) - F3 - F2);
    case Expr::RestoAbsNF3: return std::max(0.0f, std::fabs(N) - F3);
    case Expr::MeioRestoAbsNF3: return 0.5f * std::max(0.0f, std::fabs(N) - F3);
  }
  return 0.0f;
}

// ----- The hand-over to the new evaluation: what happens to F1 and F2.
enum class Entrega { Manter, Zerar, MenosF4 };
struct LinhaEntrega {
  int combinacao;
  Entrega F1, F2;
};
constexpr LinhaEntrega kEntrega[] = {
    {101, Entrega::Zerar, Entrega::MenosF4},   {110, Entrega::Zerar, Entrega::Manter},
    {111, Entrega::Zerar, Entrega::MenosF4},   {1001, Entrega::MenosF4, Entrega::Zerar},
    {1010, Entrega::Manter, Entrega::Zerar},   {1011, Entrega::MenosF4, Entrega::Zerar},
    {1101, Entrega::MenosF4, Entrega::MenosF4}, {1111, Entrega::MenosF4, Entrega::MenosF4},
};

float Entregar(Entrega e, float F, float F4) {
  switch (e) {
    case Entrega::Manter: return F;
    case Entrega::Zerar: return 0.0f;
    case Entrega::MenosF4: return F - F4;
  }
  return F;
}

int IndiceRegra(Regra r) { return static_cast<int>(r); }

void Marcar(const Marcador& marcar, Etapa etapa) {
  if (marcar) marcar(etapa);
}

void Marcar(const MarcadorCodigo& marcar, std::int32_t codigo) {
  if (marcar) marcar(codigo);
}

}  // namespace

std::int32_t CodigoProgresso(Caso caso, Etapa etapa) {
  for (const LinhaProgresso& linha : kProgresso) {
    if (linha.etapa == etapa) return linha.codigo[static_cast<std::size_t>(caso)];
  }
  return 0;
}

const DadosCaso* CasoDoCodigo(int codigo) {
  for (const DadosCaso& c : kCasos) {
    if (SecaoEntre(codigo, {c.palavras[0], c.palavras[1], c.palavras[2]})) return &c;
  }
  return nullptr;
}

int Combinacao(const std::array<bool, 4>& filete) {
  return (filete[0] ? 1000 : 0) + (filete[1] ? 100 : 0) + (filete[2] ? 10 : 0) + (filete[3] ? 1 : 0);
}

Secao GeometriaSecao(const DadosCaso& caso, const Membro& m, const Marcador& marcar) {
  Marcar(marcar, Etapa::Geometria);
  Secao s;
  const float t = m.t;
  if (caso.geometria == Geometria::Laminado) {
    Marcar(marcar, Etapa::Centroide);
    if (SecaoEntre(m.codigo, {"ULAM"})) {
      const float hw = m.d - 2.0f * t;
      s.xg = (hw * (m.tw * m.tw) / 2.0f + t * (m.b * m.b)) / (hw * m.tw + 2.0f * m.b * t);
    } else {
      s.xg = ((t * t) * (m.d - t) + t * (m.d * m.d)) / (2.0f * t * (2.0f * m.d - t));
    }
    return s;
  }
  s.ri = 1.5f * t;
  s.lb = 1.57f * s.ri;
  const float e = s.ri + t / 2.0f;
  // Straight lengths of the flat parts, then the area and the centroid of the folded section.
  Marcar(marcar, Etapa::Trechos);
  switch (caso.geometria) {
    case Geometria::Perfil_U:
      s.bp = m.b - e;
      s.hp = m.d - 2.0f * e;
      Marcar(marcar, Etapa::Area);
      s.A = t * (2.0f * s.bp + s.hp + 2.0f * s.lb);
      Marcar(marcar, Etapa::Centroide);
      s.xg = (s.bp * (s.bp / 2.0f + s.ri) + 0.363f * s.ri * s.lb) * 2.0f * t / s.A + t / 2.0f;
      break;
    case Geometria::Cantoneira:
      s.bp = m.d - e;
      Marcar(marcar, Etapa::Area);
      s.A = t * (2.0f * s.bp + s.lb);
      Marcar(marcar, Etapa::Centroide);
      s.xg = (s.bp * (s.bp / 2.0f + s.ri) + 0.363f * s.ri * s.lb) * t / s.A + t / 2.0f;
      break;
    case Geometria::U_Enrijecido:
      s.bp = m.b - 2.0f * e;
      s.hp = m.d - 2.0f * e;
      s.cp = m.c - e;
      Marcar(marcar, Etapa::Area);
      s.A = t * (2.0f * s.bp + s.hp + 2.0f * s.cp + 2.0f * s.lb);
      Marcar(marcar, Etapa::Centroide);
      s.xg = (s.bp * (s.bp / 2.0f + s.ri) + (s.bp + 2.0f * s.ri) * (s.lb + s.cp)) * 2.0f * t / s.A + t / 2.0f;
      break;
    case Geometria::Laminado:
      break;
  }
  return s;
}

int FatorComprimento(const DadosCaso& caso, int codigoMembro, bool posicao1) {
  const bool duplo = SecaoEntre(codigoMembro, {"][", "2L", "2LLM"});
  return caso.fatorQuatro && duplo && posicao1 ? 4 : 2;
}

Resistencias DeterminarResistencias(const DadosCaso& caso, const Membro& m, float fw, bool posicao1,
                                    const checks::nbr8800::ParteSoldada& apoio, const Marcador& marcar) {
  // Progress of fillets 1, 2, 3: weld length, base metal, weld metal.
  constexpr Etapa kEtapas[3][3] = {{Etapa::Filete1Comprimento, Etapa::Filete1Base, Etapa::Filete1Solda},
                                   {Etapa::Filete2Comprimento, Etapa::Filete2Base, Etapa::Filete2Solda},
                                   {Etapa::Filete3Comprimento, Etapa::Filete3Base, Etapa::Filete3Solda}};
  Resistencias r;
  r.secao = GeometriaSecao(caso, m, marcar);
  r.k = FatorComprimento(caso, m.codigo, posicao1);
  const float t = m.t;
  // NBR 8800:2008, 6.2.5, Tabela 8: the base metal of the weaker of the member and the plate it is
  // welded to.
  const float fyBase = checks::nbr8800::FyMetalBase({{m.t, m.fy}, apoio});
  for (int i = 0; i < 3; ++i) {
    ResistenciaFilete& f = r.filete[i];
    if (!m.filete[i]) continue;
    f.usado = true;
    Marcar(marcar, kEtapas[i][0]);
    f.Lw = static_cast<float>(r.k) * m.L[i];
    if (caso.geometria == Geometria::Laminado) {
      // NBR 8800:2008, 6.2.5: base metal on the leg, weld metal on the throat.
      Marcar(marcar, kEtapas[i][1]);
      f.FRdMB = static_cast<float>(0.6f * fyBase * (m.bw * f.Lw) * kUmSobre110);
      Marcar(marcar, kEtapas[i][2]);
      f.FRdw = static_cast<float>(0.6f * fw * (m.bw / Raiz2()) * f.Lw * kUmSobre135);
      f.soldaGoverna = f.FRdMB >= f.FRdw;
      f.FRd = f.soldaGoverna ? f.FRdw : f.FRdMB;
      continue;
    }
    // NBR 14762: fillet welds of cold-formed members.
    if (i == 0 && caso.filete1Curto) {
      if (f.Lw / t >= kRazaoSoldaLonga) {
        f.formula = FormulaFilete::Longo;
        Marcar(marcar, Etapa::Filete1Base);
        f.FRdMB = static_cast<float>(0.75f * t * f.Lw * m.fu * kUmSobre18);
      } else {
        f.formula = FormulaFilete::Curto;
        Marcar(marcar, Etapa::Filete1Curto);
        f.FRdMB = static_cast<float>((1.0f - 0.01f * f.Lw / t) * t * f.Lw * m.fu * kUmSobre165);
      }
    } else if (i < 2) {
      f.formula = FormulaFilete::Normal;
      Marcar(marcar, kEtapas[i][1]);
      f.FRdMB = static_cast<float>(0.75f * t * f.Lw * m.fu * kUmSobre18);
    } else {
      f.formula = FormulaFilete::Terceiro;
      Marcar(marcar, kEtapas[i][1]);
      f.FRdMB = static_cast<float>(t * f.Lw * m.fu * kUmSobre165);
    }
    Marcar(marcar, kEtapas[i][2]);
    f.FRdw = static_cast<float>(0.75f * (0.7f * m.bw) * f.Lw * fw * kUmSobre165);
    f.soldaGoverna = t > kEspessuraLimiteSolda && f.FRdMB > f.FRdw;
    f.FRd = f.soldaGoverna ? f.FRdw : f.FRdMB;
  }
  if (m.filete[3]) {
    ResistenciaFilete4& f4 = r.filete4;
    f4.usado = true;
    Marcar(marcar, Etapa::Filete4Base);
    f4.fRdMB = static_cast<float>(Raiz2() * 0.6f * fyBase * kUmSobre110);
    Marcar(marcar, Etapa::Filete4Solda);
    f4.fRdw = static_cast<float>(0.6f * fw * kUmSobre135);
    f4.fRd4 = f4.fRdMB >= f4.fRdw ? f4.fRdw : f4.fRdMB;
  }
  return r;
}

bool DividirEsforco(const DadosCaso& caso, int combinacao, float N, float xg, float FRd3, Esforcos& e) {
  for (const LinhaDivisao& linha : kDivisao) {
    if (linha.combinacao != combinacao) continue;
    const int r = IndiceRegra(caso.regra);
    e.F3 = Avaliar(linha.F3[r], N, xg, FRd3, e.F3, e.F2);
    e.F2 = Avaliar(linha.F2[r], N, xg, FRd3, e.F3, e.F2);
    e.F1 = Avaliar(linha.F1[r], N, xg, FRd3, e.F3, e.F2);
    return true;
  }
  return false;
}

Excessos VerificarInicial(const std::array<bool, 4>& filete, const Esforcos& e, float FRd1, float FRd2,
                          const Marcador& marcar) {
  Excessos x;
  if (filete[0]) {
    Marcar(marcar, Etapa::Excesso1);
    x.excede1 = e.F1 > FRd1;
    x.E1 = x.excede1 ? e.F1 - FRd1 : 0.0f;
  }
  if (filete[1]) {
    Marcar(marcar, Etapa::Excesso2);
    x.excede2 = e.F2 > FRd2;
    x.E2 = x.excede2 ? e.F2 - FRd2 : 0.0f;
  }
  return x;
}

Filete4 VerificarFilete4(const Membro& m, int k, const Excessos& x, float F3, float fRd4, const Marcador& marcar) {
  Filete4 f;
  f.semFiletes12 = !m.filete[0] && !m.filete[1];
  Marcar(marcar, Etapa::Forca4);
  // Without fillets 1 and 2 fillet 4 takes what fillet 3 leaves of |N|, never below zero.
  f.F4 = f.semFiletes12 ? std::max(0.0f, std::fabs(m.N) - F3) : std::fabs(x.E1 - x.E2);
  Marcar(marcar, Etapa::Comprimento4);
  f.Lw4 = static_cast<float>(k) * m.L[3];
  Marcar(marcar, Etapa::Area4);
  f.Aw4 = f.Lw4 * m.bw / Raiz2();
  Marcar(marcar, Etapa::Componentes4);
  float Fh = f.F4 * calc::cos(m.theta);
  float Fv = f.F4 * calc::sin(m.theta);
  Marcar(marcar, Etapa::Residuo4);
  if (std::fabs(Fh) < kResiduoForca) Fh = 0.0f;
  if (std::fabs(Fv) < kResiduoForca) Fv = 0.0f;
  Marcar(marcar, Etapa::Tensoes4);
  f.sh4 = Fh / f.Aw4;
  f.sv4 = Fv / f.Aw4;
  Marcar(marcar, Etapa::Resultante4);
  f.sr4 = calc::sqrt(f.sh4 * f.sh4 + f.sv4 * f.sv4);
  Marcar(marcar, Etapa::Veredito4);
  f.fRd4 = fRd4;
  f.passa = !(f.sr4 > fRd4);
  return f;
}

void Transferir(int combinacao, float F4, Esforcos& e, const Marcador& marcar) {
  Marcar(marcar, Etapa::AntesEntrega);
  const auto linha = std::find_if(std::begin(kEntrega), std::end(kEntrega),
                                  [combinacao](const LinhaEntrega& l) { return l.combinacao == combinacao; });
  if (linha != std::end(kEntrega)) e.F1 = Entregar(linha->F1, e.F1, F4);
  Marcar(marcar, Etapa::EntregaF1);
  if (linha != std::end(kEntrega)) e.F2 = Entregar(linha->F2, e.F2, F4);
  Marcar(marcar, Etapa::EntregaF2);
  e.F1 = std::fabs(e.F1);
  e.F2 = std::fabs(e.F2);
  e.F3 = std::fabs(e.F3);
  Marcar(marcar, Etapa::Modulos);
}

NovaVerificacao VerificarNovamente(const std::array<bool, 4>& filete, const Esforcos& e, float FRd1, float FRd2) {
  NovaVerificacao v;
  if (filete[0]) v.passa1 = !(e.F1 > FRd1);
  if (filete[1]) v.passa2 = !(e.F2 > FRd2);
  return v;
}

LarguraNoPlano LarguraDoMembro(const DadosCaso& caso, const Membro& m) {
  // The width the sheet draws the member with, welded.
  const bool pelaAltura = checks::no_trelica::FamiliaPelaAltura(
      true, [&m](std::string_view palavra) { return SecaoEntre(m.codigo, {palavra}); });
  const bool simetrica = SecaoEntre(m.codigo, {"[]", "][", "IENR", "BOX"});
  LarguraNoPlano w;
  w.r = pelaAltura ? m.d : m.b;
  w.cg = simetrica ? w.r / 2 : GeometriaSecao(caso, m).xg;
  return w;
}

checks::no_trelica::CorpoDoMembro CorpoNoDesenho(const MembroNoDesenho& m, const LarguraNoPlano& w,
                                                 double comprimento) {
  const double angulo = m.espelhado ? checks::no_trelica::AnguloEspelhado(m.angulo) : m.angulo;
  const double teta = angulo * checks::no_trelica::kGrausPorRadiano;
  const double c = std::cos(teta), s = std::sin(teta), cot = c / s;
  const double r = w.r, cg = w.cg;
  // How far the member runs into the node past the line its axis crosses: its fillets' reach.
  double recuo = 0.0;
  if (m.l2 > 0) {
    recuo = std::max(m.l2 - cg * cot, (r - cg) * cot + std::max(m.l1, 0.0));
  } else if (m.l1 > 0) {
    recuo = m.l1 + (r - cg) * cot;
  }
  // The middle of the width stands cg − r/2 off the centroid's axis.
  const double meio = cg - r / 2;
  const double sentido = m.espelhado ? -1.0 : 1.0;
  checks::no_trelica::CorpoDoMembro corpo;
  corpo.fimX = m.x - sentido * meio * s + sentido * recuo * c;
  corpo.fimY = meio * c + recuo * s;
  corpo.foraX = -sentido * c;
  corpo.foraY = -s;
  corpo.comprimento = comprimento;
  corpo.largura = r;
  return corpo;
}

ChapaGousset VerificarChapaGousset(Gousset tipo, float NOA, float NOB, float Nn, float Lg, float Hg, float tg,
                                   float hg, float ey, float fyg, float fug, float E, const MarcadorCodigo& marcar) {
  namespace pg = progresso_gousset;
  Marcar(marcar, pg::kInicio);
  ChapaGousset c;
  c.Vg = std::fabs(NOA - NOB);
  c.eg = tipo == Gousset::Filete ? ey - Hg + hg : ey - Hg;
  c.Mg = c.Vg * c.eg;
  c.Wg = tg * (Lg * Lg) / 6.0f;
  c.Ag = Lg * tg;
  Marcar(marcar, pg::kModuloArea);
  // The magnitude of the moment: an eccentricity below the plate gives the same stress. The section
  // along the chord carries the members' force normal to it as well, at the fibre where the two add
  // (NBR 8800:2008, 5.5.1.2, taken elastically: N/A + M/W against fy / 1.10).
  c.Nn = Nn;
  c.Nmax = std::fabs(c.Mg) / c.Wg + std::fabs(Nn) / (Lg * tg);
  Marcar(marcar, pg::kNmax);
  c.taug = c.Vg / c.Ag;
  const float meio = c.Nmax / 2.0f;
  c.Tmax = meio + calc::sqrt(meio * meio + c.taug * c.taug);
  Marcar(marcar, pg::kNormal);
  c.flambagem = checks::gousset::VerificarFlambagemLocal(Hg, tg, fyg, E);
  c.fRdN = checks::gousset::TensaoNormalResistente(fyg);
  c.passaN = c.fRdN >= c.Nmax;
  c.razaoN = c.Nmax / c.fRdN;
  c.taug = std::fabs(NOB - NOA) / c.Ag;
  // NBR 8800:2008, 6.5.5 b): 0.6·Ag·fy / 1.10 and 0.6·Anv·fu / 1.35, Anv = Ag on the welded plate.
  c.fRdV = checks::nbr8800::CisalhamentoElementoLigacao(c.Ag, c.Ag, fyg, fug).R / c.Ag;
  c.passaV = c.fRdV >= c.taug;
  Marcar(marcar, pg::kCisalhante);
  c.razaoV = c.taug / c.fRdV;
  return c;
}

namespace {

// Design stresses of the gusset-to-chord weld: the smaller of base and weld metal (the base
// metal's when they are equal); then the ratio, after its progress code.
void ResistenciaSoldaGousset(SoldaGousset& s, float fRdMBg, float fw, const MarcadorCodigo& marcar,
                             std::int32_t codigoRazao) {
  s.fRdMBg = fRdMBg;
  s.fRdwg = static_cast<float>(0.6f * fw * kUmSobre135);
  s.fRdg = s.fRdMBg > s.fRdwg ? s.fRdwg : s.fRdMBg;
  Marcar(marcar, codigoRazao);
  s.razao = s.fr / s.fRdg;
}

}  // namespace

GargantaEntalhe GargantaEfetivaEntalhe(float bwg, float tg, float tBanzo) {
  GargantaEntalhe g;
  g.bw = bwg;
  // NBR 8800:2008, 6.2.2.1 c): "a espessura da garganta efetiva de uma solda de penetração total deve
  // ser tomada igual à menor das espessuras das partes soldadas".
  g.tMin = tBanzo > 0.0f ? std::min(tg, tBanzo) : tg;
  g.a = std::min(bwg, g.tMin);
  g.limitada = g.a < bwg;
  return g;
}

SoldaGousset VerificarSoldaEntalhe(const ChapaGousset& chapa, float Nn, float Lg, float bwg,
                                   const checks::nbr8800::ParteSoldada& gousset,
                                   const checks::nbr8800::ParteSoldada& banzo, float fw,
                                   const MarcadorCodigo& marcar) {
  namespace pg = progresso_gousset;
  SoldaGousset s;
  s.garganta = GargantaEfetivaEntalhe(bwg, gousset.t, banzo.t);
  const float a = s.garganta.a;
  // NBR 8800:2008, 6.2.2.1 a): the effective area a·Lg, its section modulus a·Lg²/6 (cm², cm³).
  s.Ww = a * (Lg * Lg) / 6.0f;
  Marcar(marcar, pg::kEntalheWw);
  // NBR 8800:2008, 6.2.5, Tabela 8: the stress normal to the effective area, the moment's at the far
  // end of the weld with the members' force normal to the chord over a·Lg, the fillet group's forces.
  s.Nn = Nn;
  s.sigw = std::fabs(chapa.Mg) / s.Ww + std::fabs(Nn) / (a * Lg);
  s.tauw = chapa.Vg / (a * Lg);
  s.fr = calc::sqrt(s.sigw * s.sigw + s.tauw * s.tauw);
  Marcar(marcar, pg::kEntalheFr);
  // NBR 8800:2008, 6.2.5, Tabela 8: the base metal in shear 0.6·fy / 1.10 of the weaker welded part.
  const float fyBase = checks::nbr8800::FyMetalBase({gousset, banzo});
  ResistenciaSoldaGousset(s, static_cast<float>(0.6f * fyBase * kUmSobre110), fw, marcar, pg::kEntalheRazao);
  return s;
}

SoldaGousset VerificarSoldaFiletes(bool tresFiletes, float Lg, float Hg, float bwg, float N1, float teta1, float ex1,
                                   float N2, float teta2, float ex2, float Nm, float ey, float fyBase, float fw,
                                   const MarcadorCodigo& marcar) {
  namespace pg = progresso_gousset;
  SoldaGousset s;
  const float a = bwg / static_cast<float>(std::sqrt(2.0));
  const float meioLg = Lg / 2.0f;
  if (tresFiletes) {
    s.Awg = (Lg + 2.0f * Hg) * a;
    Marcar(marcar, pg::kFiletesArea);
    s.yg = (Hg * Hg) / (2.0f * Hg + Lg);
    Marcar(marcar, pg::kTresFiletesYg);
    s.Iyw = (2.0f * Hg * (meioLg * meioLg) + (Lg * Lg * Lg) / 12.0f) * a;
    Marcar(marcar, pg::kTresFiletesIyw);
    const float dy = Hg / 2.0f - s.yg;
    s.Ixw = (2.0f * (Hg * (dy * dy) + (Hg * Hg * Hg) / 12.0f) + Lg * (s.yg * s.yg)) * a;
  } else {
    s.Awg = (2.0f * Lg + 2.0f * Hg) * a;
    Marcar(marcar, pg::kFiletesArea);
    s.yg = Hg / 2.0f;
    Marcar(marcar, pg::kQuatroFiletesYg);
    s.Iyw = (2.0f * (Lg * Lg * Lg) / 12.0f + 2.0f * Hg * (meioLg * meioLg)) * a;
    Marcar(marcar, pg::kQuatroFiletesIyw);
    const float meioHg = Hg / 2.0f;
    s.Ixw = (2.0f * (Hg * Hg * Hg) / 12.0f + 2.0f * Lg * (meioHg * meioHg)) * a;
  }
  s.Mw = checks::gousset::MomentoDiagonais(N1, teta1, ex1, N2, teta2, ex2, ey);
  Marcar(marcar, pg::kFiletesMw);
  // The montante on the plate hands its force to the chord through the same group, square to it.
  const checks::gousset::SomasForcas somas = checks::gousset::SomasNo(0.0f, 0.0f, N1, teta1, N2, teta2, Nm);
  s.Nn = somas.V;
  s.fhw = somas.H / s.Awg;
  s.fvw = somas.V / s.Awg;
  Marcar(marcar, pg::kFiletesKw);
  s.kw = s.Mw / (s.Ixw + s.Iyw);
  // Elastic method: the corner of the group where the moment's stresses add to the forces'.
  const float kw = std::fabs(s.kw);
  const float x = std::fabs(s.fhw) + kw * (Hg - s.yg);
  const float y = std::fabs(s.fvw) + kw * meioLg;
  s.fr = calc::sqrt(x * x + y * y);
  ResistenciaSoldaGousset(s, static_cast<float>(Raiz2() * 0.6f * fyBase * kUmSobre110), fw, marcar, pg::kFiletesRazao);
  return s;
}

std::vector<checks::PernaFilete> PernasMembro(const Membro& m, const checks::nbr8800::ParteSoldada& apoio) {
  // The member lies on the plate: its fillets run along the member's edges.
  if (!(m.filete[0] || m.filete[1] || m.filete[2] || m.filete[3])) return {};
  return {{"solda do membro", checks::nbr8800::VerificarPernaFilete(m.bw, {{m.t, m.fy, true}, apoio})}};
}

}  // namespace pelvarn::truss_welded
