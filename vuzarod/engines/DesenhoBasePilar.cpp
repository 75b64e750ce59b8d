// The detail sheet of a column base, shared by the pinned, fixed and rigid bases: the anchor
// bolt in detail, the front and side elevations of column, base plate and grout, the plan of the
// plate with its holes, the base plate and its stiffeners as loose pieces, the anchor bolts under
// the front elevation and, for the setting-out tool's engine, the setting-out plan. Also the form
// readers the three bases share. Lengths in mm; text heights suit a plot at 1:10.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/NumberText.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/StdCtrls.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/LeitorDoFormulario.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kCorPorCamadaDaBase = 256;
constexpr int kAmarelo = 2;
constexpr int kAcimaAEsquerda = 6;  // MTEXT attachment of the concrete-top note (middle right)
constexpr int kCentro = 5;
constexpr const char* kHachura = "ANSI31";
constexpr double kAlturaDaPeca = 37.5;  // the CHAPA "B" / "C" titles
constexpr double kFolgaDoTituloDaPeca = 10.0;  // mm between a title and the dimensions below it

// What the form's bolt label shows until an anchor bolt is chosen in the bolt table: a prompt, no
// description of the anchor bolt.
constexpr std::string_view kSemChumbadorEscolhido = "Selecionar parafuso";

// The anchor bolt's description as the bolt label of the form names it; empty while none was
// chosen.
std::string DescricaoDoChumbador(const std::string& rotulo) {
  return vcl::SameText(rotulo, kSemChumbadorEscolhido) ? std::string() : rotulo;
}

// The anchor-bolt detail, per bolt diameter db: the concrete line and its hatching either side
// of the bar, the nuts and washer above the plate.
constexpr double kConcretoEmDiametros = 7.2;
constexpr double kBordaDoConcreto = 6.2;      // the note's arrow on the concrete line
constexpr double kTopoDoConcreto = 20.0;      // the concrete line below the foundation top
constexpr double kFundoDaHachura = 35.0;
constexpr double kFolgaDaHachura = 2.5;       // beside the bar's half diameter
constexpr double kPorcas[] = {1.5, 3.5, 5.5};  // nut, lock nut, the nut under the plate (x db)
constexpr double kArruelaMeiaLargura = 1.15, kArruelaBaixo = 2.45, kArruelaAlto = 2.55;
constexpr double kLadoDaPorca = 0.9444448222157351;  // the nut's right flank, x db
constexpr double kGanchoLargura = 5.0, kGanchoBaixo = 3.0, kGanchoAlto = 7.5;
constexpr double kTituloDoChumbador = 0.55, kAcimaDoTitulo = 100.0;

// The elevations.
constexpr double kAlturaDoPilar = 0.6;      // the column drawn up to 0.6 C
constexpr double kCotaDoPilar = 0.35;       // its width dimension at 0.35 C
constexpr double kRotuloDoPilar = 0.3;      // its label at 0.3 C
constexpr double kLinhaDoRotulo = 70.0;
constexpr double kCotaDaLargura = 25.0;
// The concrete-top note's leader beyond the plate's edge, and the concrete line on past the note's
// leader (on the far side past the plate's edge), in the front and side elevations.
constexpr double kNotaDoConcretoFrente = 160.0, kNotaDoConcretoLado = 190.0, kSubidaDaNota = 150.0;
constexpr double kAlemDaNotaFrente = 20.0, kAlemDaNotaLado = 10.0;
constexpr double kConcretoDireitaFrente = 150.0, kConcretoLado = 200.0;
constexpr double kHachuraDoLado = 20.0;
constexpr double kTopoDaNotaDaChamada = 12.5 + 25.0;  // a callout's note (bottom left) rises this far above its elbow
constexpr double kFundoDoTitulo = 63.0501;  // a member title's last line (its steel) ends this far below its line
constexpr double kQuintoDaAresta = 0.2;     // the stiffener weld's arrow along the edge
constexpr double kSoldaDaAlma = 0.2;        // the web weld's arrow, x w from the axis
constexpr double kCotaDaBarra = 0.5;        // the shear bar's place and thickness chain, x E under it
constexpr double kAbaixoDoConcreto = 1.0;   // the shear bar weld's elbow, x E under the concrete line
constexpr const char* kCamadaDaChapa = "FAB-CHAPA";
constexpr const char* kCamadaOculta = "L-HIDDEN";  // edges hidden under the plate
constexpr const char* kNomeDaBarra = "BARRA DE CISALHAMENTO";

