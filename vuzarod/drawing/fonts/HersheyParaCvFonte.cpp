// Build step: makes a stroke font file (.cv_fonte) of the drawings from Hershey font data (.jhf).
//
//   HersheyParaCvFonte <output.cv_fonte> <letters.jhf> <symbols.jhf>
//
// The letters file gives the printable ASCII characters 32..126, one Hershey glyph each in code
// order. The symbols file gives the degree sign (Hershey glyph 718). The Latin letters with accents
// that Portuguese texts need, the ordinal indicators (ª, º, as in "Nº"), the diameter sign (ø, Ø)
// and the no-break space of Windows-1252 are composed from those glyphs and a few accent strokes
// drawn here.
//
// Hershey coordinates run in whole units with y downwards and the baseline at y = 9; capitals are
// 21 units high. The font file keeps the units, puts each glyph's left bound at x = 0 and the
// baseline at y = 0 with y upwards, and sets the scale to 1/21 so that a text of height 1 has
// capitals 1 high.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Ponto {
  double x;
  double y;
};

using Traco = std::vector<Ponto>;  // a polyline

struct Glifo {
  int numero = 0;           // Hershey glyph number
  double avanco = 0.0;      // advance to the next glyph
  std::vector<Traco> tracos;  // in font units, left bound at 0, baseline at 0, y up
};

constexpr int kLinhaDeBase = 9;       // Hershey y of the baseline
constexpr double kAlturaMaiuscula = 21.0;

// Reads every glyph of a .jhf file. Records run over line ends, so the file is read as one
// stream: five characters of glyph number, three of pair count, then the pairs (the first pair
// the left and right bounds, " R" lifts the pen), every coordinate a character offset from 'R'.
std::optional<std::vector<Glifo>> LeJhf(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) return std::nullopt;
  std::string dados;
  for (char c; arquivo.get(c);)
    if (c != '\n' && c != '\r') dados.push_back(c);

  std::vector<Glifo> glifos;
  size_t i = 0;
  while (i + 8 <= dados.size()) {
    Glifo g;
    const std::string numero = dados.substr(i, 5);
    const std::string pares = dados.substr(i + 5, 3);
    int contagem = 0;
    try {
      g.numero = std::stoi(numero);
      contagem = std::stoi(pares);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    i += 8;
    if (contagem < 1 || i + 2 * static_cast<size_t>(contagem) > dados.size()) return std::nullopt;
    const int esquerda = dados[i] - 'R';
    const int direita = dados[i + 1] - 'R';
    g.avanco = direita - esquerda;
    Traco atual;
    for (int k = 1; k < contagem; ++k) {
      const char cx = dados[i + 2 * static_cast<size_t>(k)];
      const char cy = dados[i + 2 * static_cast<size_t>(k) + 1];
      if (cx == ' ' && cy == 'R') {
        if (atual.size() > 1) g.tracos.push_back(atual);
        atual.clear();
        continue;
      }
      atual.push_back({static_cast<double>((cx - 'R') - esquerda),
                       static_cast<double>(kLinhaDeBase - (cy - 'R'))});
    }
    if (atual.size() > 1) g.tracos.push_back(atual);
    i += 2 * static_cast<size_t>(contagem);
    glifos.push_back(g);
  }
  return glifos;
}

// Ordinal: the letter made smaller, raised to the capitals' height and underlined.
enum class Acento { Nenhum, Agudo, Grave, Circunflexo, Til, Trema, Anel, Cedilha, Barra, Ordinal };

constexpr double kEscalaDoOrdinal = 0.6;       // the ordinal's letter against the lower-case one
constexpr double kTracoSobOOrdinal = 2.0;      // from the raised letter down to its underline

// A composed character: code in Windows-1252, the ASCII letter it is built on, its mark, and
// whether the base loses its first stroke (the dot of 'i' under an accent).
struct Composto {
  unsigned char codigo;
  char base;
  Acento acento;
  bool semPingo = false;
};

