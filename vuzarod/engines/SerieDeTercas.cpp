#include "vuzarod/engines/SerieDeTercas.h"

#include <array>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "platform/ini/IniFile.h"
#include "platform/vcl/Services.h"
#include "vuzarod/engines/Vuzarodmento.h"

namespace pelvarn {

namespace {

// The parameter line of a drawing's sheet number.
constexpr std::string_view kFolha = "cfg_desenho";

constexpr const char* kTituloDaSerie = "Corvane :: Vuzarodmento";

// Bits of "ger_TipoDeTerca".
constexpr int kBitFechamento = 8;            // wall views
constexpr int kBitsCobertura = 1 | 2 | 4;    // a roof: the top view

struct Tipo {
  const char* nome;    // the kind of panel: section prefix, submenu caption
  const char* vista;   // the title of its view
  char letra;          // the panel letter of the per-panel numbering
};
constexpr std::array<Tipo, 3> kTipos = {{
    {"Cobertura", "VISTA SUPERIOR", 'C'},
    {"Lateral", "FECHAMENTO LATERAL", 'L'},
    {"Oitao", "OITÃO", 'O'},
}};

// The bar kinds by the item's "tipo": the mark prefix of the numbered series, the caption of a
// series without input file, and which of the three counters numbers them.
struct Barra {
  const char* tipo;  // null: any other kind (a knee brace)
  const char* marca;
  const char* titulo;
};
constexpr std::array<Barra, 3> kBarras = {{{"T", "T", "TERÇA"}, {"L", "L", "LUVA"}, {nullptr, "MF", "MÃO FRANCESA"}}};

std::size_t QualBarra(const std::string& tipo) {
  for (std::size_t b = 0; b + 1 < kBarras.size(); ++b)
    if (tipo == kBarras[b].tipo) return b;
  return kBarras.size() - 1;
}

int Inteiro(const std::string& texto, int padrao) { return InteiroDoTexto(texto).value_or(padrao); }

std::string Chave(int i, const char* nome) { return std::to_string(i) + nome; }

std::string Folha(std::size_t n, int total) { return std::to_string(n) + " / " + std::to_string(total); }

vcl::TStrings Secao(const ini::TIniFile& arquivo, const std::string& secao) {
  vcl::TStrings linhas;
  for (const std::string& l : arquivo.ReadSectionValues(secao)) linhas.Add(l);
  return linhas;
}

// Look-ups and writes of the keys a series touches once per bar ("<i>nome", "<i>tipo",
// "ger_interp<i>") in constant time, where each TStrings look-up runs through every line (a series
// of n bars cost n^2). The index holds the first line of each name made of ASCII, folded as
// TStrings folds ASCII letters; a name with other characters goes to TStrings itself.
class IndiceDeValores {
 public:
  explicit IndiceDeValores(vcl::TStrings& linhas) : linhas_(linhas) {
    for (int i = 0; i < linhas_.Count(); ++i) {
      const std::string& linha = linhas_[i];
      const std::size_t igual = linha.find('=');
      if (igual != std::string::npos) primeira_.try_emplace(Dobrado(std::string_view(linha).substr(0, igual)), i);
    }
  }

  std::string Valor(const std::string& nome) const {
    if (!Ascii(nome)) return linhas_.Values(nome);
    const auto achado = primeira_.find(Dobrado(nome));
    return achado == primeira_.end() ? std::string() : linhas_.ValueFromIndex(achado->second);
  }

  // TStrings::SetValue for a value that is not empty (an empty one would remove the line).
  void Define(const std::string& nome, const std::string& valor) {
    if (!Ascii(nome)) {
      linhas_.SetValue(nome, valor);  // replaces in place or appends: no indexed line moves
      return;
    }
    const auto [onde, nova] = primeira_.try_emplace(Dobrado(nome), linhas_.Count());
    if (nova) {
      linhas_.Add(nome + "=" + valor);
    } else {
      linhas_.Put(onde->second, nome + "=" + valor);
    }
  }