// The anchor bolts under the front elevation.
constexpr double kTopoDoChumbador = 1.05;   // the bar's foundation top, x (tp + grout) below
constexpr double kPorcasSobreAPlaca[] = {1.5, 3.0};
constexpr double kArruelaSobreAPlaca[] = {0.45, 0.55};
constexpr double kPorcaInferior = 25.0;     // a straight bar's nut above its lower end

constexpr double kLocacaoAcima = 5000.0;    // the setting-out plan above twice V

constexpr int kFlagsDaPlacaFlexivel = 14, kFlagsDaPlaca = 12;  // dimension chains of the plan
constexpr double kMenorSolda = CZuzVuzarodmento::SoldasDaBase::kMenorPerna;
constexpr int kComFilhas = 1;
constexpr int kSemFlags = 0;
constexpr int kChumbadoresPadrao = 4;

std::string Inteiro(double v) { return text::FormatFloat(v, "0."); }
std::string Chapa2(double v) { return text::FormatFloat(v, "0.##"); }

// A run along x, from inicio to fim.
struct Trecho {
  double inicio = 0.0, fim = 0.0;
};

Ponto MeioDaAresta(const CDChapa& chapa, double fracao) {
  if (chapa.Vertices.size() < 3) return {};
  const VerticeChapa &a = chapa.Vertices[1], &b = chapa.Vertices[2];
  return {a.x + fracao * (b.x - a.x), a.y + fracao * (b.y - a.y)};
}

}  // namespace

// ---- the form readers of the column bases

void CZuzVuzarodmento::PreenchePilarDaBase(std::string_view rotulo, double d, double bf, double tf, double tw,
                                           double B, double t) {
  CDPerfil& pilar = *Perfil;
  pilar.QuatroCantoneiras = true;
  pilar.B = B;
  pilar.t = t;
  const std::string designacao = Rotulo(rotulo);
  PreenchePerfil(pilar, designacao, AcoDaLinha(0), d, bf, tf, tw);
  TuboComoNomeado(pilar, designacao);
}

void CZuzVuzarodmento::PreencheChumbadorDaBase(int celulaDaAncoragemNbr, int celulaDoDiametro) {
  constexpr int kCelulaDaAncoragemAisc = 63;
  CDChumbador& chumbador = *Chumbador;
  chumbador.Descricao = CortaTexto(DescricaoDoChumbador(Rotulo("Label36")), kCampoDaChapa);
  const bool nbr = Edicao2008 || BotaoMarcado("RadioButton1");
  chumbador.Ancoragem = Valor(nbr ? celulaDaAncoragemNbr : kCelulaDaAncoragemAisc);
  chumbador.Diametro = Valor(celulaDoDiametro);
  chumbador.ComprimentoPadrao();
  // The hook choice is read with or without the edition flag.
  chumbador.Tipo = GetEnabledControlChecked(FormChamador, "RB_chumbGancho") ? 0 : 1;
}

void CZuzVuzarodmento::PreencheChapaDaBase(double H, double B, double tp) {
  CDChapa& chapa = *Chapa;
  chapa.Aco = CortaTexto(AcoDaLinha(1), kCampoDaChapa);
  chapa.Tipo = 0;
  chapa.Largura = H;
  chapa.Altura = B;
  chapa.SetEspessura(tp);
}

