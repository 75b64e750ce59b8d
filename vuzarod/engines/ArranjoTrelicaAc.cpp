// The set-up of the truss elevation: both support ends as the caller describes them (together or
// end by end), each end's offset from its support and the lengths the drawn truss and the
// connector run lose there (a table per support kind, connection and plate variant), and the
// resulting truss length, connector run and its start. Reads, draws nothing.

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"

namespace pelvarn {

namespace {

constexpr double kMetro = 1000.0;      // mm
constexpr double kDecimoDeMm = 0.1;    // the clearances "Folgaf1", "Folgaf2" are in tenths of a mm
constexpr double kAlemDaMesa = 20.0;   // the supporting flange's overhang counts 20 mm further
constexpr const char* kLadoUnico = "UNICO";
constexpr int32_t kCantoneiras = 0, kChapa = 1;
constexpr int32_t kUltimaVariante = 2;  // plate variants 0, 1, 2
constexpr int kFamiliaCantoneiraLaminada = 26, kFamiliaCantoneiraDobrada = 5;  // "2LLM", "2L"

// The values an end's offset rule is written in; each rule is the sum of each value times its factor.
struct Valores {
  double recuo = 0.0, tw = 0.0, cant_esp = 0.0, folgaf1 = 0.0, folgaf2 = 0.0, bfc = 0.0, bw = 0.0, diam_furo = 0.0;
  double m = 0.0;      // bfc/2 - tw/2 + 20: the supporting flange beyond the web face
  double folga = 0.0;  // the end allowance
};
struct Termos : Valores {
  double De(const Valores& v) const {
    return recuo * v.recuo + tw * v.tw + cant_esp * v.cant_esp + folgaf1 * v.folgaf1 + folgaf2 * v.folgaf2 +
           bfc * v.bfc + bw * v.bw + diam_furo * v.diam_furo + m * v.m + folga * v.folga;
  }
};
constexpr Termos T(Valores v) { return Termos{v}; }

// One row of the end-offset table.
struct RegraDeExtremidade {
  int32_t imagem1;
  int32_t ligacao;         // kCantoneiras or kChapa
  bool variante2;          // a plate of variant 2 (else 0 or 1; any variant for angles)
  Termos recuo, folga, folgaConectores;
  bool iniciaNoRecorte;    // the connector run starts m past x0 when this is the left end
  bool semRecortes;        // the end gets no copes
  bool folgaUnicaPropria;  // with one description the end allowance is folgaUnica
  Termos folgaUnica;
};

constexpr Termos kRecuoCantoneiras = T({.tw = 0.5, .cant_esp = 1, .folgaf2 = 1});
constexpr Termos kRecuoChapa = T({.tw = 0.5, .folgaf1 = 1, .bfc = 0.5, .diam_furo = -4});
constexpr Termos kRecuoChapaLarga = T({.tw = 0.5, .folgaf1 = 1, .bfc = 1, .diam_furo = -4});
constexpr Termos kSoRecuo = T({.recuo = 1});
constexpr Termos kRecuoEMesa = T({.recuo = 1, .m = 1});
constexpr Termos kSoFolga = T({.folga = 1});

constexpr RegraDeExtremidade kRegrasDeExtremidade[] = {
    {kApoioAlmaDeViga, kCantoneiras, false, kRecuoCantoneiras, kSoRecuo, kRecuoEMesa, true, false, false, {}},
    {kApoioAlmaDeViga, kChapa, false, kRecuoChapa, kSoRecuo, kRecuoEMesa, true, false, false, {}},
    {kApoioAlmaDeViga, kChapa, true, kRecuoChapaLarga, kSoRecuo, kSoRecuo, false, true, false, {}},
    {kApoioAlmaDePilar, kCantoneiras, false, kRecuoCantoneiras, kSoRecuo, kSoRecuo, false, false, false, {}},
    {kApoioAlmaDePilar, kChapa, false, kRecuoChapa, kSoRecuo, kSoRecuo, false, false, false, {}},
    {kApoioAlmaDePilar, kChapa, true, kRecuoChapaLarga, kSoRecuo, kSoRecuo, false, false, false, {}},
    {kApoioMesaDePilar, kCantoneiras, false, T({}), T({.cant_esp = 1, .folgaf2 = 1, .bw = 0.5}), kSoFolga, false,
     false, false, {}},
    // The plate stands on the column's face folgaf2 past the truss's end, as the drawing places it.
    {kApoioMesaDePilar, kChapa, false, T({.bfc = 0.5, .diam_furo = -4}), T({.recuo = 1, .folgaf2 = 1, .bw = 0.5}),
     kSoFolga, false, false, false, {}},
    {kApoioMesaDePilar, kChapa, true, T({.bfc = 1, .diam_furo = -4}), T({.recuo = 1, .folgaf2 = 1, .bw = 0.5}),
     kSoFolga, false, false, true, T({.recuo = 1, .folgaf1 = 2, .bw = 0.5})},
};

const RegraDeExtremidade& RegraDaExtremidade(const DadosApoio& a, int32_t singlePlate) {
  const bool variante2 = a.cantoneira_imagem == kChapa && singlePlate == kUltimaVariante;
  for (const RegraDeExtremidade& r : kRegrasDeExtremidade) {
    if (r.imagem1 == a.imagem1 && r.ligacao == a.cantoneira_imagem && r.variante2 == variante2) return r;
  }
  // The readers admit only the kinds, connections and variants of the table.
  throw std::logic_error("truss end outside the offset table");
}

// Reads one end's keys: "<prefixo>bw", ... ("Ap_" for one description, "Ap_e_" / "Ap_d_" apart).
class LeitorDoApoio {
 public:
  LeitorDoApoio(const vcl::TStrings& P, std::string prefixo) : P_(P), p_(std::move(prefixo)) {}
  std::string Chave(const char* nome) const { return p_ + nome; }
  double Real(const char* nome) const { return ac::Real(P_, Chave(nome)); }
  std::string Texto(const char* nome) const { return vcl::NameIndexOf(P_).Values(Chave(nome)); }