 private:
  static bool Ascii(std::string_view nome) {
    for (char c : nome) {
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
  }

  static std::string Dobrado(std::string_view nome) {
    std::string dobrado(nome);
    for (char& c : dobrado) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return dobrado;
  }

  vcl::TStrings& linhas_;
  std::unordered_map<std::string, int> primeira_;
};

// A series too long for the window: the message, and no drawing.
bool GrandeDemais(long long desenhos) {
  if (desenhos <= kMaximoDeDesenhosDaSerie) return false;
  vcl::Services().ShowMessage(vcl::TMessageKind::Warning, kTituloDaSerie, MensagemSerieGrandeDemais(desenhos));
  return true;
}

// Without an input file: the bars of the parameter lines, then the views. Each engine gets the
// parameter lines as they stand when it is made; a bar's engine reads only its own bar's keys
// and the bars' kinds and spans, which are there from the start, so all drawings share the final
// lines and keep only their own sheet number.
SerieDeTercas SemArquivo(vcl::TStrings& p) {
  SerieDeTercas serie;
  const int quantas = Inteiro(p.Values("cfg_count"), 0);
  const int t = Inteiro(p.Values("ger_TipoDeTerca"), 0);
  // The sheet count is the number of drawings made.
  const int vistas = (t & kBitFechamento) ? 2 : (t & kBitsCobertura) ? 1 : 0;
  if (GrandeDemais(static_cast<long long>(std::max(quantas, 0)) + vistas)) return serie;
  serie.total = std::max(quantas, 0) + vistas;
  std::array<int, 3> contadores = {1, 1, 1};
  std::vector<DesenhoDaSerie> desenhos;
  IndiceDeValores indice(p);
  for (int i = 0; i < quantas; ++i) {
    std::string titulo = indice.Valor(Chave(i, "nome"));
    if (titulo.empty()) {
      const std::size_t b = QualBarra(indice.Valor(Chave(i, "tipo")));
      titulo = kBarras[b].titulo + std::to_string(contadores[b]++);
      indice.Define(Chave(i, "nome"), titulo);
    }
    desenhos.push_back({"", titulo, i, nullptr, Folha(static_cast<std::size_t>(i) + 1, serie.total), {}});
  }
  // The lines keep the last bar's sheet number, which the views are drawn with.
  if (!desenhos.empty()) p.SetValue("cfg_desenho", *desenhos.back().folha);
  std::optional<std::string> folhaAtual;
  if (p.IndexOfName("cfg_desenho") >= 0) folhaAtual = p.Values("cfg_desenho");
  if (t & kBitFechamento) {
    desenhos.push_back({"", "FECHAMENTO LATERAL1", -2, nullptr, folhaAtual, {}});
    desenhos.push_back({"", "FECHAMENTO LATERAL2", -3, nullptr, folhaAtual, {}});
  } else if (t & kBitsCobertura) {
    desenhos.push_back({"", "VISTA SUPERIOR", -1, nullptr, folhaAtual, {}});
  }
  const auto valores = std::make_shared<const vcl::TStrings>(p);
  for (DesenhoDaSerie& d : desenhos) d.valores = valores;
  serie.desenhos = std::move(desenhos);
  return serie;
}

// With an input file: the panels of each kind, their bars and views. The drawings of a panel
// share its values (as they stand at its end: the generated names and "-2nome" are added on the
// way and read only by the drawings that follow them).
SerieDeTercas ComArquivo(const std::string& caminho, int numerarBarras) {
  SerieDeTercas serie;
  const ini::TIniFile arquivo(caminho);
  vcl::TStrings cfg = Secao(arquivo, "cfg");
  cfg.SetValue("det_multiplos", "1");
  auto existe = [&](const std::string& painel) { return arquivo.ReadInteger("cfg", "Tem" + painel, 0) != 0; };
  long long total = 0;
  for (const Tipo& tipo : kTipos) {
    for (int numero = 1; numero <= 2; ++numero) {
      const std::string painel = tipo.nome + std::to_string(numero);
      if (!existe(painel)) continue;
      total += std::max(arquivo.ReadInteger(painel, "cfg_count", 0), 0);
      if (painel != "Cobertura2") ++total;
    }
  }
  if (GrandeDemais(total)) return serie;
  serie.total = static_cast<int>(total);
  std::array<int, 3> contadores = {1, 1, 1};
  std::optional<vcl::TStrings> primeiraAgua;
  for (const Tipo& tipo : kTipos) {
    if (numerarBarras == kNumeracaoPorPainel) contadores = {1, 1, 1};
    const bool cobertura = std::string(tipo.nome) == "Cobertura";
    for (int numero = 1; numero <= 2; ++numero) {
      const std::string painel = tipo.nome + std::to_string(numero);
      if (!existe(painel)) continue;
      // The second roof slope's items go into the roof's submenu.
      const std::string submenu = cobertura ? std::string(tipo.nome) : std::string(tipo.nome) + " " + std::to_string(numero);
      if (!(cobertura && numero == 2)) serie.submenus.push_back(submenu);

      vcl::TStrings valores = Secao(arquivo, painel);
      {
        IndiceDeValores indice(valores);
        for (int k = 0; k < cfg.Count(); ++k) {
          const std::string nome = cfg.Names(k), valor = cfg.ValueFromIndex(k);
          if (!nome.empty() && !valor.empty() && indice.Valor(nome).empty()) indice.Define(nome, valor);
        }
      }
      valores.SetValue("det_vs", std::to_string(numero));
      if (std::string(tipo.nome) == "Oitao") {
        const std::string pilares = valores.Values("ger_interPilares");
        valores.SetValue("ger_interporticos", pilares);
        std::vector<std::string> semPilar;  // bays whose pillar is missing: their key goes
        {
          IndiceDeValores indice(valores);
          for (int i = 0; i < Inteiro(pilares, 0); ++i) {
            const std::string pilar = indice.Valor("ger_interPilar" + std::to_string(i));
            if (pilar.empty()) semPilar.push_back("ger_interp" + std::to_string(i));
            else indice.Define("ger_interp" + std::to_string(i), pilar);
          }
        }
        for (const std::string& vao : semPilar) valores.SetValue(vao, "");
        valores.SetValue("ger_largura", cfg.Values("ger_comprimento"));
        valores.SetValue("ger_comprimento", cfg.Values("ger_largura"));
      }

      const std::size_t primeiroDoPainel = serie.desenhos.size();
      const int barras = Inteiro(valores.Values("cfg_count"), 0);
      IndiceDeValores indice(valores);
      for (int i = 0; i < barras; ++i) {
        std::string titulo = indice.Valor(Chave(i, "nome"));
        if (titulo.empty()) {
          const std::size_t b = QualBarra(indice.Valor(Chave(i, "tipo")));
          titulo = kBarras[b].marca;
          if (numerarBarras == kNumeracaoPorPainel) titulo += tipo.letra;
          titulo += std::to_string(contadores[b]++);
          indice.Define(Chave(i, "nome"), titulo);
        }
        serie.desenhos.push_back({submenu, titulo, i, nullptr, Folha(serie.desenhos.size() + 1, serie.total), {}});
      }

      const int t = Inteiro(valores.Values("ger_TipoDeTerca"), 0);
      if (t & kBitFechamento) {
        const std::string titulo = tipo.vista + std::to_string(numero);
        valores.SetValue("-2nome", titulo);
        serie.desenhos.push_back({submenu, titulo, -2, nullptr, Folha(serie.desenhos.size() + 1, serie.total), {}});
      } else if (t & kBitsCobertura) {
        if (numero == 1 && arquivo.ReadInteger("cfg", "TemCobertura2", 0) != 0) {
          // The second slope draws the top view; the copy kept holds the last bar's sheet.
          primeiraAgua = valores;
          if (serie.desenhos.size() > primeiroDoPainel) primeiraAgua->SetValue("cfg_desenho", *serie.desenhos.back().folha);
        } else {
          DesenhoDaSerie vista{submenu, tipo.vista, -1, nullptr, Folha(serie.desenhos.size() + 1, serie.total), {}};
          if (numero == 2 && primeiraAgua) vista.valoresAgua1 = *primeiraAgua;
          serie.desenhos.push_back(std::move(vista));
        }
      }
      const auto compartilhados = std::make_shared<const vcl::TStrings>(std::move(valores));
      for (std::size_t d = primeiroDoPainel; d < serie.desenhos.size(); ++d) serie.desenhos[d].valores = compartilhados;
    }
  }
  return serie;
}

}  // namespace

vcl::TStrings DesenhoDaSerie::Parametros() const {
  vcl::TStrings linhas;
  PoeParametrosEm(linhas);
  return linhas;
}

void DesenhoDaSerie::PoeParametrosEm(vcl::TStrings& linhas) const {
  if (valores) linhas = *valores;
  else linhas.Clear();
  if (!folha) return;
  // The sheet number's line is found through the index of the shared values, made once for all
  // the drawings of the panel (TStrings::SetValue would run through every line for each drawing).
  linhas.SetValueAt(valores ? vcl::NameIndexOf(*valores).IndexOfName(kFolha) : -1, kFolha, *folha);
}

bool LinhasDaSerie::PoeSoAFolha(const DesenhoDaSerie& d) {
  if (!d.valores || d.valores.get() != valores_ || (d.folha && d.folha->empty())) return false;
  const int linha = vcl::NameIndexOf(*d.valores).IndexOfName(kFolha);
  if (linha < 0) return false;
  linhas_.Put(linha, d.folha ? std::string(kFolha) + "=" + *d.folha : (*d.valores)[linha]);
  return true;
}

void LinhasDaSerie::Empresta(const DesenhoDaSerie& d, vcl::TStrings& doMotor) {
  if (!PoeSoAFolha(d)) {
    d.PoeParametrosEm(linhas_);
    // An empty sheet number removes its line: those lines are not the values as PoeSoAFolha needs.
    valores_ = d.folha && d.folha->empty() ? nullptr : d.valores.get();
  }
  linhas_.MarkLines();
  lentas_ = static_cast<std::size_t>(linhas_.Count());
  doMotor.Clear();
  doMotor.Swap(linhas_);
}

void LinhasDaSerie::Devolve(vcl::TStrings& doMotor) {
  linhas_.Clear();
  linhas_.Swap(doMotor);
  if (linhas_.LinesKeptSinceMark() < lentas_) {
    valores_ = nullptr;  // a line the engine changed: copied again for the next drawing
    return;
  }
  while (static_cast<std::size_t>(linhas_.Count()) > lentas_) linhas_.Delete(linhas_.Count() - 1);
}

std::string MensagemSerieGrandeDemais(long long desenhos) {
  return "A série tem " + std::to_string(desenhos) + " desenhos; o menu Desenhos comporta no máximo " +
         std::to_string(kMaximoDeDesenhosDaSerie) + ".";
}

SerieDeTercas PlanejaSerieDeTercas(vcl::TStrings& parametros, int numerarBarras) {
  const std::string caminho = parametros.Values("caminho");
  return caminho.empty() ? SemArquivo(parametros) : ComArquivo(caminho, numerarBarras);
}

}  // namespace pelvarn