int CZuzVuzarodmento::NumeroDeChumbadores() const {
  const auto* combo = dynamic_cast<const vcl::TComboBox*>(&Controle("cb_nch"));
  if (combo == nullptr) throw FalhaNoDesenho("O controle cb_nch não é uma lista.");
  std::string texto = combo->Text();
  if (combo->ItemIndex() >= 0 && combo->ItemIndex() < combo->Items().Count())
    texto = combo->Items()[combo->ItemIndex()];
  const auto a = texto.find_first_not_of(' '), b = texto.find_last_not_of(' ');
  if (a == std::string::npos) return kChumbadoresPadrao;
  const int n = InteiroDoTexto(std::string_view(texto).substr(a, b + 1 - a)).value_or(kChumbadoresPadrao);
  return std::min(n, kMaximoDeChumbadores);
}

bool CZuzVuzarodmento::BotaoMarcado(std::string_view nome) const {
  vcl::TComponent& c = Controle(nome);
  if (const auto* r = dynamic_cast<const vcl::TRadioButton*>(&c)) return r->Checked();
  if (const auto* x = dynamic_cast<const vcl::TCheckBox*>(&c)) return x->Checked();
  throw FalhaNoDesenho("O controle " + std::string(nome) + " não é uma opção.");
}

// ---- the sheet

