#include "app/core/Configuracoes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <system_error>

#include "platform/sys/Paths.h"
#include "platform/text/AsciiCase.h"

namespace pelvarn {

namespace {

constexpr float kDistCentroFuroChapaPadrao = 1.5f;
constexpr float kCoeficienteAtritoPadrao = 0.33f;
constexpr std::int32_t kFontePadrao = 10;
// What a real setting that is no number reads as: a NaN, which ConfiguracaoComSentido refuses.
constexpr float kNaoNumero = std::numeric_limits<float>::quiet_NaN();
constexpr float kDistCentroFuroChapaFlexivel = 1.7f;

// A path folded for a comparison without case: ASCII letters and the Latin-1 capitals (UTF-8).
std::string DobrarCaixa(std::string_view texto) {
  std::string r(texto);
  for (std::size_t i = 0; i < r.size(); ++i) {
    const auto c = static_cast<unsigned char>(r[i]);
    if (c >= 'A' && c <= 'Z') {
      r[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && i + 1 < r.size()) {
      const auto d = static_cast<unsigned char>(r[i + 1]);
      if (d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return r;
}

std::string SecaoFurosHospedeiro(const FormatoConfiguracoes& formato) {
  return "KXN" + std::to_string(formato.tipoLigacao) + "_CONFIGURACOES";
}

// Section of the two hole distances.
std::string SecaoFuros(const FormatoConfiguracoes& formato) {
  return formato.construcao == Construcao::BibliotecaHost ? SecaoFurosHospedeiro(formato)
                                      : std::string(kSecaoConfiguracoes);
}

// A folder as the settings keep it: with its trailing separator.
std::string TextoDaPasta(const std::filesystem::path& pasta) { return (pasta / "").string(); }

std::int32_t UnidadeValida(std::int32_t codigo) { return (codigo >= 0 && codigo <= 2) ? codigo : 0; }

// Two paths of the recent list that name the same project: equal without case, as the list has
// always compared them.
bool MesmoCaminho(std::string_view a, std::string_view b) { return DobrarCaixa(a) == DobrarCaixa(b); }

// A key of section Recentes named by a decimal number exactly as it is written ("0", "12").
bool NumeroDaChave(std::string_view chave, int& numero) {
  if (chave.empty() || (chave.size() > 1 && chave.front() == '0')) return false;
  const auto [fim, erro] = std::from_chars(chave.data(), chave.data() + chave.size(), numero);
  return erro == std::errc() && fim == chave.data() + chave.size() && numero >= 0;
}

}  // namespace

std::filesystem::path ArquivoConfiguracoes(const std::filesystem::path& programa) {
  std::filesystem::path arquivo = programa;
  arquivo.replace_extension(".ini");
  return arquivo;
}

std::filesystem::path ArquivoConfiguracoes() {
  const std::filesystem::path pasta = sys::WritableDir();
  if (pasta.empty()) return ArquivoConfiguracoes(sys::ExecutablePath());
  return pasta / (NaBibliotecaHost() ? std::string(kArquivoConfiguracoesHost) : sys::ProgramName() + ".ini");
}

bool ConfiguracaoComSentido(float valor, float maximo) {
  return std::isfinite(valor) && valor > 0.0f && valor <= maximo;
}

std::vector<std::string> LerConfiguracoes(EST_zuz& zuz, const ini::TIniFile& arquivo, std::string_view nomeFormulario,
                                          const std::filesystem::path& pastaPrograma,
                                          const FormatoConfiguracoes& formato) {
  const std::string_view s = kSecaoConfiguracoes;
  const std::string furos = SecaoFuros(formato);
  const bool hospedeira = formato.construcao == Construcao::BibliotecaHost;

  // Decimals of the report numbers: 0 as the file says, at most what the settings dialog offers.
  zuz.casas = CasasValidas(arquivo.ReadInteger(s, "casas", 3));
  std::vector<std::string> semSentido;
  // A real outside its meaning gives the default, and its key is named; so does a value that is
  // no number ("nan", "inf", a word), which reads as the NaN that no meaning holds. A missing key
  // is no fault: its default, without a word.
  const auto real = [&](std::string_view secao, std::string_view chave, float padrao, float maximo) {
    if (!arquivo.ValueExists(secao, chave)) return padrao;
    const float v = arquivo.ReadSingle(secao, chave, kNaoNumero);
    if (ConfiguracaoComSentido(v, maximo)) return v;
    semSentido.emplace_back(chave);
    return padrao;
  };
  zuz.rv = real(s, "rv", 20.0f, kMaximaFolgaRecorteMm);
  zuz.rh = real(s, "rh", 20.0f, kMaximaFolgaRecorteMm);

  const float distCentroPadrao = text::EqualsIgnoringAsciiCase(nomeFormulario, kFormularioChapaFlexivel)
                                     ? kDistCentroFuroChapaFlexivel
                                     : kDistCentroFuroChapaPadrao;
  zuz.distCentroFuroChapa = real(furos, "distCentroFuroChapa", distCentroPadrao, kMaximoDistCentroFuroChapa);
  zuz.distEntreFuros = real(furos, "distEntreFuros", 3.0f, kMaximoDistEntreFuros);
  // The friction coefficient: 0 is kept (the slip checks then end with their division by zero,
  // never pass); below it, no friction; above the largest class or no number, the default.
  zuz.ca = arquivo.ValueExists(s, "ca") ? arquivo.ReadSingle(s, "ca", kNaoNumero) : kCoeficienteAtritoPadrao;
  if (zuz.ca < 0.0f) {
    semSentido.emplace_back("ca");
    zuz.ca = 0.0f;
  } else if (zuz.ca != 0.0f && !ConfiguracaoComSentido(zuz.ca, kMaximoCoeficienteAtrito)) {
    semSentido.emplace_back("ca");
    zuz.ca = kCoeficienteAtritoPadrao;
  }
  zuz.ila = arquivo.ReadBool(s, "ila", false);

  zuz.iea = true;

  // A size that is no whole number reads below the smallest, and is named with those outside.
  zuz.fontsize = arquivo.ValueExists(s, "fontsize") ? arquivo.ReadInteger(s, "fontsize", kMenorFonte - 1)
                                                    : kFontePadrao;
  if (zuz.fontsize < kMenorFonte || zuz.fontsize > kMaiorFonte) {
    semSentido.emplace_back("fontsize");
    zuz.fontsize = kFontePadrao;
  }
  if (!hospedeira) {
    zuz.save_rel = arquivo.ReadBool(s, "save_rel", false);
    zuz.view_rel = arquivo.ReadBool(s, "view_rel", true);
    zuz.view_res = arquivo.ReadBool(s, "view_res", true);
  }
  zuz.save_val = arquivo.ReadBool(s, "save_val", true);
  zuz.auto_completar = arquivo.ReadBool(s, "auto_completar", true);
  zuz.auto_teste = arquivo.ReadBool(s, "auto_teste", true);

  zuz.MSG_OK = arquivo.ReadString(s, "MSG_OK", "OK!");
  zuz.MSG_ERRADO = arquivo.ReadString(s, "MSG_ERRADO", "NÃO PASSOU!");
  zuz.fontname = arquivo.ReadString(s, "fontname", "Courier");
  zuz.filepath = arquivo.ReadString(s, "filepath", TextoDaPasta(pastaPrograma));
  if (!hospedeira) zuz.atualizacaoAutomatica = arquivo.ReadBool(s, "atualizacaoAutomatica", false);
  return semSentido;
}

void SalvarConfiguracoes(const EST_zuz& zuz, ini::TIniFile& arquivo, const FormatoConfiguracoes& formato) {
  const std::string_view s = kSecaoConfiguracoes;
  const std::string furos = SecaoFuros(formato);
  const bool hospedeira = formato.construcao == Construcao::BibliotecaHost;

  arquivo.WriteFloat(s, "rv", zuz.rv);
  arquivo.WriteFloat(s, "rh", zuz.rh);
  arquivo.WriteFloat(s, "ca", zuz.ca);
  arquivo.WriteBool(s, "ila", zuz.ila);
  arquivo.WriteBool(s, "iea", zuz.iea);
  arquivo.WriteInteger(s, "casas", zuz.casas);
  arquivo.WriteInteger(s, "fontsize", zuz.fontsize);
  if (!hospedeira) arquivo.WriteBool(s, "save_rel", zuz.save_rel);
  arquivo.WriteBool(s, "save_val", zuz.save_val);
  arquivo.WriteBool(s, "auto_completar", zuz.auto_completar);
  arquivo.WriteBool(s, "auto_teste", zuz.auto_teste);
  arquivo.WriteString(s, "fontname", zuz.fontname);
  arquivo.WriteString(s, "filepath", zuz.filepath);
  arquivo.WriteString(s, "MSG_OK", zuz.MSG_OK);
  arquivo.WriteString(s, "MSG_ERRADO", zuz.MSG_ERRADO);
  if (!hospedeira) {
    arquivo.WriteBool(s, "view_rel", zuz.view_rel);
    arquivo.WriteBool(s, "view_res", zuz.view_res);
  }
  arquivo.WriteFloat(furos, "distCentroFuroChapa", zuz.distCentroFuroChapa);
  arquivo.WriteFloat(furos, "distEntreFuros", zuz.distEntreFuros);
  if (!hospedeira) arquivo.WriteBool(s, "atualizacaoAutomatica", zuz.atualizacaoAutomatica);
}

bool LerAtualizacaoAutomatica(const ini::TIniFile& arquivo) {
  return arquivo.ReadBool(kSecaoConfiguracoes, "atualizacaoAutomatica", false);
}

void GarantirPastaArquivos(EST_zuz& zuz, const std::filesystem::path& pastaPrograma) {
  std::error_code erro;
  if (zuz.filepath.empty() || !std::filesystem::is_directory(zuz.filepath, erro)) {
    zuz.filepath = TextoDaPasta(pastaPrograma);
  }
}

void LerUnidades(EST_zuz& zuz, const ini::TIniFile& estado) {
  zuz.comprimento = UnidadeValida(estado.ReadInteger(kSecaoConfiguracoes, "comprimento", 1));
  zuz.forca = UnidadeValida(estado.ReadInteger(kSecaoConfiguracoes, "forca", 0));
}

void SalvarUnidades(const EST_zuz& zuz, ini::TIniFile& estado) {
  estado.WriteInteger(kSecaoConfiguracoes, "comprimento", zuz.comprimento);
  estado.WriteInteger(kSecaoConfiguracoes, "forca", zuz.forca);
}

void ArquivosRecentes(std::vector<std::string>& lista, int modo, ini::TIniFile& arquivo) {
  const std::string_view s = kSecaoRecentes;
  if (modo == kLerRecentes) {
    lista.clear();
    const std::int32_t quantos = arquivo.ReadInteger(s, "quantos", 0);
    // The keys 0 .. quantos-1 in order; only those the file holds can give a path, so a
    // corrupt count costs nothing.
    std::map<int, std::string> chaves;
    for (const std::string& chave : arquivo.ReadSection(s)) {
      int numero = 0;
      if (NumeroDaChave(chave, numero) && numero < quantos) chaves.emplace(numero, chave);
    }
    for (const auto& [numero, chave] : chaves) {
      std::string caminho = arquivo.ReadString(s, chave, "");
      if (caminho.empty()) continue;
      if (std::none_of(lista.begin(), lista.end(), [&](const std::string& p) { return MesmoCaminho(p, caminho); }))
        lista.push_back(std::move(caminho));
    }
  } else if (modo == kGravarRecentes) {
    arquivo.WriteInteger(s, "quantos", static_cast<std::int32_t>(lista.size()));
    const std::size_t n = std::min<std::size_t>(lista.size(), kRecentesGravados);
    for (std::size_t i = 0; i < n; ++i) arquivo.WriteString(s, std::to_string(i), lista[i]);
  }
}

void AdicionarArquivoRecente(std::vector<std::string>& lista, const std::filesystem::path& caminho) {
  std::error_code erro;
  std::filesystem::path absoluto = std::filesystem::absolute(caminho, erro);
  if (erro) absoluto = caminho;
  const std::string texto = absoluto.lexically_normal().string();
  std::erase_if(lista, [&](const std::string& p) { return MesmoCaminho(p, texto); });
  lista.insert(lista.begin(), texto);
}

}  // namespace pelvarn