constexpr Composto kCompostos[] = {
    {160, ' ', Acento::Nenhum},  {170, 'a', Acento::Ordinal}, {186, 'o', Acento::Ordinal},
    {192, 'A', Acento::Grave},   {193, 'A', Acento::Agudo},   {194, 'A', Acento::Circunflexo},
    {195, 'A', Acento::Til},     {196, 'A', Acento::Trema},   {197, 'A', Acento::Anel},
    {199, 'C', Acento::Cedilha}, {200, 'E', Acento::Grave},   {201, 'E', Acento::Agudo},
    {202, 'E', Acento::Circunflexo}, {203, 'E', Acento::Trema}, {204, 'I', Acento::Grave},
    {205, 'I', Acento::Agudo},   {206, 'I', Acento::Circunflexo}, {207, 'I', Acento::Trema},
    {209, 'N', Acento::Til},     {210, 'O', Acento::Grave},   {211, 'O', Acento::Agudo},
    {212, 'O', Acento::Circunflexo}, {213, 'O', Acento::Til}, {214, 'O', Acento::Trema},
    {216, 'O', Acento::Barra},   {217, 'U', Acento::Grave},   {218, 'U', Acento::Agudo},
    {219, 'U', Acento::Circunflexo}, {220, 'U', Acento::Trema}, {221, 'Y', Acento::Agudo},
    {224, 'a', Acento::Grave},   {225, 'a', Acento::Agudo},   {226, 'a', Acento::Circunflexo},
    {227, 'a', Acento::Til},     {228, 'a', Acento::Trema},   {229, 'a', Acento::Anel},
    {231, 'c', Acento::Cedilha}, {232, 'e', Acento::Grave},   {233, 'e', Acento::Agudo},
    {234, 'e', Acento::Circunflexo}, {235, 'e', Acento::Trema},
    {236, 'i', Acento::Grave, true}, {237, 'i', Acento::Agudo, true},
    {238, 'i', Acento::Circunflexo, true}, {239, 'i', Acento::Trema, true},
    {241, 'n', Acento::Til},     {242, 'o', Acento::Grave},   {243, 'o', Acento::Agudo},
    {244, 'o', Acento::Circunflexo}, {245, 'o', Acento::Til}, {246, 'o', Acento::Trema},
    {248, 'o', Acento::Barra},   {249, 'u', Acento::Grave},   {250, 'u', Acento::Agudo},
    {251, 'u', Acento::Circunflexo}, {252, 'u', Acento::Trema}, {253, 'y', Acento::Agudo},
    {255, 'y', Acento::Trema},
};

// The strokes of a mark above a letter, relative to the letter's middle and to a line 2 units
// above its top.
std::vector<Traco> TracosDoAcento(Acento acento) {
  switch (acento) {
    case Acento::Agudo: return {{{-1.5, 0.0}, {1.5, 3.5}}};
    case Acento::Grave: return {{{1.5, 0.0}, {-1.5, 3.5}}};
    case Acento::Circunflexo: return {{{-3.0, 0.0}, {0.0, 3.0}, {3.0, 0.0}}};
    case Acento::Til:
      return {{{-3.5, 0.5}, {-2.5, 1.7}, {-1.2, 2.0}, {1.2, 1.0}, {2.5, 1.3}, {3.5, 2.5}}};
    case Acento::Trema: return {{{-2.5, 0.5}, {-2.5, 1.5}}, {{2.5, 0.5}, {2.5, 1.5}}};
    case Acento::Anel:
      return {{{-0.7, 0.2}, {0.7, 0.2}, {1.6, 1.1}, {1.6, 2.5}, {0.7, 3.4}, {-0.7, 3.4},
               {-1.6, 2.5}, {-1.6, 1.1}, {-0.7, 0.2}}};
    default: return {};
  }
}

