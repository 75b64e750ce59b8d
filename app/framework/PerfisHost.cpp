// The element profiles a host record names: their dimensions from the profile library the host
// has loaded, and the profile choice of the host library build.

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/framework/EstadoHost.h"
#include "app/framework/TextosHost.h"
#include "app/framework/Tfpai.h"
#include "platform/sys/Library.h"
#include "platform/sys/ListasC.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/Forms.h"
#include "radevavu/HostExports.h"

namespace pelvarn {

namespace {

// The profile library, as the host has loaded it.
constexpr std::string_view kModuloPerfis = "libradevavu.so";

constexpr int kBitsPorPerfil = 5;

struct BitDimensao {
  std::string_view nome;
  std::uint32_t bit;
};
// The dimension words of the profile library and their bits in a profile's group.
constexpr BitDimensao kBitsDimensao[] = {{"d", 1u << 0}, {"bf", 1u << 1}, {"tf", 1u << 2}, {"tw", 1u << 3}, {"B", 1u << 4}};
constexpr std::string_view kPrefixosDimensao[] = {"d_", "bf_", "tf_", "tw_", "B_"};

// The element suffixes read for the truss and tubular nodes after the chord, in order.
constexpr std::string_view kMembrosNo[] = {"_montante", "_diag1", "_diag2"};

// The family text the profile library gets (CvSetVar) before a host choice: the cleats of the
// double web cleats are chosen among the rolled angles; any other choice offers every family.
struct FamiliaDaEscolha {
  int tipoLigacao;
  int familia;  // the one family of the form's list (the profile library's numbering)
  std::string_view texto;
};
constexpr int kFamiliaCantoneiraLaminada = 24;
constexpr FamiliaDaEscolha kFamiliasDaEscolha[] = {
    {50, kFamiliaCantoneiraLaminada, "LLM"},
    {51, kFamiliaCantoneiraLaminada, "LLM"},
};

struct SufixosLigacao {
  std::initializer_list<int> tipos;
  std::initializer_list<std::string_view> sufixos;
};
// The element suffixes read per connection number (the nodes and types 3 and 13 below).
const SufixosLigacao kSufixos[] = {
    {{6, 7, 10, 12, 50}, {"_pilar", "_viga"}},
    {{21, 22, 23}, {"_pilar"}},
    {{51}, {"_viga", "_viga_apoio"}},
};

bool EhNo(int tipo) { return tipo == 2 || tipo == 11 || tipo == 41; }

// The record's text with leading and trailing blanks removed.
std::string SemBrancos(std::string texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// The first decimal comma becomes a point; a second comma ends the value.
std::string CorrigirDecimal(std::string_view valor) {
  std::string texto;
  bool virgula = false;
  for (char c : valor) {
    if (c == ',') {
      if (virgula) break;
      virgula = true;
      c = '.';
    }
    texto += c;
  }
  return texto;
}

// The two lists the profile library fills, freed on every path.
struct ListasDoPerfil {
  CvTextos nomes{};
  CvTextos medidas{};
  ListasDoPerfil() = default;
  ListasDoPerfil(const ListasDoPerfil&) = delete;
  ListasDoPerfil& operator=(const ListasDoPerfil&) = delete;
  ~ListasDoPerfil() {
    CvTextosLiberar(&nomes);
    CvTextosLiberar(&medidas);
  }
};

std::vector<std::string> Textos(const CvTextos& lista) {
  std::vector<std::string> linhas;
  for (int32_t i = 0; i < lista.quantidade; ++i) linhas.emplace_back(lista.linhas[i] != nullptr ? lista.linhas[i] : "");
  return linhas;
}

}  // namespace

void Tfpai::MarcarDimensoes(std::string_view nomes, bool acrescentar) {
  if (host_ == nullptr) return;
  std::uint32_t& presentes = host_->dimensoesPresentes;
  if (acrescentar) presentes <<= kBitsPorPerfil;
  std::size_t i = 0;
  while (i < nomes.size()) {
    const std::size_t fim = std::min(nomes.find(' ', i), nomes.size());
    const std::string_view palavra = nomes.substr(i, fim - i);
    i = fim + 1;
    for (const BitDimensao& d : kBitsDimensao) {
      if (!vcl::SameText(palavra, d.nome)) continue;
      // The first profile's "d" starts the set anew.
      if (d.bit == 1u && !acrescentar) presentes = 1u;
      else presentes |= d.bit;
    }
  }
}

void Tfpai::CarregarDarozoHost() {
  if (host_ == nullptr || host_->registro == nullptr) return;
  sys::Library perfis = sys::Library::FindLoaded(kModuloPerfis);
  if (!perfis.IsLoaded()) return;
  auto* getDimPerfil = perfis.Function<radevavu::GetDimFunction>("GetDimPerfil");
  if (getDimPerfil == nullptr) return;

  const TextosHost valores(host_->registro->valores);
  const int tipo = valores_.Inteiro(ValoresEntrada::kNumeroLigacao);
  std::vector<std::string_view> sufixos;
  if (EhNo(tipo)) {
    sufixos.push_back("_banzo");
    const std::optional<double> n = text::TryStrToFloat(valores.Valor("nelementos"));
    const int elementos = n && *n == static_cast<int>(*n) ? static_cast<int>(*n) : 1;
    for (std::string_view membro : kMembrosNo) {
      if (static_cast<int>(sufixos.size()) >= elementos) break;
      if (!valores.Valor("perfil" + std::string(membro)).empty()) sufixos.push_back(membro);
    }
  } else if (tipo == 3) {
    if (vcl::SameText(valores.Valor("cbx_vv"), "true")) sufixos = {"_viga", "_viga_apoio"};
    else sufixos = {"_pilar", "_viga"};
  } else if (tipo == 13) {
    sufixos = {"_pilar", "_viga1"};
    if (vcl::SameText(valores.Valor("viga2"), "true")) sufixos.push_back("_viga2");
  } else {
    sufixos = {"_pilar"};
    for (const SufixosLigacao& linha : kSufixos)
      for (int t : linha.tipos)
        if (t == tipo) sufixos.assign(linha.sufixos.begin(), linha.sufixos.end());
  }

  bool primeiro = true;
  for (std::string_view sufixo : sufixos) {
    const std::string designacao = SemBrancos(valores.Valor("perfil" + std::string(sufixo)));
    ListasDoPerfil listas;
    // A shortage is no answer about the profile: the load stops, and nothing of the record is
    // read as a profile without dimensions.
    if (getDimPerfil(&listas.nomes, &listas.medidas, designacao.c_str()) == radevavu::kHostShortage)
      throw std::bad_alloc();
    const std::vector<std::string> listaNomes = Textos(listas.nomes);
    const std::vector<std::string> listaMedidas = Textos(listas.medidas);

    std::string juntos;
    for (const std::string& nome : listaNomes) juntos += nome + ' ';
    MarcarDimensoes(juntos, !primeiro);
    primeiro = false;
    // A name without a value adds no line.
    for (std::size_t i = 0; i < listaNomes.size() && i < listaMedidas.size(); ++i)
      host_->dimensoesDarozo.Add(listaNomes[i] + std::string(sufixo) + "=" + CorrigirDecimal(listaMedidas[i]));
  }
}

void Tfpai::CarregarPerfilElemento(std::string_view elemento, std::uint32_t bits, vcl::TLabel* rotulo,
                                   const std::array<vcl::TEdit*, 5>& dimensoes) {
  if (rotulo != nullptr) rotulo->SetCaption(TextoDoHost("perfil_" + std::string(elemento)));
  for (std::size_t k = 0; k < dimensoes.size(); ++k) {
    vcl::TEdit* entrada = dimensoes[k];
    if (entrada == nullptr) continue;
    const bool presente = (bits & (1u << k)) != 0;
    HabilitarCampo(entrada, presente);
    entrada->SetText(presente && host_ != nullptr
                         ? host_->dimensoesDarozo.Values(std::string(kPrefixosDimensao[k]) + std::string(elemento))
                         : std::string());
  }
}

std::string_view Tfpai::FamiliaDaEscolhaHost(const int* familias) const {
  if (familias == nullptr || familias[0] == kFimFamilias || familias[1] != kFimFamilias) return {};
  const int tipo = valores_.Inteiro(ValoresEntrada::kTipoLigacao);
  for (const FamiliaDaEscolha& linha : kFamiliasDaEscolha)
    if (linha.tipoLigacao == tipo && linha.familia == familias[0]) return linha.texto;
  return {};
}

int Tfpai::DimensionaPerfil(std::string& designacao, std::string_view familias, std::string& area) {
  // The designation and its NUL fit between the designation's offset and the area's.
  if (designacao.size() >= radevavu::kHostRecordDesignationSize) {
    Mensagem(vcl::TMessageKind::Warning, vcl::Application().Title(),
             "A designação \"" + designacao + "\" não cabe em " +
                 std::to_string(radevavu::kHostRecordDesignationSize - 1) + " caracteres.");
    return 0;
  }
  sys::Library perfis = sys::Library::FindLoaded(kModuloPerfis);
  auto* setVar = perfis.IsLoaded() ? perfis.Function<radevavu::SetVarFunction>("CvSetVar") : nullptr;
  auto* dimensionar = perfis.IsLoaded() ? perfis.Function<radevavu::DimensionarFunction>("CvDimensionar") : nullptr;
  auto* explodir = perfis.IsLoaded() ? perfis.Function<radevavu::ExplodeTenFunction>("CvExplodePerfil") : nullptr;
  if (setVar == nullptr || dimensionar == nullptr || explodir == nullptr) return 0;
  std::vector<unsigned char> registro(radevavu::kHostRecordSize, 0);
  std::memcpy(registro.data() + radevavu::kHostRecordDesignationOffset, designacao.data(), designacao.size());
  setVar(radevavu::kHostChoice, 0, 0, 0, std::string(familias).c_str());
  const int r = dimensionar(radevavu::kHostChoice, nullptr, registro.data(), 1, 256, 1.0f, 1.0f, "", "", "", "");
  if (r == radevavu::kHostShortage) throw std::bad_alloc();  // nothing chosen, nothing changed
  dimensoesPerfil.fill(1.0f);
  if (r != 0) {
    float areaEscolhida = 0.0f;
    std::memcpy(&areaEscolhida, registro.data() + radevavu::kHostRecordAreaOffset, sizeof areaEscolhida);
    char texto[64];
    std::snprintf(texto, sizeof texto, "%f", static_cast<double>(areaEscolhida));
    area = texto;
    const char* campo = reinterpret_cast<const char*>(registro.data() + radevavu::kHostRecordDesignationOffset);
    designacao.assign(campo, strnlen(campo, radevavu::kHostRecordDesignationSize));
    if (explodir(designacao.c_str(), dimensoesPerfil.data()) == radevavu::kHostShortage) throw std::bad_alloc();
  }
  return r;
}

}  // namespace pelvarn
