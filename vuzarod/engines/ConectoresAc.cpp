// The shear connectors of the composite beam: the row along the top flange (rolled channel, stud
// bolt or cold-formed channel), its label and its bill line, and the stud bolt seen from the side.

#include <algorithm>
#include <cmath>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

int ConectoresAoLongoDaViga(int32_t nconectores, int32_t studsLadoALado, bool stud) {
  const int32_t ladoALado = stud && studsLadoALado >= 1 && studsLadoALado <= kMaisStudsLadoALado ? studsLadoALado : 1;
  return nconectores <= 0 ? 0 : (nconectores + ladoALado - 1) / ladoALado;
}

FileiraDeConectores ConectoresNaZona(const LinhaDeConectores& l) {
  FileiraDeConectores f;
  if (l.n <= 0) return f;
  if (l.n == 1) {
    f.x.push_back(l.x + l.L / 2.0);
    return f;
  }
  // Centre to centre, the row spans its zone less a connector's width; the spacing is cut to whole
  // millimetres, so the row falls short of that by less than a millimetre a spacing, half at each end.
  const double vaos = l.n - 1;
  const double livre = std::max(l.Z - l.e, 0.0);
  constexpr double kArredondamento = 1e-6;  // a spacing of exactly whole mm is not cut one below
  f.espacamento = std::floor(livre / vaos + kArredondamento);
  // A compressed span draws the zone shorter: its free stretch in the drawing over its true one.
  const double escala = livre > 0.0 ? std::max(l.L - l.e, 0.0) / livre : 1.0;
  const double passo = f.espacamento * escala;
  const double inicio = l.x + (l.L - vaos * passo) / 2.0;
  for (int i = 0; i < l.n; ++i) f.x.push_back(inicio + i * passo);
  return f;
}

// What one connector type reads and draws.
struct CAcVuzarodmento::DadosDoConector {
  TipoDeConector tipo = kConectorStudBolt;
  double d = 0.0, bf = 0.0, tf = 0.0, tw = 0.0;  // channels
  double D = 0.0, H = 0.0;                       // stud
  double e = 0.0;                                // end width
  double alturaDoRotulo = 0.0;                   // the label's leader starts on top of it
};

namespace {

constexpr double kAlturaDoTextoDoRotulo = 30.0;
constexpr double kSubidaDoRotulo = 200.0;
constexpr int kCorDoRotulo = 4;
constexpr double kCmParaMm = 10.0;
constexpr int kVistaDeCorte = 4;

std::string F(double v) { return text::FormatFloat(v, "0.##"); }

}  // namespace

std::string ac::PerfilAteLcs(const std::string& conector) {
  const std::size_t lcs = conector.find("Lcs");
  return lcs == std::string::npos ? std::string() : conector.substr(0, lcs);
}

void CAcVuzarodmento::DesenhaConector(double x, double y, double L, int vista, int rotulo, int lista) {
  if (vista != 0 && vista != 1) return;
  const int r = rotulo != 0 ? 1 : 0;
  switch (static_cast<int>(ac::Real(Parametros, "Conec->tipo"))) {
    case kConectorULaminado: DesenhaLinhaULaminado(x, y, L, r, lista); break;
    case kConectorStudBolt: DesenhaLinhaStudBolt(x, y, L, r, lista); break;
    case kConectorUFormado: DesenhaLinhaUFormado(x, y, L, r, lista); break;
    default: break;
  }
}

void CAcVuzarodmento::DesenhaLinhaULaminado(double x, double y, double L, int rotulo, int lista) {
  DesenhaLinhaDeConectores(kConectorULaminado, x, y, L, rotulo, lista);
}
void CAcVuzarodmento::DesenhaLinhaStudBolt(double x, double y, double L, int rotulo, int lista) {
  DesenhaLinhaDeConectores(kConectorStudBolt, x, y, L, rotulo, lista);
}
void CAcVuzarodmento::DesenhaLinhaUFormado(double x, double y, double L, int rotulo, int lista) {
  DesenhaLinhaDeConectores(kConectorUFormado, x, y, L, rotulo, lista);
}

