#include "vandril/generator/Listas.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "radevavu/Families.h"
#include "radevavu/generator/ShapesCsv.h"
#include "vandril/DadosPerfil.h"
#include "vandril/Favoritos.h"
#include "vandril/Tabelas.h"

namespace pelvarn::vandril::generator {

namespace {

using radevavu::generator::TableRow;

constexpr int kTiposCantoneiras[] = {13, 14, 15, 16, 17, 18};
constexpr int kTiposUsuario[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kRedondo, kPS};
// The shape file writes lengths in whole or tenth millimetres (101.6 as 102): a table length
// and a file length are the same size within half a millimetre.
constexpr float kArredondamentoArquivo = 0.5f;
// A shape of the file stands for a table cell when their areas differ by at most 1 %.
constexpr double kDiferencaAreaRelativa = 0.01;
constexpr double kMm2PorCm2 = 100.0;
// The 76.2 mm channel whose mass the channel table takes in its second column.
constexpr float kAlturaU76 = 76.2f;
constexpr float kMassaSegundaColunaU76 = 7.44f;

std::string Perfil(int tipo) { return "Perfil_" + std::to_string(tipo) + ".txt"; }

std::string Texto(float valor) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%g", static_cast<double>(valor));
  return texto;
}

double Numero(const std::string& texto) { return std::stod(texto); }

bool MesmaMedida(double tabela, double arquivo) { return std::fabs(tabela - arquivo) <= kArredondamentoArquivo; }

bool AreaConfere(double areaCm2, const std::string& areaMm2) {
  const double alvo = areaCm2 * kMm2PorCm2;
  return std::fabs(Numero(areaMm2) - alvo) <= kDiferencaAreaRelativa * alvo;
}

// The numbers of a designation of the profile library, "W 310 x 38.7" -> "310", "38.7"; the
// channel's " MC" is not a number.
std::vector<std::string> NumerosDesignacao(const std::string& designacao) {
  std::vector<std::string> numeros;
  for (const std::string& palavra : PalavrasDoPerfil(designacao)) {
    if (!palavra.empty() && (std::isdigit(static_cast<unsigned char>(palavra[0])) || palavra[0] == '.'))
      numeros.push_back(palavra);
  }
  return numeros;
}

std::string Juntar(const std::vector<std::string>& palavras) {
  std::string linha;
  for (const std::string& p : palavras) linha += (linha.empty() ? "" : " ") + p;
  return linha;
}

// The leg of the built-in angle table that a file length stands for (102 -> 101.6).
std::string PernaNominal(const std::string& pernaArquivo) {
  for (const LinhaCantoneira& linha : kCantoneiras) {
    if (MesmaMedida(linha.b, Numero(pernaArquivo))) return Texto(linha.b);
  }
  return pernaArquivo;
}

std::vector<std::string> ListaCantoneiras() {
  std::vector<std::string> linhas;
  const LinhaCantoneira* anterior = nullptr;
  for (const LinhaCantoneira& linha : kCantoneiras) {
    // The table holds 38.1 x 3.2 twice; the list offers it once.
    if (anterior && anterior->b == linha.b && anterior->t == linha.t) continue;
    linhas.push_back(LinhaFavorito({Texto(linha.b), Texto(linha.t)}));
    anterior = &linha;
  }
  return linhas;
}

std::vector<std::string> ListaTes() {
  std::vector<std::string> linhas;
  for (const LinhaTe& linha : kTes) {
    for (std::size_t c = 0; c < linha.colunas.size(); ++c) {
      if (linha.colunas[c]) linhas.push_back(LinhaFavorito({Texto(linha.perna), Texto(kEspessurasTe[c])}));
    }
  }
  return linhas;
}

std::vector<std::string> ListaAbasDiferentes(const std::vector<TableRow>& arquivo) {
  std::vector<std::string> linhas;
  for (const FaixaAbasDiferentes& faixa : kAbasDiferentes) {
    for (const std::optional<EspessuraArea>& e : faixa.espessuras) {
      if (!e) continue;
      std::optional<std::string> aba;
      if (faixa.b != kQualquerAba) {
        aba = Texto(faixa.b);
      } else {
        for (const TableRow& row : arquivo) {
          if (row.family != radevavu::kFamilyRolledUnequalAngle) continue;
          if (!MesmaMedida(faixa.d, Numero(row.dims[0])) || !Perto(e->t, static_cast<float>(Numero(row.dims[3]))))
            continue;
          if (!AreaConfere(e->A, row.areaMm2)) continue;
          aba = PernaNominal(row.dims[1]);
          break;
        }
      }
      if (aba) linhas.push_back(LinhaFavorito({Texto(faixa.d), *aba, Texto(e->t)}));
    }
  }
  return linhas;
}

struct ChaveU {
  float altura, massa;
  ColunaU coluna;
};

std::vector<ChaveU> ChavesU() {
  std::vector<ChaveU> chaves;
  for (const LinhaU& linha : kUs) {
    for (const std::optional<ColunaU>& coluna : linha.colunas) {
      if (!coluna) continue;
      if (coluna->massa != kQualquerMassa) {
        chaves.push_back({linha.altura, coluna->massa, *coluna});
      } else if (linha.altura == kAlturaU76) {
        chaves.push_back({linha.altura, kMassaSegundaColunaU76, *coluna});
      }
    }
  }
  return chaves;
}

void ListasU(const std::vector<TableRow>& arquivo, ListasPadrao& listas) {
  std::vector<std::string>& catalogo = listas[Perfil(kULaminado)];
  std::vector<std::string>& dimensoes = listas["ULAM.lst"];
  for (const ChaveU& chave : ChavesU()) {
    const TableRow* escolhido = nullptr;
    double menorDiferenca = 0.0;
    for (const TableRow& row : arquivo) {
      if (row.family != radevavu::kFamilyRolledChannel) continue;
      if (!MesmaMedida(chave.altura, Numero(row.dims[0])) || !AreaConfere(chave.coluna.A, row.areaMm2)) continue;
      const std::vector<std::string> numeros = NumerosDesignacao(row.designation);
      if (numeros.size() < 2) continue;
      const double diferenca = std::fabs(Numero(numeros[1]) - chave.massa);
      if (!escolhido || diferenca < menorDiferenca) {
        escolhido = &row;
        menorDiferenca = diferenca;
      }
    }
    if (!escolhido) continue;
    catalogo.push_back(Juntar({"ULAM", Texto(chave.altura), Texto(chave.massa)}));
    dimensoes.push_back(Juntar({Texto(chave.altura), escolhido->dims[1], escolhido->dims[2], escolhido->dims[3]}));
  }
}

// A catalogue of the shape file: the designation's family word and numbers, and d, bf, tf, tw.
void ListasLaminados(const std::vector<TableRow>& arquivo, int familia, int tipo, const std::string& nomeDimensoes,
                     ListasPadrao& listas) {
  std::vector<std::string>& catalogo = listas[Perfil(tipo)];
  std::vector<std::string>& dimensoes = listas[nomeDimensoes];
  for (const TableRow& row : arquivo) {
    if (row.family != familia) continue;
    std::vector<std::string> palavras = {PalavrasDoPerfil(row.designation).front()};
    for (const std::string& numero : NumerosDesignacao(row.designation)) palavras.push_back(numero);
    catalogo.push_back(Juntar(palavras));
    dimensoes.push_back(Juntar({row.dims[0], row.dims[1], row.dims[2], row.dims[3]}));
  }
}

}  // namespace

