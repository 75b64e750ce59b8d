// Rows of bolt holes of the composite beam's connections seen edge-on, and the mark that states a
// hole diameter and its bolt.

#include <algorithm>

#include "platform/text/NumberText.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

void CAcVuzarodmento::DesenhaFuros(double x, double y, double /*f*/, double t, double e, double s, double /*l*/,
                                   double r, int n, double g, int lado, int /*p*/, int semParafuso) {
  const double folga = ac::RealEstrito(Configuracao, "folga_p");
  const double D = 2.0 * r;  // bolt diameter
  const double alturaDoFuro = D + folga;
  const double sentido = lado == 0 ? 1.0 : -1.0;
  const bool comParafusos = vcl::NameIndexOf(Configuracao).Values("parafusada") == "1" && semParafuso == 0;
  for (int i = 0; i < n; ++i) {
    const double yc = y - e - i * s;  // each hole on its row, as every other view of the end draws it
    Desenho->AddSolidRectangle(x, yc + alturaDoFuro / 2.0, x + sentido * t, yc - alturaDoFuro / 2.0, 256);
    Desenho->AddLine(x + sentido * t / 2.0 - D, yc, x + sentido * t / 2.0 + D, yc, 5, "BYLAYER");
    if (comParafusos) {
      const double xb = x + sentido * (t + g / 2.0);
      Desenho->AddCircle(xb, yc, alturaDoFuro / 2.0, 1);
      Desenho->AddLine(xb - D, yc, xb + D, yc, 5, "BYLAYER");
      Desenho->AddLine(xb, yc + D, xb, yc - D, 5, "BYLAYER");
    }
  }
}

double CAcVuzarodmento::MarcaDiametroFuro(double x1, double y1, double x2, double y2, double d, int grau, int tipo) {
  constexpr int kCorDaMarca = 255, kCorDoDiametro = 4;
  // A shop drawing prints a diameter to the hundredth of a millimetre: the single-precision values
  // (20.5499992370605) are kept for the geometry only.
  constexpr const char* kFormatoDoDiametro = "0.##";
  constexpr double kAlturaDoTexto = 30.0;
  CCvDXFEditor& desenho = *Desenho;
  const auto linha = [&desenho](double xa, double ya, double xb, double yb) {
    desenho.AddLine(xa, ya, xb, yb, kCorDaMarca, "BYLAYER");
  };
  const auto texto = [&desenho](double x, double y, const std::string& t, int cor, int anexo, double altura) {
    desenho.AddMText(x, y, t, altura, cor, anexo, 0.0, "STANDARD");
  };
  // The diameter stands inside the rhombus: its box (w by h about the centre) within the rhombus'
  // half diagonals r, w/2 + h/2 <= r, a tenth to spare. Written at the mark's height when it fits
  // the rhombus of 40, else smaller down to the program's smallest diameter text (20), and the
  // rhombus grows round a number still too long.
  constexpr double kMeioPadrao = 40.0, kMenorAltura = 20.0, kFolgaNoLosango = 0.9;
  const std::string diametro = text::FormatFloat(d, kFormatoDoDiametro);
  vxDbMText medida;
  medida.height = kAlturaDoTexto;
  const double larguraPorAltura = medida.DrawnWidth(diametro) / kAlturaDoTexto;
  const double alturaQueCabe = kFolgaNoLosango * 2 * kMeioPadrao / (larguraPorAltura + 1);
  const double h = std::clamp(alturaQueCabe, kMenorAltura, kAlturaDoTexto);
  const double r = std::max(kMeioPadrao, (larguraPorAltura + 1) * h / (2 * kFolgaNoLosango));
  // The rhombus, its left corner at (xr, yr); the diameter at its centre, the sign over its right
  // corner (as high as over the rhombus of 40, clear of a larger one's edge).
  const auto losango = [&](double xr, double yr) {
    linha(xr, yr, xr + r, yr + r);
    linha(xr + r, yr + r, xr + 2 * r, yr);
    linha(xr + 2 * r, yr, xr + r, yr - r);
    linha(xr + r, yr - r, xr, yr);
    texto(xr + r, yr, diametro, kCorDoDiametro, 5, h);
    texto(xr + 2 * r, yr + kMeioPadrao, "\u00F8", kCorDaMarca, 5, kAlturaDoTexto);
  };
  const double topoDoSinal = std::max((tipo == 0 ? y1 : y2) + kMeioPadrao + kAlturaDoTexto / 2,
                                      (tipo == 0 ? y1 : y2) + r);
  if (tipo == 0) {
    constexpr double kPerna = 10.0, kHaste = 50.0;
    linha(x1, y1 - kPerna, x1, y1);
    linha(x1, y1, x2, y2);
    linha(x2, y2, x2, y2 - kPerna);
    linha(x1, y1, x1 + kHaste, y1);
    losango(x1 + kHaste, y1);
    return topoDoSinal;
  }
  constexpr double kAlcance = 100.0;
  desenho.AddLeader(x1, y1, x2 + kAlcance, y2, 256, "", 13.0, kCorDoDiametro, 7);
  losango(x2 + kAlcance, y2);
  // The bolt and its grade beside the rhombus, over and under the line they stand on.
  const double xDireita = x2 + kAlcance + 2 * r;
  constexpr double kRecuo = 20.0, kSobreALinha = 15.0, kSobAlinha = 40.0, kLinha = 320.0;
  const double parafuso = d - ac::Real(Configuracao, "folga_p");
  texto(xDireita + kRecuo, y1 + kSobreALinha, " PARAFUSO \u00F8" + text::FormatFloat(parafuso, kFormatoDoDiametro),
        kCorDaMarca, 7, kAlturaDoTexto);
  texto(xDireita + kRecuo, y1 - kSobAlinha, grau != 0 ? " A325" : " A307", kCorDaMarca, 7, kAlturaDoTexto);
  linha(xDireita, y2, xDireita + kLinha, y2);
  return std::max(topoDoSinal, y1 + kSobreALinha + kAlturaDoTexto);
}

}  // namespace pelvarn