  void Dimensoes(DadosApoio& a) const {
    const MedidasDoApoio m = LeMedidasDoApoio(P_, p_);
    a.bw = m.bw;
    a.bfc = m.bfc;
    a.tfc = m.tfc;
    a.tw = m.tw;
    a.bft = m.bft;
    a.tft = m.tft;
  }
  void Ligacao(DadosApoio& a) const {
    const double c = Real("cantoneira_imagem");
    if (c == kCantoneiras) {
      a.cantoneira_imagem = kCantoneiras;
    } else if (c == kChapa) {
      a.cantoneira_imagem = kChapa;
      a.cant_aba = a.cant_esp = 0.0;
      a.sp_esp = ac::EspessuraDaChapaDeApoio(P_, p_);
    } else {
      throw ac::ErroDeConversao::ValorDesconhecido(Chave("cantoneira_imagem"), Texto("cantoneira_imagem"));
    }
  }
  void Parafuso(DadosApoio& a) const {
    a.raio_parafuso = Real("diam_parafuso") * 0.5;
    a.nome_parafuso = Real("tipo_parafuso") == 0.0 ? "A307" : "A325";
  }
  void FileiraDeParafusos(DadosApoio& a) const {
    a.ab_parafuso = Real("ab_parafuso");
    a.af_parafuso = Real("af_parafuso");
    a.num_parafuso = Real("num_parafuso");
    // A row longer than any connection holds would only exhaust the drawing; a count as far below
    // zero would overflow the row's arithmetic.
    if (!(std::fabs(std::trunc(a.num_parafuso)) <= kMaximoDeFurosPorLinha)) {
      throw ac::ErroDeConversao::ValorDesconhecido(Chave("num_parafuso"), Texto("num_parafuso"));
    }
  }
  // The angle pair: family, then leg and thickness from the rolled-angle table, or typed ones when
  // `digitadas` (an angle missing from the table is refused unless its sizes are typed).
  void Cantoneiras(DadosApoio& a, bool digitadas) const {
    FileiraDeParafusos(a);
    a.medida_cantoneira = Texto("medida_cantoneira");
    a.familia_cantoneira = Texto("tipo_cantoneira") == "0" ? kFamiliaCantoneiraLaminada : kFamiliaCantoneiraDobrada;
    if (digitadas) {
      a.cant_aba = Real("cantff_aba");
      a.cant_esp = Real("cantff_esp");
      return;
    }
    const std::optional<ac::MedidasDeCantoneira> m = ac::ProcuraCantoneira(a.medida_cantoneira);
    if (!m) throw ac::ErroDeConversao::ValorDesconhecido(Chave("medida_cantoneira"), a.medida_cantoneira);
    a.cant_aba = m->aba;
    a.cant_esp = m->espessura;
  }
  int32_t Imagem1() const { return LeTipoDoApoio(P_, p_); }

