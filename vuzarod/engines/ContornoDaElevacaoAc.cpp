// The solid-web elevation's title, designation line and beam outline with its end copes or bottom
// flange cuts.

#include <algorithm>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr double kAlturaDoTitulo = 70.0, kAlturaDaDesignacao = 38.0;
constexpr int kCorDoTitulo = 2, kCorDaDesignacao = 4;
constexpr double kDesignacaoAbaixoDoTitulo = 100.0;
constexpr int kVistaDeLado = 0;
// How far the trims reach past the beam end and above the top face, so the end line goes too.
constexpr double kAlemDaPonta = 1.0, kAlemDoTopo = 50.0;
constexpr double kAbaixoDaMesa = 2.0, kAcimaDaMesa = 0.2;  // the flange cut's rectangle
constexpr double kAlemDaPontaNoRecorteSuperior = 10.0, kAlemDaPontaDireitaNoRecorteSuperior = 5.0;
constexpr double kAlemDaPontaDireitaNoRecorteInferiorDaChapa = 20.0;
constexpr double kAlemDaPontaDireitaNoRecorteInferior = 2.0;
constexpr double kFolgaDoRecorteInferior = 20.0;  // past the support's bottom flange width

}  // namespace

void CAcVuzarodmento::RecortaMembro(vxDbObject* antes, vxDbObject* depois, double x1, double y1, double x2,
                                    double y2) {
  Desenho->TrimInRectangle(antes, depois, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void CAcVuzarodmento::TituloDaViga(const GeometriaDaElevacao& v) {
  // The title's span is the strict reading of the span in metres.
  const double vao = ac::RealEstrito(Parametros, "Edit1->Vao") * 1000.0;
  const double y = v.y + 2 * v.d;
  Desenho->AddMText(v.x, y, v.nome + "  (" + std::to_string(v.q) + "x)  / L = " + text::FormatFloat(vao, "0.##"),
                    kAlturaDoTitulo, kCorDoTitulo, 7, 0.0, "STANDARD");
  // The profile, then its steel when the project names one.
  const std::string designacao = v.aco.empty() ? v.perfil : v.perfil + " - " + v.aco;
  Desenho->AddMText(v.x, y - kDesignacaoAbaixoDoTitulo, designacao, kAlturaDaDesignacao,
                    kCorDaDesignacao, 7, 0.0, "STANDARD");
}

void CAcVuzarodmento::DesenhaRecorteDaPonta(vxDbObject* antes, vxDbObject* depois, const RecorteDaPonta& r,
                                            const GeometriaDaElevacao& v, const PontaDaElevacao& ponta, double xp,
                                            double sentido, const AlcanceDoRecorte& alcance) {
  const double topo = v.y + v.d / 2, base = v.y - v.d / 2;
  const auto linha = [this](double x1, double y1, double x2, double y2, int cor) {
    Desenho->AddLine(x1, y1, x2, y2, cor, "BYLAYER");
  };
  const bool esquerda = sentido > 0;
  if (r.corteDaMesa) {
    const double xw = xp + sentido * r.w;
    RecortaMembro(antes, depois, xp - sentido * alcance.corteDaMesa, base - kAbaixoDaMesa, xw,
                  base + v.tf - kAcimaDaMesa);
    Desenho->SetLayer("EIXO");
    linha(xp, base + v.tf, xp, base, 256);
    linha(xp, base, xw, base, 256);
    Desenho->SetLayer("PERFIL");
    linha(xw, base, xw, base + v.tf, 1);
    return;
  }
  if (!r.recortes) return;
  const double xc = xp + sentido * r.cl;
  const double yt = topo - r.ct;
  RecortaMembro(antes, depois, xp - sentido * alcance.superior, yt, xc, topo + kAlemDoTopo);
  if (esquerda) linha(xp, yt, xc, yt, 256);
  else linha(xc, yt, xp, yt, 256);
  linha(xc, yt, xc, topo, 256);
  if (r.cb == 0.0) return;
  const double yb = base + r.cb;
  if (esquerda) {
    RecortaMembro(antes, depois, xp - ponta.bft - kFolgaDoRecorteInferior, base, xc, yb);
    linha(xp, yb, xc, yb, 256);
  } else {
    RecortaMembro(antes, depois, xc, base, xp + alcance.inferior, yb);
    if (r.inferiorDaChapa) linha(xp, yb, xc, yb, 256);
    else linha(xc, yb, xp, yb, 256);
  }
  linha(xc, yb, xc, base, 256);
}

// Title, designation, beam, and the cut of each end.
void CAcVuzarodmento::TituloEContornoDaElevacao(const GeometriaDaElevacao& v) {
  TituloDaViga(v);
  vxDbObject* antes = Desenho->LastObject();
  PerfilA->Desenha(v.x, v.y, v.x + v.comprimentos.Lv, v.y, 1, 1, kVistaDeLado, 0, nullptr);
  vxDbObject* depois = Desenho->LastObject();
  const auto corta = [&](const PontaDaElevacao& ponta, double xp, double sentido) {
    const RecorteDaPonta r = RecorteDaPontaDaViga(ponta, v.d, v.sp, VistaDoRecorte::kElevacao);
    const bool esquerda = sentido > 0;
    AlcanceDoRecorte alcance;
    alcance.corteDaMesa = kAlemDaPonta;
    alcance.superior = esquerda ? kAlemDaPontaNoRecorteSuperior : kAlemDaPontaDireitaNoRecorteSuperior;
    alcance.inferior =
        r.inferiorDaChapa ? kAlemDaPontaDireitaNoRecorteInferiorDaChapa : kAlemDaPontaDireitaNoRecorteInferior;
    DesenhaRecorteDaPonta(antes, depois, r, v, ponta, xp, sentido, alcance);
  };
  corta(v.esquerda, v.x, 1.0);
  corta(v.direita, v.x + v.comprimentos.Lv, -1.0);
}

}  // namespace pelvarn