void Extensao(const Glifo& g, double& xmin, double& xmax, double& ymin, double& ymax) {
  xmin = ymin = 1e9;
  xmax = ymax = -1e9;
  for (const Traco& t : g.tracos)
    for (const Ponto& p : t) {
      xmin = std::min(xmin, p.x);
      xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
}

Glifo Compoe(const Glifo& base, const Composto& c) {
  Glifo g = base;
  if (c.semPingo && !g.tracos.empty()) g.tracos.erase(g.tracos.begin());
  if (g.tracos.empty()) return g;
  double xmin, xmax, ymin, ymax;
  Extensao(g, xmin, xmax, ymin, ymax);
  const double meio = (xmin + xmax) / 2.0;
  switch (c.acento) {
    case Acento::Nenhum: break;
    case Acento::Cedilha:
      g.tracos.push_back({{meio, ymin}, {meio, ymin - 2.0}, {meio + 1.5, ymin - 2.5},
                          {meio + 1.5, ymin - 3.7}, {meio, ymin - 4.5}, {meio - 1.5, ymin - 4.5}});
      break;
    case Acento::Barra:
      g.tracos.push_back({{xmin - 1.0, ymin - 1.0}, {xmax + 1.0, ymax + 1.0}});
      break;
    case Acento::Ordinal: {
      // Scaled from the left bound and the baseline, then lifted until its top meets the capitals'.
      const double elevacao = kAlturaMaiuscula - ymax * kEscalaDoOrdinal;
      for (Traco& t : g.tracos)
        for (Ponto& p : t) {
          p.x *= kEscalaDoOrdinal;
          p.y = p.y * kEscalaDoOrdinal + elevacao;
        }
      g.avanco *= kEscalaDoOrdinal;
      const double sublinhado = ymin * kEscalaDoOrdinal + elevacao - kTracoSobOOrdinal;
      g.tracos.push_back({{xmin * kEscalaDoOrdinal, sublinhado}, {xmax * kEscalaDoOrdinal, sublinhado}});
      break;
    }
    default:
      for (Traco t : TracosDoAcento(c.acento)) {
        for (Ponto& p : t) {
          p.x += meio;
          p.y += ymax + 2.0;
        }
        g.tracos.push_back(t);
      }
      break;
  }
  return g;
}

std::string Numero(double v) {
  char texto[64];
  const auto r = std::to_chars(texto, texto + sizeof texto, v);
  return std::string(texto, r.ptr);
}

void EscreveGlifo(std::ostream& saida, int codigo, const Glifo& g) {
  saida << "S " << codigo << "\n";
  for (const Traco& t : g.tracos)
    for (size_t k = 0; k + 1 < t.size(); ++k)
      saida << "L " << Numero(t[k].x) << ' ' << Numero(t[k].y) << ' ' << Numero(t[k + 1].x) << ' '
            << Numero(t[k + 1].y) << "\n";
  saida << "M " << Numero(g.avanco) << " 0\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "uso: " << argv[0] << " <saida.cv_fonte> <letras.jhf> <simbolos.jhf>\n";
    return 2;
  }
  const auto letras = LeJhf(argv[2]);
  const auto simbolos = LeJhf(argv[3]);
  if (!letras || letras->size() < 95) {
    std::cerr << argv[2] << ": não tem os 95 caracteres ASCII\n";
    return 1;
  }
  if (!simbolos) {
    std::cerr << argv[3] << ": arquivo ilegível\n";
    return 1;
  }

  Glifo glifos[256];
  bool presente[256] = {};
  for (int k = 0; k < 95; ++k) {
    glifos[32 + k] = (*letras)[static_cast<size_t>(k)];
    presente[32 + k] = true;
  }
  for (const Glifo& g : *simbolos)
    if (g.numero == 718) {  // degree sign
      glifos[176] = g;
      presente[176] = true;
      break;
    }
  for (const Composto& c : kCompostos) {
    glifos[c.codigo] = Compoe(glifos[static_cast<unsigned char>(c.base)], c);
    presente[c.codigo] = true;
  }

  std::ostringstream texto;
  texto << "X " << Numero(1.0 / kAlturaMaiuscula) << "\n";
  for (int codigo = 0; codigo < 256; ++codigo)
    if (presente[codigo]) EscreveGlifo(texto, codigo, glifos[codigo]);

  const std::string temporario = std::string(argv[1]) + ".tmp";
  {
    std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
    if (!saida || !(saida << texto.str())) {
      std::cerr << temporario << ": não foi possível gravar\n";
      return 1;
    }
  }
  if (std::rename(temporario.c_str(), argv[1]) != 0) {
    std::cerr << argv[1] << ": não foi possível gravar\n";
    return 1;
  }
  return 0;
}