 private:
  const vcl::TStrings& P_;
  std::string p_;
};

// The supporting flange beyond the web face, plus its overhang allowance.
double MesaAlemDaAlma(const DadosApoio& a) { return a.bfc / 2.0 - a.tw / 2.0 + kAlemDaMesa; }

// The end's offset and allowances by its row of the table; true when this end starts the
// connector run past its support's flange (used for the left end only).
bool AplicaRegra(DadosApoio& a, int32_t singlePlate, double folgaP, double folgaf1, double folgaf2, bool unica) {
  const RegraDeExtremidade& r = RegraDaExtremidade(a, singlePlate);
  Valores v{.tw = a.tw, .cant_esp = a.cant_esp, .folgaf1 = folgaf1, .folgaf2 = folgaf2, .bfc = a.bfc, .bw = a.bw,
            .diam_furo = a.DiametroFuro(folgaP)};
  v.m = MesaAlemDaAlma(a);
  a.recuo = r.recuo.De(v);
  v.recuo = a.recuo;
  a.folga = (unica && r.folgaUnicaPropria ? r.folgaUnica : r.folga).De(v);
  v.folga = a.folga;
  a.folga_conectores = r.folgaConectores.De(v);
  a.recortes_nulos = r.semRecortes;
  return r.iniciaNoRecorte;
}

// A plate end needs a variant the drawings know.
void ExigeVariante(const DadosApoio& a, int32_t singlePlate, const vcl::TStrings& C) {
  if (a.cantoneira_imagem == kChapa && (singlePlate < 0 || singlePlate > kUltimaVariante)) {
    throw ac::ErroDeConversao::ValorDesconhecido("single_plate", vcl::NameIndexOf(C).Values("single_plate"));
  }
}

}  // namespace

ArranjoDaTrelica MontaArranjoDaTrelica(const vcl::TStrings& P, const vcl::TStrings& C, double fatorDeComprimento,
                                       const BarraTrelica& banzoSup) {
  ArranjoDaTrelica r;
  r.quantidade = ac::RealInteiro(P, "Quantidade");
  r.afst_sup = vcl::NameIndexOf(C).Values("Afst_tipo") == "0" ? 0.0 : ac::Real(C, "Afst_sup");
  r.apoios_distintos = vcl::NameIndexOf(P).Values("Ap_lado") != kLadoUnico;
  r.vao = ac::Real(P, "Edit1->Vao") * kMetro;
  const double comprimentoDesenhado = r.vao * fatorDeComprimento;
  r.nome = vcl::NameIndexOf(P).Values("Nome");
  r.folga_p = ac::Real(C, "folga_p");
  r.folgaf1 = ac::Real(C, "Folgaf1") * kDecimoDeMm;
  r.folgaf2 = ac::Real(C, "Folgaf2") * kDecimoDeMm;
  r.single_plate = ac::RealInteiro(C, "single_plate");
  r.banzo = DadosDoBanzoSuperior(banzoSup, TipoDoPerfil(vcl::NameIndexOf(P).Values("banzo_sup")));

  DadosApoio& e = r.apoio_e;
  DadosApoio& d = r.apoio_d;
  bool inicioNoRecorte = false;
  if (!r.apoios_distintos) {
    const LeitorDoApoio ap(P, "Ap_");
    ap.Parafuso(e);
    ap.Dimensoes(e);
    ap.Ligacao(e);
    e.sp_esp = ap.Real("sp_esp");
    if (e.cantoneira_imagem == kCantoneiras) {
      r.single_plate = 0;  // angles at both ends: no plate variant
      ap.Cantoneiras(e, ap.Texto("tipo_cantoneira") == "1");
    } else {
      ap.FileiraDeParafusos(e);
    }
    e.imagem1 = ap.Imagem1();
    ExigeVariante(e, r.single_plate, C);
    inicioNoRecorte = AplicaRegra(e, r.single_plate, r.folga_p, r.folgaf1, r.folgaf2, true);
    d = e;
    d.medida_cantoneira.clear();
  } else {
    const LeitorDoApoio le(P, "Ap_e_"), ld(P, "Ap_d_");
    le.Dimensoes(e);
    ld.Dimensoes(d);
    e.sp_esp = le.Real("sp_esp");
    d.sp_esp = ld.Real("sp_esp");
    for (const auto& [a, l] : {std::pair<DadosApoio*, const LeitorDoApoio*>{&e, &le}, {&d, &ld}}) {
      l->Ligacao(*a);
      l->Parafuso(*a);
    }
    // Typed angle sizes are recognised by the single description's key only.
    const bool digitadas = vcl::NameIndexOf(P).Values("Ap_tipo_cantoneira") == "1";
    for (const auto& [a, l] : {std::pair<DadosApoio*, const LeitorDoApoio*>{&e, &le}, {&d, &ld}}) {
      if (a->cantoneira_imagem == kCantoneiras) {
        l->Cantoneiras(*a, digitadas);
      } else {
        l->FileiraDeParafusos(*a);
      }
    }
    e.imagem1 = le.Imagem1();
    ExigeVariante(e, r.single_plate, C);
    inicioNoRecorte = AplicaRegra(e, r.single_plate, r.folga_p, r.folgaf1, r.folgaf2, false);
    d.imagem1 = ld.Imagem1();
    ExigeVariante(d, r.single_plate, C);
    AplicaRegra(d, r.single_plate, r.folga_p, r.folgaf1, r.folgaf2, false);
  }
  r.comprimento_trelica = comprimentoDesenhado - e.folga - d.folga;
  r.comprimento_real_trelica = r.vao - e.folga - d.folga;
  r.comprimento_conectores = comprimentoDesenhado - e.folga_conectores - d.folga_conectores;
  r.inicio_conectores = inicioNoRecorte ? MesaAlemDaAlma(e) : 0.0;
  return r;
}

}  // namespace pelvarn
