// Rows of bolt holes of the composite beam's connections seen edge-on, and the mark that states a
// hole diameter and its bolt.

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

void CAcVuzarodmento::DesenhaFuros(double x, double y, double /*f*/, double t, double e, double s, double /*l*/,
                                   double r, int n, double g, int lado, int /*p*/, int semParafuso) {
  const double folga = ac::RealEstrito(Configuracao, "folga_p");
  const double D = 2.0 * r;  // bolt diameter
  const double alturaDoFuro = D + folga;
  const double sentido = lado == 0 ? 1.0 : -1.0;
  const bool comParafusos = vcl::NameIndexOf(Configuracao).Values("parafusada") == "1" && semParafuso == 0;
  constexpr double kAjusteDoCentro = 1.0;  // the hole centres stand 1 mm above the nominal row
  for (int i = 0; i < n; ++i) {
    const double yc = y - e + kAjusteDoCentro - folga / 2.0 - i * s;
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

void CAcVuzarodmento::MarcaDiametroFuro(double x1, double y1, double x2, double y2, double d, int grau, int tipo) {
  constexpr int kCorDaMarca = 255, kCorDoDiametro = 4;
  // A shop drawing prints a diameter to the hundredth of a millimetre: the single-precision values
  // (20.5499992370605) are kept for the geometry only.
  constexpr const char* kFormatoDoDiametro = "0.##";
  constexpr double kAlturaDoTexto = 30.0;
  CCvDXFEditor& desenho = *Desenho;
  const auto linha = [&desenho](double xa, double ya, double xb, double yb) {
    desenho.AddLine(xa, ya, xb, yb, kCorDaMarca, "BYLAYER");
  };
  const auto texto = [&desenho](double x, double y, const std::string& t, int cor, int anexo) {
    desenho.AddMText(x, y, t, kAlturaDoTexto, cor, anexo, 0.0, "STANDARD");
  };
  // The rhombus of the diameter symbol, its left corner at (xr, yr).
  const auto losango = [&linha](double xr, double yr) {
    constexpr double kMeio = 40.0;
    linha(xr, yr, xr + kMeio, yr + kMeio);
    linha(xr + kMeio, yr + kMeio, xr + 2 * kMeio, yr);
    linha(xr + 2 * kMeio, yr, xr + kMeio, yr - kMeio);
    linha(xr + kMeio, yr - kMeio, xr, yr);
  };
  const std::string diametro = text::FormatFloat(d, kFormatoDoDiametro);
  if (tipo == 0) {
    constexpr double kPerna = 10.0, kHaste = 50.0;
    linha(x1, y1 - kPerna, x1, y1);
    linha(x1, y1, x2, y2);
    linha(x2, y2, x2, y2 - kPerna);
    linha(x1, y1, x1 + kHaste, y1);
    losango(x1 + kHaste, y1);
    texto(x1 + 92, y1 + 3, diametro, kCorDoDiametro, 5);
    texto(x1 + 130, y1 + 40, "\u00F8", kCorDaMarca, 5);
    return;
  }
  constexpr double kAlcance = 100.0;
  desenho.AddLeader(x1, y1, x2 + kAlcance, y2, 256, "", 13.0, kCorDoDiametro, 7);
  losango(x2 + kAlcance, y2);
  texto(x2 + 142, y1 + 5, diametro, kCorDoDiametro, 5);
  texto(x2 + 180, y1 + 40, "\u00F8", kCorDaMarca, 5);
  const double parafuso = d - ac::Real(Configuracao, "folga_p");
  texto(x2 + 200, y1 + 15, " PARAFUSO \u00F8" + text::FormatFloat(parafuso, kFormatoDoDiametro), kCorDaMarca, 7);
  texto(x2 + 200, y1 - 40, grau != 0 ? " A325" : " A307", kCorDaMarca, 7);
  linha(x2 + 180, y2, x2 + 500, y2);
}

}  // namespace pelvarn