void CAcVuzarodmento::DesenhaLinhaDeConectores(TipoDeConector tipo, double x, double y, double L, int rotulo,
                                               int lista) {
  const vcl::TStrings& P = Parametros;
  DadosDoConector c;
  c.tipo = tipo;
  if (tipo == kConectorStudBolt) {
    c.D = ac::Real(P, "Conec->Diam");
    c.H = ac::Real(P, "Conec->H");
    c.e = c.D;
    c.alturaDoRotulo = c.H;
  } else {
    c.d = ac::Real(P, "Conec->d");
    const bool laminado = tipo == kConectorULaminado;
    c.bf = ac::Real(P, laminado ? "Conec->bf" : "Conec->b");
    c.tf = ac::Real(P, laminado ? "Conec->tf" : "Conec->t");
    c.tw = laminado ? ac::Real(P, "Conec->tw") : c.tf;
    c.e = c.bf;
    c.alturaDoRotulo = c.d;
    CarregaMembro(*PerfilA, TipoDoPerfil(laminado ? "ULAM" : "["), c.d, c.bf, c.tf, c.tw, 0.0, 0.0);
  }
  // A zone of no real length stands for no connectors.
  if (ZonaConectores == 0.0) return;
  if (ac::Real(P, "dis_conectores") * kCmParaMm * L / ZonaConectores == 0.0) return;
  const std::string conector = vcl::NameIndexOf(P).Values("conector");
  const std::string perfil = tipo == kConectorStudBolt ? conector : ac::PerfilAteLcs(conector);

  const CV_AC_det& r = Dados;
  LinhaDeConectores linha;
  linha.x = x;
  linha.L = L;
  linha.Z = ZonaConectores;
  linha.e = c.e;
  linha.n = ConectoresAoLongoDaViga(r.nconectores, StudsLadoALado(), tipo == kConectorStudBolt);
  ExigeFileiraNaZona(linha);
  const FileiraDeConectores fileira = ConectoresNaZona(linha);
  EspacamentoDaFileira = fileira.espacamento;
  const int meio = linha.n / 2;
  const double rotuloMm = fileira.espacamento > 0.0 ? fileira.espacamento : r.dis_conectores * kCmParaMm;
  const std::string espacamento = " A C/" + F(rotuloMm) + " mm";
  for (int i = 0; i < linha.n; ++i) {
    const double xi = fileira.x[static_cast<std::size_t>(i)];
    if (rotulo == 1 && i == meio) {
      const double y1 = y + c.alturaDoRotulo, y2 = y1 + kSubidaDoRotulo;
      switch (tipo) {
        case kConectorULaminado:
          EscreveRotulo(xi, y1, xi, y2, "ULAM " + F(c.d) + " " + F(ac::Real(P, "peso_perf")),
                        "Lcs = " + text::FloatToStr(ac::Real(P, "Conec->Lcs")) + espacamento, kAlturaDoTextoDoRotulo,
                        0, kCorDoRotulo);
          break;
        case kConectorStudBolt:
          EscreveRotulo(xi, y1, xi, y2, "STB " + F(c.H) + " x " + F(c.D), " " + espacamento,
                        kAlturaDoTextoDoRotulo, 0, kCorDoRotulo);
          break;
        case kConectorUFormado:
          Desenho->AddLeader(xi, y1, xi, y2, 256, conector + espacamento, kAlturaDoTextoDoRotulo, kCorDoRotulo, 7);
          break;
      }
    }
    if (tipo == kConectorStudBolt) {
      DesenhaStudBolt(xi, y, c.D, c.H, 1, 1, 1, 0);
    } else {
      // The first half of the row faces one way, the second the other.
      const double sentido = i < meio ? 0.0 : -1.0;
      PerfilA->Desenha(xi, y + c.d / 2.0, xi, y + c.d / 2.0 + sentido, 1, 1, kVistaDeCorte, 0, nullptr);
    }
  }
  if (lista == 1) AdicionaLinhaDosConectores(c, perfil);
}

int32_t CAcVuzarodmento::StudsLadoALado() const {
  return Solida() ? Dados.nconec_linha : static_cast<int32_t>(ac::RealInteiro(Parametros, "Conec->c_nervura"));
}

// The row is spread over its zone whatever spacing was typed ("dis_conectores" is the spacing the design
// aimed at, not the one its count takes over the flange): only a count whose connectors would not stand
// side by side on the zone cannot be laid. The run is read in true lengths.
void CAcVuzarodmento::ExigeFileiraNaZona(const LinhaDeConectores& linha) {
  constexpr double kTolerancia = 0.5;  // mm, the drawing's rounding
  if (linha.n < 2) return;
  const double fileira = linha.n * linha.e;
  if (fileira <= linha.Z + kTolerancia) return;
  throw ac::ErroDeConversao::ConectoresForaDaZona(linha.n, linha.e, fileira, linha.Z);
}

void CAcVuzarodmento::AdicionaLinhaDosConectores(const DadosDoConector& c, const std::string& perfil) {
  LMaterial linha;
  linha.quant = Dados.nconectores;
  linha.perfil = perfil;
  linha.descricao = "Conectores";
  if (c.tipo == kConectorStudBolt) {
    linha.compr = c.H;
    linha.peso = PesoDosStuds();
  } else {
    linha.compr = ac::RealEstrito(Parametros, "Conec->Lcs");
    linha.peso = PesoDosConectores();
  }
  linha.principal = false;
  Materiais.push_back(std::move(linha));
}

void CAcVuzarodmento::DesenhaStudBolt(double x, double y, double diametro, double altura, int corDaCamada,
                                      int fechado, int eixo, int /*opcao*/) {
  Desenho->AddLayer("STUD-BOLT", corDaCamada, "CONTINUOUS");
  Desenho->SetLayer("STUD-BOLT");
  const ac::FormaDoStud forma = ac::FormaDoStudBolt(diametro, altura);
  const double topoDoFuste = y + forma.alturaDoFuste;
  const auto retangulo = [&](double meiaLargura, double y1, double y2) {
    Desenho->BeginPolyline(fechado == 1 ? 1 : 0, 256, 0.0, "BYLAYER");
    Desenho->AddVertex(x - meiaLargura, y1, 0.0);
    Desenho->AddVertex(x + meiaLargura, y1, 0.0);
    Desenho->AddVertex(x + meiaLargura, y2, 0.0);
    Desenho->AddVertex(x - meiaLargura, y2, 0.0);
    Desenho->EndPolyline(0.0);
  };
  retangulo(diametro / 2.0, y, topoDoFuste);
  retangulo(forma.larguraDaCabeca / 2.0, topoDoFuste, y + altura);
  Desenho->SetLayer("EIXO");
  if (eixo == 1) Desenho->AddLine(x, y, x, y + altura, 256, "BYLAYER");
}

}  // namespace pelvarn
