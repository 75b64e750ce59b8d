#include "app/checks/ContagemParafusos.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/checks/FurosNaChapa.h"
#include "app/core/Numeros.h"
#include "app/framework/Tfpai.h"
#include "platform/sys/CalcFault.h"
#include "platform/vcl/Services.h"

namespace pelvarn::checks {

namespace {
// 2^31: every float below it truncates to an int.
constexpr float kAcimaDoMaiorInteiro = 2147483648.0f;
static_assert(static_cast<long long>(kAcimaDoMaiorInteiro) == kMaiorContagemParafusos + 1);

std::string Numero(double v) { return FormatarNumero(static_cast<float>(v), "0.##"); }

// The pitch a row takes on its part: as given, but never below a bolt's diameter.
float PassoDosFuros(const FilaNaPeca& f) { return std::max(f.s, f.db); }
}  // namespace

bool ContagemCabeEmInteiro(float n) { return n < kAcimaDoMaiorInteiro; }

bool FilaCabe(float n, float s, float comprimento) {
  const double fila = (static_cast<double>(n) - 1.0) * static_cast<double>(s);
  return fila <= static_cast<double>(comprimento);
}

void ExigirContagemInteira(float n) {
  if (!ContagemCabeEmInteiro(n)) throw sys::calc::Fault(sys::calc::FaultKind::Overflow);
}

bool FilaCabeNaPeca(const FilaNaPeca& f) {
  if (!ContagemCabeEmInteiro(f.n)) return false;
  if (f.n < 2.0f) return true;
  if (!f.comprimento) return f.n <= static_cast<float>(kMaiorLinhaDesenhada);
  return FilaCabe(f.n, PassoDosFuros(f), *f.comprimento);
}

std::string MensagemFilaNaoCabe(const FilaNaPeca& f) {
  const std::string n = std::string(f.contagem);
  const std::string inicio = "Os parafusos não cabem " + std::string(f.peca) + ": " + n + " = " + Numero(f.n);
  if (!f.comprimento)
    return inicio + " passa de " + std::to_string(kMaiorLinhaDesenhada) +
           " parafusos por linha, o máximo que o desenho mostra!";
  const double fila = (static_cast<double>(f.n) - 1.0) * static_cast<double>(PassoDosFuros(f));
  const std::string passo(f.s >= f.db ? f.passo : std::string_view("db"));
  return inicio + ", (" + n + " - 1) x " + passo + " = " + Numero(fila) + " mm passa de " +
         Numero(*f.comprimento) + " mm!";
}


bool ValidarFilas(Tfpai& formulario, std::span<const FilaNaPeca> filas) {
  for (const FilaNaPeca& f : filas) {
    if (FilaCabeNaPeca(f)) continue;
    RecusarEntrada(formulario, MensagemFilaNaoCabe(f), f.entrada);
    return false;
  }
  return true;
}

std::string MensagemContagemInvalida(const ContagemDigitada& c) {
  return std::string(c.contagem) + " deve ser um número inteiro maior ou igual a 1.";
}

bool ValidarContagens(Tfpai& formulario, std::span<const ContagemDigitada> contagens) {
  for (const ContagemDigitada& c : contagens) {
    const vcl::TEdit* entrada = formulario.Entrada(c.entrada);
    if (entrada == nullptr || !entrada->Visible() || !entrada->Enabled()) continue;
    if (ContagemValida(formulario.Valores().Real(c.entrada))) continue;
    RecusarEntrada(formulario, MensagemContagemInvalida(c), c.entrada);
    return false;
  }
  return true;
}

void RecusarContagensImpossiveis(Tfpai& formulario, std::span<const ContagemDigitada> contagens,
                                 std::function<bool()> cabem) {
  formulario.DefinirValidacaoObrigatoria([&formulario, contagens, cabem = std::move(cabem)] {
    return ValidarContagens(formulario, contagens) && (!cabem || cabem());
  });
}

std::function<bool()> FilasQueCabem(Tfpai& formulario, FilasDoFormulario filas) {
  return [&formulario, filas = std::move(filas)] {
    const std::vector<FilaNaPeca> doFormulario = filas(formulario.Valores());
    return ValidarFilas(formulario, doFormulario);
  };
}

}  // namespace pelvarn::checks
