/*
 * Helpers for dialogs: they turn the text of controls into numbers, check that a file looks like a
 * DXF drawing and divide a total into modules. They keep no state between calls. Input that cannot
 * be accepted is reported by throwing EConvertError with a message naming the field, which the
 * caller is expected to catch and show.
 */
#include "vuzarod/viewer/Dialogos.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "platform/vcl/Exceptions.h"
#include "platform/vcl/Forms.h"

namespace pelvarn::vuzarod {

namespace {

constexpr std::size_t kCopiaDeTrabalho = 99;  // characters of the text that are examined
constexpr int kLinhasMinimasDoDxf = 20;
constexpr std::size_t kInicioDoNome = 3;  // "txtXSolda" names XSOLDA

// A name of three characters or fewer gives an empty string. Only ASCII letters are raised to
// upper case.
std::string NomeDoCampo(const vcl::TControl& c) {
  std::string nome = c.Name().size() > kInicioDoNome ? c.Name().substr(kInicioDoNome) : std::string();
  for (char& ch : nome) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return nome;
}

std::string SemBrancos(std::string s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(0, 1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// Only the first argument is converted, so the second must be passed in upper case.
bool IgualSemCaixa(const std::string& a, const char* b) {
  std::string c = a;
  for (char& ch : c) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return c == b;
}

// The whole trimmed line must be a number: "  0" gives 0, while "0a", an empty line or an
// overflowing value gives no result.
std::optional<int> Inteiro(const std::string& linha) {
  const std::string s = SemBrancos(linha);
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

// Walks from the control up to its form, and one disabled or hidden ancestor is enough to refuse.
// A chain that ends without reaching a form also gives false.
bool PodeReceberFoco(const vcl::TControl* controle) {
  for (const vcl::TControl* c = controle; c != nullptr; c = c->Parent()) {
    if (!c->Enabled() || !c->Visible()) return false;
    if (dynamic_cast<const vcl::TForm*>(c) != nullptr) return true;
  }
  return false;
}

double LeValorCampo(vcl::TControl& controle, bool vazioPermitido, bool recusaNegativo) {
  // A disabled field counts as 0 whatever it contains, so it can never block a save.
  if (!controle.Enabled()) return 0.0;
  std::string texto = SemBrancos(controle.Text()).substr(0, kCopiaDeTrabalho);
  const std::string nome = NomeDoCampo(controle);
  if (texto.empty()) {
    if (vazioPermitido) return 0.0;
    if (PodeReceberFoco(&controle)) {
      if (auto* w = dynamic_cast<vcl::TWinControl*>(&controle)) w->SetFocus();
    }
    throw vcl::EConvertError(nome + " deve ter um valor definido");
  }
  // Handled before parsing because from_chars accepts these words as numbers and the finite test
  // below would then refuse them.
  if (IgualSemCaixa(texto, "NAN") || IgualSemCaixa(texto, "-NAN")) return 0.0;
  const std::size_t virgula = texto.find(',');
  // The first comma becomes the decimal point and a second one cuts off the rest: "1,5" reads as
  // 1.5 and "1,234,5" as 1.234. A text mixing both signs, such as "1.234,5", becomes "1.234.5" and
  // is refused.
  if (virgula != std::string::npos) {
    texto[virgula] = '.';
    const std::size_t segunda = texto.find(',', virgula + 1);
    if (segunda != std::string::npos) texto.resize(segunda);
  }
  double valor = 0.0;
  const char* fim = texto.data() + texto.size();
  // from_chars does not take a leading plus sign, so it is skipped here.
  const char* inicio = texto.data() + (texto[0] == '+' ? 1 : 0);
  const auto r = std::from_chars(inicio, fim, valor);
  if (r.ec != std::errc() || r.ptr != fim || !std::isfinite(valor)) {
    throw vcl::EConvertError("O valor \"" + texto + "\" não pode ser atribuido a " + nome);
  }
  if (recusaNegativo && valor < 0) {
    throw vcl::EConvertError("O valor negativo \"" + texto + "\" não pode ser atribuido a " + nome);
  }
  return valor;
}

bool ValidaDXF(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) return false;
  std::vector<std::string> linhas;
  std::string linha;
  while (std::getline(arquivo, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(linha);
  }
  // The line count is tested first, which makes the indexing that follows valid. A DXF text opens
  // with group code 0, then SECTION, then group code 2; a line that is no integer becomes -1 and
  // matches neither code.
  return static_cast<int>(linhas.size()) > kLinhasMinimasDoDxf && Inteiro(linhas[0]).value_or(-1) == 0 &&
         linhas[1].rfind("SECTION", 0) == 0 && Inteiro(linhas[2]).value_or(-1) == 2;
}

void CalculaModulos(int total, int n, std::vector<std::string>& modulos, bool mantemPrimeiros) {
  if (n < 1) return;
  const int m = total / n;
  if (!mantemPrimeiros) {
    // The last module takes the remainder of the division, so the sum stays exact: 100 in 3 gives
    // 33, 33 and 34.
    modulos.assign(static_cast<std::size_t>(n - 1), std::to_string(m));
    modulos.push_back(std::to_string(total - (n - 1) * m));
    return;
  }
  modulos.resize(static_cast<std::size_t>(n));
  long soma = 0;
  // Sums all but the last entry, counting unreadable or newly added empty ones as 0. With a total
  // of 100 and entries 30 and 40, the third becomes 30.
  for (int i = 0; i + 1 < n; ++i) soma += Inteiro(modulos[static_cast<std::size_t>(i)]).value_or(0);
  modulos.back() = std::to_string(total - soma);
}

int LeQuantidadeDeModulos(const vcl::TControl& controle) {
  const std::string texto = SemBrancos(controle.Text());
  long long n = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  // On overflow from_chars still moves past all the digits, so a huge number counts as numeric
  // here and is refused below instead of falling back to 1.
  const bool numero = !texto.empty() && r.ptr == texto.data() + texto.size();
  // An unbounded count would make the dialog fill its list for ever.
  if (numero && (r.ec == std::errc::result_out_of_range || n > kMaximoDeModulos)) {
    throw vcl::EConvertError("O valor \"" + texto + "\" não pode ser atribuido a " + NomeDoCampo(controle));
  }
  // Text that is not a whole number means one module. Zero comes back unchanged, and
  // CalculaModulos ignores counts below 1.
  return numero && r.ec == std::errc() ? static_cast<int>(n) : 1;
}

}  // namespace pelvarn::vuzarod