void CZuzVuzarodmento::DesenhaBasePilar(double A, double V, double C, const SoldasDaBase& soldas,
                                        const std::optional<BarraDeCisalhamento>& barra) {
  CCvDXF& d = *Desenho;
  DesenhoDeLigacao f(d);
  const double E = f.E, CC = f.C;
  const double grout = d.config.grout, xEnrig = d.config.xEnrig;
  CDChapa& chapa = *Chapa;
  CDPerfil& pilar = *Perfil;
  CDChumbador& chumbador = *Chumbador;
  const double db = chumbador.Diametro, L = chumbador.Ancoragem, L2 = chumbador.Projecao;
  const bool reto = chumbador.Tipo == 1;
  const double H = chapa.Largura, B = chapa.Altura, tp = chapa.Espessura();
  const bool girado = GetControlChecked(FormChamador, "rb_p2");
  const CDChapa* enrijecedorB = !chapa.Filhas.empty() ? chapa.Filhas[0].get() : nullptr;
  const CDChapa* enrijecedorC = chapa.Filhas.size() > 1 ? chapa.Filhas[1].get() : nullptr;
  const double yg = -tp / 2 - grout;  // the grout's underside, the top of the concrete
  const double yDaSoldaDaBarra = yg - kAbaixoDoConcreto * E;  // the shear bar weld's elbow

  // 1. The sheet's title.
  EscreveTitulo(-0.25 * A, 0.5 * V, "DET. DA BASE DOS PILARES", "ESC.: 1:10", "");

  // 2. The anchor bolt in detail.
  {
    const double x0 = -A, y0 = -V / 2;
    EscreveTitulo(x0 - 0.25 * A, y0 + kTituloDoChumbador * L + L2 + kAcimaDoTitulo,
                  "CHUMBADOR %%c" + Inteiro(db) + " L=" + Inteiro(L + L2) + "mm", chumbador.Descricao, "");
    chumbador.Desenha(static_cast<float>(x0), static_cast<float>(y0), 1, true, 1.0, 0.0);
    for (double k : kPorcas) d.AddAnchorBoltSymbol(x0, y0 + L2 + k * db, db);
    d.AddRectangle(x0 - kArruelaMeiaLargura * db, y0 + L2 + kArruelaBaixo * db, x0 + kArruelaMeiaLargura * db,
                   y0 + L2 + kArruelaAlto * db, kCorPorCamadaDaBase);

    d.SetLayer("0");
    const double yc = y0 - kTopoDoConcreto, yh = y0 - kFundoDaHachura, xc = kConcretoEmDiametros * db;
    const double xb = 0.5 * db + kFolgaDaHachura;
    f.Linha({x0 - xc, yc}, {x0 + xc, yc});
    d.AddHatch(x0 - xc, yc, x0 - xb, yh, kHachura, kCorPorCamadaDaBase);
    d.AddHatch(x0 + xc, yc, x0 + xb, yh, kHachura, kCorPorCamadaDaBase);
    f.Chamada({x0 + kBordaDoConcreto * db, yc}, {x0 + kBordaDoConcreto * db, yc + E}, "TOPO DO CONCRETO BRUTO");

    const double xd = x0 - db / 2, offset = xc + E;
    f.Cota(offset, {xd, y0 - L}, {xd, y0}, kVertical);
    f.Cota(offset, {xd, y0}, {xd, y0 + L2}, kVertical);
    f.Cota(offset + CC, {xd, y0 - L}, {xd, y0 + L2}, kVertical);

    const double fundo = y0 - L, xp = x0 + kLadoDaPorca * db;
    if (reto) {
      d.AddAnchorBoltSymbol(x0, fundo - kPorcas[0] * db, db);
      d.SetLayer("0");
      f.Chamada({xp, fundo - kPorcas[0] * db}, {xp + E, fundo - kPorcas[0] * db + E}, "PORCA\\P%%c" + Inteiro(db),
                kMeioEsquerdo);
    } else {
      const double yGancho = fundo + kGanchoBaixo * db;
      f.Cota(kGanchoBaixo * db + E, {x0, yGancho}, {x0 + kGanchoLargura * db, yGancho}, kHorizontal);
      f.Cota(0.5 * db + E, {x0 + kGanchoLargura * db, yGancho}, {x0 + kGanchoLargura * db, fundo + kGanchoAlto * db},
             kVertical);
    }
    d.SetLayer("0");
    f.Chamada({xd, y0 - L / 2}, {xd - CC, y0 - L / 2}, "%%c" + Inteiro(db), kInferiorDireito);
    const double yPorca = y0 + L2 + kPorcas[0] * db;
    f.Chamada({xp, yPorca}, {xp + E, yPorca + E}, "PORCA E CONTRA-PORCA\\P%%c" + Inteiro(db));
    for (std::size_t i = 1; i < std::size(kPorcas); ++i) {
      const double y = y0 + L2 + kPorcas[i] * db;
      f.Chamada({xp, y}, {xp + E, y + E}, "");
    }
    const double xa = x0 - kArruelaMeiaLargura * db, ya = y0 + L2 + (kArruelaBaixo + kArruelaAlto) / 2 * db;
    f.Chamada({xa, ya}, {xa - E, ya + E}, "ARRUELA %%c" + Inteiro(db), kInferiorDireito);
  }

  // The column between two markers: its drawn width is the x extent of what it drew on "PERFIL".
  auto larguraDoPilar = [&](double x, int vista) -> std::optional<double> {
    vxDbObject* antes = d.LastObject();
    pilar.Desenha(x, kAlturaDoPilar * tp, x, kAlturaDoPilar * C, 0, 2, vista, kSemFlags, nullptr);
    vxDbObject* depois = d.LastObject();
    double w = 0.0, h = 0.0;
    if (!d.GetExtents(antes, depois, w, h, "PERFIL")) return std::nullopt;
    return w;
  };
  // The grout and plate-thickness dimensions at the plate's edge xe, and the stiffener's height.
  auto cotasDaPlaca = [&](double x0, double xe, double w) {
    f.Cota(E, {xe, yg}, {xe, -tp / 2}, kVertical);
    f.Cota(E, {xe, -tp / 2}, {xe, tp / 2}, kVertical);
    if (enrijecedorB != nullptr)
      f.Cota(E, {xe, tp / 2}, {x0 - (w / 2 + xEnrig), tp / 2 + enrijecedorB->Altura}, kVertical);
  };
  auto rotuloDoEnrijecedor = [&](double x0, const CDChapa& enrijecedor, const char* marca) {
    const Ponto m = Ponto{x0, 0.0} + MeioDaAresta(enrijecedor, 0.5);
    f.Chamada(m, m + Ponto{E, CC}, marca);
  };

  // The grout's edges and the concrete top under an elevation centred at x0 whose plate is `largura`
  // across (H in the front elevation, B in the side one). The note's leader stands `nota` beyond the
  // plate's edge, and at least one dimension spacing beyond the plate edge's dimension line, clear of
  // the texts of the grout and plate-thickness dimensions (lifted off their short spans); the
  // concrete line runs from `alem` past the note to `direita` past the plate's far edge. Returns the
  // line's ends.
  auto topoDoConcreto = [&](double x0, double largura, double nota, double alem, double direita) -> Trecho {
    const double meia = largura / 2;
    d.AddLine(x0 - meia, -tp / 2, x0 - (meia + grout), yg, kCiano, "BYLAYER");
    d.AddLine(x0 + meia, -tp / 2, x0 + meia + grout, yg, kCiano, "BYLAYER");
    const double xNota = x0 - (meia + std::max(nota, E + CC));
    f.Chamada({xNota, yg}, {xNota, yg + kSubidaDaNota}, "TOPO DO \\PCONCRETO", kAcimaAEsquerda);
    const Trecho linha{xNota - alem, x0 + meia + direita};
    f.Linha({linha.inicio, yg}, {linha.fim, yg});
    return linha;
  };

  // The shear bar's outline, on the plate's layer: from the plate's underside down to yb, from x0
  // to x1.
  auto barraDeCisalhamento = [&](double x0, double x1, double yb) {
    d.SetLayer(kCamadaDaChapa);
    d.AddRectangle(x0, yb, x1, -tp / 2, kCorPorCamadaDaBase);
    d.SetLayer("0");
  };

  // 3. Front elevation.
  {
    const std::optional<double> w = larguraDoPilar(0.0, girado ? 3 : 2);
    chapa.Desenha(0.0f, 0.0f, 2, kComFilhas, 1.0, 0.0);
    d.SetLayer("0");
    topoDoConcreto(0.0, H, kNotaDoConcretoFrente, kAlemDaNotaFrente, kConcretoDireitaFrente);
    if (w) {
      f.Cota(kCotaDaLargura, {-*w / 2, kCotaDoPilar * C}, {*w / 2, kCotaDoPilar * C}, kHorizontal);
      // The column's title stands clear above the stiffener's callout "CH-B", which rises to its right.
      double yRotulo = kRotuloDoPilar * C;
      if (enrijecedorB != nullptr) {
        const double topoDaNota = MeioDaAresta(*enrijecedorB, 0.5).y + CC + kTopoDaNotaDaChamada;
        yRotulo = std::max(yRotulo, topoDaNota + kFolgaDoTituloDaPeca + kFundoDoTitulo);
      }
      const Ponto r{*w / 2 + kLinhaDoRotulo, yRotulo};
      f.Chamada({*w / 2, yRotulo}, r, "");
      f.Titulo(r, "PILAR", pilar.Designacao, pilar.Aco);
      d.SetLayer("0");
      cotasDaPlaca(0.0, -H / 2, *w);
      const Ponto dobra{-(*w / 2 + E), tp / 2 + 2 * E};
      if (soldas.mesa >= kMenorSolda) f.Solda({-*w / 2, tp / 2}, dobra, true, kFileteNoLado, soldas.mesa);
      if (soldas.alma >= kMenorSolda)
        f.Solda({-kSoldaDaAlma * *w, tp / 2}, dobra + Ponto{0, CC}, true, kFileteDosDoisLados, soldas.alma);
      if (enrijecedorB != nullptr) {
        d.SetLayer("0");
        rotuloDoEnrijecedor(0.0, *enrijecedorB, "CH-B");
        if (soldas.enrijecedor >= kMenorSolda) {
          const Ponto p = MeioDaAresta(*enrijecedorB, kQuintoDaAresta);
          f.Solda(p, p + Ponto{E, CC}, false, kFileteDosDoisLados, soldas.enrijecedor);
        }
      }
    }
    // The shear bar seen end on, under the plate beside the anchor at x = 0: its height, and under
    // it one chain from the anchor's axis to its near face (where the shop welds it) and across its
    // thickness; its two fillets on the plate's underside.
    if (barra) {
      const double x0 = barra->x - barra->tb / 2, x1 = barra->x + barra->tb / 2, yb = -tp / 2 - barra->h;
      barraDeCisalhamento(x0, x1, yb);
      f.Cota(E, {x0, yb}, {x0, -tp / 2}, kVertical);
      f.Cota(kCotaDaBarra * E, {x0, yb}, {0.0, yb}, kHorizontal);
      f.Cota(kCotaDaBarra * E, {x1, yb}, {x0, yb}, kHorizontal);
      if (soldas.barra >= kMenorSolda)
        f.Solda({x1, -tp / 2}, {x1 + E, yDaSoldaDaBarra}, false, kFileteDosDoisLados, soldas.barra);
    }
  }

  // 4. Side elevation.
  {
    chapa.Desenha(static_cast<float>(A), 0.0f, 1, kComFilhas, 1.0, 0.0);
    const std::optional<double> w = larguraDoPilar(A, girado ? 2 : 3);
    d.SetLayer("0");
    if (w) {
      f.Cota(kCotaDaLargura, {A - *w / 2, kCotaDoPilar * C}, {A + *w / 2, kCotaDoPilar * C}, kHorizontal);
      f.Chamada({A + *w / 2, kRotuloDoPilar * C}, {A + *w / 2 + kLinhaDoRotulo, kRotuloDoPilar * C}, "PILAR");
      cotasDaPlaca(A, A - B / 2, *w);
    }
    d.SetLayer("0");
    const Trecho concreto = topoDoConcreto(A, B, kNotaDoConcretoLado, kAlemDaNotaLado, kConcretoLado);
    d.AddHatch(concreto.inicio, yg, concreto.fim, yg - kHachuraDoLado, kHachura, kCorPorCamadaDaBase);
    if (enrijecedorC != nullptr) rotuloDoEnrijecedor(A, *enrijecedorC, "CH-C");
    // The shear bar along its length, the plate's whole width.
    if (barra) {
      const double yb = -tp / 2 - barra->h;
      barraDeCisalhamento(A - B / 2, A + B / 2, yb);
      d.SetLayer("0");
      const Ponto m{A + B / 4, yb};
      f.Chamada(m, m + Ponto{E, -E}, kNomeDaBarra);
    }
  }

  // 5. Plan.
  {
    const float yp = static_cast<float>(-V);
    chapa.Desenha(0.0f, yp, 4, kComFilhas, 1.0, 0.0);
    chapa.DesenhaContorno(0.0, -V, 4);
    chapa.DesenhaVistas(0.0, -V, 0, TipoDetalhe == 0 ? kFlagsDaPlacaFlexivel : kFlagsDaPlaca);
    d.SetLayer("0");
    f.Chamada({H / 2, B / 2 - V}, {H / 2 + kLinhaDoRotulo, B / 2 + kLinhaDoRotulo - V}, "CH-A");
    pilar.Desenha(0.0, -V, girado ? 0.0 : 1.0, girado ? 1.0 - V : -V, 0, 0, 4, kSemFlags, nullptr);
    // The shear bar under the plate, hidden: its two faces across the plate's width, beside the
    // anchors' holes.
    if (barra) {
      d.SetLayer(kCamadaOculta);
      for (const double x : {barra->x - barra->tb / 2, barra->x + barra->tb / 2})
        f.Linha({x, -B / 2 - V}, {x, B / 2 - V});
      d.SetLayer("0");
    }
  }

  // 6. Loose pieces: the base plate "A", the stiffeners "B" and "C".
  DesenhaChapa(A, -V, chapa, "A", 0, 0.0);
  auto peca = [&](CDChapa& enrijecedor, double x, double y, int layout, const char* titulo) {
    const int primeiro = d.ObjectCount();
    enrijecedor.DesenhaVistas(x, y, layout, -1);
    enrijecedor.Desenha(static_cast<float>(x), static_cast<float>(y), 4, kComFilhas, 1.0, 0.0);
    // The title above the piece's dimensions: at its place, or higher where the widths' texts reach it.
    double yTitulo = y + enrijecedor.Altura / 2 + E + 2.5 * CC;
    double largura = 0.0, altura = 0.0;
    vxPoint3 minimo, maximo;
    if (d.GetExtentsByIndex(primeiro, d.ObjectCount() - 1, largura, altura, nullptr, &minimo, &maximo))
      yTitulo = std::max(yTitulo, maximo.y + kFolgaDoTituloDaPeca + kAlturaDaPeca / 2);
    d.AddLayer("REGUA100", kAmarelo, "Continuous");
    d.SetLayer("REGUA100");
    d.AddMText(x, yTitulo, titulo, kAlturaDaPeca, kAmarelo, kCentro, 0.0, "STANDARD");
    d.SetLayer("0");
    const double yBase = y + (enrijecedor.Vertices.empty() ? -enrijecedor.Altura / 2 : enrijecedor.Vertices[0].y);
    f.Chamada({x, yBase}, {x, yBase - E},
              "CH. " + Chapa2(enrijecedor.Espessura()) + "\\P" + enrijecedor.Aco, kMeioEsquerdo);
  };
  if (enrijecedorB != nullptr) peca(*chapa.Filhas[0], 2 * A, 0.0, 1, "CHAPA \"B\"");
  if (enrijecedorC != nullptr) {
    CDChapa& c = *chapa.Filhas[1];
    const double x = 2 * A - (c.LarguraNaPosicao(0.0, 4) + c.LarguraNaPosicao(0.0, 6)) / 2;
    peca(c, x, -V, 2, "CHAPA \"C\"");
  }

  // 7. The anchor bolts under the front elevation, one per distinct x of the plate's holes.
  {
    const std::vector<double> xs = chapa.PosicoesXDosFuros();
    const double yTopo = -kTopoDoChumbador * (tp + grout);
    // Beside a shear bar the anchors' callout stands below the bar and its weld symbol, clear of the
    // weld's leader.
    double yChamada = (B / 2 - tp / 2 - L) / 2;
    if (barra) yChamada = std::min(yChamada, std::min(-tp / 2 - barra->h, yDaSoldaDaBarra) - CC);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const double x = xs[i];
      const bool ultimo = i + 1 == xs.size();
      d.SetLayer("EIXO");
      f.Linha({x, -tp / 2}, {x, B / 2 - V});
      d.SetLayer("0");
      chumbador.Desenha(static_cast<float>(x), static_cast<float>(yTopo), ultimo ? 3 : (i == 0 ? 1 : 0), false, 1.0,
                        0.0);
      d.SetLayer("0");
      if (ultimo)
        f.Chamada({x, yChamada}, {x + CC, yChamada}, "CHUMBADORES", kMeioEsquerdo);
      else
        f.Chamada({x, yChamada}, {xs[i + 1], yChamada}, "");
      d.AddAnchorBoltSymbol(x, -(tp + grout) / 2, db);
      for (double k : kPorcasSobreAPlaca) d.AddAnchorBoltSymbol(x, tp / 2 + k * db, db);
      d.AddRectangle(x - kArruelaMeiaLargura * db, tp / 2 + kArruelaSobreAPlaca[0] * db,
                     x + kArruelaMeiaLargura * db, tp / 2 + kArruelaSobreAPlaca[1] * db, kCorPorCamadaDaBase);
      if (reto) d.AddAnchorBoltSymbol(x, yTopo - L + kPorcaInferior, db);
    }
  }

  // 8. The setting-out plan, for the setting-out tool's engine only.
  if (Locacao) DesenhaLocacao(-A, 2 * V + kLocacaoAcima);
}

}  // namespace pelvarn