std::vector<std::string> NomesListasPadrao() {
  std::vector<std::string> nomes;
  for (int tipo : kTiposCantoneiras) nomes.push_back(Perfil(tipo));
  for (int tipo : {kTe, kULaminado, kILaminado, kW, kCS, kVS, kCantoneiraAbasDiferentes}) nomes.push_back(Perfil(tipo));
  for (const char* lst : {"ULAM.lst", "ILAM.lst", "w_hp.lst", "cs.lst", "vs.lst"}) nomes.push_back(lst);
  return nomes;
}

std::vector<std::string> NomesListasUsuario() {
  std::vector<std::string> nomes;
  for (int tipo : kTiposUsuario) nomes.push_back(Perfil(tipo));
  return nomes;
}

ListasPadrao GerarListasPadrao(std::istream* csv) {
  ListasPadrao listas;
  for (const std::string& nome : NomesListasPadrao()) listas[nome];
  std::vector<TableRow> arquivo;
  if (csv) arquivo = radevavu::generator::ReadShapeFile(*csv).rows;

  for (int tipo : kTiposCantoneiras) listas[Perfil(tipo)] = ListaCantoneiras();
  listas[Perfil(kTe)] = ListaTes();
  listas[Perfil(kCantoneiraAbasDiferentes)] = ListaAbasDiferentes(arquivo);
  ListasU(arquivo, listas);
  ListasLaminados(arquivo, radevavu::kFamilyRolledI, kILaminado, "ILAM.lst", listas);
  ListasLaminados(arquivo, radevavu::kFamilyWHP, kW, "w_hp.lst", listas);
  return listas;
}

}  // namespace pelvarn::vandril::generator
